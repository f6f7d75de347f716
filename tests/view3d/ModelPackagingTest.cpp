// The packaging of 3D data: text models into model files, texture bitmaps with their masks into texture
// files, the Debug menu's questions around them, and the mask measuring.
#include "GuiScript.h"
#include "MessBox.h"
#include "ModelFiles.h"
#include "ModelPackaging.h"
#include "RecordingSoundSink.h"
#include "ScratchFolder.h"
#include "SoundService.h"

#include "BmpFile.h"
#include "Clump.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const TaggedTriangle = "verdalis-model 1\nclump\n vertex 0 0 0\n vertex 2 0 0\n vertex 0 3 1\n"
                                   " face 1 2 3 tag 9\nend\n";

class ModelPackaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        SoundService::SetBeepSink(&sink);
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        SetModelTagFlag(false);
    }
    void TearDown() override
    {
        GuiScript::Reset();
        SoundService::SetBeepSink(nullptr);
        SetModelTagFlag(false);
        r3d::RenderLibrary::Close();
    }
    // An 8 x 8 picture of one colour, or a mask whose top half is white.
    void WriteBmp(const std::string& name, bool mask)
    {
        RasterImage image = RasterImage::Make(8, 8, 24);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.SetColor(x, y, !mask ? RasterColor{30, 140, 40} : y < 4 ? RasterColor{255, 255, 255} : RasterColor{});
        std::string error;
        ASSERT_TRUE(BmpFile::Write(folder / name, image, error)) << error;
    }
    int TagOfModel(const std::string& path)
    {
        r3d::Vector3 extent;
        r3d::Clump* c = ReadModelFile(path, &extent);
        if (!c)
            return -1;
        const int tag = c->GetPolygon(0).tag;
        r3d::Clump::Destroy(c);
        return tag;
    }

    ScratchFolder folder;
    RecordingSoundSink sink;
};

// fails if a text model is not turned into a readable model file of its name, or a broken one stops the rest
TEST_F(ModelPackaging, TextModelsBecomeModelFiles)
{
    ScratchFolder::WriteText(folder / "bench.rwx", TaggedTriangle);
    ScratchFolder::WriteText(folder / "broken.rwx", "verdalis-model 1\nclump\n face 1 2\nend\n");
    ScratchFolder::WriteText(folder / "notes.txt", TaggedTriangle);
    ScratchFolder out;
    EXPECT_EQ(PackageModelFolder(folder.Path(), out.Path()), 1);
    EXPECT_TRUE(std::filesystem::exists(out / "bench.rwb"));
    EXPECT_FALSE(std::filesystem::exists(out / "broken.rwb"));
    EXPECT_FALSE(std::filesystem::exists(out / "notes.rwb"));
    r3d::Vector3 extent;
    r3d::Clump* c = ReadModelFile(out / "bench.rwb", &extent);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(extent.x, 2);
    EXPECT_FLOAT_EQ(extent.y, 3);
    EXPECT_FLOAT_EQ(extent.z, 1);
    r3d::Clump::Destroy(c);
}

// fails if the packaging keeps quiet about a text model that does not read, or one that would show the
// stand-in texture, instead of naming its file (and the line at fault) for the build to stop on
TEST_F(ModelPackaging, ModelsThatWouldShipBrokenAreToldWithFileAndLine)
{
    ScratchFolder::WriteText(folder / "bench.rwx", TaggedTriangle);
    ScratchFolder::WriteText(folder / "broken.rwx", "verdalis-model 1\nclump\n vertex 0 0 0\n fase 1 2 3\nend\n");
    ScratchFolder::WriteText(folder / "unpainted.rwx", "verdalis-model 1\nclump\n texture nosuchtexture\n vertex 0 0 0\n"
                                                     " vertex 1 0 0\n vertex 0 1 0\n face 1 2 3\nend\n");
    ScratchFolder out;
    std::vector<std::string> failures;
    EXPECT_EQ(PackageModelFolder(folder.Path(), out.Path(), &failures), 2);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], (folder / "broken.rwx") + ": line 4: unknown word \"fase\"");
    EXPECT_EQ(failures[1], (folder / "unpainted.rwx") + ": a texture it names is in none of the texture folders");
    EXPECT_FALSE(std::filesystem::exists(out / "broken.rwb"));
}

// fails if a texture is not cut by the mask its name leads to, or one without a mask file is not written
TEST_F(ModelPackaging, TextureBitmapsBecomeTextureFilesWithTheirMasks)
{
    WriteBmp("tre__d_t.bmp", false);
    WriteBmp("tre__d_m.bmp", true);
    WriteBmp("brickr1t.bmp", false);
    WriteBmp("hedge_1m.bmp", true); // a mask alone is no texture
    EXPECT_EQ(PackageTextureFolder(folder.Path(), folder.Path()), 2);
    r3d::Texture* masked = ReadTextureFile(folder / "tre__d_t.rwt");
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->Name(), "tre__d_t");
    EXPECT_EQ(masked->Texel(1, 1) >> 24, 0xFFu);
    EXPECT_EQ(masked->Texel(1, 6) >> 24, 0u);
    r3d::Texture* plain = ReadTextureFile(folder / "brickr1t.rwt");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasMask());
    EXPECT_EQ(plain->Texel(1, 6) >> 24, 0xFFu);
    EXPECT_FALSE(std::filesystem::exists(folder / "hedge_1m.rwt"));
    EXPECT_EQ(sink.beeps, 0);
}

// fails if the command asks other questions, writes tags unasked, leaves the tag flag set afterwards, or
// does anything at all when both questions are answered No
TEST_F(ModelPackaging, DebugCommandAsksThenPackagesInTheChosenFolder)
{
    ScratchFolder::WriteText(folder / "gate.rwx", TaggedTriangle);
    WriteBmp("tre__d_t.bmp", false);

    GuiScript::AnswerMessageBox(RET_NO);
    GuiScript::AnswerMessageBox(RET_NO);
    PackageModelsAndTextures();
    EXPECT_EQ(GuiScript::MessageBoxes().size(), 2u);
    EXPECT_TRUE(GuiScript::FileDialogs().empty());
    EXPECT_EQ(sink.beeps, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "gate.rwb"));

    GuiScript::Reset();
    GuiScript::AnswerMessageBox(RET_YES); // models
    GuiScript::AnswerFileDialog(folder.Path());
    GuiScript::AnswerMessageBox(RET_YES); // tags
    GuiScript::AnswerMessageBox(RET_YES); // textures
    GuiScript::AnswerMessageBox(RET_OK);  // the note
    GuiScript::AnswerFileDialog(folder.Path());
    PackageModelsAndTextures();
    const auto& boxes = GuiScript::MessageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].title, "Models");
    EXPECT_EQ(boxes[0].text, "Do you wish to package models?");
    EXPECT_EQ(boxes[1].title, "tags");
    EXPECT_EQ(boxes[1].text, "Save the tags (only for window in vdl)?");
    EXPECT_EQ(boxes[2].title, "Textures");
    EXPECT_EQ(boxes[2].text, "Do you wish to package textures?");
    EXPECT_EQ(boxes[3].title, "Note");
    EXPECT_EQ(boxes[3].text, "Note that you need to package textures in both 256 color & 16 bit color.");
    ASSERT_EQ(GuiScript::FileDialogs().size(), 2u);
    EXPECT_EQ(GuiScript::FileDialogs()[0].title, "Model Directory");
    EXPECT_EQ(GuiScript::FileDialogs()[1].title, "Texture Directory");
    EXPECT_EQ(sink.beeps, 2) << "one when each part ends";
    EXPECT_EQ(TagOfModel(folder / "gate.rwb"), 9);
    EXPECT_FALSE(ModelTagFlag());
    EXPECT_TRUE(std::filesystem::exists(folder / "tre__d_t.rwt"));

    // Cancelled folder dialogs still end each part with the beep; tags not asked for are not kept.
    GuiScript::Reset();
    sink.beeps = 0;
    GuiScript::AnswerMessageBox(RET_YES);
    GuiScript::CancelFileDialog();
    GuiScript::AnswerMessageBox(RET_YES);
    GuiScript::AnswerMessageBox(RET_OK);
    GuiScript::CancelFileDialog();
    PackageModelsAndTextures();
    EXPECT_EQ(sink.beeps, 2);
    EXPECT_EQ(GuiScript::PendingAnswers(), 0u);

    GuiScript::Reset();
    GuiScript::AnswerMessageBox(RET_YES);
    GuiScript::AnswerFileDialog(folder.Path());
    GuiScript::AnswerMessageBox(RET_NO);
    GuiScript::AnswerMessageBox(RET_NO);
    PackageModelsAndTextures();
    EXPECT_EQ(TagOfModel(folder / "gate.rwb"), 0);
}

// fails if the measuring leaves out a mask, takes in a texture, or prints other bounds than it measures
TEST_F(ModelPackaging, MaskMeasuringPrintsEachMasksBounds)
{
    WriteBmp("tre__d_m.bmp", true);
    WriteBmp("tre__d_t.bmp", false);
    const std::string report = folder / "report.txt";
    std::FILE* out = std::fopen(report.c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(MeasureMaskFolder(folder.Path(), out), 1);
    std::fclose(out);
    EXPECT_EQ(ScratchFolder::ReadText(report), "tre__d_m.bmp  0.0000 0.0000 1.0000 0.4286  (0 0 127 54 of 127)\n");

    GuiScript::AnswerFileDialog(folder.Path());
    MeasureMaskBounds();
    ASSERT_EQ(GuiScript::FileDialogs().size(), 1u);
}

} // namespace
