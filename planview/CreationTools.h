#pragma once

#include "ZELVector2.h"

#include <cstdint>

class TopView;
class ZELGrobj;

// The creation step of the tools whose gesture ends by making one new object: the kind each tool id
// makes, the values and the sound it makes it with, and the add sequence. The mouse handlers call it
// at the end of the gesture: a click placement on its press with the snapped point as both points,
// the drags on their release with the press point and the release point (the bubble with the last
// outline point). The object made, already added to the design; null when the id makes nothing.
ZELGrobj* MakeToolObject(TopView& view, std::uint16_t tool, const ZELVector2& first, const ZELVector2& second);
