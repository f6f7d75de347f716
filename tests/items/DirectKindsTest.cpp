// The kinds the creation tools make straight from the shared bases: the values each tool builds it
// with, its names, its copy, and the operations it leaves empty.
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "RenderLibrary.h"
#include "Scene.h"
#include "VirtualDevice.h"
#include "ZELDriveway.h"
#include "ZELEstimateSink.h"
#include "ZELLawn.h"
#include "ZELObjectList.h"
#include "ZELOverheadUtility.h"
#include "ZELPavement.h"
#include "ZELPlantingBed.h"
#include "ZELPropertyLine.h"
#include "ZELRoad.h"
#include "ZELUndergroundUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class CountingEstimate : public ZELEstimateSink
{
public:
    void BeginItem(const std::string&, ZELGrobj*) override { ++calls; }
    void AddNote(const std::string&) override { ++calls; }
    void AddMaterial(int, double, const char*) override { ++calls; }
    void AddItemLine(const std::string&, const std::string&, double, ZELGrobj*) override { ++calls; }
    void EndItem() override { ++calls; }
    int calls = 0;
};

class DirectKinds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        r3d::RenderLibrary::Open();
    }
    void TearDown() override
    {
        DeleteAllObjects();
        r3d::RenderLibrary::Close();
        GuiScript::Reset();
    }
};

using Make = std::function<ZELGrobj*(const ZELVector2&, const ZELVector2&)>;

template <typename Kind>
Make Maker()
{
    return [](const ZELVector2& a, const ZELVector2& b) { return new Kind(a, b, nullptr); };
}

struct KindCase
{
    const char* typeName;
    Make make;
    std::int32_t layer;
    std::uint32_t mask;
    // The area's HEIGHT; negative for the kinds without one.
    float height;
    // The box of a click at (100, 100), or for the runs its end 50 pixels east.
    const char* clicked;
    std::int32_t thickness;
    bool hasScene;
};

std::string Shape(ZELGrobj& o)
{
    char text[120];
    if (auto* run = dynamic_cast<ZELPolylineGrobj*>(&o)) {
        const ZELPolyline2& p = run->GetPolyline();
        std::snprintf(text, sizeof text, "run of %u to %.3f %.3f", p.Count(), double(p[p.Count() - 1].x),
                      double(p[p.Count() - 1].y));
    } else {
        const ZELPolygon2& p = dynamic_cast<ZELPolygonGrobj&>(o).GetPolygon();
        const ZELRect2 b = p.Bounds();
        std::snprintf(text, sizeof text, "%u points %.3f %.3f %.3f %.3f", p.Count(), double(b.x0), double(b.y0),
                      double(b.x1), double(b.y1));
    }
    return text;
}

std::int32_t Thickness(ZELGrobj& o)
{
    if (auto* run = dynamic_cast<ZELPolylineGrobj*>(&o))
        return run->GetThickness();
    if (auto* band = dynamic_cast<ZELThickPolygonGrobj*>(&o))
        return band->GetThickness();
    return 0;
}

// Before a plan view exists a device pixel is a foot, so 50 pixels are 50 ft.
const KindCase Kinds[] = {
    {"Underground Utility", Maker<ZELUndergroundUtility>(), 49, 8, -1, "run of 3 to 150.000 100.000", 8, false},
    {"Overhead Utility", Maker<ZELOverheadUtility>(), 49, 8, -1, "run of 3 to 150.000 100.000", 8, false},
    {"Driveway", Maker<ZELDriveway>(), 7, 1, 0.011f, "8 points 96.000 94.000 104.000 106.000", 0, true},
    {"Road", Maker<ZELRoad>(), 8, 1, 0.01f, "8 points 90.000 95.000 110.000 105.000", 0, true},
    {"Pavement", Maker<ZELPavement>(), 6, 1, 0.011f, "8 points 90.000 98.500 110.000 101.500", 0, true},
    {"Lawn", Maker<ZELLawn>(), 0, 1, 0.012f, "8 points 90.000 95.000 110.000 105.000", 0, true},
    {"Planting Bed", Maker<ZELPlantingBed>(), 2, 1, 0.02f, "8 points 95.000 95.000 105.000 105.000", 0, true},
    {"Property Line", Maker<ZELPropertyLine>(), 9, 16, -1, "8 points 85.000 85.000 115.000 115.000", 8, false},
};

// fails if a kind is built with another draw order, category, height, default size or thickness,
// or is named otherwise than its type name
TEST_F(DirectKinds, EachKindHasItsToolsValuesAndItsNames)
{
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.typeName);
        ZELGrobj* o = c.make({100, 100}, {100, 100});
        EXPECT_STREQ(o->TypeName(), c.typeName);
        EXPECT_EQ(o->DisplayName(), c.typeName);
        EXPECT_EQ(o->GetLayer(), c.layer);
        EXPECT_EQ(o->GetMask(), c.mask);
        EXPECT_TRUE(TheObjectList.Contains(o));
        EXPECT_EQ(Shape(*o), c.clicked);
        EXPECT_EQ(Thickness(*o), c.thickness);
        if (auto* area = dynamic_cast<ZELAreaGrobj*>(o)) {
            EXPECT_EQ(ToFloat(area->GetHeight()), c.height) << "the float nearest the decimal value";
            EXPECT_FALSE(area->FillsInSlopeView());
        }
        // A drag gives the box or the run of the drag.
        ZELGrobj* dragged = c.make({10, 20}, {130, 90});
        EXPECT_EQ(Shape(*dragged), dynamic_cast<ZELPolylineGrobj*>(dragged) != nullptr
                                       ? "run of 3 to 130.000 90.000"
                                       : "8 points 10.000 20.000 130.000 90.000");
        delete dragged;
        delete o;
    }
}

// fails if a copy for the clipboard loses the outline, the height or the thickness, is selected,
// or is already in the design
TEST_F(DirectKinds, TheCopyIsTheSameKindOutsideTheDesign)
{
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.typeName);
        ZELGrobj* o = c.make({10, 20}, {130, 90});
        o->SelectNoDraw(nullptr);
        std::unique_ptr<ZELGrobj> copy(o->Clone());
        EXPECT_STREQ(copy->TypeName(), c.typeName);
        EXPECT_EQ(Shape(*copy), Shape(*o));
        EXPECT_EQ(Thickness(*copy), Thickness(*o));
        EXPECT_EQ(ToFloat(copy->GetHeight()), ToFloat(o->GetHeight()));
        EXPECT_EQ(copy->GetLayer(), c.layer);
        EXPECT_FALSE(copy->IsSelected());
        EXPECT_FALSE(TheObjectList.Contains(copy.get()));
        delete o;
    }
}

// fails if a utility line or a property line gains a 3D part, the property line a shopping-list
// line, or the areas lose theirs
TEST_F(DirectKinds, UtilitiesAndPropertyLinesHaveNoThreeDPartAndNoEstimate)
{
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.typeName);
        ZELGrobj* o = c.make({10, 20}, {130, 90});
        r3d::Scene* scene = r3d::Scene::Create();
        o->AddToScene(scene);
        EXPECT_TRUE(scene->Clumps().empty()) << "the areas mark the ground, they add no model";
        r3d::Scene::Destroy(scene);
        CountingEstimate estimate;
        o->AddMaterials(&estimate);
        EXPECT_EQ(estimate.calls, c.hasScene ? 1 : 0);
        delete o;
    }
}

Bitmap LabelDrawn(ZELGrobj& o)
{
    VirtualDevice device(Size(400, 400));
    o.DrawLabel(Rectangle(0, 0, 399, 399), &device);
    return device.GetBitmap(Point(0, 0), Size(400, 400));
}

// fails if the property line writes its name across the plot as the areas do
TEST_F(DirectKinds, APropertyLineDrawsNoLabel)
{
    const Bitmap empty = VirtualDevice(Size(400, 400)).GetBitmap(Point(0, 0), Size(400, 400));
    ZELLawn lawn({20, -380}, {380, -20}, nullptr);
    ZELPropertyLine property({20, -380}, {380, -20}, nullptr);
    EXPECT_FALSE(LabelDrawn(lawn) == empty) << "a lawn of the same size shows its name";
    EXPECT_TRUE(LabelDrawn(property) == empty);
}

} // namespace
