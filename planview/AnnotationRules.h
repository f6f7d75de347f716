#pragma once

#include "Pointer.h"
#include "ZELTransform2.h"
#include "ZELVector2.h"

#include <cstddef>
#include <iosfwd>
#include <string>

class ZELGrobj;

// What the plan's annotation kinds (bubble, arrow, compass rose, camera) share: their one line of
// text in the record, and the message their inspector shows.

// Longer texts are cut to this on reading and editing; the rest of the line is still consumed.
inline constexpr std::size_t MaxAnnotationText = 255;

// The "STRING:" line of the record: a tab, the keyword, a tab and the text.
bool WriteAnnotationText(std::ostream& out, const std::string& text);
// Reads the "STRING:" line into text, keyword checked by the object, cut to MaxAnnotationText.
void ReadAnnotationText(std::istream& in, ZELGrobj& object, std::string& text);
std::string CutAnnotationText(const std::string& text);

// The frame of the compass rose and the camera: origin start, +y toward stop, +x a quarter turn
// clockwise from it. Start and stop at one point (or at no measurable distance) give the frame
// that looks along `fallback`, so that a damaged record still draws a finite figure.
ZELTransform2 PointingFrame(const ZELVector2& start, const ZELVector2& stop, const ZELVector2& fallback);

// The pointer over the tip of the rose and the handle of the camera (pointer resource 269).
Pointer SpinPointer();

// The message box of every annotation but the note: there is nothing to inspect.
void ShowNoInspector();
