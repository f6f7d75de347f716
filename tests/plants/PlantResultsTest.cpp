// The plant results window: the plants of the last search in Find Plants' order, one shown at a time
// with its names, photo, caution, spoken name and pages, and the answers it gives Find Plants.
#include "MouseEvent.h"
#include "PlantDescription.h"
#include "PlantDialogTestSupport.h"
#include "PlantNames.h"
#include "PlantResultOrder.h"
#include "PlantResultsWindow.h"

#include <memory>

namespace {

using plantdialogtest::PlantDialogTest;

const Color ResultsSmallPhoto(30, 160, 60);
const Color ResultsNoPhoto(120, 120, 120);

class PlantResults : public PlantDialogTest
{
protected:
    PlantResults()
    {
        // Stored in common-name order, as the main database is; the botanical names run otherwise.
        OpenPlants({{.index = 1, .genus = "Zelkova", .common = "Japanese Zelkova", .photo = "zelkova",
                     .pronunciation = "zelkova", .disclaimer = "Roots lift paving.", .plantNote = 0},
                    {.index = 2, .genus = "Acer", .species = "rubrum", .variety = "October Glory",
                     .common = "Maple, Red", .photo = "acer"},
                    {.index = 3, .genus = "Quercus", .species = "rubra", .common = "Oak, Red", .photo = "quercus"},
                    {.index = 4, .genus = "Betula", .species = "nigra", .common = "River Birch"},
                    {.index = 5, .genus = "Cercis", .common = "Redbud", .photo = "cercis"},
                    {.index = 6, .genus = "Magnolia", .common = "Saucer Magnolia", .kind = 2},
                    // A pronunciation that leads out of the pronunciation folder to a file there.
                    {.index = 7, .genus = "Ulmus", .common = "Zig Elm", .kind = 0x20,
                     .pronunciation = "../PRONOUNC/zelkova"}},
                   {"A tree for streets."});
        WritePhoto(scratch / "small/acer4.bmp", 200, ResultsSmallPhoto);
        WritePhoto(scratch / "large/acer1.bmp", 440, ResultsSmallPhoto);
        WritePhoto(scratch / "small/zelkova4.bmp", 200, ResultsSmallPhoto);
        WritePhoto(scratch / "small/nofoto.bmp", 200, ResultsNoPhoto);
        ScratchFolder::WriteText(scratch / "cd/PRONOUNC/zelkova.wav", "RIFF");
        ThePlantDatabase.EmptyCriteria(&trees);
        trees.kind = 1;
    }
    ~PlantResults() override { SetSortByCommonName(true); }

    std::unique_ptr<PlantResultsWindow> Open(std::uint16_t start, const ZELPlantRecord& criteria)
    {
        return std::make_unique<PlantResultsWindow>(nullptr, &holder, &criteria, start);
    }
    std::vector<int> ListedIndices(const PlantResultsWindow& window) const
    {
        std::vector<int> indices;
        for (std::uint32_t r : window.GetFoundList())
            indices.push_back(ThePlantDatabase.GetRecord(r)->plantIndex);
        return indices;
    }
    int HeldIndex() const { return ThePlantDatabase.GetRecord(unsigned(holder))->plantIndex; }

    int holder = -1;
    ZELPlantRecord trees;
};

} // namespace

TEST_F(PlantResults, TheFrameTellsHowManyPlantsWereFound)
{
    struct Case
    {
        std::uint32_t kind;
        const char* text;
    };
    for (const Case& c : {Case{1, "5 Plants Found"}, Case{2, "One Plant Found"}, Case{0, "7 Plants Found"}}) {
        ZELPlantRecord criteria;
        ThePlantDatabase.EmptyCriteria(&criteria);
        criteria.kind = c.kind;
        auto window = Open(0, criteria);
        EXPECT_EQ(window->plantsGroup.GetText(), c.text);
        EXPECT_EQ(window->plantList.GetEntryCount(), window->GetFoundList().Count());
    }
    EXPECT_TRUE(app.exceptions.empty()) << "every picture and pointer the window asks for is there";
}

// fails if a position of Find Plants' list names another plant here: the two lists share their order
// in both sort orders, with and without add-on databases
TEST_F(PlantResults, ThePlantsComeInFindPlantsOrderAndTheStartPositionIsShown)
{
    struct Case
    {
        bool common;
        bool custom;
        std::vector<int> order;
        const char* firstEntry;
    };
    const Case cases[] = {
        {true, false, {1, 2, 3, 4, 5}, "Japanese Zelkova (Zelkova)"},
        {false, false, {2, 4, 5, 3, 1}, "Acer rubrum October Glory (Maple, Red)"},
        {true, true, {1, 2, 3, 5, 4}, "Japanese Zelkova (Zelkova)"},
        {false, true, {2, 4, 5, 3, 1}, "Acer rubrum October Glory (Maple, Red)"},
    };
    for (const Case& c : cases) {
        SetSortByCommonName(c.common);
        TheCustomDatabaseFlag = c.custom;
        for (std::uint16_t start : {0, 4}) {
            auto window = Open(start, trees);
            EXPECT_EQ(ListedIndices(*window), c.order) << c.common << c.custom;
            EXPECT_EQ(window->plantList.GetEntry(0), c.firstEntry);
            EXPECT_EQ(window->plantList.GetSelectEntryPos(), start);
            ASSERT_GE(holder, 0);
            EXPECT_EQ(HeldIndex(), c.order[start]) << "the holder names the plant shown";
            EXPECT_EQ(window->commonNameText.GetText(), RecordShortName(*ThePlantDatabase.GetRecord(unsigned(holder))));
        }
    }
}

// fails if the results list shows the names as stored, as Find Plants' list does, rather than in reading order
TEST_F(PlantResults, CommonNamesAreListedInReadingOrder)
{
    auto window = Open(1, trees);
    EXPECT_EQ(window->plantList.GetEntry(1), "Red Maple (Acer rubrum October Glory)");
    EXPECT_EQ(window->commonNameText.GetText(), "Red Maple");
    EXPECT_EQ(window->botanicalNameText.GetText(), "Acer rubrum October Glory");
    window->plantList.SelectEntryPos(4);
    window->plantList.Select();
    EXPECT_EQ(window->botanicalNameText.GetText(), "Cercis") << "the genus alone when that is all";
    EXPECT_EQ(HeldIndex(), 5);
}

TEST_F(PlantResults, NextAndPrevStepThroughTheListAndStopAtItsEnds)
{
    auto window = Open(0, trees);
    struct Step
    {
        bool next;
        int shown;
    };
    const Step steps[] = {{false, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 5}, {false, 4}};
    for (const Step& s : steps) {
        (s.next ? window->nextButton : window->previousButton).Click();
        EXPECT_EQ(HeldIndex(), s.shown);
        EXPECT_EQ(ThePlantDatabase.GetRecord(window->GetFoundList()[window->plantList.GetSelectEntryPos()])->plantIndex,
                  s.shown);
        EXPECT_EQ(window->commonNameText.GetText(), RecordShortName(*ThePlantDatabase.GetRecord(unsigned(holder))));
    }
}

TEST_F(PlantResults, EachButtonGivesFindPlantsItsAnswer)
{
    struct Case
    {
        const char* name;
        short result;
        std::function<void(PlantResultsWindow&)> press;
    };
    const Case cases[] = {
        {"Select This Plant", 1, [](PlantResultsWindow& w) { w.okButton.Click(); }},
        {"Cancel", 0, [](PlantResultsWindow& w) { w.cancelButton.Click(); }},
        {"Search Again...", 4, [](PlantResultsWindow& w) { w.searchAgainButton.Click(); }},
    };
    for (const Case& c : cases) {
        auto window = Open(0, trees);
        GuiScript::AnswerDialog(9, [&](ModalDialog&) {
            window->nextButton.Click();
            c.press(*window);
        });
        EXPECT_EQ(window->Execute(), c.result) << c.name;
        EXPECT_EQ(HeldIndex(), 2) << c.name << ": the holder names the plant selected last, whatever the answer";
    }
}

// fails if the window shows itself for a search that found nothing
TEST_F(PlantResults, NothingFoundAnswersAtOnceWithoutShowing)
{
    ZELPlantRecord none = trees;
    none.kind = 0x10;
    auto window = Open(0, none);
    EXPECT_TRUE(window->NothingFound());
    EXPECT_EQ(window->Execute(), PlantResultsWindow::NothingFoundResult);
    EXPECT_TRUE(GuiScript::Dialogs().empty());
    EXPECT_EQ(holder, -1);
}

TEST_F(PlantResults, ThePhotoTheMagnifierAndThePronunciationFollowTheFilesThere)
{
    struct Case
    {
        int plantIndex;
        Color photo;
        bool magnifier;
        bool sound;
    };
    const Case cases[] = {
        {1, ResultsSmallPhoto, false, true},
        {2, ResultsSmallPhoto, true, false},
        {3, ResultsNoPhoto, false, false},
        {4, ResultsNoPhoto, false, false},
    };
    auto window = Open(0, trees);
    EXPECT_EQ(window->GetPhoto().GetSizePixel(), Size(200, 200));
    EXPECT_EQ(window->GetPhoto().GetPosPixel().X(), window->plantsGroup.GetPosPixel().X());
    for (const Case& c : cases) {
        const std::uint16_t position = std::uint16_t(c.plantIndex - 1);
        window->plantList.SelectEntryPos(position);
        window->plantList.Select();
        EXPECT_EQ(window->GetPhoto().GetBitmap().GetPixel(100, 100), c.photo) << c.plantIndex;
        EXPECT_EQ(window->GetPhoto().GetPointerId(), c.magnifier ? 264 : 0) << c.plantIndex;
        EXPECT_EQ(window->GetSoundButton().IsVisible(), c.sound) << c.plantIndex;
    }
}

// fails if a click on a photo without its large picture opens anything, or one with it opens
// something else than the magnified picture of the plant shown
TEST_F(PlantResults, AClickOnThePhotoMagnifiesOnlyAPlantWithItsLargePhoto)
{
    auto window = Open(0, trees);
    GuiScript::SendMouse(window->GetPhoto(), GuiScript::MouseAction::Press, Point(50, 50));
    GuiScript::SendMouse(window->GetPhoto(), GuiScript::MouseAction::Release, Point(50, 50));
    EXPECT_TRUE(GuiScript::Dialogs().empty()) << "Japanese Zelkova has no large photo";

    window->nextButton.Click();
    GuiScript::AnswerDialog(0);
    GuiScript::SendMouse(window->GetPhoto(), GuiScript::MouseAction::Press, Point(50, 50));
    GuiScript::SendMouse(window->GetPhoto(), GuiScript::MouseAction::Release, Point(50, 50));
    ASSERT_EQ(GuiScript::Dialogs().size(), 1u);
    EXPECT_EQ(GuiScript::Dialogs()[0].resourceId, 1004u);
    EXPECT_EQ(GuiScript::Dialogs()[0].title, "Red Maple (Acer rubrum October Glory)");
}

// fails if a pronunciation named in a database may lead out of the pronunciation folders
TEST_F(PlantResults, APronunciationOutsideItsFolderIsNotOffered)
{
    ZELPlantRecord garden = trees;
    garden.kind = 0x20;
    auto window = Open(0, garden);
    EXPECT_EQ(HeldIndex(), 7);
    EXPECT_FALSE(window->GetSoundButton().IsVisible());
    sounds.events.clear();
    window->PlayName();
    EXPECT_TRUE(sounds.events.empty());
}

TEST_F(PlantResults, ThePronunciationButtonSpeaksTheName)
{
    auto window = Open(0, trees);
    ASSERT_TRUE(window->GetSoundButton().IsVisible());
    sounds.events.clear();
    window->GetSoundButton().MouseButtonDown(MouseEvent(Point(5, 5), 1, 0, MOUSE_LEFT, 0));
    window->GetSoundButton().MouseButtonUp(MouseEvent(Point(5, 5), 1, 0, MOUSE_LEFT, 0));
    ASSERT_EQ(sounds.events.size(), 1u);
    EXPECT_EQ(sounds.events[0].path, scratch / "cd/PRONOUNC/zelkova.wav");
    EXPECT_FALSE(sounds.events[0].loop);
}

// The pages: the description page first, the chosen page kept while stepping, each tab's picture
// telling which page is shown.
TEST_F(PlantResults, TheTabsSwitchBetweenTheNotesAndTheAttributes)
{
    const std::string bitmaps = std::string(VERDALIS_TREE_DIR) + "/bin/Bitmap/";
    const auto picture = [&](const char* name) {
        Bitmap b;
        EXPECT_TRUE(b.Load(bitmaps + name)) << name;
        return b;
    };
    auto window = Open(0, trees);
    EXPECT_TRUE(window->ShowsDescriptionPage());
    EXPECT_EQ(window->pagesEdit.GetText(), "Plant Notes\nA tree for streets.");
    EXPECT_TRUE(window->GetDescriptionTab().GetBitmap() == picture("descrpt1.bmp"));
    EXPECT_TRUE(window->GetAttributesTab().GetBitmap() == picture("attrib2.bmp"));

    window->GetAttributesTab().MouseButtonDown(MouseEvent(Point(5, 5), 1, 0, MOUSE_LEFT, 0));
    EXPECT_FALSE(window->ShowsDescriptionPage());
    const ZELPlantRecord& zelkova = *ThePlantDatabase.GetRecord(unsigned(Record(1)));
    // The text box gives its line breaks back as line feeds.
    std::string attributes = PlantDescription(zelkova) + "\n\nCaution: Roots lift paving.";
    for (std::size_t at; (at = attributes.find("\r\n")) != std::string::npos;)
        attributes.erase(at, 1);
    EXPECT_EQ(window->pagesEdit.GetText(), attributes) << "the attributes and the whole caution";
    EXPECT_TRUE(window->GetDescriptionTab().GetBitmap() == picture("descrpt2.bmp"));
    EXPECT_TRUE(window->GetAttributesTab().GetBitmap() == picture("attrib1.bmp"));
    EXPECT_EQ(window->cautionText.GetText(), "Roots lift paving.");

    window->nextButton.Click();
    EXPECT_FALSE(window->ShowsDescriptionPage()) << "the page stays while stepping";
    EXPECT_EQ(window->pagesEdit.GetText().find("Caution"), std::string::npos) << "no caution for the maple";
    EXPECT_EQ(window->cautionText.GetText(), "");
    window->GetDescriptionTab().MouseButtonDown(MouseEvent(Point(5, 5), 1, 0, MOUSE_LEFT, 0));
    EXPECT_TRUE(window->ShowsDescriptionPage());
    EXPECT_EQ(window->pagesEdit.GetText(), "") << "the maple has no notes";
    EXPECT_TRUE(window->GetDescriptionTab().GetBitmap() == picture("descrpt1.bmp"));
}

// fails if the frame round the pages is missing or drawn on the pages' own edge
TEST_F(PlantResults, AThinBlackFrameSurroundsThePages)
{
    auto window = Open(0, trees);
    window->Paint(Rectangle(Point(0, 0), Point(window->GetOutputSizePixel().Width(), window->GetOutputSizePixel().Height())));
    const Bitmap shown = window->GetBackingBitmap();
    const Point corner = window->pagesEdit.GetPosPixel();
    const Size size = window->pagesEdit.GetSizePixel();
    const Point frame[] = {Point(corner.X() - 1, corner.Y() - 1), Point(corner.X() + size.Width(), corner.Y() + size.Height()),
                           Point(corner.X() + size.Width() / 2, corner.Y() - 1), Point(corner.X() - 1, corner.Y() + size.Height() / 2)};
    const double scale = double(shown.GetSizePixel().Width()) / window->GetOutputSizePixel().Width();
    for (const Point& p : frame) {
        const Color c = shown.GetPixel(int(p.X() * scale), int(p.Y() * scale));
        EXPECT_EQ(c, Color(0, 0, 0)) << p.X() << "," << p.Y();
    }
    const Color outside = shown.GetPixel(int((corner.X() - 4) * scale), int((corner.Y() + 20) * scale));
    EXPECT_FALSE(outside == Color(0, 0, 0));
}
