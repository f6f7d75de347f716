#pragma once

#include "ZELVector2.h"

#include <cstdint>

class MouseEvent;
class TopView;

// How each tool of the plan view works the mouse: what its press, its drag moves and its release do
// in TopView's three mouse handlers.
enum class ToolGesture : std::uint8_t
{
    None,
    ClickPlacement,
    LineDrag,
    BoxDrag,
    OrientationDrag,
    OrientationSizeDrag,
    AreaDrag,
    HouseAttachmentClick,
    TerrainBrush,
    MeasureDrag,
    NoteClick,
    SelectPointer,
};

// None for an id that no tool has.
ToolGesture GestureOfTool(std::uint16_t tool);

// The steps of the tools that do their own work at the press, the moves or the release: the house
// attachments, the ground tools, the ruler and the note. Each gets the raw plan point of the event
// (axis-locked on moves and releases while Shift, Ctrl or Alt is held).
void AttachToHouseWall(TopView& view, std::uint16_t tool, const ZELVector2& p);
void TerrainBrushPress(TopView& view, std::uint16_t tool, const ZELVector2& p);
void TerrainBrushMove(TopView& view, std::uint16_t tool, const ZELVector2& p);
void TerrainBrushRelease(TopView& view);
void MeasurePress(TopView& view, const ZELVector2& p);
void MeasureMove(TopView& view, const MouseEvent& event, const ZELVector2& p);
void MeasureRelease(TopView& view, const ZELVector2& p);
void NoteRelease(TopView& view, const ZELVector2& p);
