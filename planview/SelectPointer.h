#pragma once

#include "Point.h"
#include "ZELVector2.h"

#include <cstdint>

class MouseEvent;
class TopView;

// The plan view's select tool: a click selects the object under the pointer (with Shift, Ctrl or
// Alt it adds or removes one, going down through a stack at the same point), a drag moves the
// selection or, from a handle of the one selected object, resizes it, and a double click opens the
// inspector. The selection, the handles and the moves are the objects' own; this is the mouse's
// side of them, keeping its state in the view's gesture. Window points are for hit tests, plan
// points for moves and resizes.
class SelectPointer
{
public:
    explicit SelectPointer(TopView& view) : mView(view) {}

    void Press(const Point& w, bool extend);
    // A drag move to p, already locked to an axis when asked.
    void DragMove(const MouseEvent& event, const ZELVector2& p);
    // The release at p of a single click, or of the second click of a double click.
    void Release(const Point& w, const ZELVector2& p, bool extend, bool isDouble);
    // The pointer over the handle of the one selected object, else the arrow.
    void Hover(const Point& w);
    // Erases the outline or the band on the screen, as the end of a gesture cut short.
    void EraseFeedback();

    static constexpr std::uint32_t MovingScrollPeriod = 10;

private:
    TopView& mView;
};
