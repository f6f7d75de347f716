#include "TabBookMoreButton.h"

#include "Brush.h"
#include "Pen.h"
#include "ResourceRegistry.h"
#include "ShellGlobals.h"
#include "TabBook.h"
#include "TopView.h"
#include "VirtualDevice.h"

namespace {

// The pictures of each kind, normal and pressed, with their size and what a plain face shows
// while a picture is not installed.
struct MoreButtonLook
{
    const char* normal;
    const char* pressed;
    Size size;
    const char* caption;
};
const MoreButtonLook MoreButtonLooks[] = {
    {"more.bmp", "more_dn.bmp", Size(51, 20), "More"},
    {"next.bmp", "next_dn.bmp", Size(23, 20), ">"},
    {"prev.bmp", "prev_dn.bmp", Size(23, 20), "<"},
};

Bitmap PlainMoreFace(const MoreButtonLook& look, bool pressed)
{
    VirtualDevice device(look.size, Color(0xF4, 0xF0, 0xE2));
    device.SetPen(Pen(Color(0x4A, 0x3C, 0x28)));
    device.SetFillInBrush(Brush(pressed ? Color(0xC4, 0xD6, 0xAE) : Color(0xFF, 0xFC, 0xF0)));
    device.DrawRect(Rectangle(Point(0, 0), Point(look.size.Width() - 1, look.size.Height() - 1)), 4, 4);
    Font font("Arial", Size(0, 11));
    font.SetWeight(FontWeight::Bold);
    font.SetTransparent(true);
    font.SetColor(Color(0x2A, 0x3A, 0x20));
    device.SetFont(font);
    const Size ts = device.GetTextSize(look.caption);
    const std::int32_t shift = pressed ? 1 : 0;
    device.DrawText(Point((look.size.Width() - ts.Width()) / 2 + shift, (look.size.Height() - ts.Height()) / 2 + shift),
                    look.caption);
    return device.GetBitmap(Point(0, 0), look.size);
}

Bitmap MorePicture(const MoreButtonLook& look, bool pressed)
{
    Bitmap b;
    if (b.Load(ResourceRegistry::PicturePath(pressed ? look.pressed : look.normal)))
        return b;
    return PlainMoreFace(look, pressed);
}

// A click that arrives while an earlier one is still being handled is dropped.
bool TheMoreButtonIdle = true;

} // namespace

TabBookMoreButton::TabBookMoreButton(TabBook& book, Kind kind) : HintWindow(&book), mBook(book), mKind(kind)
{
    const MoreButtonLook& look = MoreButtonLooks[kind];
    mNormal = MorePicture(look, false);
    mPressedPicture = MorePicture(look, true);
    SetHelpId(TabBook::HelpId);
    SetHelpText("CLICK: See more items");
    SetOutputSizePixel(look.size);
    SetKeyFocus(KeyFocus::Button);
    Hide();
}

bool TabBookMoreButton::IsInside(const Point& p) const
{
    const Size s = GetOutputSizePixel();
    return p.X() >= 0 && p.Y() >= 0 && p.X() < s.Width() && p.Y() < s.Height();
}

void TabBookMoreButton::MouseButtonDown(const MouseEvent& event)
{
    if (event.IsLeft()) {
        mTracking = true;
        mPressed = true;
        CaptureMouse();
        Invalidate();
        TabBook::PlayBookSound("tab.wav");
    }
    HintWindow::MouseButtonDown(event);
}

void TabBookMoreButton::MouseMove(const MouseEvent& event)
{
    if (mTracking) {
        const bool inside = IsInside(event.GetPosPixel()) && event.GetButtons() != 0;
        if (inside != mPressed) {
            mPressed = inside;
            Invalidate();
        }
        if (event.GetButtons() == 0) {
            mTracking = false;
            ReleaseMouse();
        }
    }
    HintWindow::MouseMove(event);
}

void TabBookMoreButton::MouseButtonUp(const MouseEvent& event)
{
    if (mTracking) {
        mTracking = false;
        mPressed = false;
        ReleaseMouse();
        Invalidate();
        if (IsInside(event.GetPosPixel()))
            Clicked();
    }
    HintWindow::MouseButtonUp(event);
}

void TabBookMoreButton::KeyInput(const KeyEvent& event)
{
    if (event.PressesButton())
        Clicked();
    else
        HintWindow::KeyInput(event);
}

void TabBookMoreButton::Clicked()
{
    if (!TheMoreButtonIdle)
        return;
    TheMoreButtonIdle = false;
    if (TheTopView)
        TheTopView->CancelTool(true);
    const std::size_t index = mBook.GetCurrentIndex();
    std::size_t next = index;
    if (mKind == More || mKind == Next) {
        if (static_cast<std::int64_t>(index) < TheLastToolPageIndex && index + 1 < mBook.GetPageCount())
            next = index + 1;
        else if (index > 0)
            next = index - 1;
    } else if (index > 0)
        next = index - 1;
    mBook.MakeCurrent(next);
    // Hiding the old page uncovers the book, whose paint repaints the tabs and these buttons.
    mBook.Invalidate();
    TheMoreButtonIdle = true;
}

void TabBookMoreButton::Paint(const Rectangle&)
{
    DrawBitmap(Point(0, 0), mPressed ? mPressedPicture : mNormal);
}
