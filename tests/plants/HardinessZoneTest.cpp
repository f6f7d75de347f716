// Hardiness zones: the zone numbers and bits, the zip-code table, and the zone dialog with its map.
#include "HardinessZoneDialog.h"
#include "HardinessZones.h"
#include "MessBox.h"
#include "MouseEvent.h"
#include "PlantDialogTestSupport.h"

#include <set>

namespace {

using plantdialogtest::PlantDialogTest;

MouseEvent ZoneMapPress(const Point& at)
{
    return MouseEvent(at, 1, 0, MOUSE_LEFT, 0);
}

class HardinessZone : public PlantDialogTest
{
protected:
    // The map's colour of every zone, from its legend swatch.
    std::vector<Color> SwatchColours(const HardinessZoneDialog& dialog) const
    {
        std::vector<Color> colours;
        for (int zone = 2; zone <= 10; ++zone) {
            const Point swatch = HardinessZoneDialog::SwatchPixel(zone);
            colours.push_back(dialog.GetMap().GetPixel(swatch.X(), swatch.Y()));
        }
        return colours;
    }
};

} // namespace

// fails if the runs of the zip table are expanded wrongly: a lost or doubled prefix, or one out of order
TEST(HardinessZones, TheZipTableHoldsEachOfItsPrefixesOnceInOrder)
{
    const std::vector<ZipZone>& table = TheZipZoneTable();
    ASSERT_EQ(table.size(), 865u);
    EXPECT_EQ(table.front().prefix, 10);
    EXPECT_EQ(table.back().prefix, 994);
    std::set<int> zones;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].prefix, table[i].prefix) << i;
        }
        zones.insert(table[i].zone);
    }
    EXPECT_EQ(*zones.begin(), 3);
    EXPECT_EQ(*zones.rbegin(), 10);
    EXPECT_EQ(994 - 10 + 1 - int(table.size()), 120) << "the prefixes the table lacks";
}

TEST(HardinessZones, ZipCodesGiveTheZoneOfTheirPrefix)
{
    struct Case
    {
        int zip;
        int zone;
    };
    const Case cases[] = {
        {94303, 9}, {94000, 9}, {94399, 9}, {10001, 6}, {1000, 5},  {1099, 5},   {33101, 10}, {99401, 6},
        {99499, 6}, {999, -1},  {550, -1},  {0, -1},    {-94303, -1}, {100000, -1}, {99999, -1},
        // Prefixes the table lacks.
        {5500, -1}, {9000, -1}, {96800, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOfZipCode(c.zip), c.zone) << c.zip;
}

TEST(HardinessZones, ZoneNumbersAndBitsTurnIntoEachOther)
{
    for (int zone = 1; zone <= 11; ++zone) {
        EXPECT_EQ(ZoneBitOfNumber(zone), 1u << (zone - 1)) << zone;
        EXPECT_EQ(ZoneNumberOfBit(1u << (zone - 1)), zone) << zone;
    }
    struct Case
    {
        std::uint32_t bits;
        int zone;
    };
    // Several zones or none are no one zone.
    for (const Case& c : {Case{0x30, 0}, Case{0, 0}, Case{0x800, 0}, Case{0xffffffff, 0}})
        EXPECT_EQ(ZoneNumberOfBit(c.bits), c.zone) << c.bits;
    for (int zone : {0, 12, -1, 32})
        EXPECT_EQ(ZoneBitOfNumber(zone), 0u) << zone;
}

// fails if the bounds are rounded rather than cut toward zero: zone 2's upper bound is -39.9999999
TEST(HardinessZones, TheTemperatureTextGivesTheZoneBoundsInCelsius)
{
    struct Case
    {
        int zone;
        const char* text;
    };
    const Case cases[] = {
        {2, "Minimum annual temperature: -45 to -39 \xB0" "C"},
        {5, "Minimum annual temperature: -28 to -23 \xB0" "C"},
        {9, "Minimum annual temperature: -6 to -1 \xB0" "C"},
        {10, "Minimum annual temperature: -1 to 4 \xB0" "C"},
        {0, ""},
        {1, ""},
        {11, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneTemperatureText(c.zone), c.text) << c.zone;
}

TEST_F(HardinessZone, OpeningShowsTheCallersZoneAndOkStoresTheOneChosen)
{
    struct Case
    {
        int zone;
        const char* entry;
        bool temperature;
    };
    const Case cases[] = {{0, "Any", false}, {5, "5", true}, {10, "10", true}, {1, "Any", false}, {11, "Any", false}};
    for (const Case& c : cases) {
        int zone = c.zone;
        HardinessZoneDialog dialog(nullptr, &zone);
        EXPECT_EQ(dialog.zoneList.GetSelectEntry(), c.entry) << c.zone;
        EXPECT_EQ(dialog.temperatureText.GetText().empty(), !c.temperature) << c.zone;
        GuiScript::AnswerDialog(0, [&](ModalDialog&) { dialog.okButton.Click(); });
        EXPECT_EQ(dialog.Execute(), 1);
        EXPECT_EQ(zone, c.zone >= 2 && c.zone <= 10 ? c.zone : 0) << "OK stores what the list shows";
    }
}

// fails if a zone chosen in the dialog reaches the caller although the dialog was cancelled
TEST_F(HardinessZone, CancelLeavesTheCallersZoneWhateverWasChosen)
{
    int zone = 5;
    HardinessZoneDialog dialog(nullptr, &zone);
    EXPECT_EQ(dialog.zoneList.GetSelectEntry(), "5");
    GuiScript::AnswerDialog(0, [&](ModalDialog&) {
        dialog.zoneList.SelectEntry("8");
        dialog.zoneList.Select();
        EXPECT_EQ(dialog.temperatureText.GetText(), ZoneTemperatureText(8));
        dialog.zipCodeField.SetText("94303");
        dialog.zipCodeButton.Click();
        dialog.cancelButton.Click();
    });
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_EQ(zone, 5);
}

TEST_F(HardinessZone, TheZipCodeButtonSetsTheZoneOrWarnsAndKeepsIt)
{
    struct Case
    {
        const char* zip;
        const char* entry;
        bool warned;
    };
    const Case cases[] = {{"94303", "9", false}, {"94000", "9", false}, {"10001", "6", false},
                          {"00999", "7", true},  {"00550", "7", true},  {"96800", "7", true}};
    for (const Case& c : cases) {
        GuiScript::Reset();
        int zone = 7;
        HardinessZoneDialog dialog(nullptr, &zone);
        dialog.zipCodeField.SetText(c.zip);
        if (c.warned)
            GuiScript::AnswerMessageBox(RET_OK);
        dialog.zipCodeButton.Click();
        EXPECT_EQ(dialog.zoneList.GetSelectEntry(), c.entry) << c.zip;
        EXPECT_EQ(dialog.temperatureText.GetText(), ZoneTemperatureText(std::stoi(c.entry))) << c.zip;
        ASSERT_EQ(GuiScript::MessageBoxes().size(), c.warned ? 1u : 0u) << c.zip;
        if (c.warned) {
            EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "WarningBox");
            EXPECT_EQ(GuiScript::MessageBoxes()[0].text,
                      "Can't calculate zone from that Zip Code.   Try entering just the first two digits of your Zip "
                      "Code.  For example, try 94000 instead of 94303.");
        }
    }
}

// The map of the install tree: each zone's swatch has a colour of its own, each zone is somewhere on
// the land, and a press on the land picks the zone of the pixel's colour, through the press the
// window system sends.
TEST_F(HardinessZone, APressOnTheMapPicksTheZoneOfThePixelsColour)
{
    int zone = 0;
    HardinessZoneDialog dialog(nullptr, &zone);
    ASSERT_FALSE(dialog.GetMap().IsEmpty()) << "hardzone.bmp is in the tree";
    const Size map = dialog.GetMap().GetSizePixel();
    EXPECT_EQ(dialog.mapPicture.GetSizePixel(), map);
    EXPECT_GE(dialog.GetOutputSizePixel().Width(), map.Width()) << "the dialog is as wide as its map";

    const std::vector<Color> swatches = SwatchColours(dialog);
    for (std::size_t a = 0; a < swatches.size(); ++a)
        for (std::size_t b = a + 1; b < swatches.size(); ++b)
            EXPECT_FALSE(swatches[a] == swatches[b]) << "zones " << a + 2 << " and " << b + 2 << " share a colour";

    for (int wanted = 2; wanted <= 10; ++wanted) {
        // The first pixel of the zone's colour left of the legend: a place on the map.
        Point found(-1, -1);
        for (int y = 0; y < map.Height() && found.X() < 0; ++y)
            for (int x = 0; x < HardinessZoneDialog::SwatchPixel(2).X() - 20 && found.X() < 0; ++x)
                if (dialog.GetMap().GetPixel(x, y) == swatches[std::size_t(wanted - 2)])
                    found = Point(x, y);
        ASSERT_GE(found.X(), 0) << "zone " << wanted << " is nowhere on the map";
        dialog.zoneList.SelectEntryPos(0);
        GuiScript::SendMouse(dialog.mapPicture, GuiScript::MouseAction::Press, found);
        GuiScript::SendMouse(dialog.mapPicture, GuiScript::MouseAction::Release, found);
        EXPECT_EQ(dialog.zoneList.GetSelectEntry(), std::to_string(wanted)) << found.X() << "," << found.Y();
        EXPECT_EQ(dialog.temperatureText.GetText(), ZoneTemperatureText(wanted));
    }

    // The background, a coast line and the legend's text are in no zone's colour.
    dialog.zoneList.SelectEntry("4");
    for (const Point& p : {Point(2, 2), Point(map.Width() - 3, 2)}) {
        dialog.mapPicture.MouseButtonDown(ZoneMapPress(p));
        dialog.mapPicture.MouseButtonUp(ZoneMapPress(p));
        EXPECT_EQ(dialog.zoneList.GetSelectEntry(), "4");
    }
}

// fails if the dialog needs its map: without it the list and the zip code still choose the zone
TEST_F(HardinessZone, WithoutTheMapTheListAndTheZipCodeStillWork)
{
    UseFolders(scratch / "nomap/");
    int zone = 3;
    HardinessZoneDialog dialog(nullptr, &zone);
    EXPECT_TRUE(dialog.GetMap().IsEmpty());
    EXPECT_TRUE(dialog.mapPicture.GetBitmap().IsEmpty());
    dialog.mapPicture.MouseButtonDown(ZoneMapPress(Point(10, 10)));
    dialog.mapPicture.MouseButtonUp(ZoneMapPress(Point(10, 10)));
    EXPECT_EQ(dialog.zoneList.GetSelectEntry(), "3");
    dialog.zipCodeField.SetText("94303");
    dialog.zipCodeButton.Click();
    GuiScript::AnswerDialog(0, [&](ModalDialog&) { dialog.okButton.Click(); });
    dialog.Execute();
    EXPECT_EQ(zone, 9);
    EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << "a missing map is not reported";
}
