#pragma once

#include "ZELHouseWalls.h"
#include "ZELMeshShape.h"
#include "ZELPolygonGrobj.h"

#include <cstdint>
#include <vector>

class ZELHouseAttachment;

// A house on the plot, given by its footprint: the corners at the even points of the outline and
// the middle of each wall between them. Its walls (the corners alone, clockwise) carry the windows,
// doors and the other attachments, which the house owns: it writes them inside its own record,
// copies them with itself, deletes them with itself, and keeps them on their walls when a corner
// comes or goes. Over its walls stands a hipped roof, one plane over each wall rising inward at
// the pitch, which the plan shows shaded from above and the 3D view builds with the walls.
class ZELHouse : public ZELPolygonGrobj, public ZELHouseWalls
{
public:
    // A house tool's from a drag, or for a click the house's 40 x 25 ft box centred on it: LAYER 18,
    // MASK 4 (shown with the houses), the footprint then chosen by the tool.
    ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, Window* view, std::uint16_t tool);
    // The same with a box of another default size and no footprint template (the garage).
    ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view);
    // The reader's: no footprint, and the default height, pitch and looks until the record says
    // otherwise.
    ZELHouse() = default;
    // Outside the list, with a copy of every attachment that belongs to the copy.
    ZELHouse(const ZELHouse& other);
    ZELHouse& operator=(const ZELHouse&) = delete;
    ~ZELHouse() override;

    const char* TypeName() const override;
    // The house and then each of its attachments, so that Paste and the reader bring both in.
    void AddToDesign() override;
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    // The footprint's handles and every attachment, which lies outside the walls.
    Rectangle ScreenExtent() const override;
    // A wall is grabbed only from inside the house.
    int HandleHit(const Point& p) const override;
    // The roof planes seen from above, each a brick red as bright as it faces the light, edged in
    // black.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // The band the tops of the walls cast on the ground.
    void DrawShadow(const Rectangle& area, OutputDevice* device) override;
    // The walls from the ground (or the raised floor) up to one eave height, the floor of a raised
    // house, and the roof, built where they stand.
    void AddToScene(r3d::Scene* scene) override;
    // One priced line: the area and the type name.
    void AddMaterials(ZELEstimateSink* sink) override;
    // The house inspector, titled with the type name.
    void Inspect() override;
    // The house's help page; the garage and the shed share it.
    void AddHowToTopics(ZELHowToSink* sink) override;
    ZELScalar GetHeight() const override;
    // The roof is built again, and the attachments that stand by the wall's height follow it.
    void SetHeight(float height) override;
    // The bounds are the footprint itself, the walls its corners; every attachment follows, and the
    // roof is built again.
    void RecalcOutline() override;
    void OnVertexInserted(int i) override;
    void OnVertexRemoved(int i) override;

    void AddAttachment(ZELHouseAttachment* attachment);
    void RemoveAttachment(ZELHouseAttachment* attachment);
    const std::vector<ZELHouseAttachment*>& Attachments() const { return mAttachments; }

    // The distance from the point to wall side (wrapping), and where along it the nearest wall
    // point lies: 0 at its first corner, 1 at the next.
    ZELScalar WallPointAt(const ZELVector2& point, int side, float* location) const;
    // The nearest wall, the lower number on a tie. A house without walls reports NoWall at 9999 ft,
    // so that it is never the nearest of several.
    ZELScalar NearestWallSide(const ZELVector2& point, int* side, float* location) const override;
    // The corners only: point k is footprint point 2k.
    const ZELPolygon2& Walls() const { return mWalls; }

    // The surface-material ids of the roof, walls and trim (the attachments' 3D models wear the trim).
    std::uint8_t GetRoofTexture() const { return mRoofLook; }
    void SetRoofTexture(std::uint8_t id) { mRoofLook = id; }
    std::uint8_t GetWallTexture() const { return mWallLook; }
    void SetWallTexture(std::uint8_t id) { mWallLook = id; }
    std::uint8_t GetTrimTexture() const { return mTrimLook; }
    void SetTrimTexture(std::uint8_t id) { mTrimLook = id; }
    void SetPitch(ZELScalar pitch);
    ZELScalar GetPitch() const { return mPitch; }

    // The roof over the walls at the pitch: the corners at the eaves (height 0), then the points
    // where its planes meet, at their height above the eaves; face k is the plane over wall k.
    void BuildRoofMesh();
    const ZELMeshShape& RoofMesh() const { return mRoof; }

    // The footprint of the house tool: the drag box for the wide and the two-storey house, one of
    // the four L-shaped plans laid around c for the click tools.
    void BuildFootprint(std::uint16_t tool, const ZELVector2& c);

    // Wall k split at its middle (a point inserted after footprint point 2k): an attachment on its
    // first half stays, one on its second half moves to the new wall k + 1, later walls count on.
    void RemapAttachmentsOnInsert(int i);
    // Corner i / 2 gone (footprint point i even): its two walls become one, the later ones count back.
    void RemapAttachmentsOnDelete(int i);

    static constexpr ZELScalar DefaultHeight = 10.0f;
    static constexpr ZELScalar DefaultPitch = 0.2f;
    static constexpr std::uint8_t DefaultRoofLook = 27;
    static constexpr std::uint8_t DefaultWallLook = 100;
    static constexpr std::uint8_t DefaultTrimLook = 105;

private:
    ZELPolygon2 mWalls;
    ZELScalar mHeight = DefaultHeight;
    std::vector<ZELHouseAttachment*> mAttachments;
    ZELMeshShape mRoof;
    ZELScalar mPitch = DefaultPitch;
    std::uint8_t mRoofLook = DefaultRoofLook;
    std::uint8_t mWallLook = DefaultWallLook;
    std::uint8_t mTrimLook = DefaultTrimLook;
};
