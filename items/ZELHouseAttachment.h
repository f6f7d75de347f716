#pragma once

#include "ZELBoundsGrobj.h"

#include <cstdint>
#include <iosfwd>

class ZELHouse;
namespace r3d {
class Clump;
} // namespace r3d

// What sits on a wall of a house or garage: windows, doors, garage doors, drainpipes and steps. Its
// place is a wall (SIDE) and a fraction along it (LOCATION) of its own house, and its outline, the
// strip WIDTH along the wall and THICKNESS out from it on the outside, always follows the house's
// current walls. It lies in TheObjectList like any object, but its record is written inside its
// house's, and only a copy of its house copies it.
class ZELHouseAttachment : public ZELBoundsGrobj
{
public:
    // The placing tools': into TheObjectList by its LAYER, into the house's list, on its wall.
    ZELHouseAttachment(std::int32_t layer, ZELHouse* house, std::uint32_t side, ZELScalar location, ZELScalar width,
                       ZELScalar thickness, ZELScalar bottom, ZELScalar top, std::uint32_t brushIndex,
                       std::uint32_t shadingIndex, Window* view);
    // The reader's: in the house's list at once, the rest from the record (ReadAttachment).
    explicit ZELHouseAttachment(ZELHouse* house);
    ZELHouseAttachment& operator=(const ZELHouseAttachment&) = delete;
    // Out of its house's list, then out of TheObjectList.
    ~ZELHouseAttachment() override;

    // A copy of the same kind that belongs to newHouse, in no list: the house copy takes it.
    virtual ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const = 0;
    // The whole record, as the house record holds it.
    virtual bool WriteAttachment(std::ostream& out);
    // The fields of that record; the outline comes from the house, and the record's end puts the
    // attachment into TheObjectList.
    virtual bool ReadAttachment(std::istream& in);
    // The 3D model's tag; null for none.
    virtual const char* ModelTag() const = 0;
    // Gives the 3D model its look: the house's trim, which windows, doors, garage doors and
    // drainpipes wear, so that a new trim in the house inspector recolours them all.
    virtual void ApplyTrimLook(r3d::Clump* model);
    // The house's HEIGHT changed; what stands by the wall's height follows it. Nothing for most kinds.
    virtual void FollowHouseHeight();

    // Nothing of its own: the house writes and reads it.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // Turned so that the model's +z faces out of its wall, its middle on the outer face of the
    // outline and halfway up between BOTTOM and TOP above the ground and HEIGHTOFFGROUND.
    void PlaceClump(r3d::Clump* model) override;
    // Copy alone copies nothing: a copied house copies its attachments.
    ZELGrobj* Clone() const override;
    // The plan mark inverted.
    void DrawHandles(Window* window) override;
    Rectangle ScreenExtent() const override;
    // Inside the plan mark.
    bool IsHit(const Point& p) const override;
    // Dragging slides it along the walls of its own house, however far the pointer goes.
    void DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device) override;
    void MoveBy(const ZELVector2& from, const ZELVector2& to, ZELPlanView* view) override;
    // The plan mark in the brush bitmap of BRUSHINDEX, edged thin black.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // The model of ModelTag stretched to WIDTH x (TOP - BOTTOM) x THICKNESS, placed on its wall in
    // the trim look.
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    // The attachment inspector, with the way to its house's own.
    void Inspect() override;
    void RecalcOutline() override;

    // The outline on wall side at the location fraction: clipped to the wall's ends, on its left
    // (the outside of a clockwise house).
    ZELPolygon2 OutlineAt(std::uint32_t side, ZELScalar location) const;
    // The outline as the plan shows it: never shallower than a few pixels out from the wall, so
    // that a window 0.3 ft deep can be seen and picked at any zoom.
    ZELPolygon2 PlanMark() const;
    // Moves the attachment to another wall place and rebuilds its outline; the house's re-mapping.
    void SetWallPlace(std::uint32_t side, ZELScalar location);

    ZELHouse* GetHouse() const { return mHouse; }
    std::uint32_t GetSide() const { return mSide; }
    ZELScalar GetLocation() const { return mLocation; }
    ZELScalar GetAttachmentWidth() const { return mWidth; }
    ZELScalar GetThickness() const { return mThickness; }
    ZELScalar GetBottom() const { return mBottom; }
    ZELScalar GetTop() const { return mTop; }
    std::uint32_t GetBrushIndex() const { return mBrushIndex; }
    std::uint32_t GetShadingIndex() const { return mShadingIndex; }

protected:
    // Member-wise, for CloneForHouse: the copy belongs to newHouse and is in its list.
    ZELHouseAttachment(const ZELHouseAttachment& other, ZELHouse* newHouse);

    // A wall of the house: its first corner, its length, the unit direction along it and its left
    // normal, out of the house.
    struct WallFrame
    {
        ZELVector2 corner;
        ZELScalar length;
        ZELVector2 along;
        ZELVector2 out;
    };
    // Wall side (wrapping); false for a house without walls. A wall no longer than shortest has no
    // direction of its own and is taken as running east.
    bool WallFrameOf(std::uint32_t side, ZELScalar shortest, WallFrame& frame) const;
    // The strip of that depth out from the wall.
    ZELPolygon2 StripAt(std::uint32_t side, ZELScalar location, ZELScalar depth) const;
    // The depth of the plan mark.
    ZELScalar MarkDepth() const;
    // The wall place of a plan point, on the attachment's own house.
    bool WallPlaceOf(const ZELVector2& p, std::uint32_t& side, ZELScalar& location) const;
    // PlaceClump with the model's middle that far out from the wall line.
    void PlaceOnWall(r3d::Clump* model, ZELScalar out) const;

    ZELHouse* mHouse;
    std::uint32_t mSide = 0;
    ZELScalar mLocation = 0.0f;
    ZELScalar mWidth = 0.0f;
    ZELScalar mThickness = 0.0f;
    ZELScalar mBottom = 0.0f;
    ZELScalar mTop = 0.0f;
    std::uint32_t mBrushIndex = 0;
    std::uint32_t mShadingIndex = 0;
};

// The attachment factory of the house reader: the record's id and type name, then a new attachment
// of that kind on the house, which reads the rest. False, with the reader's message, for a damaged
// stream; false and nothing made, with the record skipped, for a type name of no attachment.
bool ReadAttachment(std::istream& in, ZELHouse* house);
