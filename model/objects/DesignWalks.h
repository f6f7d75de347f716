#pragma once

#include "Rectangle.h"

class OutputDevice;
class Window;
class ZELEstimateSink;
namespace r3d {
class Scene;
} // namespace r3d

// The walks over the whole design that other subsystems ask for.

// After every change of the plan view's scale or offset: each object recomputes its screen rectangle.
void NotifyViewChanged(OutputDevice* device);

// Paints the design into the plan view: ground-level items (draw order below 10) first, then, with
// shadows shown in the plan view, the shadows of the taller items, then the taller items; labels and
// selection handles on top of everything. A printer gets no handles.
void DrawAllObjects(const Rectangle& area, OutputDevice* device);

// Adds every shown object to the 3D scene, moving the progress window up to 85 %. Pending events are
// handled after every object, with the user's input held back until the walk is done.
void render3drwall(r3d::Scene* scene);
// Every object's estimate, shown or hidden, into the shopping list.
void rendermaterialsall(ZELEstimateSink* sink);
