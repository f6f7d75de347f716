#pragma once

#include "MainWindowPart.h"
#include "ZELPlanView.h"

#include <cstdint>
#include <string>

class Font;
class ScrollBar;

// The plan view (TopView) as the main window and the application use it: its design-file and plan
// commands, its tool, the save question at exit, and its two scroll bars, which stand beside it on
// the main window so that the layout can leave room for them.
class PlanViewPart : public MainWindowPart, public ZELPlanView
{
public:
    // False for an id it does not handle.
    virtual bool Command(std::uint16_t id) = 0;
    virtual void CancelTool(bool releaseButtons) = 0;
    // True when the window may close: asks to save a modified design.
    virtual bool CloseQuery() = 0;
    // True when the file was read without error.
    virtual bool OpenDesign(const std::string& path, bool askSave) = 0;
    // The design last opened or saved, else the sample.
    virtual bool OpenLastDesign() = 0;
    // The whole plot in the window.
    virtual void ZoomToFit() = 0;
    virtual bool IsModified() const = 0;
    // The design's name in titles and printouts, as program text: the file's own name, with its
    // extension and its letters, or "Untitled".
    virtual std::string TitleName() const = 0;
    // Shows or hides the view together with its scroll bars.
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual ScrollBar& VerticalScrollBar() = 0;
    virtual ScrollBar& HorizontalScrollBar() = 0;
    virtual const Font& GetViewFont() const = 0;
};
