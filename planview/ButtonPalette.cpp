#include "ButtonPalette.h"

#include "MainWindow.h"
#include "Pen.h"

#include <algorithm>

ButtonPalette::ButtonPalette(Window* parent, std::uint16_t pageId, const char* name, std::int32_t layout,
                             std::int16_t spacing, std::int16_t gap, std::int16_t lineSpacing)
    : HintWindow(parent), mLayout(layout), mSpacing(spacing), mGap(gap), mLineSpacing(lineSpacing),
      mPageId(pageId), mName(name), mFillBrush(MainWindow::BackgroundColour)
{
    SetSizePixel(Size(0, 0));
}

ButtonPalette::~ButtonPalette() = default;

PaletteButton* ButtonPalette::AddButton(PaletteButton* button, bool arrange)
{
    const Size bs = button->GetSizePixel();
    const Size ps = GetOutputSizePixel();
    const std::int32_t x = mCursorX, y = mCursorY;
    mButtons.push_back(button);
    button->SetOwner(this);
    if (arrange) {
        button->SetPosPixel(Point(x, y));
        if (mLayout == ColumnLayout)
            mCursorY += mSpacing + bs.Height();
        else
            mCursorX += mSpacing + bs.Width();
        SetOutputSizePixel(Size(std::max(ps.Width(), x + bs.Width()), std::max(ps.Height(), y + bs.Height())));
    }
    return button;
}

void ButtonPalette::AddGap(std::int16_t n)
{
    const Size ps = GetOutputSizePixel();
    if (mLayout == ColumnLayout) {
        mCursorY += n;
        SetOutputSizePixel(Size(ps.Width(), std::max(ps.Height(), mCursorY)));
    } else {
        mCursorX += n;
        SetOutputSizePixel(Size(std::max(ps.Width(), mCursorX), ps.Height()));
    }
}

void ButtonPalette::NewLine(std::int16_t n)
{
    if (mButtons.empty())
        return;
    const Size last = mButtons.back()->GetSizePixel();
    const Size ps = GetOutputSizePixel();
    if (mLayout == ColumnLayout) {
        mCursorY = 0;
        mCursorX += last.Width() + n;
        SetOutputSizePixel(Size(std::max(ps.Width(), mCursorX), ps.Height()));
    } else {
        mCursorX = 0;
        mCursorY += last.Height() + n;
        SetOutputSizePixel(Size(ps.Width(), std::max(ps.Height(), mCursorY)));
    }
}

void ButtonPalette::FocusNextButton()
{
    if (mButtons.empty())
        return;
    for (std::size_t i = 0; i < mButtons.size(); ++i)
        if (mButtons[i]->HasFocus()) {
            mButtons[(i + 1) % mButtons.size()]->GrabFocus();
            return;
        }
    mButtons.front()->GrabFocus();
}

void ButtonPalette::ReleaseAll()
{
    for (PaletteButton* b : mButtons)
        b->Release();
}

void ButtonPalette::UnpinAll()
{
    for (PaletteButton* b : mButtons)
        b->Unpin();
}

bool ButtonPalette::AnyPinned() const
{
    return std::any_of(mButtons.begin(), mButtons.end(), [](const PaletteButton* b) { return b->IsPinned(); });
}

void ButtonPalette::ButtonClicked(std::uint16_t id)
{
    if (PaletteButton* b = FindButton(id))
        b->Press();
}

void ButtonPalette::PressedButtonClicked()
{
    ReleaseAll();
}

PaletteButton* ButtonPalette::FindButton(std::uint16_t id) const
{
    for (PaletteButton* b : mButtons)
        if (b->GetToolId() == id)
            return b;
    return nullptr;
}

Size ButtonPalette::MaxButtonSize() const
{
    std::int32_t w = 0, h = 0;
    for (const PaletteButton* b : mButtons) {
        const Size s = b->GetSizePixel();
        w = std::max(w, s.Width());
        h = std::max(h, s.Height());
    }
    return Size(w, h);
}

void ButtonPalette::PressButton(std::uint16_t id)
{
    if (PaletteButton* b = FindButton(id))
        b->Press();
}

void ButtonPalette::ReleaseButton(std::uint16_t id)
{
    if (PaletteButton* b = FindButton(id))
        b->Release();
}

bool ButtonPalette::IsButtonPressed(std::uint16_t id) const
{
    const PaletteButton* b = FindButton(id);
    return b != nullptr && b->IsPressed();
}

void ButtonPalette::Paint(const Rectangle& area)
{
    Push();
    SetPen(Pen(PenStyle::Null));
    SetFillInBrush(mFillBrush);
    DrawRect(area);
    Pop();
}
