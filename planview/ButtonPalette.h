#pragma once

#include "Brush.h"
#include "ButtonPalettePart.h"
#include "HintWindow.h"
#include "PaletteButton.h"

#include <cstdint>
#include <string>
#include <vector>

// A window holding palette buttons, laid out along rows (or down columns) by a layout cursor that
// only moves forward, grown to enclose them. It is the owner through which a button's click becomes a
// selection, and it carries the page id and name by which the tab book shows it. It does not own its
// buttons: the page that makes them deletes them.
class ButtonPalette : public HintWindow, public ButtonPalettePart
{
public:
    static constexpr std::int32_t ColumnLayout = 1;
    static constexpr std::int32_t RowLayout = 0;

    // One button of a palette's table: what it shows and says, its two pictures by resource id and
    // file name (the down one also serves while the mouse is held), the pictures' size, and the gap
    // left before it.
    struct Entry
    {
        std::uint16_t id;
        const char* label;
        const char* tooltip;
        std::uint16_t upId;
        const char* upPicture;
        std::uint16_t downId;
        const char* downPicture;
        std::int32_t width = 41;
        std::int32_t height = 37;
        std::int32_t gapBefore = 0;
    };

    ButtonPalette(Window* parent, std::uint16_t pageId, const char* name, std::int32_t layout,
                  std::int16_t spacing, std::int16_t gap, std::int16_t lineSpacing);
    ~ButtonPalette() override;

    Window& GetWindow() override { return *this; }

    virtual PaletteButton* AddButton(PaletteButton* button, bool arrange);
    virtual void AddGap(std::int16_t n);
    virtual void AddStandardGap() { AddGap(mGap); }
    virtual void NewLine(std::int16_t n);
    virtual void NewStandardLine() { NewLine(mLineSpacing); }
    virtual void FocusNextButton();
    virtual void ReleaseAll();
    virtual void UnpinAll();
    virtual bool AnyPinned() const;
    virtual std::uint16_t GetId() const { return mPageId; }
    virtual const char* GetName() const { return mName; }
    virtual void ButtonClicked(std::uint16_t id);
    virtual void PressedButtonClicked();

    std::size_t GetButtonCount() const { return mButtons.size(); }
    PaletteButton* GetButton(std::size_t index) const { return mButtons.at(index); }
    PaletteButton* FindButton(std::uint16_t id) const;
    Size MaxButtonSize() const;
    Point GetCursor() const { return Point(mCursorX, mCursorY); }

    // The tab book fills a page with its tab's brush; a palette starts with a plain one.
    void SetFillBrush(const Brush& brush) { mFillBrush = brush; }
    const Brush& GetFillBrush() const { return mFillBrush; }

    void PressButton(std::uint16_t id) override;
    void ReleaseButton(std::uint16_t id) override;
    bool IsButtonPressed(std::uint16_t id) const override;

    void Paint(const Rectangle& area) override;

private:
    std::vector<PaletteButton*> mButtons;
    std::int32_t mLayout;
    std::int16_t mSpacing;
    std::int16_t mGap;
    std::int16_t mLineSpacing;
    std::uint16_t mPageId;
    const char* mName;
    std::int32_t mCursorX = 0;
    std::int32_t mCursorY = 0;
    Brush mFillBrush;
};
