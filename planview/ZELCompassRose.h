#pragma once

#include "ZELArrow.h"

// The plan's north arrow, through which the user sets the design's north: START is its centre and
// STOP its north tip, always RoseLength feet away. Dragging the tip turns the rose and sets the
// landscape's north vector. The design's rose (TheCompassRose) can be neither copied nor deleted.
class ZELCompassRose : public ZELArrow
{
public:
    static constexpr float RoseLength = 10.97705078125f;
    static constexpr int TipHandle = StopHandle;

    // Centred on a and pointing toward b (north when they meet); sets the design's north.
    ZELCompassRose(const ZELVector2& a, const ZELVector2& b, Window* view);
    // The reader's compass rose becomes the design's.
    ZELCompassRose();
    // A copy leaves the design's rose as it was.
    ZELCompassRose(const ZELCompassRose& other) = default;
    ~ZELCompassRose() override;

    const char* TypeName() const override;
    void DrawHandles(Window* window) override;
    // The arrow's record; the rose always carries its own MASK.
    bool ReadRecord(std::istream& in) override;
    // Shared by every rose, rewritten at each call.
    const Rectangle& ScreenRect() const override;
    Rectangle ScreenExtent() const override;
    ZELGrobj* Clone() const override;
    void DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device) override;
    int HandleHit(const Point& p) const override;
    void ResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, ZELPlanView* view) override;
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // Only a rose other than the design's, as a file with two of them gives, is an ordinary object.
    bool AllowsCopyAndDelete() const override;
    Pointer UpdatePointer(const Point& p) override;
    // The four tips of the main star.
    void RecalcOutline() override;

    // The main star, eight vertices, for that centre and tip; only the direction matters.
    static ZELPolygon2 BuildOutline(const ZELVector2& start, const ZELVector2& stop);
};

// The design's compass rose; null when there is none.
extern ZELCompassRose* TheCompassRose;
