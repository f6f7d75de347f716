#include "SelectionMoves.h"

#include "PaintMask.h"
#include "ZELGrobj.h"
#include "ZELObjectList.h"

void DrawSelectionDragOutlines(const ZELVector2& from, const ZELVector2& to, OutputDevice* device)
{
    for (ZELGrobj* object : TheObjectList)
        if (object->IsSelected() && object->IsMoveable() && IsShown(*object))
            object->DrawDragOutline(from, to, device);
}

// A move repaints and may rebuild outlines, so the walk goes by a cursor.
void MoveSelectedObjects(const ZELVector2& from, const ZELVector2& to, ZELPlanView* view)
{
    const ZELVector2 d = to - from;
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object))
        if (object->IsSelected() && object->IsMoveable() && IsShown(*object))
            object->MoveBy(from, to, view);
}

ZELVector2 AllObjectsScreenSize()
{
    Rectangle all;
    for (ZELGrobj* object : TheObjectList)
        all.Union(object->ScreenRect());
    if (all.IsEmpty())
        return {0.0f, 0.0f};
    return {float(all.GetWidth()), float(all.GetHeight())};
}
