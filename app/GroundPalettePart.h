#pragma once

#include "MainWindowPart.h"

// The ground palette of the slope view, as the main window's view switch uses it.
class GroundPalettePart : public MainWindowPart
{
public:
    virtual void SelectFirstTool() = 0;
    // Checks the quality button that matches the ground grid's resolution.
    virtual void ShowGroundQuality() = 0;
    // Releases every ground tool button; a pinned one keeps its tool after use.
    virtual void ReleaseAll() = 0;
    virtual bool AnyButtonPinned() const = 0;
};
