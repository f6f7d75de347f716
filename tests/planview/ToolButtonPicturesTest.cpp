// Every picture that the button tables of the tool book and the small palettes name is drawn into the
// install tree at the button's size, and shows its pressed state apart from its up state: a table
// that names a picture the build does not draw fails here by that name, so no button ships blank.
#include "BmpFile.h"
#include "DialogTestSupport.h"
#include "FeaturePalette.h"
#include "ModelTestDoubles.h"
#include "RasterImage.h"
#include "ShellGlobals.h"
#include "ToolPaletteBook.h"
#include "ToolPalettePage.h"
#include "TopView.h"
#include "ViewPalette.h"
#include "ViewToolsPalette.h"
#include "ZELLandscape.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Drawn
{
    RasterImage image;
    bool ok = false;
};

Drawn ReadButtonPicture(const std::string& name)
{
    Drawn d;
    std::string error;
    d.ok = BmpFile::Read((std::filesystem::path(VERDALIS_TREE_DIR) / "artwork/buttons" / name).string(), d.image, error);
    return d;
}

int ClearlyDiffering(const RasterImage& a, const RasterImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height && y < b.height; ++y)
        for (int x = 0; x < a.width && x < b.width; ++x) {
            const RasterColor p = a.ColorAt(x, y), q = b.ColorAt(x, y);
            n += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue) > 24;
        }
    return n;
}

class ToolButtonPicturesTest : public DialogTest
{
protected:
    ToolButtonPicturesTest()
    {
        SetTheLandscape(&landscape);
        TheSoundEffects = &sounds;
        frame.SetOutputSizePixel(Size(1000, 700));
        view = std::make_unique<TopView>(&frame);
        TheTopView = view.get();
        book = std::make_unique<ToolPaletteBook>(&frame);
        TheToolBook = book.get();
    }
    ~ToolButtonPicturesTest() override
    {
        TheToolBook = nullptr;
        book.reset();
        TheTopView = nullptr;
        view.reset();
        TheSoundEffects = nullptr;
        SetTheLandscape(nullptr);
        TheLastToolPageIndex = 0;
    }

    // Checks every entry of a page; returns how many pictures it looked at.
    int CheckPage(const ToolPalettePage& page, const std::string& where)
    {
        int checked = 0;
        for (std::size_t i = 0; i < page.GetButtonCount(); ++i) {
            const ButtonPalette::Entry& e = page.GetEntry(i);
            const std::string button = where + " \"" + e.label + "\"";
            const Drawn up = ReadButtonPicture(e.upPicture);
            const Drawn down = ReadButtonPicture(e.downPicture);
            EXPECT_TRUE(up.ok) << e.upPicture << " is named by " << button << " but not drawn";
            EXPECT_TRUE(down.ok) << e.downPicture << " is named by " << button << " but not drawn";
            if (!up.ok || !down.ok)
                continue;
            for (const Drawn* d : {&up, &down}) {
                EXPECT_EQ(d->image.width, e.width) << (d == &up ? e.upPicture : e.downPicture);
                EXPECT_EQ(d->image.height, e.height) << (d == &up ? e.upPicture : e.downPicture);
            }
            // Down (also shown while pressing, and under the pushpin when pinned) apart from up.
            EXPECT_GT(ClearlyDiffering(up.image, down.image), e.width * e.height / 8) << button;
            checked += 2;
        }
        return checked;
    }

    ZELLandscape landscape;
    modeltest::RecordingSounds sounds;
    Window frame{nullptr};
    std::unique_ptr<TopView> view;
    std::unique_ptr<ToolPaletteBook> book;
};

TEST_F(ToolButtonPicturesTest, EveryPictureTheBookNamesIsDrawnAtItsButtonsSize)
{
    int checked = 0;
    for (std::size_t p = 0; p < book->GetPageCount(); ++p) {
        const auto& page = static_cast<const ToolPalettePage&>(*book->GetPage(p));
        checked += CheckPage(page, "page " + std::to_string(p) + " (" + page.GetName() + ")");
    }
    EXPECT_EQ(checked, 2 * 125);
    // The pushpin painted over a pinned button.
    EXPECT_TRUE(ReadButtonPicture(PaletteButton::PushpinPicture).ok);
}

TEST_F(ToolButtonPicturesTest, EveryPictureTheSmallPalettesNameIsDrawnAtItsButtonsSize)
{
    ViewPalette views(&frame);
    FeaturePalette features(&frame);
    ViewToolsPalette tools(&frame);
    int checked = CheckPage(views, "the view palette");
    checked += CheckPage(features, "the feature palette");
    checked += CheckPage(tools, "the view tools");
    EXPECT_EQ(checked, 2 * 10);
}

} // namespace
