#pragma once

#include "MainWindowPart.h"
#include "Size.h"

#include <cstdint>
#include <string>

// The tabbed tool book (ToolPaletteBook) as the main window's commands use it.
class ToolBookPart : public MainWindowPart
{
public:
    // The four flags the book reads when it paints its tabs; the Debug menu switches them.
    enum class DebugFlag
    {
        PageColour,
        TabColour,
        MatchTopTabColour,
        CompressTabs,
    };

    virtual bool GetDebugFlag(DebugFlag flag) const = 0;
    // Invalidating the book repaints it from the flags.
    virtual void SetDebugFlag(DebugFlag flag, bool on) = 0;
    // Brings the page of that page id to the front; nothing when no page has it.
    virtual void ShowPage(std::uint16_t pageId) = 0;
    // The largest button width and height over all pages.
    virtual Size MaxButtonSize() const = 0;
    virtual void ReleaseAllButtons() = 0;
    // A pinned button keeps its tool after use, so that the tool stays for several uses.
    virtual void UnpinAllButtons() = 0;
    virtual bool AnyButtonPinned() const = 0;
    // Brings the first page holding a button of the tool to the front and clicks that button, as the
    // choice of a default plant selects its planting tool; nothing when no page holds one.
    virtual void SelectTool(std::uint16_t toolId) = 0;
    // The tip of the first button with the tool id, in page order; empty when no page holds one.
    virtual std::string GetToolTip(std::uint16_t toolId) const = 0;
};
