#pragma once

#include "ZELHouseAttachment.h"
#include "ZELRect2.h"
#include "ZELVector3.h"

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
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    const char* ModelTag() const override;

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

protected:
    ZELSteps(const ZELSteps& other, ZELHouse* newHouse);

private:
    void SetDefaults();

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
