#pragma once

#include "ZELMetafileGrobj.h"

// A sprinkler head: a picture on the plan where a head waters the ground around it.
class ZELSprinklerHead : public ZELMetafileGrobj
{
public:
    // The tool's head at a click: LAYER 44, half a foot each way.
    ZELSprinklerHead(const ZELVector2& centre, Window* view)
        : ZELMetafileGrobj(44, 1, centre, ZELVector3(0.5f, 0.5f, 0.5f), nullptr, nullptr, view)
    {
    }
    ZELSprinklerHead() = default;
    ZELSprinklerHead(const ZELSprinklerHead& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // The model the 3D view shows at the head, fitted to its half-foot size.
    const char* ModelTag() const override;
    // The root's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    void AddMaterials(ZELEstimateSink* sink) override;
};
