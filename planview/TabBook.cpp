#include "TabBook.h"

#include "BrushBitmap.h"
#include "ButtonPalette.h"
#include "FilePaths.h"
#include "Folders.h"
#include "Pen.h"
#include "ShellGlobals.h"
#include "SystemServices.h"
#include "TopView.h"
#include "ZELSoundEffects.h"

#include <algorithm>
#include <cstring>


namespace {

constexpr int BookEdgeBrush = 0;
constexpr int BookPageBrush = 1;
const Color PlainBookEdge(0xB8, 0xA4, 0x82);
const Color PlainBookPage(0xF4, 0xF0, 0xE2);

} // namespace

TabBook::TabBook(Window* parent, std::int16_t margin, std::int16_t tabStep)
    : HintWindow(parent, WB_NOBORDER), mTabs(*this), mMoreButton(*this, TabBookMoreButton::More),
      mNextButton(*this, TabBookMoreButton::Next), mPreviousButton(*this, TabBookMoreButton::Previous),
      mBinding(this), mTabStep(tabStep), mMargin(margin), mEdgeBrush(BookBrush(BookEdgeBrush, PlainBookEdge)),
      mPageBrush(BookBrush(BookPageBrush, PlainBookPage))
{
    mBinding.SetPosSizePixel(Point(0, 0), mBinding.GetBindingBitmap().GetSizePixel());
    mBinding.Show();
    SetHelpId(HelpId);
    SetHelpText("CLICK: Select a page in this book by the section tab");
    mTabs.Show();
}

TabBook::~TabBook() = default;

Brush TabBook::BookBrush(int brushIndex, const Color& plain)
{
    const char* name = BrushBitmapName(brushIndex);
    if (name && FilePaths::Find(GetBitmapDir() + name))
        if (const Brush* brush = BrushBitmap(brushIndex))
            return *brush;
    return Brush(plain);
}

void TabBook::PlayBookSound(const char* name)
{
    if (IsSoundOn() && TheSoundEffects)
        TheSoundEffects->PlaySoundFile(name, false);
}

const char* TabBook::PageName(std::size_t index) const
{
    const char* name = mPages.at(index)->GetName();
    return name ? name : NoName;
}

bool TabBook::IsContinuation(std::size_t index) const
{
    const char* name = PageName(index);
    return std::strcmp(name, "page2") == 0 || std::strcmp(name, "page3") == 0;
}

std::size_t TabBook::TabIndexOf(std::size_t index) const
{
    const char* name = PageName(index);
    if (std::strcmp(name, "page2") == 0 && index >= 1)
        return index - 1;
    if (std::strcmp(name, "page3") == 0 && index >= 2)
        return index - 2;
    return index;
}

const Brush& TabBook::TabBrush(std::size_t index) const
{
    return mTabBrushes.at(index);
}

Brush TabBook::PageFill(std::size_t index) const
{
    return mPageColour ? mTabBrushes.at(index) : mPageBrush;
}

void TabBook::AddPage(ButtonPalette* page, const Brush* tabBrush)
{
    const std::int32_t m = mMargin;
    const std::int32_t ew = mBinding.GetOutputSizePixel().Width();
    const Size ps = page->GetOutputSizePixel();
    const Size first = mPages.empty() ? Size(0, 0) : mPages.front()->GetOutputSizePixel();
    const bool firstPage = mCurrentPage == nullptr;

    mTabBrushes.push_back(tabBrush ? *tabBrush : mPageBrush);
    mPages.push_back(page);
    page->SetPosPixel(Point(ew + m, m));
    page->SetFillBrush(PageFill(mPages.size() - 1));
    if (firstPage) {
        mCurrentPage = page;
        mCurrentIndex = 0;
        page->Show();
    } else
        page->Hide();

    const std::int32_t w = std::max(ps.Width() + m, first.Width());
    const std::int32_t hp = std::max(ps.Height() + m, first.Height());
    for (std::size_t i = mPages.size(); i-- > 0;)
        mPages[i]->SetOutputSizePixel(Size(w, hp));

    std::int32_t h = 4 * m + hp + 1;
    const Rectangle tab = mTabs.TabRect(mPages.size() - 1, true);
    if (!tab.IsEmpty() && tab.Bottom() + 2 * m > h)
        h = tab.Bottom() + 2 * m;

    mTabs.SetPosPixel(Point(m + ew + w, 0));
    const std::int32_t mid = w / 2 + ew;
    mNextButton.pairedPosition = Point(mid + 1, h - 22);
    mNextButton.SetPosSizePixel(mNextButton.pairedPosition, Size(23, 20));
    mMoreButton.centredPosition = Point(mid - 25, h - 22);
    mMoreButton.SetPosSizePixel(mMoreButton.centredPosition, Size(51, 20));
    mPreviousButton.pairedPosition = Point(mid - 23, h - 22);
    mPreviousButton.centredPosition = Point(mid - 11, h - 22);
    mPreviousButton.SetPosSizePixel(mPreviousButton.centredPosition, Size(23, 20));

    mTabs.SetOutputSizePixel(Size(mTabs.NeededSize().Width() + 4, h));
    mBinding.SetOutputSizePixel(Size(ew, h));
    SetOutputSizePixel(Size(m + mTabs.GetOutputSizePixel().Width() + ew + w, h));
}

void TabBook::MakeCurrent(std::size_t index)
{
    if (index >= mPages.size())
        return;
    if (mCurrentPage)
        mCurrentPage->Hide();
    mCurrentIndex = index;
    mCurrentPage = mPages[index];
    mCurrentPage->SetFillBrush(PageFill(index));
    mCurrentPage->Show();
}

void TabBook::BringToFront(std::size_t index)
{
    if (mCurrentPage)
        mCurrentPage->Hide();
    mCurrentPage = mPages[index];
    mCurrentIndex = index;
    Invalidate();
    mTabs.Invalidate();
    mCurrentPage->Show();
    PlayBookSound("flick.wav");
}

void TabBook::ShowPageAt(std::size_t index)
{
    if (index < mPages.size())
        BringToFront(index);
}

void TabBook::ShowPage(std::uint16_t pageId)
{
    for (std::size_t i = 0; i < mPages.size(); ++i)
        if (mPages[i]->GetId() == pageId) {
            BringToFront(i);
            return;
        }
}

void TabBook::SelectTool(std::uint16_t toolId)
{
    for (std::size_t i = 0; i < mPages.size(); ++i)
        if (PaletteButton* b = mPages[i]->FindButton(toolId)) {
            BringToFront(i);
            b->Click();
            return;
        }
}

std::string TabBook::GetToolTip(std::uint16_t toolId) const
{
    for (const ButtonPalette* page : mPages)
        if (const PaletteButton* b = page->FindButton(toolId))
            return b->GetTipText();
    return {};
}

Size TabBook::MaxButtonSize() const
{
    std::int32_t w = 0, h = 0;
    for (const ButtonPalette* page : mPages) {
        const Size s = page->MaxButtonSize();
        w = std::max(w, s.Width());
        h = std::max(h, s.Height());
    }
    return Size(w, h);
}

void TabBook::ReleaseAllButtons()
{
    for (std::size_t i = mPages.size(); i-- > 0;)
        mPages[i]->ReleaseAll();
}

void TabBook::UnpinAllButtons()
{
    for (std::size_t i = mPages.size(); i-- > 0;)
        mPages[i]->UnpinAll();
}

bool TabBook::AnyButtonPinned() const
{
    for (std::size_t i = mPages.size(); i-- > 0;)
        if (mPages[i]->AnyPinned())
            return true;
    return false;
}

bool TabBook::GetDebugFlag(DebugFlag flag) const
{
    switch (flag) {
    case DebugFlag::PageColour:
        return mPageColour;
    case DebugFlag::TabColour:
        return mTabColour;
    case DebugFlag::MatchTopTabColour:
        return mMatchTopTabColour;
    case DebugFlag::CompressTabs:
        return mCompressTabs;
    }
    return false;
}

void TabBook::SetDebugFlag(DebugFlag flag, bool on)
{
    switch (flag) {
    case DebugFlag::PageColour:
        mPageColour = on;
        break;
    case DebugFlag::TabColour:
        mTabColour = on;
        break;
    case DebugFlag::MatchTopTabColour:
        mMatchTopTabColour = on;
        break;
    case DebugFlag::CompressTabs:
        mCompressTabs = on;
        break;
    }
    if (mCurrentPage) {
        mCurrentPage->SetFillBrush(PageFill(mCurrentIndex));
        mCurrentPage->Invalidate();
    }
    Invalidate();
    mTabs.Invalidate();
}

void TabBook::DrawBorder()
{
    if (!mCurrentPage)
        return;
    const std::int32_t pw = mCurrentPage->GetOutputSizePixel().Width();
    const std::int32_t h = GetOutputSizePixel().Height();
    SetPen(Pen(Color(ColorName::Black)));
    DrawLine(Point(0, 0), Point(pw + 4 * mMargin, 0));
    DrawLine(Point(0, h - 1), Point(pw + 4 * mMargin, h - 1));
}

void TabBook::Paint(const Rectangle& area)
{
    Push();
    SetPen(Pen(PenStyle::Null));
    SetFillInBrush(mCurrentPage && mPageColour ? mTabBrushes[mCurrentIndex] : mPageBrush);
    DrawRect(area);
    Pop();
    DrawBorder();
    for (TabBookMoreButton* b : {&mMoreButton, &mNextButton, &mPreviousButton})
        if (b->IsVisible()) {
            b->Invalidate();
            b->Update();
        }
    mTabs.Invalidate();
    if (mCurrentPage)
        mCurrentPage->Invalidate();
}
