#include "SampleGarden.h"

#include "GuiScript.h"
#include "PlantWalks.h"
#include "ToolGestures.h"
#include "TopView.h"
#include "VertexEditing.h"
#include "ZELCamera.h"
#include "ZELCompassRose.h"
#include "ZELGroundGrid.h"
#include "ZELLandscape.h"
#include "ZELObjectFactory.h"
#include "ZELObjectList.h"
#include "ZELPolygon2.h"
#include "ZELPlantDatabase.h"
#include "ZELPlantGrobj.h"
#include "ZELPolygonGrobj.h"
#include "ZELPolylineGrobj.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// Points closer than this are one corner: the outline keeps the floats it was given.
constexpr float SamePointFeet = 0.01f;

bool IsSamePoint(const ZELVector2& a, const ZELVector2& b)
{
    return std::fabs((a.x - b.x).ToFloat()) < SamePointFeet && std::fabs((a.y - b.y).ToFloat()) < SamePointFeet;
}

std::string PointText(const ZELVector2& p)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", double(p.x.ToFloat()), double(p.y.ToFloat()));
    return text;
}

// "Genus species 'Variety'", the parts the record has, as the plant lists name a plant botanically.
std::string BotanicalNameOf(const ZELPlantRecord& record)
{
    std::string name;
    const auto add = [&name](const PlantText& part, bool quoted) {
        if (!part || part->empty())
            return;
        if (!name.empty())
            name += ' ';
        if (quoted)
            name += '\'';
        name += *part;
        if (quoted)
            name += '\'';
    };
    add(record.genus, false);
    add(record.species, false);
    add(record.variety, true);
    return name;
}

// The index of the corner of points that lies at `at`, or -1.
template <typename Points>
int CornerAt(const Points& points, const ZELVector2& at)
{
    for (std::uint32_t i = 0; i < points.Count(); i += 2)
        if (IsSamePoint(points[i], at))
            return int(i);
    return -1;
}

// How far p lies from the line through a and b.
float DistanceToLine(const ZELVector2& p, const ZELVector2& a, const ZELVector2& b)
{
    const float dx = (b.x - a.x).ToFloat(), dy = (b.y - a.y).ToFloat();
    const float length = std::sqrt(dx * dx + dy * dy);
    const float px = (p.x - a.x).ToFloat(), py = (p.y - a.y).ToFloat();
    return length > 0.0f ? std::fabs(px * dy - py * dx) / length : std::sqrt(px * px + py * py);
}

// The four corners of the outline nearest the box's south-west, north-west, north-east and
// south-east corners, the directions in which the drawn box's corners are dragged to them.
std::array<std::size_t, 4> ExtremeCorners(const std::vector<ZELVector2>& outline)
{
    const auto most = [&outline](float sx, float sy) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            const float v = sx * outline[i].x.ToFloat() + sy * outline[i].y.ToFloat();
            if (v > sx * outline[best].x.ToFloat() + sy * outline[best].y.ToFloat())
                best = i;
        }
        return best;
    };
    return {most(-1, -1), most(-1, 1), most(1, 1), most(1, -1)};
}

} // namespace

SampleGarden::SampleGarden(TopView& view) : mView(view)
{
    // Every message box and dialog the program would show while the design is built is a fault.
    GuiScript::SetUnscriptedHandler([this](const std::string& what) { Fault("the program showed " + what); });
}

SampleGarden::~SampleGarden()
{
    GuiScript::SetUnscriptedHandler(nullptr);
}

void SampleGarden::Begin(const ZELVector2& plotSize, int groundQuality, const ZELVector2& rose)
{
    mFaults.clear();
    mView.ClearDesign();
    if (TheLandscape == nullptr) {
        Fault("there is no landscape");
        return;
    }
    if (!TheLandscape->Grid().AdoptResolution(std::uint32_t(groundQuality)) ||
        !TheLandscape->SetBounds(ZELRect2({0, 0}, plotSize)))
        Fault("the plot " + PointText(plotSize) + " cannot be laid out at ground quality " +
              std::to_string(groundQuality));
    TheLandscape->Grid().Flatten();
    mView.ZoomToFit();
    Added(new ZELCompassRose(rose, rose + ZELVector2(0, 1), &mView), "the compass rose");
}

ZELGrobj* SampleGarden::Added(ZELGrobj* object, const std::string& what)
{
    if (object == nullptr) {
        Fault(what + " could not be placed");
        return nullptr;
    }
    mView.SetQuietNextAdd(true);
    mView.AddObject(object);
    return object;
}

ZELGrobj* SampleGarden::Place(const char* kind, const ZELVector2& first, const ZELVector2& second,
                              std::uint16_t tool)
{
    ZELGrobj* object = ZELObjectFactory::Place(kind, ZELPlacement{first, second, &mView, tool});
    return Added(object, std::string(kind) + " at " + PointText(first));
}

bool SampleGarden::InsertCorners(ZELPolygonGrobj& area, const std::vector<ZELVector2>& outline,
                                 std::vector<std::size_t> chosen)
{
    // Each step splits a side at one more corner of the outline: the one farthest from the side it
    // splits among those that keep the outline simple and leave no corner in line with its
    // neighbours, which the plan view would refuse or drop.
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        if (NearlyCollinear(outline[i] - outline[(i + 1) % n], outline[(i + n - 1) % n] - outline[i])) {
            Fault("the outline's corner " + PointText(outline[i]) + " is in line with its neighbours");
            return false;
        }
    const auto shapeOf = [&outline](const std::vector<std::size_t>& corners) {
        ZELPolygon2 shape;
        for (std::size_t i : corners)
            shape.InsertVertex(outline[i], -1);
        return shape;
    };
    const auto isClean = [](const ZELPolygon2& shape) {
        const int count = int(shape.Count());
        for (int i = 0; i < count; ++i)
            if (NearlyCollinear(shape.vertex(i) - shape.vertex(i + 1), shape.vertex(i - 1) - shape.vertex(i)))
                return false;
        return shape.IsSimple();
    };
    while (chosen.size() < n) {
        std::size_t best = n, bestPlace = 0;
        float most = -1.0f;
        for (std::size_t place = 0; place < chosen.size(); ++place) {
            const std::size_t a = chosen[place], b = chosen[(place + 1) % chosen.size()];
            for (std::size_t i = (a + 1) % n; i != b; i = (i + 1) % n) {
                const float d = DistanceToLine(outline[i], outline[a], outline[b]);
                if (d <= most)
                    continue;
                std::vector<std::size_t> trial = chosen;
                trial.insert(trial.begin() + std::ptrdiff_t(place + 1), i);
                if (!isClean(shapeOf(trial)))
                    continue;
                most = d;
                best = i;
                bestPlace = place;
            }
        }
        if (best == n)
            return false;
        const int corner = CornerAt(area.GetPolygon(), outline[chosen[bestPlace]]);
        if (corner < 0)
            return false;
        const int handle = (corner + 1) % int(area.GetPolygon().Count());
        const ZELVector2 middle = area.GetPolygon()[std::uint32_t(handle)];
        area.ResizeHandle(handle, middle, outline[best], &mView);
        if (CornerAt(area.GetPolygon(), outline[best]) < 0)
            return false;
        chosen.insert(chosen.begin() + std::ptrdiff_t(bestPlace + 1), best);
    }
    return true;
}

ZELPolygonGrobj* SampleGarden::Area(const char* kind, const std::vector<ZELVector2>& outline, int type)
{
    if (outline.size() < 4) {
        Fault(std::string(kind) + ": an outline needs four corners at least");
        return nullptr;
    }
    ZELVector2 low = outline[0], high = outline[0];
    for (const ZELVector2& p : outline) {
        low = {std::fmin(low.x.ToFloat(), p.x.ToFloat()), std::fmin(low.y.ToFloat(), p.y.ToFloat())};
        high = {std::fmax(high.x.ToFloat(), p.x.ToFloat()), std::fmax(high.y.ToFloat(), p.y.ToFloat())};
    }
    const std::string what = std::string(kind) + " around " + PointText(outline[0]);
    auto* area = dynamic_cast<ZELPolygonGrobj*>(Place(kind, low, high));
    if (area == nullptr) {
        Fault(what + " is not an area kind");
        return nullptr;
    }
    if (type >= 0)
        area->SetType(type);

    // The box's corners go to the outline's extremes, which keeps the shape simple on the way.
    const std::array<std::size_t, 4> anchors = ExtremeCorners(outline);
    for (int k = 1; k < 4; ++k)
        if ((anchors[std::size_t(k)] + outline.size() - anchors[0]) % outline.size() <=
            (anchors[std::size_t(k - 1)] + outline.size() - anchors[0]) % outline.size()) {
            Fault(what + ": the outline does not run clockwise through its extremes");
            return area;
        }
    const ZELVector2 box[4] = {low, {low.x, high.y}, high, {high.x, low.y}};
    for (int k = 0; k < 4; ++k) {
        const ZELVector2 target = outline[anchors[std::size_t(k)]];
        const int corner = CornerAt(area->GetPolygon(), box[k]);
        if (corner >= 0 && !IsSamePoint(box[k], target))
            area->ResizeHandle(corner, box[k], target, &mView);
        if (CornerAt(area->GetPolygon(), target) < 0) {
            Fault(what + ": its corner could not be moved to " + PointText(target));
            return area;
        }
    }
    if (!InsertCorners(*area, outline, {anchors.begin(), anchors.end()}))
        Fault(what + ": its sides could not be split at every corner of the outline");
    return area;
}

ZELGrobj* SampleGarden::Run(const char* kind, const std::vector<ZELVector2>& points, int type, float height)
{
    if (points.size() < 2) {
        Fault(std::string(kind) + ": a run needs two points at least");
        return nullptr;
    }
    auto* run = dynamic_cast<ZELPolylineGrobj*>(Place(kind, points.front(), points.back()));
    if (run == nullptr) {
        Fault(std::string(kind) + " from " + PointText(points.front()) + " is not a run");
        return nullptr;
    }
    if (type >= 0)
        run->SetType(type);
    if (height > 0.0f)
        run->SetHeight(height);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const int corner = CornerAt(run->GetPolyline(), points[i - 1]);
        if (corner < 0 || std::uint32_t(corner + 1) >= run->GetPolyline().Count()) {
            Fault(std::string(kind) + ": the run lost its corner at " + PointText(points[i - 1]));
            return run;
        }
        const ZELVector2 middle = run->GetPolyline()[std::uint32_t(corner + 1)];
        run->ResizeHandle(corner + 1, middle, points[i], &mView);
        if (CornerAt(run->GetPolyline(), points[i]) < 0) {
            Fault(std::string(kind) + ": the run could not be bent at " + PointText(points[i]));
            return run;
        }
    }
    return run;
}

void SampleGarden::Attach(std::uint16_t tool, const ZELVector2& at)
{
    const std::size_t before = TheObjectList.Count();
    AttachToHouseWall(mView, tool, at);
    if (TheObjectList.Count() == before)
        Fault("the attachment tool " + std::to_string(tool) + " put nothing on a wall near " + PointText(at));
}

int SampleGarden::FindPlant(const std::string& name)
{
    for (int record = 0; record < ThePlantDatabase.RecordCount(); ++record)
        if (BotanicalNameOf(*ThePlantDatabase.GetRecord(unsigned(record))) == name)
            return record;
    return -1;
}

ZELGrobj* SampleGarden::Plant(const std::string& name, const ZELVector2& at, float years)
{
    const int record = FindPlant(name);
    if (record < 0) {
        Fault("the plant database has no plant named \"" + name + "\"");
        return nullptr;
    }
    auto* plant = new ZELPlantGrobj(record, at, &mView);
    if (years > 0) {
        // As the growth dialog grows it, kept at that size.
        plant->GrowToAge(years);
        plant->SaveSize();
    }
    Added(plant, name);
    SortPlantsByHeight();
    return plant;
}

void SampleGarden::Plants(const std::string& name, std::initializer_list<ZELVector2> at, float years)
{
    for (const ZELVector2& p : at)
        if (Plant(name, p, years) == nullptr)
            return;
}

void SampleGarden::GroundStroke(std::uint16_t tool, const std::vector<ZELVector2>& points)
{
    if (points.empty())
        return;
    TerrainBrushPress(mView, tool, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        TerrainBrushMove(mView, tool, points[i]);
    TerrainBrushRelease(mView);
}

void SampleGarden::Slope(const ZELVector2& direction, int times)
{
    for (int i = 0; i < times && TheLandscape != nullptr; ++i)
        TheLandscape->Grid().TiltToward(direction);
}

void SampleGarden::Camera(const ZELVector2& eye, const ZELVector2& target, float height, float tilt)
{
    auto* camera = new ZELCamera(eye, target, &mView);
    camera->SetHeightOffGround(height);
    camera->SetTilt(tilt);
    Added(camera, "the camera");
}

bool SampleGarden::Write(const std::string& path)
{
    if (TheCamera == nullptr)
        Fault("the design has no camera");
    if (!mFaults.empty())
        return false;
    // The design is read back before it is written, so that the file holds what the program itself
    // saves of it: a record that keeps a value only to the file's precision (a window's place on its
    // wall) is settled, and a design that would not read without a message fails here.
    std::ostringstream first;
    const bool wrote = mView.WriteDesign(first);
    std::istringstream again(first.str());
    if (!wrote || !mView.ReadDesign(again)) {
        Fault("the design does not read back as it was written");
        return false;
    }
    if (!mFaults.empty())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const bool written = out.is_open() && mView.WriteDesign(out);
    out.close();
    if (!written || !out)
        Fault("cannot write " + path);
    return mFaults.empty();
}

void SampleGarden::Fault(const std::string& text)
{
    mFaults.push_back(text);
}
