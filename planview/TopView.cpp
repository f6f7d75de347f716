#include "TopView.h"

#include "AppMenuBar.h"
#include "Brush.h"
#include "DesignWalks.h"
#include "Pen.h"
#include "QueryBox.h"
#include "ShellGlobals.h"
#include "ToolBookPart.h"
#include "ZELLandscape.h"
#include "ZELPlanView.h"

#include <algorithm>
#include <cmath>

namespace {

const Color OutsideColour(0xDD, 0xE4, 0xD3);
const Color PlotColour(0xB9, 0xD9, 0x8E);
const Color GridColour(0xA3, 0xC6, 0x7A);
const Color EdgeColour(0x4F, 0x6E, 0x2F);

constexpr std::uint16_t SaveCommand = 1103;
constexpr std::uint16_t ShowGridCommand = 1403;

} // namespace

TopView::TopView(Window* parent)
    : HintWindow(parent), mFont("Arial", Size(0, 11)), mVerticalBar(parent, WB_VSCROLL), mHorizontalBar(parent, WB_HSCROLL),
      mScale(1.0f, -1.0f)
{
    SetHelpId(HelpId);
    SetBackground(OutsideColour);
    for (ScrollBar* bar : {&mVerticalBar, &mHorizontalBar}) {
        bar->SetRange(0, 1000);
        bar->SetVisibleSize(1000);
        bar->SetLineSize(10);
        bar->SetPageSize(100);
        bar->SetScrollHdl([this](ScrollBar&) { Scrolled(); });
        bar->SetEndScrollHdl([this](ScrollBar&) { Scrolled(); });
        bar->SetSizePixel(Size(ScrollBarSize, ScrollBarSize));
    }
    ThePlanView = this;
    ThePlanGrid = this;
}

TopView::~TopView()
{
    if (ThePlanView == this)
        ThePlanView = nullptr;
    if (ThePlanGrid == this)
        ThePlanGrid = nullptr;
}

bool TopView::Command(std::uint16_t id)
{
    if (IsFileCommand(id))
        return FileCommand(id);
    switch (id) {
    case ShowGridCommand:
        mGridOn = !mGridOn;
        if (TheMenuBar)
            TheMenuBar->CheckCommand(ShowGridCommand, mGridOn);
        RedrawAll();
        SetModified(true);
        return true;
    default: return false;
    }
}

void TopView::CancelTool(bool releaseButtons)
{
    if (releaseButtons && TheToolBook)
        TheToolBook->ReleaseAllButtons();
    mTool = SelectTool;
}

bool TopView::CloseQuery()
{
    if (!mModified)
        return true;
    QueryBox box(this, WB_YES_NO_CANCEL | WB_DEF_YES, "Save changes before exiting?");
    box.SetTitle(GetParent() ? GetParent()->GetText() + " - Save Changes?" : std::string(" - Save Changes?"));
    switch (box.Execute()) {
    case RET_YES:
        if (!Command(SaveCommand))
            return false;
        break;
    case RET_NO: break;
    default: return false;
    }
    HideView();
    return true;
}

void TopView::ZoomToFitPage()
{
    const Size out = GetOutputSizePixel();
    const ZELRect2 bounds = TheLandscape ? TheLandscape->GetBounds() : ZELRect2(ZELVector2(0, 0), ZELVector2(100, 80));
    const float x0 = std::min(ToFloat(bounds.x0), ToFloat(bounds.x1));
    const float y0 = std::min(ToFloat(bounds.y0), ToFloat(bounds.y1));
    const float w = std::fabs(ToFloat(bounds.x1) - ToFloat(bounds.x0));
    const float h = std::fabs(ToFloat(bounds.y1) - ToFloat(bounds.y0));
    if (w <= 0 || h <= 0 || out.Width() <= 2 * FitMargin || out.Height() <= 2 * FitMargin)
        return;
    const float s = std::min((out.Width() - 2 * FitMargin) / w, (out.Height() - 2 * FitMargin) / h);
    SetScale(s);
    // The plot's south-west corner, with the plot centred in the window.
    const float left = (out.Width() - w * s) / 2.0f;
    const float bottom = out.Height() - (out.Height() - h * s) / 2.0f;
    mFittedOffset = ZELVector2(left - x0 * s, bottom + y0 * s);
    mVerticalBar.SetThumbPos(0);
    mHorizontalBar.SetThumbPos(0);
    SetOffset(mFittedOffset);
    RedrawAll();
}

void TopView::SetScale(float s)
{
    mScale = ZELVector2(s, -s);
}

void TopView::SetOffset(const ZELVector2& offset)
{
    mOffset = offset;
    NotifyViewChanged(this);
}

void TopView::Scrolled()
{
    SetOffset(ZELVector2(mFittedOffset.x - ZELScalar(mHorizontalBar.GetThumbPos()),
                         mFittedOffset.y - ZELScalar(mVerticalBar.GetThumbPos())));
    RedrawAll();
}

void TopView::SetGridSpacing(ZELScalar spacing)
{
    if (spacing == mGridSpacing)
        return;
    mGridSpacing = spacing;
    RedrawAll();
}

void TopView::ShowView()
{
    Show();
    mVerticalBar.Show();
    mHorizontalBar.Show();
}

void TopView::HideView()
{
    Hide();
    mVerticalBar.Hide();
    mHorizontalBar.Hide();
}

void TopView::InvalidateRect(const Rectangle& area)
{
    Invalidate(area);
}

void TopView::RedrawAll()
{
    Invalidate();
}

void TopView::Paint(const Rectangle& area)
{
    SetPen(Pen(OutsideColour));
    SetFillInBrush(Brush(OutsideColour));
    DrawRect(area);
    if (TheLandscape) {
        const Rectangle plot = WorldToDeviceRect(TheLandscape->GetBounds());
        SetPen(Pen(EdgeColour));
        SetFillInBrush(Brush(PlotColour));
        DrawRect(plot);
        // The grid lines, as long as they are not packed closer than a few pixels.
        if (mGridOn && mGridSpacing > 0 && WorldToDeviceLength(mGridSpacing) >= 4) {
            SetPen(Pen(GridColour));
            const ZELRect2& b = TheLandscape->GetBounds();
            const float x0 = std::min(ToFloat(b.x0), ToFloat(b.x1)), x1 = std::max(ToFloat(b.x0), ToFloat(b.x1));
            const float y0 = std::min(ToFloat(b.y0), ToFloat(b.y1)), y1 = std::max(ToFloat(b.y0), ToFloat(b.y1));
            const float g = ToFloat(mGridSpacing);
            for (float x = x0 + g; x < x1; x += g)
                DrawLine(WorldToDevice(ZELVector2(x, y0)), WorldToDevice(ZELVector2(x, y1)));
            for (float y = y0 + g; y < y1; y += g)
                DrawLine(WorldToDevice(ZELVector2(x0, y)), WorldToDevice(ZELVector2(x1, y)));
        }
    }
    DrawAllObjects(area, this);
}

void TopView::PlaceScrollBars()
{
    const Point at = GetPosPixel();
    const Size size = GetSizePixel();
    mVerticalBar.SetPosSizePixel(Point(at.X() + size.Width(), at.Y()), Size(ScrollBarSize, size.Height()));
    mHorizontalBar.SetPosSizePixel(Point(at.X(), at.Y() + size.Height()), Size(size.Width(), ScrollBarSize));
}

void TopView::Move()
{
    PlaceScrollBars();
    HintWindow::Move();
}

void TopView::Resize()
{
    PlaceScrollBars();
    HintWindow::Resize();
}
