#pragma once

#include "ZELVector2.h"

class OutputDevice;
class ZELPlanView;

// The move drag of the select tool, and the extent the objects cover on the screen. Objects the
// Hide/Show mask hides are neither outlined nor moved.

// The drag outline of every selected, moveable object, moved by to - from. Drawn inverted: the same
// call again erases it.
void DrawSelectionDragOutlines(const ZELVector2& from, const ZELVector2& to, OutputDevice* device);
// Moves every selected, moveable object by to - from; a move by nothing changes nothing. Locked
// objects stay where they are.
void MoveSelectedObjects(const ZELVector2& from, const ZELVector2& to, ZELPlanView* view);
// Width and height in device pixels of the union of the screen rectangles of all objects, shown or
// hidden; (0, 0) for an empty design.
ZELVector2 AllObjectsScreenSize();
