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

protected:
    // A tool's accent: its kind's default size, width x length x height, centred on the click.
    ZELAccentGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& centre, const ZELVector3& size,
                   Window* view)
        : ZELMetafileGrobj(layer, mask, centre, size, nullptr, nullptr, view)
    {
    }
};
