#include "ZELHouse.h"

#include "BrushBitmap.h"
#include "HouseInspectorDialog.h"
#include "ModelOwner.h"
#include "OutlineFaces.h"
#include "OutputDevice.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "TexturedPrimitives.h"
#include "UnitText.h"
#include "VertexEditing.h"
#include "ZELEstimateSink.h"
#include "ZELGroundSurface.h"
#include "ZELHowToSink.h"
#include "ZELHouseAttachment.h"
#include "ZELLandscape.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"
#include "ZELSurfaceMaterialTable.h"

#include "Clump.h"
#include "Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <istream>
#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t TwoStoreyHouseTool = 1876;
constexpr ZELScalar TwoStoreyHeight = 21.0f;
// A triangle: three corners and their midpoints.
constexpr std::uint32_t LeastHousePoints = 6;

// The house tools' footprints. The drag tools keep the drag box (1874, the wide house; 1876, the
// two-storey house, 21 ft high); the click tools lay an L-shaped plan around the clicked point:
// its base point from that point, and its six corners from the base point, clockwise.
struct LShapedPlan
{
    std::uint16_t tool;
    ZELVector2 base;
    std::array<ZELVector2, 6> corners;
};

const LShapedPlan LShapedPlans[] = {
    {1870, {-22.0291f, -20.0081f},
     {{{0, 0}, {0, 40.021f}, {44.9936f, 40.021f}, {44.9936f, 20.0081f}, {22.0291f, 20.0081f}, {22.0325f, 0}}}},
    {1871, {0, -20.0081f},
     {{{0, 0}, {0, 20.0017f}, {-22.9272f, 20.0007f}, {-22.9272f, 40.0183f}, {22.0619f, 40.0183f}, {22.0254f, 0}}}},
    {1872, {-22.0291f, -20.0081f},
     {{{0, 0}, {0, 40.0148f}, {22.0337f, 40.0148f}, {22.0337f, 20.012f}, {44.9928f, 20.0096f}, {44.9928f, 0}}}},
    {1873, {-22.0291f, -20.0081f},
     {{{0, 0}, {-0.00541115f, 20.0064f}, {22.9587f, 20.0064f}, {22.9631f, 40.0118f}, {44.9966f, 40.0118f},
       {44.9966f, 0}}}},
};

// A footprint a house can stand on: at least three corners, each followed by its midpoint.
bool IsHouseFootprint(const ZELPolygon2& footprint)
{
    return footprint.Count() >= LeastHousePoints && footprint.Count() % 2 == 0;
}

// The plan's light on the roof planes: high in the west-north-west (x east, y north, z up).
constexpr ZELVector3 HouseRoofLight(-2, 1, 4);
// The roof's brick red at full light, on the 16-bit colour scale.
constexpr float HouseRoofRed = 41472.0f;
constexpr float HouseRoofGreenBlue = 20736.0f;
// Walls, floor and roof lay their textures every 6 ft.
constexpr float HouseTextureRepeat = 6.0f;

// A 16-bit colour level as the 8-bit level of the plan's colours.
std::uint8_t HouseColourLevel(float level16)
{
    return std::uint8_t(int(level16) >> 8);
}

void DressHousePiece(r3d::Clump* house, r3d::Clump* piece, std::uint8_t look)
{
    ZELSurfaceMaterial* material = nullptr;
    GetSurfaceMaterial(look, &material);
    if (material != nullptr)
        material->ApplyToClump(piece);
    house->AddChild(piece);
}

} // namespace

ZELHouse::ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, Window* view, std::uint16_t tool)
    : ZELPolygonGrobj(18, 4, corner1, corner2, ZELVector2(40, 25), view)
{
    BuildFootprint(tool, corner1);
    RecalcOutline();
}

ZELHouse::ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view)
    : ZELPolygonGrobj(18, 4, corner1, corner2, defaultSize, view)
{
    RecalcOutline();
}

ZELHouse::ZELHouse(const ZELHouse& other)
    : ZELPolygonGrobj(other), ZELHouseWalls(other), mWalls(other.mWalls), mHeight(other.mHeight),
      mRoof(other.mRoof), mPitch(other.mPitch), mRoofLook(other.mRoofLook), mWallLook(other.mWallLook), mTrimLook(other.mTrimLook)
{
    mAttachments.reserve(other.mAttachments.size());
    try {
        for (ZELHouseAttachment* attachment : other.mAttachments)
            mAttachments.push_back(attachment->CloneForHouse(this));
    } catch (...) {
        while (!mAttachments.empty())
            delete mAttachments.back();
        throw;
    }
}

// Each attachment takes itself out of the list as it goes.
ZELHouse::~ZELHouse()
{
    while (!mAttachments.empty())
        delete mAttachments.back();
}

void ZELHouse::BuildFootprint(std::uint16_t tool, const ZELVector2& c)
{
    if (tool == TwoStoreyHouseTool)
        SetHeight(ToFloat(TwoStoreyHeight));
    for (const LShapedPlan& plan : LShapedPlans) {
        if (plan.tool != tool)
            continue;
        const ZELVector2 base = c + plan.base;
        ZELPolygon2 footprint;
        for (const ZELVector2& corner : plan.corners)
            footprint.InsertVertex(base + corner, std::int32_t(footprint.Count()) - 1);
        for (std::int32_t i = std::int32_t(footprint.Count()) - 1; i >= 0; --i)
            footprint.InsertVertex(Middle(footprint.vertex(i), footprint.vertex(i + 1)), i);
        mPolygon = footprint;
        return;
    }
}

const char* ZELHouse::TypeName() const
{
    return "House";
}

void ZELHouse::AddToDesign()
{
    ZELPolygonGrobj::AddToDesign();
    for (ZELHouseAttachment* attachment : mAttachments)
        attachment->AddToDesign();
}

ZELGrobj* ZELHouse::Clone() const
{
    return new ZELHouse(*this);
}

bool ZELHouse::WriteRecord(std::ostream& out)
{
    ZELPolygonGrobj::WriteRecord(out);
    ZELRecordWriter w(out);
    w.Field("HEIGHT:", mHeight);
    w.Field("PITCH:", mPitch);
    w.ByteField("ROOFTEXTURE:", mRoofLook);
    w.ByteField("WALLTEXTURE:", mWallLook);
    w.ByteField("TRIMTEXTURE:", mTrimLook);
    w.Field("NUMATTACHMENTS:", std::uint32_t(mAttachments.size()));
    for (ZELHouseAttachment* attachment : mAttachments)
        if (!attachment->WriteAttachment(out))
            return false;
    return WriteRecordEnd(out);
}

// The older form has three numbers where the roof look stands, and again where the wall and trim
// looks stand. A record that ends before a field keeps the defaults from there on.
bool ZELHouse::ReadRecord(std::istream& in)
{
    ZELPolygonGrobj::ReadRecord(in);
    if (!in.fail() && !IsHouseFootprint(mPolygon)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    ZELRecordReader r(in, this);
    ZELScalar height = DefaultHeight;
    ZELScalar pitch = DefaultPitch;
    std::uint8_t roof = DefaultRoofLook;
    std::uint8_t wall = DefaultWallLook;
    std::uint8_t trim = DefaultTrimLook;
    std::uint32_t count = 0;
    float unused[3] = {0, 0, 0};
    if (!r.AtRecordEnd()) {
        r.Field("HEIGHT:", height);
        if (!r.AtRecordEnd())
            r.Field("PITCH:", pitch);
        if (!r.AtRecordEnd()) {
            r.UncheckedField();
            if (ZELRecordReader::LastToken().find("ROOFTEXTURE:") != std::string::npos)
                r.ReadByte(roof);
            else
                r.ReadValues(unused[0], unused[1], unused[2]);
        }
        if (!r.AtRecordEnd()) {
            r.UncheckedField();
            if (ZELRecordReader::LastToken().find("WALLTEXTURE:") != std::string::npos) {
                r.ReadByte(wall);
                r.UncheckedField();
                r.ReadByte(trim);
                r.CheckLast("TRIMTEXTURE:");
            } else {
                r.ReadValues(unused[0], unused[1], unused[2]);
            }
        }
    }
    mHeight = height;
    mPitch = pitch;
    mRoofLook = roof;
    mWallLook = wall;
    mTrimLook = trim;
    RecalcOutline();
    if (!r.AtRecordEnd())
        r.Field("NUMATTACHMENTS:", count);
    // A damaged stream reads no more attachments: each would only repeat the first one's message.
    for (std::uint32_t i = 0; i < count && in.good(); ++i)
        ReadAttachment(in, this);
    return ReadRecordEnd(in);
}

Rectangle ZELHouse::ScreenExtent() const
{
    Rectangle extent = ZELPolygonGrobj::ScreenExtent();
    if ((ThePaintMask & ShadowsBit) != 0 && TheLandscape != nullptr && !extent.IsEmpty()) {
        const Point d = WorldToDeviceOffset(TheLandscape->ShadowOffset(mHeight.ToFloat()));
        Rectangle shadow = extent;
        shadow.Move(d.X(), d.Y());
        extent.Union(shadow);
    }
    for (const ZELHouseAttachment* attachment : mAttachments)
        extent.Union(attachment->ScreenExtent());
    return extent;
}

int ZELHouse::HandleHit(const Point& p) const
{
    const int handle = ZELPolygonGrobj::HandleHit(p);
    if (handle < -1 && !mBoundsPolygon.Contains(DeviceToWorld(p)))
        return -1;
    return handle;
}

void ZELHouse::DrawPlan(const Rectangle&, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const Pen pen = device->ChangePen(Pen(Color(ColorName::Black)));
    for (std::uint32_t f = 0; f < mRoof.FaceCount(); ++f) {
        const ZELPolygon3 plane = mRoof.FacePolygon(f);
        if (plane.Count() < 3)
            continue;
        float c = ToFloat(CosAngle(plane.Plane().normal, HouseRoofLight));
        // A plane turned away from the light, or one without a direction, is in the dark.
        if (!(c > 0.0f))
            c = 0.0f;
        const std::uint8_t red = HouseColourLevel(HouseRoofRed * c);
        const std::uint8_t greenBlue = HouseColourLevel(HouseRoofGreenBlue * c);
        const Brush brush = device->ChangeFillInBrush(Brush(Color(red, greenBlue, greenBlue)));
        device->DrawPolygon(WorldToDevicePolygon(plane.PlanPolygon()));
        device->SetFillInBrush(brush);
    }
    device->SetPen(pen);
}

void ZELHouse::DrawShadow(const Rectangle&, OutputDevice* device)
{
    if (device == nullptr || TheLandscape == nullptr || mPolygon.Count() < 2)
        return;
    static const Brush plainShadow{Color(ColorName::Gray)};
    const Brush* fill = ShadowBrushBitmap();
    const Pen pen = device->ChangePen(Pen(PenStyle::Null));
    const Brush brush = device->ChangeFillInBrush(fill != nullptr ? *fill : plainShadow);
    const ZELVector2 off = TheLandscape->ShadowOffset(mHeight.ToFloat());
    for (std::int32_t i = 0; i < std::int32_t(mPolygon.Count()); i += 2) {
        const ZELVector2 a = mPolygon.vertex(i);
        const ZELVector2 b = mPolygon.vertex(i + 2);
        device->DrawPolygon(Polygon{WorldToDevice(a + off), WorldToDevice(a), WorldToDevice(b), WorldToDevice(b + off)});
    }
    device->SetFillInBrush(brush);
    device->SetPen(pen);
}

void ZELHouse::AddToScene(r3d::Scene* scene)
{
    const std::uint32_t n = mWalls.Count();
    if (scene == nullptr || n < 3)
        return;
    const ZELScalar raised = GetHeightOffGround();
    // A raised house stands level, its floor the height above the highest ground under a corner
    // (and never below that height above 0).
    ZELScalar highest = 0.0f;
    if (raised > 0.0f)
        for (const ZELVector2& corner : mWalls)
            highest = Max(highest, GroundHeightAt(corner));
    std::vector<ZELVector3> base(n);
    ZELScalar top = 0.0f;
    for (std::uint32_t i = 0; i < n; ++i) {
        base[i] = ZELVector3(mWalls[i], raised > 0.0f ? raised + highest : GroundHeightAt(mWalls[i]));
        top = i == 0 ? base[i].z : Max(top, base[i].z);
    }
    const ZELScalar eave = top + mHeight;

    r3d::Clump* house = r3d::Clump::Create();
    if (mHeight > 0.0f) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t j = WrapIndex(std::int32_t(i) + 1, n);
            DressHousePiece(house,
                            BuildTexturedQuad(ZELVector3(mWalls[i], eave), ZELVector3(mWalls[j], eave), base[j], base[i],
                                              0, HouseTextureRepeat),
                            mWallLook);
        }
    }
    // The floor faces down: it is seen only from under a raised house.
    if (raised > 0.0f)
        DressHousePiece(house, BuildOutlineFace(mWalls, ToFloat(top), 0, HouseTextureRepeat, false, true), mWallLook);
    // Every roof plane reaches the builders with its corners reversed, so that it faces up.
    for (std::uint32_t f = 0; f < mRoof.FaceCount(); ++f) {
        ZELPolygon3 plane = mRoof.FacePolygon(f);
        plane.Translate(ZELVector3(0, 0, eave));
        const ZELVector3Array& p = plane.Points();
        r3d::Clump* piece = nullptr;
        if (plane.Count() == 4)
            piece = BuildTexturedQuad(p[0], p[3], p[2], p[1], 0, HouseTextureRepeat);
        else if (plane.Count() == 3)
            piece = BuildTexturedTriangle(p[0], p[2], p[1], 0, HouseTextureRepeat);
        else if (plane.Count() > 4)
            piece = BuildTexturedPolygon(plane, 0, HouseTextureRepeat);
        if (piece != nullptr)
            DressHousePiece(house, piece, mRoofLook);
    }
    SetModelOwner(house, this);
    scene->AddClump(house);
}

void ZELHouse::AddMaterials(ZELEstimateSink* sink)
{
    if (sink != nullptr)
        sink->AddItemLine(FormatArea(GetArea()) + " " + TypeName(), "", 1.0, this);
}

void ZELHouse::Inspect()
{
    HouseInspectorDialog dialog(this);
    dialog.Execute();
}

void ZELHouse::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddHelpTopic("Help", 6300);
}

ZELScalar ZELHouse::GetHeight() const
{
    return mHeight;
}

void ZELHouse::SetHeight(float height)
{
    mHeight = height;
    BuildRoofMesh();
    for (ZELHouseAttachment* attachment : mAttachments)
        attachment->FollowHouseHeight();
}

void ZELHouse::SetPitch(ZELScalar pitch)
{
    mPitch = pitch;
    BuildRoofMesh();
}

void ZELHouse::BuildRoofMesh()
{
    BuildHipRoofMesh(mWalls, &mRoof, mPitch);
}

void ZELHouse::RecalcOutline()
{
    SetBoundsPolygon(mPolygon);
    ZELPolygon2 walls;
    for (std::int32_t k = 0; k < std::int32_t(mPolygon.Count() / 2); ++k)
        walls.InsertVertex(mPolygon.vertex(2 * k), k - 1);
    mWalls = walls;
    for (ZELHouseAttachment* attachment : mAttachments)
        attachment->RecalcOutline();
    BuildRoofMesh();
}

void ZELHouse::OnVertexInserted(int i)
{
    RemapAttachmentsOnInsert(i);
}

void ZELHouse::OnVertexRemoved(int i)
{
    RemapAttachmentsOnDelete(i);
}

void ZELHouse::RemapAttachmentsOnInsert(int i)
{
    if (i < 0 || i % 2 != 0)
        return;
    const std::uint32_t k = std::uint32_t(i / 2);
    for (ZELHouseAttachment* a : mAttachments) {
        const std::uint32_t side = a->GetSide();
        const ZELScalar location = a->GetLocation();
        if (side == k) {
            if (location < 0.5f)
                a->SetWallPlace(k, location * 2.0f);
            else
                a->SetWallPlace(k + 1, (location - 0.5f) * 2.0f);
        } else if (side > k) {
            a->SetWallPlace(side + 1, location);
        }
    }
}

void ZELHouse::RemapAttachmentsOnDelete(int i)
{
    // Corner 0 is never removed, so the merged wall is never the last one wrapping round.
    if (i < 2 || i % 2 != 0)
        return;
    const std::uint32_t s = std::uint32_t(i / 2 - 1);
    for (ZELHouseAttachment* a : mAttachments) {
        const std::uint32_t side = a->GetSide();
        const ZELScalar location = a->GetLocation();
        if (side == s)
            a->SetWallPlace(s, location * 0.5f);
        else if (side == s + 1)
            a->SetWallPlace(s, location * 0.5f + 0.5f);
        else if (side > s + 1)
            a->SetWallPlace(side - 1, location);
    }
}

void ZELHouse::AddAttachment(ZELHouseAttachment* attachment)
{
    mAttachments.push_back(attachment);
}

void ZELHouse::RemoveAttachment(ZELHouseAttachment* attachment)
{
    const auto at = std::find(mAttachments.begin(), mAttachments.end(), attachment);
    if (at != mAttachments.end())
        mAttachments.erase(at);
}

ZELScalar ZELHouse::WallPointAt(const ZELVector2& point, int side, float* location) const
{
    const ZELVector2 a = mWalls.vertex(side);
    const ZELVector2 b = mWalls.vertex(side + 1);
    const ZELVector2 e = b - a;
    float at = 0.0f;
    ZELScalar distance;
    if (Dot(e, point - a) <= 0.0f) {
        distance = (point - a).Length();
    } else if (Dot(e, point - b) >= 0.0f) {
        at = 1.0f;
        distance = (point - b).Length();
    } else {
        const ZELScalar squared = Dot(e, e);
        const ZELScalar along = Dot(point - a, e);
        at = squared <= 0.001f ? 0.5f : ToFloat(along / squared);
        const ZELVector2 offset = point - a;
        distance = (offset - e * (along / squared)).Length();
    }
    if (location != nullptr)
        *location = at;
    return distance;
}

ZELScalar ZELHouse::NearestWallSide(const ZELVector2& point, int* side, float* location) const
{
    int bestSide = NoWall;
    float bestLocation = 0.0f;
    ZELScalar best = NoWallDistance;
    for (std::int32_t k = 0; k < std::int32_t(mWalls.Count()); ++k) {
        float at = 0.0f;
        const ZELScalar d = WallPointAt(point, k, &at);
        if (k == 0 || d < best) {
            best = d;
            bestSide = k;
            bestLocation = at;
        }
    }
    if (side != nullptr)
        *side = bestSide;
    if (location != nullptr)
        *location = bestLocation;
    return best;
}
