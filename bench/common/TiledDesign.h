#pragma once

#include <string>

// The largest sample garden laid out again and again over a plot widened to hold the copies, row by row
// from the south-west, until the design holds `objects` objects: the sample's own camera and compass rose
// once, every other object copied (through its Clone and MoveBy, as Paste does) into each copy of the
// garden. Written as the program writes a design. Runs inside the started program (its plan view opens
// the sample); false when the sample could not be read or the design not written.
bool WriteTiledDesign(int objects, const std::string& path);
