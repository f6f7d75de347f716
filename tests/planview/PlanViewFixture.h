#pragma once

// A plan view's surroundings for its tests: the program's resources, a landscape, a main window
// stand-in, a bitmap folder of the test's own (with the ground brush unless a test takes it away),
// the sounds recorded, and the drawing caches emptied before and after.
#include "Application.h"
#include "BmpFile.h"
#include "DrawResources.h"
#include "Folders.h"
#include "GuiScript.h"
#include "ModelTestDoubles.h"
#include "ProgramResources.h"
#include "RasterImage.h"
#include "ResourceRegistry.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "ZELLandscape.h"
#include "ZELObjectList.h"
#include "ZELPlanGrid.h"
#include "ZELSoundEffects.h"
#include "ZELViewMode.h"

#include <gtest/gtest.h>

#include <string>

namespace plantest {

class PlanViewFixture : public testing::Test
{
protected:
    PlanViewFixture()
        : tree_("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR), ini_("VERDALIS_INI", scratch / "ZEL.INI")
    {
        ScratchFolder::WriteText(scratch / "ZEL.INI", "[VERDAL2]\nBitmapDir=" + BitmapFolder() + "\n");
        ResetFolderCaches();
        FreeDrawResources();
        ResourceRegistry::Clear();
        RegisterProgramResources();
        GuiScript::Reset();
        SetTheLandscape(&landscape);
        TheSoundEffects = &sounds;
        TheViewMode = &viewMode;
        TheGridSpacing = 6.0f;
        TheSnapSpacing = 6.0f;
        WriteBrush("groundto.bmp", RasterColor{150, 120, 80});
        frame.SetOutputSizePixel(Size(800, 600));
    }
    ~PlanViewFixture() override
    {
        DeleteAllObjects();
        FreeDrawResources();
        TheViewMode = nullptr;
        TheSoundEffects = nullptr;
        SetTheLandscape(nullptr);
        TheGridSpacing = 6.0f;
        TheSnapSpacing = 6.0f;
        GuiScript::Reset();
        ResourceRegistry::Clear();
        ResetFolderCaches();
    }

    std::string BitmapFolder() const { return scratch / "bitmaps/"; }

    // An 8 by 8 brush of two colours in a checker, so that a fill shows the pattern.
    void WriteBrush(const std::string& name, RasterColor colour) const
    {
        std::filesystem::create_directories(BitmapFolder());
        RasterImage image = RasterImage::Make(8, 8, 24);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
                std::uint8_t* p = image.Row(y) + x * 3;
                p[0] = std::uint8_t(dark ? colour.red * 3 / 4 : colour.red);
                p[1] = std::uint8_t(dark ? colour.green * 3 / 4 : colour.green);
                p[2] = std::uint8_t(dark ? colour.blue * 3 / 4 : colour.blue);
            }
        std::string error;
        ASSERT_TRUE(BmpFile::Write(BitmapFolder() + name, image, error)) << error;
    }

    // Lets the event loop show what waits for it (the messages about missing brushes).
    void RunPending()
    {
        for (int i = 0; i < 3; ++i)
            app.Reschedule();
    }

    ScratchFolder scratch;
    ScopedEnv tree_;
    ScopedEnv ini_;
    Application app;
    ZELLandscape landscape;
    modeltest::RecordingSounds sounds;
    modeltest::FixedViewMode viewMode;
    Window frame{nullptr};
};

} // namespace plantest
