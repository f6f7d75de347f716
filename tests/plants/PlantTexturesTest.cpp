// The plant's 3D picture: its texture and mask names by season, bloom and flower colour (agreeing with
// the codes the database builder gives), the picture's rectangle, where the texture is found, the
// developers' check of every plant's textures, and the panel the plant adds to the scene.
#include "GuiScript.h"
#include "MinimumDetail.h"
#include "ModelFiles.h"
#include "ModelOwner.h"
#include "PlantEntry.h"
#include "PlantKinds.h"
#include "PlantTextureStems.h"
#include "PlantTextures.h"
#include "PlantWords.h"
#include "ProgramTreeFixture.h"
#include "QueuedMessageBoxes.h"
#include "RecordingSoundSink.h"
#include "ShellGlobals.h"
#include "SoundService.h"
#include "ZELObjectList.h"
#include "ZELPlantDatabase.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlantGrobj.h"

#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Scene.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Plant
{
    int index;
    std::uint32_t kind, foliage, flowerColours, bloomSeason;
    std::array<std::string, 5> codes;
};

// One record line of the database file: only the fields the pictures read differ between plants.
std::string RecordLine(const Plant& p)
{
    std::string line = std::to_string(p.index) + "\tGenus\tspecies\t\tCommon " + std::to_string(p.index) +
                       "\t6\t4\t40\t30\t3\t20\t0\t" + std::to_string(p.kind) + "\t3\t" + std::to_string(p.foliage) +
                       "\t496\t1\t1\t" + std::to_string(p.flowerColours) + "\t" + std::to_string(p.bloomSeason) +
                       "\t1\t4096\t32\t0\t0\t0\t1\tSomewhere\t0\t0\t8\tphoto";
    for (const std::string& c : p.codes)
        line += "\t" + c;
    return line + "\t0\tsound\t\t0\n";
}

class PlantTextures : public ProgramTreeFixture
{
protected:
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        RegisterPlantKinds();
        r3d::RenderLibrary::Open();
        SoundService::SetBeepSink(&sink);
        season = TheSeason;
        monthBit = TheSeasonMonthBit;
        TheMinPlantsFlag = false;
        std::filesystem::create_directories(Program() + "bin/Cache/NoPal");
        std::filesystem::create_directories(Program() + "binCD/PTexCD/NoPal");
    }
    void TearDown() override
    {
        while (ZELGrobj* object = TheObjectList.First())
            delete object;
        // The scratch tree holds textures only: the boxes about the plan symbols a plant asks for
        // there are this fixture's own, and go with it.
        QueuedMessageBoxes::Discard();
        TheSeason = season;
        TheSeasonMonthBit = monthBit;
        TheMinPlantsFlag = false;
        SoundService::SetBeepSink(nullptr);
        r3d::RenderLibrary::Close();
        ThePlantDatabase.Close();
        GuiScript::Reset();
    }
    void OpenDatabase(const std::vector<Plant>& plants)
    {
        std::string text = "Verdalis 2.0\n0\nplants of the picture tests\n";
        for (const Plant& p : plants)
            text += RecordLine(p);
        ScratchFolder::WriteText(scratch / "plants.db", text);
        ASSERT_TRUE(ThePlantDatabase.Open(scratch / "plants.db"));
        ASSERT_EQ(ThePlantDatabase.RecordCount(), int(plants.size()));
    }
    // The names, or "-" when the plant shows nothing.
    static std::string Names(int record, const std::string& colour)
    {
        std::string texture, mask;
        if (!PlantTextureName(record, &texture, colour, &mask))
            return "-";
        return texture + " " + mask;
    }
    // A texture file of a picture 128 texels a side (or of the size given) in a folder.
    static void WriteTexture(const std::string& folder, const std::string& name, int size = 128)
    {
        r3d::Texture* t = r3d::Texture::Create(name, size, size, std::vector<std::uint32_t>(std::size_t(size * size), 0xFF208020u));
        WriteTextureFile(folder + name + ".rwt", t);
        r3d::Texture::Destroy(t);
    }
    std::string CacheDir() const { return Program() + "bin/Cache/NoPal/"; }
    std::string CDDir() const { return Program() + "binCD/PTexCD/NoPal/"; }

    RecordingSoundSink sink;
    int season = 0;
    int monthBit = 0;
};

// fails if a plant's picture by season is not the builder's code, or its bloom picture does not take the
// flower colour's letter (the mask "x"), or a plant without colour does not keep its own letter
TEST_F(PlantTextures, NamesBySeasonAndBloomAreTheBuildersCodes)
{
    PlantEntry maple;
    maple.kind = PlantWords::KindTree;
    maple.shape = 0x1;
    maple.foliage = 1;
    maple.hasFlowers = true;
    maple.flowerColours = 0x80; // pink
    maple.bloomSeason = 0x2;    // mid-spring
    const std::string family = PlantTextureStems::Family(maple);
    const std::array<std::string, 5> codes = PlantTextureStems::Derive(maple, family);
    ASSERT_FALSE(codes[4].empty());
    OpenDatabase({{1, maple.kind, maple.foliage, maple.flowerColours, maple.bloomSeason, codes}});
    const std::string bloomMask = codes[4].substr(0, 6) + "xm";
    struct Case
    {
        int season, bit;
        const char* colour;
        std::string names;
    };
    const Case cases[] = {
        {0, 0x400, "Pink", codes[0] + "t " + codes[0] + "m"},
        {1, 0x1, "Pink", codes[0] + "t " + codes[0] + "m"},
        {1, 0x4, "Pink", codes[1] + "t " + codes[1] + "m"},
        {2, 0x10, "Pink", codes[2] + "t " + codes[2] + "m"},
        {3, 0x80, "Pink", codes[3] + "t " + codes[3] + "m"},
        {1, 0x2, "Pink", codes[4].substr(0, 6) + "it " + bloomMask},
        {1, 0x2, "Multi-colored", codes[4].substr(0, 6) + "at " + bloomMask},
        {1, 0x2, "", codes[4] + "t " + bloomMask},
        {1, 0x2, "Mauve", codes[4] + "t " + bloomMask},
    };
    for (const Case& c : cases) {
        TheSeason = c.season;
        TheSeasonMonthBit = c.bit;
        EXPECT_EQ(Names(0, c.colour), c.names) << c.season << " " << c.bit << " " << c.colour;
    }
    EXPECT_EQ(codes[0], family + "__w_");
    EXPECT_EQ(codes[3], family + "__f_");
}

// fails if a bloom picture of the one-colour family takes a colour, a season without its code shows
// anything, or a bloom code too short for its colour letter is used
TEST_F(PlantTextures, BloomAndMissingCodes)
{
    OpenDatabase({
        {1, 1, 1, 0x80, 0x10, {"tbb__w_", "tbb__d_", "tbb__d_", "tbb__f_", "tbb__bw"}},
        {2, 32, 2, 0x1, 0x10, {"p_j__d_", "p_j__d_", "p_j__d_", "p_j__d_", "P_J__Bw"}},
        {3, 1, 1, 0, 0, {"", "tbo__d_", "tbo__d_", "tbo__f_", ""}},
        {4, 1, 1, 0x80, 0x10, {"tbb__w_", "tbb__d_", "tbb__d_", "tbb__f_", "tbb_"}},
    });
    struct Case
    {
        int record, season, bit;
        const char* colour;
        const char* names;
    };
    const Case cases[] = {
        {0, 2, 0x10, "Pink", "tbb__bit tbb__bxm"},
        {0, 2, 0x8, "Pink", "tbb__d_t tbb__d_m"},
        {0, 2, 0x20, "Pink", "tbb__d_t tbb__d_m"},
        {1, 2, 0x10, "Pink", "P_J__Bxt P_J__Bxm"},
        {2, 0, 0x200, "", "-"},
        {2, 1, 0x1, "", "-"},
        {2, 1, 0x4, "", "tbo__d_t tbo__d_m"},
        {3, 2, 0x10, "Pink", "tbb__d_t tbb__d_m"},
        {7, 2, 0x10, "Pink", "-"},
        {-1, 2, 0x10, "Pink", "-"},
    };
    for (const Case& c : cases) {
        TheSeason = c.season;
        TheSeasonMonthBit = c.bit;
        EXPECT_EQ(Names(c.record, c.colour), c.names) << c.record << " " << c.season << " " << c.bit;
    }
    EXPECT_EQ(sink.beeps, 0) << "a season without a picture is no fault";
}

// fails if Min Plants does not give the fixed pictures by kind, foliage and season
TEST_F(PlantTextures, MinPlantsGivesTheFixedPictures)
{
    OpenDatabase({
        {1, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {2, 1, 1, 0, 0, {"tbo__w_", "tbo__d_", "tbo__d_", "tbo__f_", ""}},
        {3, 2, 1, 0, 0, {"sbr__w_", "sbr__d_", "sbr__d_", "sbr__f_", ""}},
        {4, 8, 1, 0, 0, {"v____w_", "v____d_", "v____d_", "v____f_", ""}},
        {5, 32, 1, 0x4, 0x10, {"p_2__d_", "p_2__d_", "p_2__d_", "p_2__d_", "p_2__br"}},
    });
    TheMinPlantsFlag = true;
    struct Case
    {
        int record, season, bit;
        const char* names;
    };
    const Case cases[] = {
        {0, 0, 0x200, "tcy__d_t tcy__d_m"}, {0, 3, 0x80, "tcy__d_t tcy__d_m"}, {1, 0, 0x200, "tbr__w_t tbr__w_m"},
        {1, 1, 0x1, "tbr__w_t tbr__w_m"},   {1, 1, 0x2, "tbr__d_t tbr__d_m"},  {1, 2, 0x10, "tbr__d_t tbr__d_m"},
        {1, 3, 0x40, "tbr__f_t tbr__f_m"},  {2, 0, 0x200, "scm__d_t scm__d_m"}, {3, 2, 0x10, "v____d_t v____d_m"},
        {4, 2, 0x10, "p_2__bat p_2__bxm"},
    };
    for (const Case& c : cases) {
        TheSeason = c.season;
        TheSeasonMonthBit = c.bit;
        EXPECT_EQ(Names(c.record, "Red"), c.names) << c.record << " " << c.season << " " << c.bit;
    }
}

// fails if a picture's rectangle is not its family's row (whole names before the families), or a mask
// without a row is not the whole texture with a beep
TEST_F(PlantTextures, RectangleIsTheRowOfTheMasksFamily)
{
    OpenDatabase({
        {1, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {2, 1, 1, 0, 0, {"tbp__d_", "tbp__d_", "TBP__W_", "tbp__d_", ""}},
        {3, 32, 1, 0x4, 0x10, {"p_g__d_", "p_g__d_", "p_g__d_", "p_g__d_", "p_g__br"}},
        {4, 4, 1, 0, 0, {"g____d_", "g____d_", "g____d_", "g____d_", ""}},
        {5, 2, 1, 0, 0, {"SBy__d_", "sby__d_", "sby__d_", "sby__d_", ""}},
    });
    struct Case
    {
        int record, season;
        int uMin, vMin, uMax; // texels of 127; -1: the whole texture
    };
    const Case cases[] = {
        {0, 2, 2, 3, 101}, {1, 0, 0, 2, 44}, {1, 2, -1, 0, 0}, {2, 2, 24, 48, 109}, {3, 2, -1, 0, 0}, {4, 0, 0, 28, 65},
    };
    for (const Case& c : cases) {
        TheSeason = c.season;
        TheSeasonMonthBit = 0x800;
        sink.beeps = 0;
        float r[4] = {-1, -1, -1, -1};
        std::string texture, mask;
        ASSERT_TRUE(PlantTextureRect(c.record, &texture, "", &mask, &r[0], &r[1], &r[2], &r[3])) << c.record;
        const bool whole = c.uMin < 0;
        EXPECT_FLOAT_EQ(r[0], whole ? 0.0f : float(c.uMin) / 127.0f) << mask;
        EXPECT_FLOAT_EQ(r[1], whole ? 0.0f : float(c.vMin) / 127.0f) << mask;
        EXPECT_FLOAT_EQ(r[2], whole ? 1.0f : float(c.uMax) / 127.0f) << mask;
        EXPECT_FLOAT_EQ(r[3], 1.0f) << mask;
        EXPECT_EQ(sink.beeps, whole ? 1 : 0) << mask;
    }
    TheSeason = 0;
    float r[4];
    EXPECT_FALSE(PlantTextureRect(9, nullptr, "", nullptr, &r[0], &r[1], &r[2], &r[3]));
}

// fails if a held texture is read again, the cache folder is not tried before the CD's, a texture found
// nowhere does not beep, or a picture smaller than its rectangle is used instead of "invalid"
TEST_F(PlantTextures, LoadingFindsTheHeldTextureThenTheCacheThenTheCD)
{
    OpenDatabase({
        {1, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {2, 1, 2, 0, 0, {"tco__d_", "tco__d_", "tco__d_", "tco__d_", ""}},
        {3, 1, 2, 0, 0, {"tcw__d_", "tcw__d_", "tcw__d_", "tcw__d_", ""}},
        {4, 1, 2, 0, 0, {"tcr__d_", "tcr__d_", "tcr__d_", "tcr__d_", ""}},
    });
    TheSeason = 2;
    WriteTexture(CacheDir(), "tcy__d_t");
    WriteTexture(CDDir(), "tcy__d_t", 130); // the cache's copy comes first
    WriteTexture(CDDir(), "tco__d_t");
    WriteTexture(CDDir(), "tcr__d_t", 32);
    float u0, v0, u1, v1;
    r3d::Texture* fromCache = LoadPlantTexture(0, "", &u0, &v0, &u1, &v1);
    ASSERT_NE(fromCache, nullptr);
    EXPECT_EQ(fromCache->Width(), 128);
    EXPECT_FLOAT_EQ(u1, 101.0f / 127.0f);
    std::filesystem::remove(CacheDir() + "tcy__d_t.rwt");
    EXPECT_EQ(LoadPlantTexture(0, "", &u0, &v0, &u1, &v1), fromCache) << "held textures are shared";
    r3d::Texture* fromCD = LoadPlantTexture(1, "", &u0, &v0, &u1, &v1);
    ASSERT_NE(fromCD, nullptr);
    EXPECT_EQ(fromCD->Name(), "tco__d_t");
    EXPECT_EQ(sink.beeps, 0);
    EXPECT_EQ(LoadPlantTexture(2, "", &u0, &v0, &u1, &v1), nullptr);
    EXPECT_EQ(sink.beeps, 1);
    EXPECT_EQ(LoadPlantTexture(3, "", &u0, &v0, &u1, &v1), r3d::Texture::Invalid());
    EXPECT_EQ(sink.beeps, 2);
}

// fails if the check misses a picture some plant shows in some part of a season or colour, counts a
// name twice, or leaves the season or Min Plants changed
TEST_F(PlantTextures, CheckFindsEveryMissingTextureOnce)
{
    OpenDatabase({
        {1, 1, 1, 0x80 | 0x1, 0x10, {"tbb__w_", "tbb__d_", "tbb__d_", "tbb__f_", "tbb__bi"}},
        {2, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {3, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
    });
    TheSeason = 1;
    TheSeasonMonthBit = 0x2;
    // The pictures: three by season, two in bloom (pink, white), and the Min Plants trees.
    const std::vector<std::string> names = {"tbb__w_t", "tbb__d_t", "tbb__f_t", "tbb__bit", "tbb__bwt",
                                            "tcy__d_t", "tbr__w_t", "tbr__d_t", "tbr__f_t"};
    EXPECT_EQ(CheckPlantTextures(nullptr), int(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        WriteTexture(i % 2 ? CacheDir() : CDDir(), names[i]);
    std::filesystem::remove(CDDir() + "tbb__bwt.rwt");
    const std::string report = scratch / "report.txt";
    std::FILE* out = std::fopen(report.c_str(), "w");
    EXPECT_EQ(CheckPlantTextures(out), 1);
    std::fclose(out);
    EXPECT_NE(ScratchFolder::ReadText(report).find("tbb__bwt.rwt"), std::string::npos);
    EXPECT_EQ(TheSeason, 1);
    EXPECT_EQ(TheSeasonMonthBit, 0x2);
    EXPECT_FALSE(TheMinPlantsFlag);
}

// fails if the plant's panel is not its size, standing on the ground at its place, tagged with the plant
// and showing its picture's rectangle; or if a plant without a picture adds anything
TEST_F(PlantTextures, PlantAddsOnePanelOfItsSizeAndPicture)
{
    OpenDatabase({
        {11, 1, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {12, 1, 1, 0, 0, {"", "tbo__d_", "tbo__d_", "tbo__f_", ""}},
    });
    WriteTexture(CDDir(), "tcy__d_t");
    TheSeason = 2;
    r3d::Scene* scene = r3d::Scene::Create();
    auto* tree = new ZELPlantGrobj;
    tree->SetPlantIndex(11);
    tree->SetSize({6, 6, 12});
    tree->SetCenter({10, 20});
    tree->AddToDesign();
    tree->AddToScene(scene);
    auto* bare = new ZELPlantGrobj;
    bare->SetPlantIndex(12);
    bare->AddToDesign();
    TheSeason = 0;
    bare->AddToScene(scene);
    ASSERT_EQ(scene->Clumps().size(), 1u);
    r3d::Clump* panel = scene->Clumps()[0];
    EXPECT_EQ(ModelOwner(panel), tree);
    const r3d::Box3 box = panel->WorldBoundingBox();
    EXPECT_FLOAT_EQ(box.min.x, 7);
    EXPECT_FLOAT_EQ(box.max.x, 13);
    EXPECT_FLOAT_EQ(box.max.y - box.min.y, 12);
    EXPECT_FLOAT_EQ(box.min.z, -20);
    ASSERT_NE(panel->GetPolygon(0).material, nullptr);
    EXPECT_EQ(panel->GetPolygon(0).material->GetTexture()->Name(), "tcy__d_t");
    const r3d::Clump::Vertex& topLeft = panel->GetVertex(panel->GetPolygon(0).vertices[3]);
    EXPECT_FLOAT_EQ(topLeft.u, 2.0f / 127.0f);
    EXPECT_FLOAT_EQ(topLeft.v, 3.0f / 127.0f);
    EXPECT_EQ(sink.beeps, 0);
    r3d::Scene::Destroy(scene);
}

} // namespace

// fails if a hedge's plants do not each stand as a panel of the plant's size at their place on the
// ground, all in one clump that picking passes by; or a hedge without a picture adds anything
TEST_F(PlantTextures, HedgeAddsAPanelForEachPlantOfItsRow)
{
    OpenDatabase({
        {11, 2, 2, 0, 0, {"tcy__d_", "tcy__d_", "tcy__d_", "tcy__d_", ""}},
        {12, 2, 1, 0, 0, {"", "tbo__d_", "tbo__d_", "tbo__f_", ""}},
    });
    WriteTexture(CDDir(), "tcy__d_t");
    TheSeason = 2;
    r3d::Scene* scene = r3d::Scene::Create();
    // 60 ft of plants 4 ft wide and 6 ft high, about 3 ft apart: twenty plants from 2 ft to 58 ft.
    auto* hedge = new ZELHedgeGrobj(0, ZELVector2(0, 10), ZELVector2(60, 10), nullptr);
    hedge->AddToScene(scene);
    auto* bare = new ZELHedgeGrobj(1, ZELVector2(0, 30), ZELVector2(60, 30), nullptr);
    TheSeason = 0;
    bare->AddToScene(scene);
    ASSERT_EQ(scene->Clumps().size(), 1u);
    r3d::Clump* row = scene->Clumps()[0];
    EXPECT_EQ(ModelOwner(row), nullptr);
    ASSERT_EQ(row->Children().size(), 20u);
    for (std::size_t j = 0; j < 20; ++j) {
        const r3d::Clump* panel = row->Children()[j];
        const r3d::Box3 box = panel->WorldBoundingBox();
        const float x = 2.0f + float(j) * 56.0f / 19.0f;
        EXPECT_NEAR(box.min.x, x - 2, 1e-4) << j;
        EXPECT_NEAR(box.max.x, x + 2, 1e-4) << j;
        EXPECT_NEAR(box.min.y, 0, 1e-4) << j;
        EXPECT_NEAR(box.max.y, 6, 1e-4) << j;
        EXPECT_NEAR(box.min.z, -10, 1e-4) << j;
        ASSERT_NE(panel->GetPolygon(0).material, nullptr);
        EXPECT_EQ(panel->GetPolygon(0).material->GetTexture()->Name(), "tcy__d_t");
    }
    EXPECT_EQ(sink.beeps, 0);
    r3d::Scene::Destroy(scene);
}
