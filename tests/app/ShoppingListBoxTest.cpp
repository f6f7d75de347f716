#include "ShoppingListTestSupport.h"

#include "ModalDialog.h"
#include "MoneyText.h"
#include "MouseEvent.h"
#include "ShoppingListBox.h"
#include "ShoppingListColumns.h"
#include "ShoppingListItemRow.h"
#include "ShoppingListMaterialRow.h"
#include "ShoppingListObjectRow.h"
#include "ShoppingListTextRow.h"

#include <memory>

using namespace shoppingtest;

TEST(ShoppingListMoney, FormatsPoundsAndPence)
{
    struct Case
    {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "\xA3" "0.00"},    {-0.0, "\xA3" "0.00"},     {1.049, "\xA3" "1.05"},
        {1.999, "\xA3" "2.00"},  {-3.5, "\xA3" "-3.50"},    {0.004, "\xA3" "0.00"},
        {12.5, "\xA3" "12.50"},  {1234567.891, "\xA3" "1234567.89"},
        // A half penny rounds up also from the double a hair below it; a crumb below a penny is no
        // negative amount.
        {0.045, "\xA3" "0.05"},  {12.345, "\xA3" "12.35"},    {-0.001, "\xA3" "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.amount), c.text) << c.amount;
    EXPECT_EQ(FormatAmount(-12.5), "-12.50");
}

TEST(ShoppingListMoney, PriceEditorHundredthsTolerateTheDoubleBelowAnExactPrice)
{
    struct Case
    {
        double price;
        std::int64_t hundredths;
    };
    // fails if the editor floors 4.3499999... to 434 and so lowers a catalogue price unasked
    const Case cases[] = {{4.35, 435}, {9.79, 979}, {19.99, 1999}, {12.349, 1234}, {12.34, 1234}, {0.0, 0},
                          {99999.99, 9999999}, {-3.5, -350}};
    for (const Case& c : cases) {
        EXPECT_EQ(PriceToHundredths(c.price), c.hundredths) << c.price;
        EXPECT_EQ(HundredthsToPrice(PriceToHundredths(c.price)), c.price == 12.349 ? 12.34 : c.price) << c.price;
    }
}

TEST(ShoppingListRows, QuantitiesAreKeptInHundredthsAndZeroPriceMeansTheEstimate)
{
    struct Case
    {
        double quantity, estimate, yourPrice, listedQuantity, subtotal;
    };
    const Case cases[] = {
        {2.346, 10.0, 0.0, 2.35, 23.5},
        {0.004, 10.0, 0.0, 0.0, 0.0},
        {3.0, 10.0, -0.0, 3.0, 30.0}, // either zero stands for the estimate
        {3.0, 10.0, 4.5, 3.0, 13.5},
        // fails if a line's subtotal keeps the fractions of a penny that it does not show
        {0.65, 5.17, 0.0, 0.65, 3.36},
        {0.5, 0.09, 0.0, 0.5, 0.05},
        {2.0, 4.356, 0.0, 2.0, 8.72}, // the price as it is shown, £4.36
    };
    for (const Case& c : cases) {
        ShoppingListItemRow row("Slabs", "each", c.quantity, c.estimate, c.yourPrice, "", nullptr, false);
        EXPECT_DOUBLE_EQ(row.GetQuantity(), c.listedQuantity) << c.quantity;
        EXPECT_DOUBLE_EQ(row.GetSubtotal(), c.subtotal) << c.quantity;
    }
    ShoppingListItemRow detail("Slabs", "each", 2, 5, 0, "", nullptr, false);
    detail.SetDetail(true);
    EXPECT_EQ(detail.GetTotalContribution(), 0.0) << "a component counts through its heading";
    ShoppingListObjectRow heading("Patio", nullptr);
    heading.SetDetail(true);
    heading.SetSubtotal(7.5);
    EXPECT_EQ(heading.GetTotalContribution(), 7.5);
}


TEST_F(ShoppingListBoxFixture, HeadingsSumTheirEntriesAndTheTotalCountsEachAmountOnce)
{
    EstimateItem patio, bench(80.0);
    auto* heading = Add(std::make_unique<ShoppingListObjectRow>("Patio", &patio), 1);
    AddMaterialRow(6, 10, 1);  // 10 x 4.35
    AddMaterialRow(11, 2, 1);  // 2 x 9.79
    Add(std::make_unique<ShoppingListTextRow>(""), 1, true);
    Add(std::make_unique<ShoppingListItemRow>("Bench", "each", 1, 80.0, 0.0, "", &bench, false));
    box.RecomputeHeadings();
    EXPECT_DOUBLE_EQ(heading->GetSum(), 43.5 + 19.58);
    EXPECT_DOUBLE_EQ(box.GetTotal(), 43.5 + 19.58 + 80.0);
    EXPECT_EQ(box.GetTotalRow().GetText(), "Total Cost:  \xA3" "143.08");
    EXPECT_EQ(box.GetTotalRow().GetTop(), box.GetShownRows().back()->GetTop() + 2 * TheShoppingListColumns.LineHeight());

    // With the components hidden the sums stay as they were last computed.
    box.Clear();
    box.SetShowDetail(false);
    box.InsertRow(heading);
    box.InsertRow(all.back());
    box.RecomputeHeadings();
    EXPECT_DOUBLE_EQ(heading->GetSum(), 43.5 + 19.58);
    EXPECT_DOUBLE_EQ(box.GetTotal(), 143.08);
}

// fails if a heading or the total adds the lines' amounts before they are rounded: three lines shown
// as 0.05 each would head 0.14 and leave a total of 1.13
TEST_F(ShoppingListBoxFixture, AHeadingIsTheSumOfItsLinesAsShownAndTheTotalOfWhatItCounts)
{
    EstimateItem path, pot;
    auto* heading = Add(std::make_unique<ShoppingListObjectRow>("Path", &path), 1);
    for (int i = 0; i < 3; ++i)
        Add(std::make_unique<ShoppingListItemRow>("Stakes", "each", 0.5, 0.09, 0.0, "", &path, false), 1, true);
    Add(std::make_unique<ShoppingListItemRow>("Pot", "each", 3, 0.333, 0.0, "", &pot, false));
    box.RecomputeHeadings();
    EXPECT_EQ(FormatMoney(heading->GetSum()), "\xA3" "0.15");
    EXPECT_EQ(box.GetTotalRow().GetText(), "Total Cost:  \xA3" "1.14");
}

TEST_F(ShoppingListBoxFixture, TwoHeadingsOfOneEntryAreReportedAndTheFirstKeepsTheSum)
{
    EstimateItem a, b;
    auto* first = Add(std::make_unique<ShoppingListObjectRow>("Wall", &a), 3);
    AddMaterialRow(6, 1, 3);
    auto* second = Add(std::make_unique<ShoppingListObjectRow>("Wall again", &b), 3);
    AddMaterialRow(6, 1, 3);
    GuiScript::AnswerMessageBox(RET_OK);
    GuiScript::AnswerMessageBox(RET_OK);
    box.RecomputeHeadings();
    box.UpdateItemSubtotal(3);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Multiple headings in materials list");
    EXPECT_EQ(GuiScript::MessageBoxes()[1].text, "Multiple headings in part of materials list");
    EXPECT_DOUBLE_EQ(first->GetSum(), 8.7);
    EXPECT_EQ(second->GetSum(), 0.0);
}

TEST_F(ShoppingListBoxFixture, ExactPricesOpenAsThemselvesAndAnUntouchedEditWritesNothing)
{
    EstimateItem wall;
    Add(std::make_unique<ShoppingListObjectRow>("Wall", &wall), 1);
    auto* posts = AddMaterialRow(6, 4, 1);
    Click(posts);
    ASSERT_EQ(box.GetEditedRow(), posts);
    EXPECT_EQ(box.GetPriceEditor().GetValue(), 435);
    EXPECT_TRUE(box.GetPriceEditor().IsVisible());
    EXPECT_TRUE(box.GetNotesEditor().IsVisible());
    box.EndEdit();
    EXPECT_EQ(posts->GetYourPrice(), 4.35);
    EXPECT_FALSE(box.GetPriceEditor().IsVisible());
    for (ShoppingListRow* row : all)
        row->Commit();
    EXPECT_EQ(MaterialRegistry[6]->GetYourPrice(), 4.35) << "the catalogue price was lowered";
    EXPECT_TRUE(planView.modified.empty());
}

TEST_F(ShoppingListBoxFixture, PriceEditorTakesHundredthsAndZeroRestoresTheEstimate)
{
    EstimateItem odd(20.0), plain(20.0);
    odd.SetStoredYourPrice(12.349);
    auto* oddRow = Add(std::make_unique<ShoppingListItemRow>("Urn", "each", 1, 20.0, 12.349, "", &odd, false));
    auto* plainRow = Add(std::make_unique<ShoppingListItemRow>("Sundial", "each", 2, 20.0, 15.0, "", &plain, false));
    Click(oddRow);
    EXPECT_EQ(box.GetPriceEditor().GetValue(), 1234);
    Click(plainRow);
    EXPECT_EQ(oddRow->GetYourPrice(), 12.34) << "closed without typing";
    box.GetPriceEditor().SetText("0");
    box.EndEdit();
    EXPECT_EQ(plainRow->GetYourPrice(), 20.0) << "typing 0 puts the estimate back";
    EXPECT_DOUBLE_EQ(box.GetTotal(), 12.34 + 40.0);
}

TEST_F(ShoppingListBoxFixture, ClicksMoveTheEditorsAndAClickOnTheEditedRowClosesThem)
{
    EstimateItem shed, pond;
    auto* a = Add(std::make_unique<ShoppingListObjectRow>("Shed", &shed), 1);
    auto* text = Add(std::make_unique<ShoppingListTextRow>("Paint it green"), 1, true);
    auto* b = Add(std::make_unique<ShoppingListItemRow>("Pond liner", "sq.m", 12, 3.0, 0.0, "", &pond, false));
    Click(a);
    EXPECT_EQ(box.GetEditedRow(), a);
    EXPECT_TRUE(a->IsEditing());
    EXPECT_FALSE(box.GetPriceEditor().IsVisible()) << "a heading has only its notes";
    box.GetNotesEditor().SetText("Ask the neighbours");
    Click(b, 400);
    EXPECT_EQ(box.GetEditedRow(), b);
    EXPECT_FALSE(a->IsEditing());
    EXPECT_EQ(a->GetNotes(), "Ask the neighbours");
    EXPECT_EQ(box.GetNotesEditor().GetPosPixel().Y(),
              box.LogicToPixel(Point(0, b->GetTop() - 2)).Y());
    Click(b);
    EXPECT_EQ(box.GetEditedRow(), nullptr) << "a click on the edited row only closes its editors";
    Click(text);
    EXPECT_EQ(box.GetEditedRow(), nullptr) << "text rows are not edited";
}

TEST_F(ShoppingListBoxFixture, RowsOfOneMaterialStayInStepAndBothEntriesChange)
{
    EstimateItem fence, deck;
    auto* fenceHeading = Add(std::make_unique<ShoppingListObjectRow>("Fence", &fence), 1);
    auto* fencePosts = AddMaterialRow(6, 10, 1);
    Add(std::make_unique<ShoppingListTextRow>(""), 1, true);
    auto* deckHeading = Add(std::make_unique<ShoppingListObjectRow>("Deck", &deck), 2);
    auto* deckPosts = AddMaterialRow(6, 4, 2);
    Add(std::make_unique<ShoppingListTextRow>(""), 2, true);
    box.RecomputeHeadings();

    Click(deckPosts);
    box.GetPriceEditor().SetValue(500);
    box.GetNotesEditor().SetText("From the timber yard");
    box.EndEdit();
    EXPECT_EQ(fencePosts->GetYourPrice(), 5.0);
    EXPECT_EQ(fencePosts->GetNotes(), "From the timber yard");
    EXPECT_DOUBLE_EQ(fenceHeading->GetSum(), 50.0);
    EXPECT_DOUBLE_EQ(deckHeading->GetSum(), 20.0);
    EXPECT_DOUBLE_EQ(box.GetTotal(), 70.0);

    for (ShoppingListRow* row : all)
        row->Commit();
    EXPECT_EQ(MaterialRegistry[6]->GetYourPrice(), 5.0);
    EXPECT_EQ(MaterialRegistry[6]->GetNotes(), "From the timber yard");
    EXPECT_EQ(planView.modified, (std::vector<bool>{true, true}));
}

// fails if a price typed on a material's row in an entry leaves the total counting the material's row
// outside any entry at its old price
TEST_F(ShoppingListBoxFixture, APriceTypedForAMaterialReachesItsRowOutsideAnyEntryInTheTotal)
{
    auto* loose = AddMaterialRow(6, 3, 0); // 3 x 4.35, outside any entry
    EstimateItem fence;
    auto* heading = Add(std::make_unique<ShoppingListObjectRow>("Fence", &fence), 1);
    auto* posts = AddMaterialRow(6, 10, 1);
    Add(std::make_unique<ShoppingListTextRow>(""), 1, true);
    box.RecomputeHeadings();
    ASSERT_DOUBLE_EQ(box.GetTotal(), 13.05 + 43.5);

    Click(posts);
    box.GetPriceEditor().SetValue(500);
    box.EndEdit();
    EXPECT_EQ(loose->GetYourPrice(), 5.0);
    EXPECT_DOUBLE_EQ(heading->GetSum(), 50.0);
    EXPECT_DOUBLE_EQ(box.GetTotal(), 65.0) << "15 for the loose posts and 50 for the fence's";
}

TEST_F(ShoppingListBoxFixture, AHiddenRowOfTheSameMaterialCannotUndoTheEdit)
{
    // fails if the hidden component, committed after the shown row, writes the old price back
    AddMaterialRow(11, 3, 0);
    EstimateItem path;
    auto* heading = Add(std::make_unique<ShoppingListObjectRow>("Path", &path), 1);
    auto* hidden = AddMaterialRow(11, 2, 1);
    box.Clear();
    box.SetShowDetail(false);
    box.InsertRow(all[0]);
    box.InsertRow(heading);
    Click(all[0]);
    box.GetPriceEditor().SetValue(1000);
    box.EndEdit();
    EXPECT_EQ(hidden->GetYourPrice(), 10.0);
    for (ShoppingListRow* row : all)
        row->Commit();
    EXPECT_EQ(MaterialRegistry[11]->GetYourPrice(), 10.0);
}

TEST_F(ShoppingListBoxFixture, PaintsTextRowsLightBlueAndFramesTheEditedRow)
{
    EstimateItem lawn;
    auto* note = Add(std::make_unique<ShoppingListTextRow>("Sow in spring"), 1, true);
    auto* item = Add(std::make_unique<ShoppingListItemRow>("Lawn seed", "kg", 3, 4.0, 0.0, "", &lawn, false));
    Click(item, 600);
    box.Invalidate();
    box.Update();
    const Bitmap image = box.GetBackingBitmap();
    auto colours = [&](const ShoppingListRow* row) {
        std::vector<Color> found;
        const Rectangle band = box.LogicToPixel(Rectangle(0, row->GetTop() + 1, 150, row->GetTop() + 8));
        for (std::int32_t y = band.Top(); y <= band.Bottom(); ++y)
            for (std::int32_t x = band.Left(); x <= band.Right(); ++x)
                found.push_back(image.GetPixel(x, y));
        return found;
    };
    auto has = [](const std::vector<Color>& cs, Color c) {
        return std::find(cs.begin(), cs.end(), c) != cs.end();
    };
    const std::vector<Color> noteColours = colours(note), itemColours = colours(item);
    EXPECT_TRUE(has(noteColours, Color(ColorName::LightBlue)));
    EXPECT_FALSE(has(noteColours, Color(ColorName::Black)));
    EXPECT_TRUE(has(itemColours, Color(ColorName::Black)));
    // The frame's top edge runs across the whole band of the edited row (on the pixel line nearest
    // its top, which rounding may put one line up).
    const std::int32_t y = box.LogicToPixel(Point(0, item->GetTop())).Y();
    int longest = 0;
    for (std::int32_t yy = y - 1; yy <= y + 1; ++yy) {
        int dark = 0;
        for (std::int32_t x = 0; x < 300; ++x)
            dark += image.GetPixel(x, yy) == Color(ColorName::Black) ? 1 : 0;
        longest = std::max(longest, dark);
    }
    EXPECT_EQ(longest, 300);
}

// fails if a long list scrolled part way paints other rows than those in view, or leaves a row out
// when only a band of it is repainted (at the top of the view, across two rows, at the bottom)
TEST_F(ShoppingListBoxFixture, AScrolledLongListPaintsTheRowsInViewAndEachRepaintedBand)
{
    EstimateItem tub(12.0);
    for (int i = 0; i < 400; ++i)
        Add(std::make_unique<ShoppingListItemRow>("Tub " + std::to_string(i), "each", 1, 12.0, 0.0, "", &tub, false));
    box.ScrollTo(200);
    box.Invalidate();
    box.Update();
    const Bitmap scrolled = box.GetBackingBitmap();

    const std::int32_t line = box.LogicToPixel(Size(0, TheShoppingListColumns.LineHeight())).Height();
    const std::int32_t width = box.GetOutputSizePixel().Width(), height = box.GetOutputSizePixel().Height();
    for (const Rectangle& band : {Rectangle(0, 0, width - 1, 2), Rectangle(0, 3 * line - 2, width - 1, 3 * line + 2),
                                  Rectangle(0, height - 3, width - 1, height - 1)}) {
        box.Invalidate(band);
        box.Update();
        EXPECT_EQ(box.GetBackingBitmap(), scrolled) << "band from " << band.Top() << " to " << band.Bottom();
    }

    // The same rows as the first of a list, unscrolled, look the same.
    box.Clear();
    for (std::size_t i = 200; i < all.size(); ++i)
        box.InsertRow(all[i]);
    box.ScrollTo(0);
    box.Invalidate();
    box.Update();
    EXPECT_EQ(box.GetBackingBitmap(), scrolled);
}

TEST_F(ShoppingListBoxFixture, ScrollingMovesTheRowsAndTheOpenEditorsUp)
{
    EstimateItem tub(12.0);
    for (int i = 0; i < 20; ++i)
        Add(std::make_unique<ShoppingListItemRow>("Tub", "each", 1, 12.0, 0.0, "", &tub, false));
    ShoppingListRow* sixth = all[5];
    Click(sixth);
    const std::int32_t before = box.GetNotesEditor().GetPosPixel().Y();
    const std::int32_t sixthAt = box.LogicToPixel(Point(0, sixth->GetTop())).Y();
    box.ScrollTo(3);
    const std::int32_t line = box.LogicToPixel(Size(0, 3 * TheShoppingListColumns.LineHeight())).Height();
    EXPECT_NEAR(box.GetNotesEditor().GetPosPixel().Y(), before - line, 1);
    EXPECT_EQ(box.GetPriceEditor().GetPosPixel().Y(), box.GetNotesEditor().GetPosPixel().Y());
    EXPECT_TRUE(box.GetNotesEditor().IsVisible());
    // The ninth row now stands where the sixth stood, and a click there opens it.
    EXPECT_NEAR(box.LogicToPixel(Point(0, all[8]->GetTop())).Y(), sixthAt, 2);
    Click(all[8]);
    EXPECT_EQ(box.GetEditedRow(), all[8]);
}
