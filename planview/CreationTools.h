#pragma once

#include "ZELVector2.h"

#include <cstdint>

class TopView;
class ZELGrobj;

// A tool whose gesture ends by making one new object: the kind's class, the sound the tool plays
// itself (null for none: the plan view then announces the object with "dig.wav"), and whether the
// plants are re-sorted by height after it.
// The gesture of each tool is the mouse frame's (GestureOfTool).
struct CreationTool
{
    std::uint16_t tool;
    const char* kind;
    const char* sound;
    bool sortsPlants;
};

// The creation tool of that id; null for any other id.
const CreationTool* FindCreationTool(std::uint16_t tool);
// Every creation tool, in the order of the palettes' groups.
const CreationTool* CreationToolsBegin();
const CreationTool* CreationToolsEnd();

// The creation step of the tools whose gesture ends by making one new object: the kind each tool id
// makes, the values and the sound it makes it with, and the add sequence. The mouse handlers call it
// at the end of the gesture: a click placement on its press with the snapped point as both points,
// the drags on their release with the press point and the release point (the bubble with the last
// outline point). The object made, already added to the design; null when the id makes nothing,
// the kind refused the placement (after saying why) or memory ran out.
ZELGrobj* MakeToolObject(TopView& view, std::uint16_t tool, const ZELVector2& first, const ZELVector2& second);
