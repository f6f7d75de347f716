#pragma once

#include "ZELMetafileGrobj.h"

#include <cstdint>

// A lawn-sprinkler head: a small symbol on the plan with its model in 3D, and the sector it waters,
// given by a radius in whole feet and two directions from the head's centre. The sector runs
// counterclockwise from STARTSWEEP to STOPSWEEP, the full circle where they point the same way. It
// is drawn, hit and reshaped by its two handles only while "Show Sprinkler Coverage" is on.
class ZELSprinklerHead : public ZELMetafileGrobj
{
public:
    // The tool's head at a click: LAYER 44, half a foot each way, a full circle of 9 ft.
    ZELSprinklerHead(const ZELVector2& centre, Window* view);
    ZELSprinklerHead() = default;
    ZELSprinklerHead(const ZELSprinklerHead& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // The model the 3D view shows at the head, fitted to its half-foot size.
    const char* ModelTag() const override;
    // The picture object's record, then RADIUS, STARTSWEEP and STOPSWEEP. The reader gives the head
    // its symbols back; a negative radius or a direction no plan could hold fails the record.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // The hatched sector while coverage is shown, then the symbol.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // While coverage is shown: the sector's square, and with the sector handles.
    const Rectangle& ScreenRect() const override;
    Rectangle ScreenExtent() const override;
    // Handles 8 and 9 sit at the ends of STARTSWEEP and STOPSWEEP.
    Rectangle HandleRect(int handle) const override;
    int HandleHit(const Point& p) const override;
    void DrawHandles(Window* window) override;
    void DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device) override;
    // A sector handle's drag: the dragged direction follows the pointer, the radius becomes its
    // length in whole feet (at least 1), and both directions take that length.
    void ShowResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, const ZELVector2& previous,
                          OutputDevice* device) override;
    void ResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, ZELPlanView* view) override;
    // The range and sweep fields; ShowStatusSize takes the range in feet and the sweep in degrees.
    void AddStatusFields() override;
    void RemoveStatusFields() override;
    void ShowStatusSize(double range, double sweep, double unused) override;
    Pointer UpdatePointer(const Point& p) override;
    // One priced line: "<radius>' radius <sweep> sweep Sprinkler Head".
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    void Inspect() override;

    // The sector's angle in degrees, above 0 and up to 360. A direction of no length has none, so
    // the head waters the full circle.
    virtual double SweepAngle() const;
    virtual std::int32_t GetRadius() const;
    // Only RADIUS, held within MinRadius and MaxRadius: the directions keep their lengths until the
    // next handle drag.
    virtual void SetRadius(std::int32_t radius);

    ZELVector2 GetStartSweep() const { return mStartSweep; }
    ZELVector2 GetStopSweep() const { return mStopSweep; }

    // The ranges the inspector offers, in whole feet.
    static constexpr std::int32_t MinRadius = 1;
    static constexpr std::int32_t MaxRadius = 100;
    static constexpr int StartSweepHandle = 8;
    static constexpr int StopSweepHandle = 9;
    static constexpr std::uint16_t RangeFieldId = 3;
    static constexpr std::uint16_t SweepFieldId = 4;

private:
    // The device square of the circle of RADIUS about the centre.
    Rectangle CoverageRect() const;
    // The directions a drag of the handle by d gives, and the radius they take.
    bool DraggedSweeps(int handle, const ZELVector2& d, ZELVector2& start, ZELVector2& stop, std::int32_t& radius) const;

    std::int32_t mRadius = 9;
    ZELVector2 mStartSweep{0, 9};
    ZELVector2 mStopSweep{0, 9};
    // The answer of ScreenRect while coverage is shown, kept for its reference.
    mutable Rectangle mCoverageRect;
};

// The angle counterclockwise from a to b in degrees, above 0 and up to 360; 360 when they point the
// same way or either has no length.
double SprinklerSweepDegrees(const ZELVector2& a, const ZELVector2& b);
