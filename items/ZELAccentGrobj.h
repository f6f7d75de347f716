#pragma once

#include "ZELMetafileGrobj.h"

// The base of the accent kinds: pictures placed with a click, whose records carry the root's
// fields only.
class ZELAccentGrobj : public ZELMetafileGrobj
{
public:
    ZELAccentGrobj() = default;
    ZELAccentGrobj(const ZELAccentGrobj& other) = default;

    // The root's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // No estimate until the kinds carry their prices.
    void AddMaterials(ZELEstimateSink* sink) override;
    // Only an accent that may be resized has its size in its inspector.
    void Inspect() override;
    bool AllowsHeightOffGround() const override;
};
