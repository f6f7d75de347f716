#include "ZELSurfaceMaterialTable.h"

#include "SoundService.h"
#include "Texture.h"

ZELSurfaceMaterialTable TheSurfaceMaterialTable;

namespace {

struct LookRow
{
    std::uint8_t id;
    const char* name;
    const char* texture; // null for a flat colour
    float ambient;
    float diffuse;
    float specular;
    float red;
    float green;
    float blue;
};

// Textured looks carry no colour; flat looks no texture. The lattice (103) alone has a mask.
constexpr LookRow Looks[] = {
    {0, "<default texture>", "defgrndt", 0.4f, 0.4f, 0.0f, 0, 0, 0},
    {1, "brick, laid, 2 x 2 pattern", "brickl1t", 0.525f, 0.325f, 0.0f, 0, 0, 0},
    {2, "cement", "cement_t", 0.6f, 0.25f, 0.05f, 0, 0, 0},
    {7, "ground cover", "grndcvrt", 0.4f, 0.35f, 0.0f, 0, 0, 0},
    {9, "ground, top, default texture", "defgrndt", 0.4f, 0.4f, 0.0f, 0, 0, 0},
    {10, "grass, green", "grassg_t", 0.4f, 0.4f, 0.0f, 0, 0, 0},
    {11, "water, pond (greenish w/ lillies)", "waterg_t", 0.625f, 0.2f, 0.1f, 0, 0, 0},
    {12, "water (blue), swimming pool", "waters_t", 0.625f, 0.2f, 0.1f, 0, 0, 0},
    {13, "asphalt", "asphlt_t", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {15, "stone, laid", "stonel1t", 0.3f, 0.4f, 0.0f, 0, 0, 0},
    {17, "wood", "woodsd_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {18, "decking", "deckingt", 0.35f, 0.5f, 0.0f, 0, 0, 0},
    {21, "gravel", "gravel_t", 0.3f, 0.57f, 0.0f, 0, 0, 0},
    {22, "dirt", "dirt___t", 0.45f, 0.3f, 0.05f, 0, 0, 0},
    {23, "concrete block", "concrtbt", 0.6f, 0.3f, 0.0f, 0, 0, 0},
    {24, "wood, landscape timber", "bridge_t", 0.7f, 0.1f, 0.0f, 0, 0, 0},
    {25, "flagstone", "stonel2t", 0.3f, 0.5f, 0.0f, 0, 0, 0},
    {26, "aluminum, galvanized", "alumin_t", 0.35f, 0.55f, 0.15f, 0, 0, 0},
    {27, "asphalt shingle, black", "shingakt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {28, "asphalt shingle, blue", "shingabt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {29, "asphalt shingle, brown", "shingazt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {30, "asphalt shingle, dark gray", "shingadt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {31, "asphalt shingle, dark green", "shingant", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {32, "asphalt shingle, green", "shingagt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {33, "asphalt shingle, light gray", "shingalt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {34, "asphalt shingle, pink", "shingapt", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {35, "asphalt shingle, red", "shingart", 0.55f, 0.25f, 0.05f, 0, 0, 0},
    {36, "asphalt shingle, white", "shingawt", 0.65f, 0.25f, 0.05f, 0, 0, 0},
    {37, "bark", "bark___t", 0.55f, 0.25f, 0.0f, 0, 0, 0},
    {38, "brick, dark red", "brickr2t", 0.6f, 0.25f, 0.0f, 0, 0, 0},
    {39, "brick, laid, zigzag pattern", "brickl2t", 0.525f, 0.325f, 0.0f, 0, 0, 0},
    {40, "brick, laid, hexagonal", "brickl3t", 0.525f, 0.325f, 0.0f, 0, 0, 0},
    {41, "brick, laid, parallel pattern", "brickl4t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {42, "brick, medium red", "brickr1t", 0.6f, 0.25f, 0.0f, 0, 0, 0},
    {43, "brick, uneven red", "brickr3t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {44, "brick, yellow", "bricky1t", 0.6f, 0.25f, 0.0f, 0, 0, 0},
    {45, "bronze, weathered", "bronzw_t", 0.25f, 0.4f, 0.2f, 0, 0, 0},
    {46, "chrome", "chrome_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {47, "clay, pottery red", "clay_r_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {48, "compost", "compst__t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {49, "concrete, weathered", "concrt1t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {50, "copper, weathered", "copprw_t", 0.25f, 0.425f, 0.225f, 0, 0, 0},
    {51, "fence, board", "fenceb_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {52, "fence, chainlink", "fencec_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {53, "fence, picket", "fencep_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {54, "fence, wood rail", "fencer_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {55, "glass", "glass1_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {56, "grass with weed/dandelions", "grassw_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {57, "grass, blue", "grassb_t", 0.45f, 0.3f, 0.05f, 0, 0, 0},
    {58, "grass, dead", "grassd_t", 0.45f, 0.3f, 0.05f, 0, 0, 0},
    {59, "hedge/foliage", "hedge_1t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {60, "hose, coiled", "hosecd_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {61, "iron, rusty", "iron_w_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {62, "lattice work (painted white)", "lattcewt", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {63, "lattice work (wood)", "lattcw1t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {64, "mulch", "mulch__t", 0.5f, 0.33f, 0.0f, 0, 0, 0},
    {65, "sand", "sand___t", 0.4f, 0.35f, 0.05f, 0, 0, 0},
    {66, "siding, white", "sidingwt", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {67, "snow", "snow___t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {68, "spanish tile", "sptile_t", 0.4f, 0.43f, 0.0f, 0, 0, 0},
    {69, "stone texture 1", "stonet1t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {70, "stone texture 2", "stonet2t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {71, "stone texture 3", "stonet3t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {72, "stone wall", "stonew1t", 0.3f, 0.5f, 0.0f, 0, 0, 0},
    {73, "tile, big blue", "tilebb_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {74, "water (bubbling), hot tub", "waterh_t", 0.625f, 0.2f, 0.1f, 0, 0, 0},
    {75, "wood paneling, horizontal dark", "woodhd_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {76, "wood paneling, horizontal light", "woodhl_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {77, "wood paneling, horizontal medium", "woodhm_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {78, "wood paneling, vertical dark", "woodvd_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {79, "wood paneling, vertical light", "woodvl_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {80, "wood paneling, vertical medium", "woodvm_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {81, "wood shingle (painted white)", "shingwwt", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {82, "wood shingle, dark", "shingw3t", 0.5f, 0.325f, 0.0f, 0, 0, 0},
    {83, "wood shingle, light", "shingw1t", 0.58f, 0.27f, 0.0f, 0, 0, 0},
    {84, "wood shingle, red", "shingw2t", 0.58f, 0.27f, 0.0f, 0, 0, 0},
    {85, "wood, rough/log", "wodruf_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {86, "wood, solid dark", "woodsd_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {87, "wood, solid light", "woodsl_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {88, "wood, solid medium", "woodsm_t", 0.6f, 0.25f, 0.3f, 0, 0, 0},
    {89, "white siding", "colwht_t", 0.725f, 0.175f, 0.0f, 0, 0, 0},
    {90, "cream siding", "colcremt", 0.68f, 0.175f, 0.0f, 0, 0, 0},
    {91, "tan siding", "coltan_t", 0.58f, 0.15f, 0.0f, 0, 0, 0},
    {92, "brown siding", "colbrwnt", 0.54f, 0.155f, 0.0f, 0, 0, 0},
    {93, "light gray siding", "collgryt", 0.565f, 0.175f, 0.0f, 0, 0, 0},
    {94, "dark gray siding", "coldgryt", 0.39f, 0.2f, 0.0f, 0, 0, 0},
    {95, "light blue siding", "collblut", 0.615f, 0.2f, 0.0f, 0, 0, 0},
    {96, "dark blue siding", "coldblut", 0.525f, 0.165f, 0.0f, 0, 0, 0},
    {97, "green siding", "colgrent", 0.55f, 0.175f, 0.0f, 0, 0, 0},
    {98, "yellow siding", "colyllwt", 0.665f, 0.175f, 0.0f, 0, 0, 0},
    {99, "dark red siding", "colred_t", 0.44f, 0.15f, 0.0f, 0, 0, 0},
    {100, "peach siding", "colpecht", 0.69f, 0.155f, 0.0f, 0, 0, 0},
    {101, "black siding", "colblakt", 0.0f, 0.175f, 0.0f, 0, 0, 0},
    {102, "glass, reflecting sky", "glass__t", 0.65f, 0.15f, 0.2f, 0, 0, 0},
    {103, "lattice", "lattic2t", 0.6f, 0.3f, 0.0f, 0, 0, 0},
    {104, "light wood trim", "wodtrm1t", 0.62f, 0.18f, 0.0f, 0, 0, 0},
    {105, "medium wood trim", "wodtrm2t", 0.62f, 0.18f, 0.0f, 0, 0, 0},
    {106, "dark wood trim", "wodtrm3t", 0.62f, 0.18f, 0.0f, 0, 0, 0},
    {107, "white", nullptr, 0.8f, 0.2f, 0.0f, 1.0f, 1.0f, 1.0f},
    {108, "cream", nullptr, 0.7f, 0.15f, 0.0f, 1.0f, 1.0f, 0.8f},
    {109, "tan", nullptr, 0.65f, 0.2f, 0.0f, 0.9f, 1.0f, 0.5f},
    {110, "brown", nullptr, 0.35f, 0.25f, 0.0f, 0.475f, 0.35f, 0.15f},
    {111, "light gray", nullptr, 0.725f, 0.225f, 0.0f, 0.85f, 0.85f, 0.85f},
    {112, "dark gray", nullptr, 0.3f, 0.25f, 0.0f, 0.6f, 0.6f, 0.6f},
    {113, "light blue", nullptr, 0.8f, 0.15f, 0.0f, 0.4f, 0.7f, 1.0f},
    {114, "dark blue", nullptr, 0.5f, 0.2f, 0.0f, 0.475f, 0.725f, 1.0f},
    {115, "green", nullptr, 0.55f, 0.225f, 0.0f, 0.475f, 1.0f, 0.725f},
    {116, "yellow", nullptr, 0.65f, 0.2f, 0.0f, 0.85f, 1.0f, 0.2f},
    {117, "dark red", nullptr, 0.455f, 0.35f, 0.0f, 1.0f, 0.0f, 0.0f},
    {118, "peach", nullptr, 0.82f, 0.1f, 0.0f, 1.0f, 0.85f, 0.6f},
    {119, "black", nullptr, 0.0f, 0.25f, 0.0f, 0.3f, 0.3f, 0.3f},
};

constexpr std::uint8_t LatticeId = 103;
constexpr const char* LatticeMask = "lattic2m";

} // namespace

ZELSurfaceMaterialTable::~ZELSurfaceMaterialTable()
{
    DeleteAll();
}

void ZELSurfaceMaterialTable::Fill()
{
    for (const LookRow& row : Looks) {
        const bool masked = row.id == LatticeId;
        mSlots[row.id] = std::make_unique<ZELSurfaceMaterial>(row.name, row.id, row.texture, row.ambient, row.diffuse,
                                                              row.specular, masked ? LatticeMask : nullptr, masked,
                                                              row.red, row.green, row.blue);
    }
}

ZELSurfaceMaterial* ZELSurfaceMaterialTable::At(unsigned id) const
{
    return id < unsigned(SlotCount) ? mSlots[id].get() : nullptr;
}

void ZELSurfaceMaterialTable::ReleaseLibraryMaterials()
{
    for (auto& slot : mSlots)
        if (slot)
            slot->ReleaseLibraryMaterial();
}

void ZELSurfaceMaterialTable::DeleteAll()
{
    for (int id = SlotCount - 1; id >= 0; --id)
        mSlots[std::size_t(id)].reset();
}

int ZELSurfaceMaterialTable::FilledCount() const
{
    int count = 0;
    for (const auto& slot : mSlots)
        count += slot ? 1 : 0;
    return count;
}

bool ZELSurfaceMaterialTable::SetBuildSurface(std::uint8_t id, r3d::ModelBuilder& builder)
{
    ZELSurfaceMaterial* look = At(id);
    if (look == nullptr)
        return false;
    look->SetBuildSurface(builder);
    return true;
}

void FillMaterialTable()
{
    TheSurfaceMaterialTable.Fill();
}

bool GetSurfaceMaterial(unsigned char id, ZELSurfaceMaterial** out)
{
    ZELSurfaceMaterial* look = TheSurfaceMaterialTable.At(id);
    if (look == nullptr) {
        SoundService::Beep();
        look = TheSurfaceMaterialTable.At(0);
    }
    if (out != nullptr)
        *out = look;
    return look != nullptr;
}

void ReleaseSurfaceMaterials()
{
    TheSurfaceMaterialTable.ReleaseLibraryMaterials();
}

void DestroyUnusedTextures()
{
    r3d::Texture::ForAll([](r3d::Texture* texture) {
        if (texture->Test())
            r3d::Texture::Destroy(texture);
        return true;
    });
}

void DeleteSurfaceMaterials()
{
    TheSurfaceMaterialTable.DeleteAll();
}
