#pragma once

#include "ZELPolylineGrobj.h"

// The base of the construction kinds drawn as a run on the ground: fences, walls, gates,
// railings, edgings and trellises.
class ZELWallGrobj : public ZELPolylineGrobj
{
public:
    // A tool's run from a drag, THICKNESS 8, with its kind's height and width in feet.
    ZELWallGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& start, const ZELVector2& stop, Window* view,
                 ZELScalar height, ZELScalar width);
    ZELWallGrobj() = default;
    ZELWallGrobj(const ZELWallGrobj& other) = default;

    // The run's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // No panels in 3D and no estimate until the kinds carry their heights and materials.
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    ZELScalar GetHeight() const override { return mHeight; }
    void SetHeight(float height) override { mHeight = height; }
    ZELScalar GetWidth() const override { return mWidth; }
    void SetWidth(float width) override { mWidth = width; }
    int GetType() const override { return mType; }
    void SetType(int type) override { mType = type; }
    void Inspect() override;

private:
    ZELScalar mHeight = 0;
    ZELScalar mWidth = 0;
    std::int32_t mType = 0;
};
