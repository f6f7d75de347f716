// Plants growing toward their mature size: the years to maturity, the size at an age, growing by
// some years and the plant's save, grow and restore.
#include "TreeFolders.h"
#include "GrowthOverTimeDialog.h"
#include "GuiScript.h"
#include "PlantGrowth.h"
#include "PlantTestRecords.h"
#include "PlantWalks.h"
#include "ProgramResources.h"
#include "ZELObjectList.h"
#include "ZELGroundCover.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlantGrobj.h"
#include "ZELVineGrobj.h"
#include "ZELPlantRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using planttest::PlantLine;
using planttest::TestDatabase;

ZELPlantRecord Record(float defaultAge, float matureAge, unsigned column21)
{
    ZELPlantRecord r;
    r.defaultAge = defaultAge;
    r.matureAge = matureAge;
    r.column21Bits = column21;
    r.matureWidth = 20;
    r.matureHeight = 30;
    r.defaultWidth = 6;
    r.defaultHeight = 9;
    return r;
}

// fails if the wrong age column is taken, a maturity of 0 divides by zero, or one below 0 or not a
// number grows a plant backwards
TEST(PlantGrowth, YearsToMaturity)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float defaultAge, matureAge;
        unsigned column21;
        float years;
    };
    const Case cases[] = {
        {10, 20, 0, 10}, {10, 20, 1, 20}, {10, 20, 2, 15}, {10, 20, 3, 10}, {0, 20, 0, 5},
        {10, 0, 1, 5},   {-0.0f, 3, 0, 5}, {4, -4, 2, 5},  {-2, 20, 0, 0},  {nan, 20, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearsToMaturity(Record(c.defaultAge, c.matureAge, c.column21)), c.years)
            << c.defaultAge << " " << c.matureAge << " " << c.column21;
}

// fails if growth does not follow the share of the years to maturity, goes past the mature size,
// shrinks a plant, or grows one from a years figure below 0 or not a number
TEST(PlantGrowth, GrowSizeByYears)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        unsigned column21;
        float width, height, years;
        float grownWidth, grownHeight;
    };
    const Case cases[] = {
        {0, 6, 9, 5, 16, 24},   {0, 6, 9, 20, 20, 30},  {1, 6, 9, 5, 11, 16.5f}, {0, 6, 9, 0, 6, 9},
        {0, 6, 9, -5, 6, 9},    {0, 6, 9, nan, 6, 9},   {0, 25, 40, 5, 25, 40},  {0, 25, 9, 5, 25, 24},
        {0, 19, 29, 5, 20, 30},
    };
    for (const Case& c : cases) {
        float w = c.width;
        float h = c.height;
        GrowSize(Record(10, 20, c.column21), c.years, &w, &h);
        EXPECT_EQ(w, c.grownWidth) << c.width << " " << c.years;
        EXPECT_EQ(h, c.grownHeight) << c.height << " " << c.years;
    }
    // Already mature at once: full size whatever the years.
    float w = 6;
    float h = 9;
    GrowSize(Record(-1, 0, 0), 0.5f, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 30);
}

class PlantGrowing : public ::testing::Test
{
protected:
    // The plan symbols and brushes the objects draw, as the program finds them.
    TreeFolders folders;

    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
    }
    void TearDown() override
    {
        while (ZELGrobj* object = TheObjectList.First())
            delete object;
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler(nullptr);
    }
};

// fails if the size at an age is not the share of the mature size, or goes past it
TEST_F(PlantGrowing, SizeAtAge)
{
    PlantLine p;
    p.defaultAge = 10;
    p.matureWidth = 20;
    p.matureHeight = 30;
    TestDatabase db({p});
    const std::pair<float, std::pair<float, float>> cases[] = {
        {5, {10, 15}}, {10, {20, 30}}, {11, {20, 30}}, {100, {20, 30}}, {2.5f, {5, 7.5f}}};
    for (const auto& [age, size] : cases) {
        float w = -1;
        float h = -1;
        SizeAtAge(TestDatabase::Record(p.index), age, &w, &h);
        EXPECT_EQ(w, size.first) << age;
        EXPECT_EQ(h, size.second) << age;
    }
}

// fails if a plant grows from anything but its saved size, moves off its centre, changes its age,
// grows as an annual, biennial or bulb, or does not get its saved size back
TEST_F(PlantGrowing, SaveGrowRestoreKeepsTheCentre)
{
    struct Case
    {
        const char* name;
        unsigned kind;
        unsigned gardenType;
        bool grows;
    };
    const Case cases[] = {
        {"tree", 1, 0, true},         {"annual", 32, 1, false}, {"biennial", 32, 2, false},
        {"bulb", 32, 8, false},       {"perennial", 32, 4, true}, {"rose", 32, 0x10, true},
    };
    for (const Case& c : cases) {
        PlantLine p;
        p.kind = c.kind;
        p.gardenType = c.gardenType;
        p.shape = 0x20;
        p.defaultAge = 10;
        p.defaultWidth = 6;
        p.defaultHeight = 9;
        p.matureWidth = 20;
        p.matureHeight = 30;
        TestDatabase db({p});
        auto* plant = new ZELPlantGrobj(TestDatabase::Record(p.index), ZELVector2(50, 40), nullptr);
        plant->SetAge(3);
        // Growing before the first save starts from the size it was made with.
        plant->GrowToAge(5);
        EXPECT_EQ(plant->GetSize(), c.grows ? ZELVector3(16, 16, 24) : ZELVector3(6, 6, 9)) << c.name;
        SaveGrowthOfAll();
        ApplyGrowthToAll(5);
        ApplyGrowthToAll(20);
        EXPECT_EQ(plant->GetSize(), c.grows ? ZELVector3(20, 20, 30) : ZELVector3(6, 6, 9)) << c.name;
        EXPECT_EQ(plant->GetCenter(), ZELVector2(50, 40)) << c.name;
        EXPECT_EQ(plant->GetAge(), 3.0f) << c.name;
        RestoreGrowthOfAll();
        EXPECT_EQ(plant->GetSize(), c.grows ? ZELVector3(16, 16, 24) : ZELVector3(6, 6, 9)) << c.name;
        EXPECT_EQ(plant->GetCenter(), ZELVector2(50, 40)) << c.name;
        delete plant;
    }
}

// fails if a plant saved beyond its mature size is grown smaller
TEST_F(PlantGrowing, PlantBeyondItsMatureSizeKeepsIt)
{
    PlantLine p;
    p.matureWidth = 20;
    p.matureHeight = 30;
    TestDatabase db({p});
    auto* plant = new ZELPlantGrobj(TestDatabase::Record(p.index), ZELVector2(0, 0), nullptr);
    plant->SetSize(ZELVector3(30, 30, 40));
    plant->SaveSize();
    plant->GrowToAge(10);
    EXPECT_EQ(plant->GetSize(), ZELVector3(30, 30, 40));
}

} // namespace

// fails if "Update Plant Ages" closes the dialog, grows from the last update instead of the sizes at
// opening, or closing the dialog leaves the plants grown
TEST_F(PlantGrowing, GrowthOverTimeShowsTheYearsAndPutsThePlantsBack)
{
    PlantLine p;
    p.kind = 1;
    p.shape = 0x20;
    p.defaultAge = 10;
    p.defaultWidth = 6;
    p.defaultHeight = 9;
    p.matureWidth = 20;
    p.matureHeight = 30;
    TestDatabase db({p});
    RegisterProgramResources();
    auto* plant = new ZELPlantGrobj(TestDatabase::Record(p.index), ZELVector2(50, 40), nullptr);
    plant->AddToDesign();
    {
        GrowthOverTimeDialog dialog(nullptr);
        EXPECT_EQ(dialog.yearsField.GetValue(), 5);
        dialog.updateButton.Click();
        EXPECT_EQ(plant->GetSize(), ZELVector3(16, 16, 24));
        dialog.updateButton.Click();
        EXPECT_EQ(plant->GetSize(), ZELVector3(16, 16, 24)) << "five years from the opening sizes, not ten";
        dialog.yearsField.SetValue(0);
        dialog.updateButton.Click();
        EXPECT_EQ(plant->GetSize(), ZELVector3(6, 6, 9));
        dialog.yearsField.SetValue(10);
        dialog.updateButton.Click();
        EXPECT_EQ(plant->GetSize(), ZELVector3(20, 20, 30));
    }
    EXPECT_EQ(plant->GetSize(), ZELVector3(6, 6, 9));
}

// fails if Growth Over Time leaves the hedges and vines as they are, grows a ground cover, or closing
// it leaves a row grown
TEST_F(PlantGrowing, GrowthOverTimeGrowsTheRowsOfPlantsToo)
{
    PlantLine p;
    p.kind = 2;
    p.shape = 0x20;
    p.defaultAge = 10;
    p.defaultWidth = 2;
    p.defaultHeight = 4;
    p.matureWidth = 8;
    p.matureHeight = 12;
    p.spacing = 3;
    TestDatabase db({p});
    RegisterProgramResources();
    const int record = TestDatabase::Record(p.index);
    auto* hedge = new ZELHedgeGrobj(record, ZELVector2(0, 0), ZELVector2(60, 0), nullptr);
    auto* vine = new ZELVineGrobj(record, ZELVector2(0, 20), ZELVector2(60, 20), nullptr);
    auto* cover = new ZELGroundCover(ZELVector2(0, 40), ZELVector2(60, 100), nullptr);
    const ZELVector3 coverSize = cover->GetSize();
    {
        GrowthOverTimeDialog dialog(nullptr);
        dialog.updateButton.Click();
        for (ZELHedgeGrobj* row : {hedge, static_cast<ZELHedgeGrobj*>(vine)}) {
            EXPECT_FLOAT_EQ(row->GetWidth().ToFloat(), 6) << row->TypeName();
            EXPECT_FLOAT_EQ(row->GetHeight().ToFloat(), 10) << row->TypeName();
        }
        EXPECT_EQ(cover->GetSize(), coverSize);
        EXPECT_FLOAT_EQ(cover->GetHeight().ToFloat(), 4);
    }
    for (ZELHedgeGrobj* row : {hedge, static_cast<ZELHedgeGrobj*>(vine)}) {
        EXPECT_FLOAT_EQ(row->GetWidth().ToFloat(), 2) << row->TypeName();
        EXPECT_FLOAT_EQ(row->GetHeight().ToFloat(), 4) << row->TypeName();
    }
}
