// The button palette's layout cursor, its lookups and the focus moving along its buttons.
#include "ButtonPalette.h"
#include "DialogTestSupport.h"
#include "WorkWindow.h"

#include <memory>
#include <vector>

namespace {

class ButtonPaletteTest : public DialogTest
{
protected:
    PaletteButton* Make(ButtonPalette& palette, std::uint16_t id, const Size& size)
    {
        const Bitmap face(size);
        buttons.push_back(std::make_unique<PaletteButton>(&palette, face, face, face, face, "B", false, false, id,
                                                          "Tip " + std::to_string(id), &size));
        return buttons.back().get();
    }

    ButtonPalette& NewPalette(Window& parent, std::uint16_t id, const char* name, std::int32_t layout,
                              std::int16_t spacing, std::int16_t gap, std::int16_t lineSpacing)
    {
        palettes.push_back(std::make_unique<ButtonPalette>(&parent, id, name, layout, spacing, gap, lineSpacing));
        return *palettes.back();
    }

    // Children end before their parents: the buttons, then the palettes, then the frame.
    WorkWindow frame{nullptr};
    std::vector<std::unique_ptr<ButtonPalette>> palettes;
    std::vector<std::unique_ptr<PaletteButton>> buttons;
};

TEST_F(ButtonPaletteTest, RowLayoutPlacesTwoButtonsToARowWithTheStandardLines)
{
    ButtonPalette& page = NewPalette(frame, 0, "Test", ButtonPalette::RowLayout, 5, 0, 5);
    for (int i = 0; i < 10; ++i) {
        page.AddButton(Make(page, static_cast<std::uint16_t>(100 + i), Size(41, 37)), true);
        if (i % 2 == 1 && i < 8)
            page.NewStandardLine();
    }
    const Point expected[] = {{0, 0},  {46, 0},  {0, 42},  {46, 42},  {0, 84},
                              {46, 84}, {0, 126}, {46, 126}, {0, 168}, {46, 168}};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(page.GetButton(i)->GetPosPixel(), expected[i]) << "button " << i;
    EXPECT_EQ(page.GetOutputSizePixel(), Size(87, 205)) << "no spacing after the last button";
    EXPECT_EQ(page.GetCursor(), Point(92, 168));
}

TEST_F(ButtonPaletteTest, ColumnLayoutGoesDownAndNewLineStepsByTheLastButton)
{
    ButtonPalette& column = NewPalette(frame, 0, nullptr, ButtonPalette::ColumnLayout, 2, 7, 3);
    column.AddButton(Make(column, 1, Size(30, 10)), true);
    column.AddButton(Make(column, 2, Size(20, 12)), true);
    EXPECT_EQ(column.GetButton(1)->GetPosPixel(), Point(0, 12));
    column.AddStandardGap();
    EXPECT_EQ(column.GetCursor(), Point(0, 33));
    EXPECT_EQ(column.GetOutputSizePixel(), Size(30, 33)) << "a gap grows the palette even with no button after it";
    column.NewStandardLine();
    EXPECT_EQ(column.GetCursor(), Point(23, 0)) << "the step is the last button's width, not the widest";
    EXPECT_EQ(column.GetOutputSizePixel(), Size(30, 33));
    column.NewLine(20);
    EXPECT_EQ(column.GetOutputSizePixel(), Size(63, 33)) << "a new line grows the palette to the cursor";
}

TEST_F(ButtonPaletteTest, UnarrangedButtonsAreOnlyRegisteredAndNewLineOnAnEmptyPaletteDoesNothing)
{
    ButtonPalette& palette = NewPalette(frame, 7, nullptr, ButtonPalette::RowLayout, 5, 0, 5);
    palette.NewStandardLine();
    EXPECT_EQ(palette.GetCursor(), Point(0, 0));
    PaletteButton* b = Make(palette, 1, Size(41, 37));
    b->SetPosPixel(Point(13, 17));
    palette.AddButton(b, false);
    EXPECT_EQ(b->GetOwner(), &palette);
    EXPECT_EQ(b->GetPosPixel(), Point(13, 17));
    EXPECT_EQ(palette.GetOutputSizePixel(), Size(0, 0));
    EXPECT_EQ(palette.GetId(), 7);
}

TEST_F(ButtonPaletteTest, LookupsFindTheFirstOfTwoAndMeasureWidthAndHeightApart)
{
    ButtonPalette& palette = NewPalette(frame, 0, nullptr, ButtonPalette::RowLayout, 0, 0, 5);
    EXPECT_EQ(palette.MaxButtonSize(), Size(0, 0));
    PaletteButton* first = palette.AddButton(Make(palette, 1717, Size(41, 37)), true);
    palette.AddButton(Make(palette, 1717, Size(60, 20)), true);
    EXPECT_EQ(palette.FindButton(1717), first);
    EXPECT_EQ(palette.FindButton(1), nullptr);
    EXPECT_EQ(palette.MaxButtonSize(), Size(60, 37));

    palette.ButtonClicked(1717);
    EXPECT_TRUE(first->IsPressed());
    EXPECT_FALSE(palette.GetButton(1)->IsPressed()) << "only the first with the id is pressed";
    palette.ButtonClicked(9999);
    palette.GetButton(1)->SetAutoPin(true);
    palette.GetButton(1)->Press();
    EXPECT_TRUE(palette.AnyPinned());
    palette.UnpinAll();
    EXPECT_FALSE(palette.AnyPinned());
    palette.PressedButtonClicked();
    EXPECT_FALSE(first->IsPressed());
}

TEST_F(ButtonPaletteTest, FocusMovesToTheNextButtonAndWrapsFromTheLast)
{
    frame.SetOutputSizePixel(Size(300, 100));
    frame.Show();
    frame.ToTop();
    Application::Get()->Reschedule();
    ButtonPalette& palette = NewPalette(frame, 0, nullptr, ButtonPalette::RowLayout, 0, 0, 5);
    palette.Show();
    palette.FocusNextButton();
    for (int i = 0; i < 3; ++i)
        palette.AddButton(Make(palette, static_cast<std::uint16_t>(i), Size(20, 20)), true);
    palette.FocusNextButton();
    EXPECT_TRUE(palette.GetButton(0)->HasFocus()) << "with no button focused the first takes it";
    palette.FocusNextButton();
    EXPECT_TRUE(palette.GetButton(1)->HasFocus());
    palette.FocusNextButton();
    palette.FocusNextButton();
    EXPECT_TRUE(palette.GetButton(0)->HasFocus()) << "from the last back to the first";
}

} // namespace
