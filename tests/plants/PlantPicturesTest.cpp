// The plant pictures the build draws and packs: every plant of the built encyclopedia finds its
// picture in every part of every season and colour, each picture fills exactly its family's
// rectangle, and the seasons and colours are told apart.
#include "Folders.h"
#include "GuiScript.h"
#include "ModelFiles.h"
#include "PaletteMode.h"
#include "PlantPictureRows.h"
#include "PlantTextureStems.h"
#include "PlantTextures.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "ShellGlobals.h"
#include "ZELPlantDatabase.h"

#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace {

class PlantPictures : public testing::Test
{
protected:
    PlantPictures()
        : program_("VERDALIS_PROGRAM_DIR", std::string(VERDALIS_TREE_DIR)), ini_("VERDALIS_INI", scratch / "ZEL.INI")
    {
        ThePaletteMode = 0;
        ResetFolderCaches();
        r3d::RenderLibrary::Open();
        // What the database tells goes to no one.
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
    }
    ~PlantPictures() override
    {
        r3d::RenderLibrary::Close();
        ThePlantDatabase.Close();
        ResetFolderCaches();
        GuiScript::Reset();
    }

    static std::string Packed(const std::string& code) { return std::string(VERDALIS_TREE_DIR) + "/binCD/PTexCD/NoPal/" + code + "t.rwt"; }

    ScratchFolder scratch;

private:
    ScopedEnv program_;
    ScopedEnv ini_;
};

// The rectangle, in texels, that the program cuts the family's pictures out by.
void FamilyRect(const std::string& code, int* left, int* top, int* right, int* bottom)
{
    *left = 0;
    *top = 0;
    *right = 127;
    *bottom = 127;
    for (const PlantPictureRow& row : PlantPictureRows)
        if (std::string(row.mask).substr(0, 3) == std::string{char(std::toupper(code[0])), char(std::toupper(code[1])), char(std::toupper(code[2]))}) {
            *left = row.uMin;
            *top = row.vMin;
            *right = row.uMax;
            *bottom = PlantPictureBottom;
        }
}

int LeafTexels(const r3d::Texture& t)
{
    int leaves = 0;
    for (const std::uint32_t p : t.Texels()) {
        const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
        leaves += (p >> 24) != 0 && g > r + 12 && g > b + 12 ? 1 : 0;
    }
    return leaves;
}

} // namespace

// fails if some plant of the built encyclopedia has no packed picture for some season, part of a
// season, flower colour or Min Plants setting
TEST_F(PlantPictures, EveryPlantFindsItsPictureInEverySeason)
{
    ASSERT_TRUE(ThePlantDatabase.Open(std::string(VERDALIS_TREE_DIR) + "/binCD/plants.db"));
    ASSERT_GT(ThePlantDatabase.RecordCount(), 100);
    EXPECT_EQ(CheckPlantTextures(stdout), 0);
}

// fails if a picture spills outside its family's rectangle, sits in a corner of it, if bloom
// colours look alike, or if a bare winter picture is as leafy as the summer one
TEST_F(PlantPictures, EachPictureFillsItsRectangleAndTheSeasonsDiffer)
{
    int opened = 0;
    for (const std::string& code : PlantTextureStems::AllCodes()) {
        r3d::Texture* t = ReadTextureFile(Packed(code));
        ASSERT_NE(t, nullptr) << code;
        ++opened;
        ASSERT_GE(t->Width(), 128);
        ASSERT_GE(t->Height(), 128);
        int left, top, right, bottom;
        FamilyRect(code, &left, &top, &right, &bottom);
        int minX = 999, minY = 999, maxX = -1, maxY = -1, outside = 0;
        for (int y = 0; y < t->Height(); ++y)
            for (int x = 0; x < t->Width(); ++x) {
                if ((t->Texel(x, y) >> 24) == 0)
                    continue;
                outside += x < left || x > right || y < top || y > bottom ? 1 : 0;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        EXPECT_EQ(outside, 0) << code;
        // Every picture reaches into each half of its rectangle, so none sits in a corner of it.
        EXPECT_LE(minX, (left + right) / 2) << code;
        EXPECT_GE(maxX, (left + right) / 2) << code;
        EXPECT_LE(minY, (top + bottom) / 2 + 24) << code;
        EXPECT_EQ(maxY, bottom) << code << " stands on the ground";
        r3d::Texture::Destroy(t);
    }
    EXPECT_GT(opened, 300);

    for (const std::string family : {"tbr", "tbw", "sbm", "v__", "g__"}) {
        r3d::Texture* summer = ReadTextureFile(Packed(family + "__d_"));
        r3d::Texture* winter = ReadTextureFile(Packed(family + "__w_"));
        ASSERT_TRUE(summer && winter) << family;
        EXPECT_LT(LeafTexels(*winter) * 4, LeafTexels(*summer)) << family;
        r3d::Texture* red = ReadTextureFile(Packed(family + "__br"));
        r3d::Texture* blue = ReadTextureFile(Packed(family + "__bb"));
        ASSERT_TRUE(red && blue) << family;
        int differ = 0;
        for (std::size_t i = 0; i < red->Texels().size(); ++i)
            differ += red->Texels()[i] != blue->Texels()[i] ? 1 : 0;
        EXPECT_GT(differ, 200) << family;
        for (r3d::Texture* t : {summer, winter, red, blue})
            r3d::Texture::Destroy(t);
    }
}
