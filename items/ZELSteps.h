#pragma once

#include "ZELHouseAttachment.h"
#include "ZELRect2.h"
#include "ZELVector3.h"

namespace r3d {
class Clump;
class Scene;
} // namespace r3d

// A flight of outdoor steps up to a house wall: WIDTH along the wall, THICKNESS its run out from
// it, TOP - BOTTOM its rise. Its stair is built from parts whose style, sizes, looks and presence
// it holds itself; the design file holds none of them, so every flight has the traditional style.
class ZELSteps : public ZELHouseAttachment
{
public:
    ZELSteps(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view);
    // The reader's.
    explicit ZELSteps(ZELHouse* house);

    const char* TypeName() const override;
    // The stair built from its parts, placed on its wall: its top tread against the wall line and
    // its foot where the plan outline ends.
    void AddToScene(r3d::Scene* scene) override;
    void PlaceClump(r3d::Clump* model) override;
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    const char* ModelTag() const override;
    // The steps keep the looks of their own parts.
    void ApplyTrimLook(r3d::Clump* model) override;

    // The whole stair of that size (width across, rise, run), around the middle of its box: one
    // flight, or from a rise of 10 ft on, equal flights joined by 3-ft landings. Its axes are those
    // of the 3D layer with the foot toward +z and the right side (climbing) toward +x. An empty
    // clump for a size no stair can have.
    r3d::Clump* BuildModel(const ZELVector3& size);
    // The landings between q + 1 flights of size v (the run with one landing's depth) over the
    // whole stair's rectangle (run, rise); null when the style has none.
    r3d::Clump* BuildLandings(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildModernLandings(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildTraditionalLandings(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildLandingSupports(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildLandingTreads(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildLandingBalusters(const ZELVector3& v, const ZELRect2& stair, int q);
    r3d::Clump* BuildLandingRails(const ZELVector3& v, const ZELRect2& stair, int q);
    // One flight of that size around its own middle, its pieces added to parent as children.
    r3d::Clump* BuildStairModel(const ZELVector3& flightSize, r3d::Clump* parent);
    // The pieces of a flight; null for a piece with nothing to show.
    r3d::Clump* BuildFlightTreads(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightBody(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightLongBalusters(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightTraditionalRails(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightBalusters(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightSkirtBoards(const ZELVector3& flightSize, const ZELRect2& flight);
    r3d::Clump* BuildFlightModernRails(const ZELVector3& flightSize, const ZELRect2& flight);

    static constexpr short Traditional = 1;
    static constexpr short Modern = 3;

    // 1 and 3 set the style and its part sizes; 2 is accepted and changes nothing; any other
    // value is refused.
    bool SetStyle(short style);
    short GetStyle() const { return mStyle; }

    bool SetLeftBalusters(bool on) { return mLeftBalusters = on; }
    bool HasLeftBalusters() const { return mLeftBalusters; }
    bool SetRightBalusters(bool on) { return mRightBalusters = on; }
    bool HasRightBalusters() const { return mRightBalusters; }
    bool SetLeftRail(bool on) { return mLeftRail = on; }
    bool HasLeftRail() const { return mLeftRail; }
    bool SetRightRail(bool on) { return mRightRail = on; }
    bool HasRightRail() const { return mRightRail; }

    void SetTreadSize(const ZELVector3& size) { mTreadSize = size; }
    ZELVector3 GetTreadSize() const { return mTreadSize; }
    void SetSkirtBoardSize(const ZELVector3& size) { mSkirtBoardSize = size; }
    const ZELVector3& GetSkirtBoardSize() const { return mSkirtBoardSize; }
    void SetTreadOverhang(const ZELVector3& size) { mTreadOverhang = size; }
    const ZELVector3& GetTreadOverhang() const { return mTreadOverhang; }
    void SetBalusterSize(const ZELVector3& size) { mBalusterSize = size; }
    const ZELVector3& GetBalusterSize() const { return mBalusterSize; }
    void SetRailSize(const ZELVector3& size) { mRailSize = size; }
    const ZELVector3& GetRailSize() const { return mRailSize; }
    void SetSpareSizeA(const ZELVector3& size) { mSpareSizeA = size; }
    const ZELVector3& GetSpareSizeA() const { return mSpareSizeA; }
    void SetSpareSizeB(const ZELVector3& size) { mSpareSizeB = size; }
    const ZELVector3& GetSpareSizeB() const { return mSpareSizeB; }

    // The surface-material ids of the parts.
    void SetTreadTextureById(std::uint8_t id) { mTreadLook = id; }
    void SetBalusterTextureById(std::uint8_t id) { mBalusterLook = id; }
    void SetSupportTextureById(std::uint8_t id) { mSupportLook = id; }
    void SetRailTextureById(std::uint8_t id) { mRailLook = id; }
    std::uint8_t GetTreadTexture() const { return mTreadLook; }
    std::uint8_t GetBalusterTexture() const { return mBalusterLook; }
    std::uint8_t GetSupportTexture() const { return mSupportLook; }
    std::uint8_t GetRailTexture() const { return mRailLook; }

    // A flight (0, 0) to (run, rise) in treads of about 7-inch risers: the count, counting the top
    // tread, and the run and rise of each. A rise below 1.125 ft has no tread: false, the count 0
    // and the tread run and riser height 0.
    bool StairRiserCount(const ZELRect2& flight, short* count, float* treadRun, float* riserHeight) const;
    // The modern style's balusters over the run less 0.75 ft, about one each 0.33 ft; false, with
    // the count and spacing 0, for a run too short for one.
    bool ModernBalusterSpacing(const ZELRect2& flight, int* count, float* spacing) const;
    // The traditional style's balusters of each tread, one each 4 inches of run and at least one;
    // false, with the count and spacing 0, for a flight without a tread.
    bool BalustersPerTread(const ZELRect2& flight, int* count, float* spacing) const;

    // Steps larger than this along any axis are a damaged record, not a stair: they build nothing.
    static constexpr float LargestExtent = 200.0f;

protected:
    ZELSteps(const ZELSteps& other, ZELHouse* newHouse);

private:
    struct FlightMeasures;

    void SetDefaults();
    // The quantities of a flight from its size and the current part sizes.
    FlightMeasures MeasureFlight(const ZELVector3& flightSize) const;

    short mStyle = Traditional;
    ZELVector3 mTreadSize;
    ZELVector3 mSkirtBoardSize;
    ZELVector3 mTreadOverhang;
    ZELVector3 mBalusterSize;
    ZELVector3 mRailSize;
    ZELVector3 mSpareSizeA;
    ZELVector3 mSpareSizeB;
    std::uint8_t mTreadLook = 0;
    std::uint8_t mBalusterLook = 0;
    std::uint8_t mSupportLook = 0;
    std::uint8_t mRailLook = 0;
    bool mLeftBalusters = true;
    bool mRightBalusters = true;
    bool mLeftRail = true;
    bool mRightRail = true;
};
