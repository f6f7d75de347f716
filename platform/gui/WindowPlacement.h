#pragma once
#include "Point.h"
#include "Rectangle.h"
#include "Size.h"

// Where a top-level window of the program stands: its whole frame inside the work area of the screen
// that holds its owner (the area the window manager leaves free of panels).
// The rules are plain geometry, so they can be checked against any screen; the layer applies them to
// every frame window, dialog and viewer as it is shown.
class WindowPlacement
{
public:
    // The top-left corner of a frame of that size centred on its owner's frame, then moved wholly onto
    // the screen's area.
    static Point Centred(const Size& frame, const Rectangle& owner, const Rectangle& screen);
    // The top-left corner that brings the frame wholly onto the screen's area, moving it as little as
    // can be. A frame larger than the screen keeps its top-left corner, and with it the title bar and
    // the window's controls, on the screen.
    static Point OnScreen(const Rectangle& frame, const Rectangle& screen);
    // The size of a frame cut to the screen's area where it is larger, but never below its smallest
    // size: a main window taller than a laptop's work area would hide its status bar behind the panel.
    static Size Fitted(const Size& frame, const Size& smallest, const Rectangle& screen);
    // True when a frame reported round a window can be the window manager's decorations: it holds the
    // window, and its borders together take less than half the window's width and height. A report
    // taken while the window manager was still framing the window can give borders as wide as the
    // window itself.
    static bool IsPlausibleFrame(const Rectangle& frame, const Rectangle& window);
};
