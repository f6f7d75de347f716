// The picture object: placed by its centre, its plan symbol played into its screen rectangle, its
// model placed in the scene and tagged with it.
#include "Metafile.h"
#include "ModelOwner.h"
#include "ModelTestDoubles.h"
#include "VirtualDevice.h"
#include "ZELMetafileGrobj.h"
#include "ZELSceneLink.h"

#include "Clump.h"
#include "RenderLibrary.h"
#include "Scene.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

class Picture : public ZELMetafileGrobj
{
public:
    using ZELMetafileGrobj::ZELMetafileGrobj;
    const char* TypeName() const override { return "Sundial"; }
    ZELGrobj* Clone() const override { return new Picture(*this); }
    void AddMaterials(ZELEstimateSink*) override {}
    const char* ModelTag() const override { return tag; }
    const char* tag = nullptr;
};

class ModelShelf : public ZELSceneLink
{
public:
    void DropScene() override {}
    void LandscapeResized() override {}
    r3d::Clump* LoadModelByTag(const std::string& t, const ZELVector3& s, bool stretch) override
    {
        tags.push_back(t);
        size = s;
        stretched = stretch;
        return found ? r3d::Clump::Create() : nullptr;
    }
    std::vector<std::string> tags;
    ZELVector3 size;
    bool stretched = false;
    bool found = true;
};

class PictureObject : public ModelTest
{
};

TEST_F(PictureObject, StandsAroundItsCentre)
{
    Picture* p = new Picture(50, 1, {10, 10}, {4, 2, 3}, nullptr, nullptr, nullptr);
    EXPECT_EQ(p->GetPosition(), ZELVector2(8, 11));
    EXPECT_EQ(p->GetSize(), ZELVector3(4, 2, 3));
    EXPECT_EQ(p->GetCenter(), ZELVector2(10, 10));
    EXPECT_TRUE(TheObjectList.Contains(p));
    EXPECT_EQ(p->DisplayName(), "Sundial");
    // The reader's picture is outside the design and has no symbols.
    Picture read;
    EXPECT_FALSE(TheObjectList.Contains(&read));
    EXPECT_EQ(read.Symbol(), nullptr);
    EXPECT_EQ(read.Symbol2(), nullptr);
}

// fails if the symbol is drawn elsewhere than the screen rectangle, or drawn for an area it misses
TEST_F(PictureObject, PlaysItsSymbolIntoItsScreenRectangle)
{
    Metafile symbol;
    symbol.SetPrefSize(Size(10, 10));
    symbol.SetPrefMapMode(MapMode(MapUnit::Pixel));
    MetaAction noPen(MetaActionType::Pen);
    noPen.pen = Pen(PenStyle::Null);
    MetaAction red(MetaActionType::FillBrush);
    red.brush = Brush(Color(ColorName::Red));
    MetaAction all(MetaActionType::Rect);
    all.rect = Rectangle(0, 0, 9, 9);
    for (const MetaAction& a : {noPen, red, all})
        symbol.AddAction(a);

    view.scale = {2, -2};
    view.offset = {0, 100};
    // Centre (20, 30), 10 x 6 ft: the screen rectangle runs from (30, 34) over 20 x 12 pixels.
    Picture* p = new Picture(50, 1, {20, 30}, {10, 6, 1}, &symbol, nullptr, nullptr);
    ASSERT_EQ(p->ScreenRect(), Rectangle(30, 34, 49, 45));
    VirtualDevice device(Size(100, 100));
    p->DrawPlan(Rectangle(0, 0, 99, 99), &device);
    EXPECT_EQ(device.GetPixel(Point(30, 34)), Color(ColorName::Red));
    EXPECT_EQ(device.GetPixel(Point(49, 45)), Color(ColorName::Red));
    EXPECT_EQ(device.GetPixel(Point(29, 34)), Color(ColorName::White));
    EXPECT_EQ(device.GetPixel(Point(30, 46)), Color(ColorName::White));

    VirtualDevice untouched(Size(100, 100));
    p->DrawPlan(Rectangle(60, 60, 99, 99), &untouched);
    EXPECT_EQ(untouched.GetPixel(Point(35, 40)), Color(ColorName::White));
    p->SetSymbol(nullptr); // a picture read before its kind set a symbol draws nothing
    p->DrawPlan(Rectangle(0, 0, 99, 99), &untouched);
    EXPECT_EQ(untouched.GetPixel(Point(35, 40)), Color(ColorName::White));
}

// fails if a picture without a model tag asks for a model, or a model is added unplaced or untagged
TEST_F(PictureObject, AddsItsKindsModelToTheScene)
{
    r3d::RenderLibrary::Open();
    ModelShelf shelf;
    TheSceneLink = &shelf;
    r3d::Scene* scene = r3d::Scene::Create();
    Picture* p = new Picture(50, 1, {20, 30}, {4, 6, 8}, nullptr, nullptr, nullptr);
    p->AddToScene(scene);
    EXPECT_TRUE(shelf.tags.empty());
    EXPECT_TRUE(scene->Clumps().empty());

    p->tag = "sundial";
    p->AddToScene(scene);
    ASSERT_EQ(scene->Clumps().size(), 1u);
    EXPECT_EQ(shelf.tags, std::vector<std::string>{"sundial"});
    EXPECT_EQ(shelf.size, ZELVector3(4, 8, 6)) << "width, height and length: the 3D layer's axes";
    EXPECT_TRUE(shelf.stretched);
    const r3d::Clump* model = scene->Clumps().front();
    EXPECT_EQ(ModelOwner(model), p);
    // Stood on the flat ground at its centre, half its height up.
    EXPECT_EQ(model->Origin().x, 20.0f);
    EXPECT_EQ(model->Origin().y, 4.0f);
    EXPECT_EQ(model->Origin().z, -30.0f);

    shelf.found = false;
    p->AddToScene(scene);
    EXPECT_EQ(scene->Clumps().size(), 1u);
    r3d::Scene::Destroy(scene);
    TheSceneLink = nullptr;
    r3d::RenderLibrary::Close();
}

} // namespace
