#include "SelectionMoves.h"

#include "PaintMask.h"
#include "ZELGrobj.h"
#include "ZELObjectList.h"

// Every move of a drag draws the outlines twice: the walk goes over the selection alone, so that
// dragging one object of a long design costs what the one object costs. Inverted outlines come out
// the same in any order.
void DrawSelectionDragOutlines(const ZELVector2& from, const ZELVector2& to, OutputDevice* device)
{
    for (ZELGrobj* object = TheObjectList.FirstSelected(); object != nullptr;
         object = TheObjectList.NextSelected(object))
        if (object->IsMoveable() && IsShown(*object))
            object->DrawDragOutline(from, to, device);
}

// A move repaints and may rebuild outlines, so the walk goes by a cursor; it ends with the last
// selected object.
void MoveSelectedObjects(const ZELVector2& from, const ZELVector2& to, ZELPlanView* view)
{
    const ZELVector2 d = to - from;
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    ZELObjectList::Cursor cursor(TheObjectList);
    std::size_t left = TheObjectList.SelectedCount();
    for (ZELGrobj* object = cursor.First(); object != nullptr && left != 0; object = cursor.Advance(object)) {
        if (!object->IsSelected())
            continue;
        --left;
        if (object->IsMoveable() && IsShown(*object))
            object->MoveBy(from, to, view);
    }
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
