// The 3D view on a scaled screen, reached as the user reaches it (View > 3D View): the picture keeps
// its place and size in the window and is rendered at the screen's device pixels, which it fills one
// to one; its print is the picture at the view's own size, as on an unscaled screen.
#include "PdfReadBack.h"
#include "RunningProgram.h"
#include "ScaledScreen.h"

#include "Bitmap.h"
#include "Camera.h"
#include "RasterImage.h"
#include "View3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint16_t View3DCommand = 1307;
constexpr std::uint16_t TopViewCommand = 1306;
constexpr std::uint16_t PrintCommand = 1106;

class ScaledView3D : public testing::WithParamInterface<const char*>,
                     protected ScaledScreen,
                     public programtest::RunningProgram
{
protected:
    ScaledView3D() : ScaledScreen(GetParam()) {}
};

// True when the shown pixels from (x0, y0) on hold the picture one to one, over a band of rows
// through its middle.
bool ShowsOneToOne(const Bitmap& shown, int x0, int y0, const RasterImage& picture)
{
    for (int y = picture.height / 2 - 8; y < picture.height / 2 + 8; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const RasterColor p = picture.ColorAt(x, y);
            if (shown.GetPixel(x0 + x, y0 + y) != Color(p.red, p.green, p.blue))
                return false;
        }
    return true;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ScaledView3D, testing::Values("1", "1.5", "2"), ScaleName);

// fails if the 3D image is rendered at the view's logical size and enlarged by the screen's scale (a
// 96-dpi picture, blocky at a scale of 2), or if its print takes the screen's device pixels along
TEST_P(ScaledView3D, ThePictureIsRenderedAtTheScreensPixelsAndPrintedAtItsOwnSize)
{
    const std::string pdf = scratch / "scaled-3d.pdf";
    InFreshProcess([&] {
        EXPECT_TRUE(Run([&] {
            ASSERT_TRUE(Choose(View3DCommand)) << "View > 3D View";
            auto& view = dynamic_cast<View3D&>(*TheView3D);
            view.Update();
            const r3d::Viewport vp = view.GetCamera()->GetViewport();
            const RasterImage picture = view.ViewportImage();
            ASSERT_GT(vp.width, 0);
            EXPECT_EQ(picture.width, std::lround(vp.width * factor)) << "the picture at the screen's pixels";
            EXPECT_EQ(picture.height, std::lround(vp.height * factor));
            const Bitmap shown = view.GetBackingBitmap();
            const Size logical = view.GetOutputSizePixel();
            ASSERT_EQ(shown.GetSizePixel(),
                      Size(int32_t(std::lround(logical.Width() * factor)), int32_t(std::lround(logical.Height() * factor))));
            // At a scale of 1.5 a viewport at an odd place begins in the middle of a device pixel.
            const double x0 = vp.x * factor, y0 = vp.y * factor;
            EXPECT_TRUE(ShowsOneToOne(shown, int(std::floor(x0)), int(std::floor(y0)), picture) ||
                        ShowsOneToOne(shown, int(std::ceil(x0)), int(std::ceil(y0)), picture))
                << "the view shows the picture's pixels one to one, at " << x0 << "," << y0;

            GuiScript::AnswerDialog(RET_OK);
            GuiScript::AnswerFileDialog(pdf);
            EXPECT_TRUE(Choose(PrintCommand)) << "File > Print";
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            EXPECT_EQ(pdftest::PdfImageSizes(pdf), (std::vector<std::pair<int, int>>{{vp.width, vp.height}}))
                << "the print holds the picture at the view's size";
            view.Invalidate();
            view.Update();
            EXPECT_EQ(view.ViewportImage().width, picture.width) << "the view is shown at the screen's pixels again";
            EXPECT_TRUE(Choose(TopViewCommand)) << "View > Top View";
        }));
    });
}
