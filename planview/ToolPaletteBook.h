#pragma once

#include "HintWindow.h"
#include "ToolBookPart.h"

#include <cstdint>
#include <string>
#include <vector>

// The tabbed book of tool pages beside the plan: nine tabs (House, Trees, Shrubs, Plants, Projects,
// Structure, Furniture, Utilities, Accents), one page in front with its rows of tool buttons. It
// starts on the Trees page.
class ToolPaletteBook : public HintWindow, public ToolBookPart
{
public:
    static constexpr std::uint32_t HelpId = 6300;
    static constexpr std::int32_t Width = 191;
    static constexpr std::int32_t Height = 246;
    // Every button of the book's pages has this size.
    static constexpr std::int32_t ButtonWidth = 41;
    static constexpr std::int32_t ButtonHeight = 37;

    explicit ToolPaletteBook(Window* parent);

    Window& GetWindow() override { return *this; }

    bool GetDebugFlag(DebugFlag flag) const override;
    void SetDebugFlag(DebugFlag flag, bool on) override;
    void ShowPage(std::uint16_t pageId) override;
    Size MaxButtonSize() const override;
    void ReleaseAllButtons() override;
    void UnpinAllButtons() override;
    bool AnyButtonPinned() const override;
    std::string GetToolTip(std::uint16_t toolId) const override;

    // The tab in front, counted from the top.
    int GetCurrentTab() const { return mCurrentTab; }
    const std::string& GetCurrentTabName() const;

    void Paint(const Rectangle& area) override;
    void MouseButtonDown(const MouseEvent& event) override;

private:
    Rectangle TabRect(int tab) const;

    int mCurrentTab;
    bool mFlags[4] = {false, false, false, false};
};
