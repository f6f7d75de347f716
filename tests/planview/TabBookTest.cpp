// The tab book: its tabs and sections, the More, next and previous buttons, and the operations that
// answer for all its pages.
#include "ButtonPalette.h"
#include "DialogTestSupport.h"
#include "ModelTestDoubles.h"
#include "TabBook.h"

#include <memory>
#include <vector>

namespace {

class TabBookTest : public DialogTest
{
protected:
    TabBookTest()
    {
        TheSoundEffects = &sounds;
        frame.SetOutputSizePixel(Size(600, 600));
        frame.Show();
    }
    ~TabBookTest() override
    {
        TheSoundEffects = nullptr;
        TheLastToolPageIndex = 0;
    }

    // A page of two buttons with the given ids.
    ButtonPalette* AddPage(TabBook& book, const char* name, std::uint16_t pageId, std::vector<std::uint16_t> ids,
                           const Color& colour)
    {
        pages.push_back(std::make_unique<ButtonPalette>(&book, pageId, name, ButtonPalette::RowLayout, 5, 0, 5));
        ButtonPalette& page = *pages.back();
        const Size s(41, 37);
        const Bitmap face(s);
        for (std::uint16_t id : ids) {
            buttons.push_back(std::make_unique<PaletteButton>(&page, face, face, face, face, "B", true, true, id,
                                                              "Tip of " + std::to_string(id), &s));
            page.AddButton(buttons.back().get(), true);
        }
        brushes.push_back(std::make_unique<Brush>(colour));
        book.AddPage(&page, brushes.back().get());
        return &page;
    }

    // House with two continuation pages, then Trees: two sections, two tabs.
    void FillFourPages(TabBook& book)
    {
        AddPage(book, "House", 0, {1874, 1876}, Color(0xE0, 0xC0, 0x90));
        AddPage(book, "page2", 0, {1740, 1767}, Color(0xE0, 0xC0, 0x90));
        AddPage(book, "page3", 0, {1743}, Color(0xE0, 0xC0, 0x90));
        AddPage(book, "Trees", 1904, {1705, 1717}, Color(0xA0, 0xD0, 0x80));
        TheLastToolPageIndex = 3;
    }

    Point ClickPointOfTab(TabBook& book, std::size_t tabIndex)
    {
        const Rectangle r = book.GetTabs().TabRect(tabIndex, false);
        return Point(r.Left() + 4, r.Top() + 4);
    }

    TabBook& MakeBook()
    {
        bookHolder = std::make_unique<TabBook>(&frame, 8, 1);
        return *bookHolder;
    }

    modeltest::RecordingSounds sounds;
    // Children end before their parents: buttons, pages, the book, the frame.
    Window frame{nullptr};
    std::unique_ptr<TabBook> bookHolder;
    std::vector<std::unique_ptr<ButtonPalette>> pages;
    std::vector<std::unique_ptr<PaletteButton>> buttons;
    std::vector<std::unique_ptr<Brush>> brushes;
};

TEST_F(TabBookTest, FourPagesShowTwoTabsAndTheMoreNextAndPreviousButtonsByTheirPlace)
{
    TabBook& book = MakeBook();
    FillFourPages(book);
    book.Show();
    TabBookTabs& tabs = book.GetTabs();
    const Rectangle house = tabs.TabRect(0, false), trees = tabs.TabRect(3, false);
    EXPECT_EQ(house.Top(), 8) << "House in row 0";
    EXPECT_GT(trees.Top(), house.Bottom()) << "Trees in row 1: the continuation pages take no row";
    EXPECT_EQ(tabs.TabRect(1, false).Top(), house.Top());
    EXPECT_EQ(tabs.TabRect(2, false).Top(), house.Top());

    struct Step
    {
        TabBookMoreButton* press; // null: look at the book as it is
        std::size_t page;
        bool more, next, previous;
        bool previousPaired;
    };
    TabBookMoreButton* more = &book.GetMoreButton();
    TabBookMoreButton* next = &book.GetNextButton();
    TabBookMoreButton* previous = &book.GetPreviousButton();
    const Step steps[] = {
        {nullptr, 0, true, false, false, false}, {more, 1, false, true, true, true},
        {next, 2, false, false, true, false},    {previous, 1, false, true, true, true},
        {previous, 0, true, false, false, false},
    };
    for (const Step& s : steps) {
        if (s.press)
            s.press->Clicked();
        tabs.Invalidate();
        tabs.Update();
        EXPECT_EQ(book.GetCurrentIndex(), s.page);
        EXPECT_EQ(more->IsVisible(), s.more) << "on page " << s.page;
        EXPECT_EQ(next->IsVisible(), s.next) << "on page " << s.page;
        EXPECT_EQ(previous->IsVisible(), s.previous) << "on page " << s.page;
        if (s.previous) {
            EXPECT_EQ(previous->GetPosPixel(), s.previousPaired ? previous->pairedPosition : previous->centredPosition);
        }
        // The House tab stays open towards the page on all three of its pages: no line closes it.
        const Bitmap strip = tabs.GetBackingBitmap();
        EXPECT_NE(strip.GetPixel(house.Left(), (house.Top() + house.Bottom()) / 2), Color(ColorName::Black));
    }
    EXPECT_EQ(next->pairedPosition.X() - previous->pairedPosition.X(), 24) << "next and previous side by side";

    // The previous button on the first page stays there; the trees page shows none of the three.
    book.GetPreviousButton().Clicked();
    EXPECT_EQ(book.GetCurrentIndex(), 0u);
    book.ShowPageAt(3);
    tabs.Invalidate();
    tabs.Update();
    EXPECT_FALSE(more->IsVisible() || next->IsVisible() || previous->IsVisible());
}

TEST_F(TabBookTest, ATabClickGoesToTheSectionsFirstPageAndTheCurrentTabDoesNothing)
{
    TabBook& book = MakeBook();
    FillFourPages(book);
    for (std::size_t from : {1u, 2u}) {
        book.MakeCurrent(from);
        sounds.played.clear();
        book.GetTabs().MouseButtonDown(MouseEvent(ClickPointOfTab(book, 0), 1, 0, MOUSE_LEFT, 0));
        EXPECT_EQ(book.GetCurrentIndex(), 0u) << "from page " << from;
        EXPECT_EQ(sounds.played, std::vector<std::string>{"flick.wav"});
    }
    sounds.played.clear();
    book.GetTabs().MouseButtonDown(MouseEvent(ClickPointOfTab(book, 0), 1, 0, MOUSE_LEFT, 0));
    EXPECT_EQ(book.GetCurrentIndex(), 0u);
    EXPECT_TRUE(sounds.played.empty()) << "a click on the current page's own tab does nothing";

    book.GetTabs().MouseButtonDown(MouseEvent(ClickPointOfTab(book, 3), 1, 0, MOUSE_LEFT, 0));
    EXPECT_EQ(book.GetCurrentIndex(), 3u);
    TheLastToolPageIndex = 2;
    book.GetTabs().MouseButtonDown(MouseEvent(ClickPointOfTab(book, 0), 1, 0, MOUSE_LEFT, 0));
    EXPECT_EQ(book.GetCurrentIndex(), 0u);
    book.GetTabs().MouseButtonDown(MouseEvent(ClickPointOfTab(book, 3), 1, 0, MOUSE_LEFT, 0));
    EXPECT_EQ(book.GetCurrentIndex(), 0u) << "no tab beyond the last reachable page";
    book.GetTabs().MouseButtonDown(MouseEvent(Point(500, 500), 1, 0, MOUSE_LEFT, 0));
    EXPECT_EQ(book.GetCurrentIndex(), 0u);
}

TEST_F(TabBookTest, TabsAreSetOffByTheirDistanceAfterTheCurrentOneCountedCyclically)
{
    TabBook& book = MakeBook();
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"};
    for (const char* n : names)
        AddPage(book, n, 0, {1}, Color(0xFF, 0xFF, 0xFF));
    book.MakeCurrent(5);
    TabBookTabs& tabs = book.GetTabs();
    EXPECT_EQ(tabs.TabRect(5, false).Left(), 0);
    EXPECT_EQ(tabs.TabRect(7, false).Left(), 2);
    EXPECT_EQ(tabs.TabRect(3, false).Left(), 13);
}

TEST_F(TabBookTest, AddingAPageWidensTheTabsOnlyForANameThatNeedsIt)
{
    TabBook& book = MakeBook();
    AddPage(book, "A", 0, {1}, Color(0xFF, 0xFF, 0xFF));
    TabBookTabs& tabs = book.GetTabs();
    const std::int32_t tw = tabs.GetTextSize("Structure").Width();
    // The tabs grow only once the name and 4 pixels exceed them (a stored 50 takes a 46-pixel name,
    // and widens to 53 for a 47-pixel one).
    tabs.SetTabWidth(static_cast<std::int16_t>(tw + 4));
    AddPage(book, "Structure", 0, {2}, Color(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(tabs.GetTabWidth(), tw + 4);
    tabs.SetTabWidth(static_cast<std::int16_t>(tw + 3));
    AddPage(book, "Structure", 0, {3}, Color(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(tabs.GetTabWidth(), tw + 6) << "widened to the name and 6";
}

TEST_F(TabBookTest, SelectToolShowsTheFirstPageWithTheToolAndClicksIt)
{
    TabBook& book = MakeBook();
    FillFourPages(book);
    book.ShowPageAt(3);
    sounds.played.clear();
    book.SelectTool(1717);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"flick.wav"}) << "even on the page already shown";
    EXPECT_TRUE(book.GetPage(3)->FindButton(1717)->IsPressed());
    EXPECT_TRUE(book.AnyButtonPinned() == false);

    book.SelectTool(1740);
    EXPECT_EQ(book.GetCurrentIndex(), 1u);
    EXPECT_TRUE(book.GetPage(1)->FindButton(1740)->IsPressed());
    book.ReleaseAllButtons();
    EXPECT_FALSE(book.GetPage(1)->FindButton(1740)->IsPressed());

    sounds.played.clear();
    book.SelectTool(4242);
    book.ShowPage(4242);
    book.ShowPageAt(4);
    EXPECT_EQ(book.GetCurrentIndex(), 1u) << "unknown tools, page ids and indices change nothing";
    EXPECT_TRUE(sounds.played.empty());

    EXPECT_EQ(book.GetToolTip(1743), "Tip of 1743");
    EXPECT_EQ(book.GetToolTip(4242), "");
    EXPECT_EQ(book.MaxButtonSize(), Size(41, 37));
    book.ShowPage(1904);
    EXPECT_EQ(book.GetCurrentIndex(), 3u);
}

TEST_F(TabBookTest, MatchTopTabColourFillsTheCurrentOnePageSectionsTabWithItsPage)
{
    TabBook& book = MakeBook();
    FillFourPages(book);
    book.Show();
    book.SetDebugFlag(ToolBookPart::DebugFlag::TabColour, false);
    const auto tabColour = [&](std::size_t tab) {
        TabBookTabs& tabs = book.GetTabs();
        tabs.Invalidate();
        tabs.Update();
        const Rectangle r = tabs.TabRect(tab, false);
        return tabs.GetBackingBitmap().GetPixel(r.Left() + 2, r.Top() + 2);
    };
    book.ShowPageAt(3);
    EXPECT_EQ(tabColour(3), Color(0xA0, 0xD0, 0x80)) << "the current one-page section has its page's colour";
    EXPECT_EQ(tabColour(0), Color(ColorName::White));
    book.ShowPageAt(0);
    EXPECT_EQ(tabColour(0), Color(ColorName::White)) << "its later pages are drawn over the first";

    book.SetDebugFlag(ToolBookPart::DebugFlag::TabColour, true);
    EXPECT_EQ(tabColour(3), Color(0xA0, 0xD0, 0x80));
    EXPECT_EQ(tabColour(0), Color(0xE0, 0xC0, 0x90));
}

TEST_F(TabBookTest, BookGrowsAroundItsPagesWithTheBindingOnTheLeft)
{
    TabBook& book = MakeBook();
    FillFourPages(book);
    const std::int32_t ew = book.GetBinding().GetOutputSizePixel().Width();
    EXPECT_EQ(ew, 13);
    for (std::size_t i = 0; i < book.GetPageCount(); ++i) {
        EXPECT_EQ(book.GetPage(i)->GetPosPixel(), Point(ew + 8, 8));
        EXPECT_EQ(book.GetPage(i)->GetOutputSizePixel(), Size(87 + 8, 37 + 8)) << "one common size";
        EXPECT_EQ(book.GetPage(i)->IsVisible(), i == 0) << "only the current page is shown";
    }
    const Size out = book.GetOutputSizePixel();
    EXPECT_EQ(out.Height(), std::max(4 * 8 + 45 + 1, book.GetTabs().TabRect(3, false).Bottom() + 16));
    EXPECT_EQ(book.GetTabs().GetPosPixel(), Point(8 + ew + 95, 0));
    EXPECT_EQ(out.Width(), 8 + book.GetTabs().GetOutputSizePixel().Width() + ew + 95);
}

} // namespace
