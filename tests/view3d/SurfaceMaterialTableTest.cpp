// The surface looks by id: the table's contents, its fallbacks, and how a look dresses clumps and
// the ground being built.
#include "RecordingSoundSink.h"
#include "RendererStartup.h"
#include "ScratchFolder.h"
#include "SoundService.h"
#include "SurfaceTextures.h"
#include "View3DParts.h"
#include "ZELSurfaceLooks.h"
#include "ZELSurfaceMaterialTable.h"

#include "Clump.h"
#include "Material.h"
#include "ModelBuilder.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SurfaceTable : public testing::Test
{
protected:
    void SetUp() override
    {
        SoundService::SetBeepSink(&sounds);
        r3d::RenderLibrary::Open();
        r3d::RenderLibrary::AddSearchPath(textures.Path());
        BeginSurfaceTextureBuild();
        FillMaterialTable();
    }
    void TearDown() override
    {
        for (r3d::Clump* c : clumps)
            r3d::Clump::Destroy(c);
        DeleteSurfaceMaterials();
        r3d::RenderLibrary::Close();
        BeginSurfaceTextureBuild();
        SoundService::SetBeepSink(nullptr);
    }

    // A picture file of one colour (or, for a mask, with its left half black) under the tag's name.
    void WriteTexture(const std::string& tag, std::uint32_t colour, bool halfBlack = false)
    {
        std::vector<std::uint32_t> texels(16, colour);
        if (halfBlack)
            for (int y = 0; y < 4; ++y)
                texels[std::size_t(y * 4)] = texels[std::size_t(y * 4 + 1)] = 0xFF000000u;
        r3d::Texture* t = r3d::Texture::Create(tag, 4, 4, texels);
        ASSERT_TRUE(t->WriteImageFile(textures / (tag + ".tex")));
        r3d::Texture::Destroy(t);
    }

    // A clump of one square, with a polygon of each tag given.
    r3d::Clump* Squares(const std::vector<int>& tags)
    {
        r3d::Clump* c = r3d::Clump::Create();
        clumps.push_back(c);
        r3d::Material* own = r3d::Material::Create();
        own->SetColour({0.1f, 0.2f, 0.3f});
        own->SetTexture(r3d::Texture::Invalid());
        for (int tag : tags) {
            r3d::Clump::Vertex v;
            const int a = c->AddVertex(v);
            v.position = {1, 0, 0};
            const int b = c->AddVertex(v);
            v.position = {0, 1, 0};
            const int d = c->AddVertex(v);
            c->AddPolygon({a, b, d}, own, tag);
        }
        r3d::Material::Destroy(own);
        return c;
    }

    ZELSurfaceMaterial& Look(unsigned id) { return *TheSurfaceMaterialTable.At(id); }

    RecordingSoundSink sounds;
    ScratchFolder textures;
    std::vector<r3d::Clump*> clumps;
};

std::string Describe(const ZELSurfaceMaterial* m)
{
    if (m == nullptr)
        return "-";
    std::ostringstream out;
    out << m->Name() << "|" << m->TextureTag() << "|" << m->Ambient() << " " << m->Diffuse() << " " << m->Specular();
    if (m->HasColour())
        out << "|" << m->Red() << " " << m->Green() << " " << m->Blue();
    if (m->IsMasked())
        out << "|mask " << m->MaskTag();
    return out.str();
}

// Every slot, empty ones as "-": a look moved, renamed or retuned shows here.
const char* const ExpectedSlots[ZELSurfaceMaterialTable::SlotCount] = {
    "<default texture>|defgrndt|0.4 0.4 0",
    "brick, laid, 2 x 2 pattern|brickl1t|0.525 0.325 0",
    "cement|cement_t|0.6 0.25 0.05",
    "-", "-", "-", "-",
    "ground cover|grndcvrt|0.4 0.35 0",
    "-",
    "ground, top, default texture|defgrndt|0.4 0.4 0",
    "grass, green|grassg_t|0.4 0.4 0",
    "water, pond (greenish w/ lillies)|waterg_t|0.625 0.2 0.1",
    "water (blue), swimming pool|waters_t|0.625 0.2 0.1",
    "asphalt|asphlt_t|0.55 0.25 0.05",
    "-",
    "stone, laid|stonel1t|0.3 0.4 0",
    "-",
    "wood|woodsd_t|0.6 0.25 0.3",
    "decking|deckingt|0.35 0.5 0",
    "-", "-",
    "gravel|gravel_t|0.3 0.57 0",
    "dirt|dirt___t|0.45 0.3 0.05",
    "concrete block|concrtbt|0.6 0.3 0",
    "wood, landscape timber|bridge_t|0.7 0.1 0",
    "flagstone|stonel2t|0.3 0.5 0",
    "aluminum, galvanized|alumin_t|0.35 0.55 0.15",
    "asphalt shingle, black|shingakt|0.55 0.25 0.05",
    "asphalt shingle, blue|shingabt|0.55 0.25 0.05",
    "asphalt shingle, brown|shingazt|0.55 0.25 0.05",
    "asphalt shingle, dark gray|shingadt|0.55 0.25 0.05",
    "asphalt shingle, dark green|shingant|0.55 0.25 0.05",
    "asphalt shingle, green|shingagt|0.55 0.25 0.05",
    "asphalt shingle, light gray|shingalt|0.55 0.25 0.05",
    "asphalt shingle, pink|shingapt|0.55 0.25 0.05",
    "asphalt shingle, red|shingart|0.55 0.25 0.05",
    "asphalt shingle, white|shingawt|0.65 0.25 0.05",
    "bark|bark___t|0.55 0.25 0",
    "brick, dark red|brickr2t|0.6 0.25 0",
    "brick, laid, zigzag pattern|brickl2t|0.525 0.325 0",
    "brick, laid, hexagonal|brickl3t|0.525 0.325 0",
    "brick, laid, parallel pattern|brickl4t|0.6 0.25 0.3",
    "brick, medium red|brickr1t|0.6 0.25 0",
    "brick, uneven red|brickr3t|0.6 0.25 0.3",
    "brick, yellow|bricky1t|0.6 0.25 0",
    "bronze, weathered|bronzw_t|0.25 0.4 0.2",
    "chrome|chrome_t|0.6 0.25 0.3",
    "clay, pottery red|clay_r_t|0.6 0.25 0.3",
    "compost|compst__t|0.6 0.25 0.3",
    "concrete, weathered|concrt1t|0.6 0.25 0.3",
    "copper, weathered|copprw_t|0.25 0.425 0.225",
    "fence, board|fenceb_t|0.6 0.25 0.3",
    "fence, chainlink|fencec_t|0.6 0.25 0.3",
    "fence, picket|fencep_t|0.6 0.25 0.3",
    "fence, wood rail|fencer_t|0.6 0.25 0.3",
    "glass|glass1_t|0.6 0.25 0.3",
    "grass with weed/dandelions|grassw_t|0.6 0.25 0.3",
    "grass, blue|grassb_t|0.45 0.3 0.05",
    "grass, dead|grassd_t|0.45 0.3 0.05",
    "hedge/foliage|hedge_1t|0.6 0.25 0.3",
    "hose, coiled|hosecd_t|0.6 0.25 0.3",
    "iron, rusty|iron_w_t|0.6 0.25 0.3",
    "lattice work (painted white)|lattcewt|0.6 0.25 0.3",
    "lattice work (wood)|lattcw1t|0.6 0.25 0.3",
    "mulch|mulch__t|0.5 0.33 0",
    "sand|sand___t|0.4 0.35 0.05",
    "siding, white|sidingwt|0.6 0.25 0.3",
    "snow|snow___t|0.6 0.25 0.3",
    "spanish tile|sptile_t|0.4 0.43 0",
    "stone texture 1|stonet1t|0.6 0.25 0.3",
    "stone texture 2|stonet2t|0.6 0.25 0.3",
    "stone texture 3|stonet3t|0.6 0.25 0.3",
    "stone wall|stonew1t|0.3 0.5 0",
    "tile, big blue|tilebb_t|0.6 0.25 0.3",
    "water (bubbling), hot tub|waterh_t|0.625 0.2 0.1",
    "wood paneling, horizontal dark|woodhd_t|0.6 0.25 0.3",
    "wood paneling, horizontal light|woodhl_t|0.6 0.25 0.3",
    "wood paneling, horizontal medium|woodhm_t|0.6 0.25 0.3",
    "wood paneling, vertical dark|woodvd_t|0.6 0.25 0.3",
    "wood paneling, vertical light|woodvl_t|0.6 0.25 0.3",
    "wood paneling, vertical medium|woodvm_t|0.6 0.25 0.3",
    "wood shingle (painted white)|shingwwt|0.6 0.25 0.3",
    "wood shingle, dark|shingw3t|0.5 0.325 0",
    "wood shingle, light|shingw1t|0.58 0.27 0",
    "wood shingle, red|shingw2t|0.58 0.27 0",
    "wood, rough/log|wodruf_t|0.6 0.25 0.3",
    "wood, solid dark|woodsd_t|0.6 0.25 0.3",
    "wood, solid light|woodsl_t|0.6 0.25 0.3",
    "wood, solid medium|woodsm_t|0.6 0.25 0.3",
    "white siding|colwht_t|0.725 0.175 0",
    "cream siding|colcremt|0.68 0.175 0",
    "tan siding|coltan_t|0.58 0.15 0",
    "brown siding|colbrwnt|0.54 0.155 0",
    "light gray siding|collgryt|0.565 0.175 0",
    "dark gray siding|coldgryt|0.39 0.2 0",
    "light blue siding|collblut|0.615 0.2 0",
    "dark blue siding|coldblut|0.525 0.165 0",
    "green siding|colgrent|0.55 0.175 0",
    "yellow siding|colyllwt|0.665 0.175 0",
    "dark red siding|colred_t|0.44 0.15 0",
    "peach siding|colpecht|0.69 0.155 0",
    "black siding|colblakt|0 0.175 0",
    "glass, reflecting sky|glass__t|0.65 0.15 0.2",
    "lattice|lattic2t|0.6 0.3 0|mask lattic2m",
    "light wood trim|wodtrm1t|0.62 0.18 0",
    "medium wood trim|wodtrm2t|0.62 0.18 0",
    "dark wood trim|wodtrm3t|0.62 0.18 0",
    "white||0.8 0.2 0|1 1 1",
    "cream||0.7 0.15 0|1 1 0.8",
    "tan||0.65 0.2 0|0.9 1 0.5",
    "brown||0.35 0.25 0|0.475 0.35 0.15",
    "light gray||0.725 0.225 0|0.85 0.85 0.85",
    "dark gray||0.3 0.25 0|0.6 0.6 0.6",
    "light blue||0.8 0.15 0|0.4 0.7 1",
    "dark blue||0.5 0.2 0|0.475 0.725 1",
    "green||0.55 0.225 0|0.475 1 0.725",
    "yellow||0.65 0.2 0|0.85 1 0.2",
    "dark red||0.455 0.35 0|1 0 0",
    "peach||0.82 0.1 0|1 0.85 0.6",
    "black||0 0.25 0|0.3 0.3 0.3",
    "-",
};

TEST_F(SurfaceTable, HoldsEveryLookInTheSlotOfItsId)
{
    EXPECT_EQ(TheSurfaceMaterialTable.FilledCount(), 111);
    for (unsigned id = 0; id < unsigned(ZELSurfaceMaterialTable::SlotCount); ++id) {
        const ZELSurfaceMaterial* m = TheSurfaceMaterialTable.At(id);
        EXPECT_EQ(Describe(m), ExpectedSlots[id]) << "id " << id;
        if (m != nullptr) {
            EXPECT_EQ(m->Id(), id);
            EXPECT_EQ(m->LibraryMaterialIfMade(), nullptr) << "made before its first use: " << id;
            float a = 1, b = 1, c = 1;
            m->GetExtra(a, b, c);
            EXPECT_EQ(a + b + c, 0.0f);
        }
    }
    EXPECT_EQ(TheSurfaceMaterialTable.At(121), nullptr);
}

TEST_F(SurfaceTable, AnIdWithoutALookBeepsOnceAndGivesTheDefault)
{
    for (unsigned char id : {3, 120, 200}) {
        sounds.beeps = 0;
        ZELSurfaceMaterial* out = nullptr;
        EXPECT_TRUE(GetSurfaceMaterial(id, &out)) << int(id);
        EXPECT_EQ(out, TheSurfaceMaterialTable.At(0)) << int(id);
        EXPECT_EQ(sounds.beeps, 1) << int(id);
    }
    sounds.beeps = 0;
    ZELSurfaceMaterial* white = nullptr;
    EXPECT_TRUE(GetSurfaceMaterial(107, &white));
    EXPECT_EQ(sounds.beeps, 0);
    ASSERT_STREQ(white->Name(), "white");

    // Without even the default the caller is told so.
    DeleteSurfaceMaterials();
    ZELSurfaceMaterial* none = white;
    EXPECT_FALSE(GetSurfaceMaterial(5, &none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(SurfaceTable, AFlatLookMakesAnUntexturedMaterialOfItsColour)
{
    r3d::Material* m = Look(107).LibraryMaterial();
    EXPECT_EQ(m->GetTexture(), nullptr);
    EXPECT_EQ(m->Colour(), (r3d::Rgb{1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(m->Ambient(), 0.8f);
    EXPECT_FLOAT_EQ(m->Diffuse(), 0.2f);
    EXPECT_EQ(sounds.beeps, 0);
}

TEST_F(SurfaceTable, AMissingTextureIsInvalidWithOneBeepPerBuild)
{
    // Nothing in the textures folder: every textured look misses.
    r3d::Clump* c = Squares({0, 0, 0, 0});
    Look(10).ApplyToClump(c);
    Look(13).ApplyToClump(c);
    r3d::ModelBuilder builder;
    for (int cell = 0; cell < 50; ++cell)
        Look(cell % 2 ? 21u : 22u).SetBuildSurface(builder);
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_EQ(c->GetPolygon(0).material->GetTexture(), r3d::Texture::Invalid());

    BeginSurfaceTextureBuild();
    ReleaseSurfaceMaterials();
    Look(10).ApplyToClump(c);
    EXPECT_EQ(sounds.beeps, 2);
}

TEST_F(SurfaceTable, TheLatticeCutsItsMaskInOnceForEveryLookOfItsTexture)
{
    WriteTexture("lattic2t", 0xFF808040u);
    WriteTexture("lattic2m", 0xFFFFFFFFu, true);
    r3d::Texture* t = Look(103).LibraryMaterial()->GetTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Name(), "lattic2t");
    EXPECT_TRUE(t->HasMask());
    EXPECT_EQ(t->Texel(0, 0) >> 24, 0u);
    EXPECT_NE(t->Texel(3, 0) >> 24, 0u);
    EXPECT_EQ(r3d::Texture::Find("lattic2m"), nullptr) << "the mask is not kept";

    // Another look of the same texture takes the one already cut, without the mask file.
    std::remove((textures / "lattic2m.tex").c_str());
    ZELSurfaceMaterial other("other lattice", 1, "lattic2t", 0.5f, 0.5f, 0.0f, nullptr, false, 0, 0, 0);
    EXPECT_EQ(other.LibraryMaterial()->GetTexture(), t);
    EXPECT_EQ(sounds.beeps, 0);
}

TEST_F(SurfaceTable, AMissingMaskBeepsAndCutsNothing)
{
    WriteTexture("lattic2t", 0xFF808040u);
    r3d::Texture* t = Look(103).LibraryMaterial()->GetTexture();
    EXPECT_EQ(t->Name(), "lattic2t");
    EXPECT_NE(t->Texel(0, 0) >> 24, 0u);
    EXPECT_EQ(sounds.beeps, 1);
}

TEST_F(SurfaceTable, TagsDecideWhichPolygonsTakeTheLook)
{
    WriteTexture("grassg_t", 0xFF30A030u);
    r3d::Clump* c = Squares({0, 19, 100, 7});
    r3d::Clump* tagged = Squares({0});
    tagged->SetTag(5);
    r3d::Clump* grandchild = Squares({0});
    c->AddChild(tagged);
    tagged->AddChild(grandchild);
    clumps.resize(1);

    ZELSurfaceMaterial& grass = Look(10);
    EXPECT_EQ(grass.ApplyToClump(c), c);
    r3d::Material* made = grass.LibraryMaterialIfMade();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTexture()->Name(), "grassg_t");
    EXPECT_EQ(c->GetPolygon(0).material.get(), made);
    EXPECT_EQ(c->GetPolygon(3).material.get(), made);
    // 19 keeps its own look whole; 100 keeps its own but loses the texture.
    EXPECT_EQ(c->GetPolygon(1).material->Colour(), (r3d::Rgb{0.1f, 0.2f, 0.3f}));
    EXPECT_NE(c->GetPolygon(1).material->GetTexture(), nullptr);
    EXPECT_EQ(c->GetPolygon(2).material->Colour(), (r3d::Rgb{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(c->GetPolygon(2).material->GetTexture(), nullptr);
    // A clump with a tag of its own keeps its looks; its untagged children are still dressed.
    EXPECT_NE(tagged->GetPolygon(0).material.get(), made);
    EXPECT_EQ(grandchild->GetPolygon(0).material.get(), made);
}

TEST_F(SurfaceTable, AReleasedLookIsMadeAgainAndPolygonsKeepTheirs)
{
    WriteTexture("grassg_t", 0xFF30A030u);
    r3d::Clump* c = Squares({0});
    Look(10).ApplyToClump(c);
    r3d::Material* first = Look(10).LibraryMaterialIfMade();
    ReleaseSurfaceMaterials();
    EXPECT_EQ(Look(10).LibraryMaterialIfMade(), nullptr);
    // The polygon still holds the old one, whole.
    EXPECT_EQ(c->GetPolygon(0).material->GetTexture()->Name(), "grassg_t");
    r3d::Clump* d = Squares({0});
    Look(10).ApplyToClump(d);
    EXPECT_NE(Look(10).LibraryMaterialIfMade(), nullptr);
    EXPECT_EQ(d->GetPolygon(0).material.get(), Look(10).LibraryMaterialIfMade());
    (void)first;
}

TEST_F(SurfaceTable, ACopyKeepsItsMaterialWhenTheTableLetsGo)
{
    ZELSurfaceMaterial copy;
    EXPECT_STREQ(copy.Name(), "<Default>");
    EXPECT_FLOAT_EQ(copy.Specular(), 1.0f);
    r3d::Material* shared = Look(107).LibraryMaterial();
    copy = Look(107);
    EXPECT_EQ(copy.LibraryMaterial(), shared);
    DeleteSurfaceMaterials();
    EXPECT_EQ(TheSurfaceMaterialTable.At(107), nullptr);
    EXPECT_EQ(copy.LibraryMaterial()->Colour(), (r3d::Rgb{1.0f, 1.0f, 1.0f}));
}

TEST_F(SurfaceTable, DressesTheGroundBeingBuilt)
{
    WriteTexture("grassg_t", 0xFF30A030u);
    ZELSurfaceLooks& looks = TheSurfaceMaterialTable;
    r3d::ModelBuilder builder;
    builder.BeginModel();
    builder.BeginClump();
    const int a = builder.VertexUV({0, 0, 0}, 0, 0);
    const int b = builder.VertexUV({1, 0, 0}, 1, 0);
    const int d = builder.VertexUV({0, 0, 1}, 0, 1);
    EXPECT_TRUE(looks.SetBuildSurface(10, builder));
    builder.Triangle(a, b, d);
    EXPECT_TRUE(looks.SetBuildSurface(117, builder));
    builder.Triangle(a, b, d);
    EXPECT_FALSE(looks.SetBuildSurface(4, builder)) << "the ground mesh beeps and takes the default";
    EXPECT_FALSE(looks.SetBuildSurface(120, builder));
    r3d::Clump* c = builder.EndClump();
    clumps.push_back(c);
    builder.EndModel();
    ASSERT_EQ(c->PolygonCount(), 2);
    EXPECT_EQ(c->GetPolygon(0).material->GetTexture()->Name(), "grassg_t");
    EXPECT_FLOAT_EQ(c->GetPolygon(0).material->Ambient(), 0.4f);
    EXPECT_EQ(c->GetPolygon(1).material->GetTexture(), nullptr);
    EXPECT_EQ(c->GetPolygon(1).material->Colour(), (r3d::Rgb{1.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(c->GetPolygon(1).material->Diffuse(), 0.35f);
    EXPECT_EQ(sounds.beeps, 0);
}

TEST(SurfaceLooksInstall, TheTableIsTheLooksFromRegistrationToTheRenderersClose)
{
    RegisterView3DParts();
    EXPECT_EQ(TheSurfaceLooks, &TheSurfaceMaterialTable);
    OpenRenderer();
    EXPECT_EQ(TheSurfaceLooks, &TheSurfaceMaterialTable);
    EXPECT_EQ(TheSurfaceMaterialTable.FilledCount(), 111);
    CloseRenderer();
    EXPECT_EQ(TheSurfaceLooks, nullptr);
    EXPECT_EQ(TheSurfaceMaterialTable.FilledCount(), 0);
    EXPECT_FALSE(r3d::RenderLibrary::IsOpen());
}

} // namespace
