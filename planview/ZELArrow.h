#pragma once

#include "ZELLineGrobj.h"

#include <string>

// An arrow on the plan, from START to its head on STOP. Also the base of the compass rose and the
// camera, which reuse its record and its text. The text is kept and saved, never shown.
class ZELArrow : public ZELLineGrobj
{
public:
    // The arrow tool's: LAYER 52, MASK 16, THICKNESS 10; the line base lengthens a short drag.
    ZELArrow(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELArrow() = default;
    ZELArrow(const ZELArrow& other) = default;

    const char* TypeName() const override;
    // The line's record, then the text line.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void Inspect() override;

    const std::string& GetText() const { return mText; }

protected:
    std::string mText;
};

// The head of an arrow whose point is on stop, coming from start: the triangle with its tip on stop
// and a base `length` feet back toward start, as wide as it is long. An arrow without length points
// as a segment running east would.
ZELPolygon2 ArrowHead(const ZELVector2& start, const ZELVector2& stop, ZELScalar length);
