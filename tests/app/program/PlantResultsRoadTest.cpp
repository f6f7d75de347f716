// The results window as Find Plants' "Show Plant(s)" opens it from Features > Plant Selector...: the
// plant's caution whole under its photo, in a room that holds the longest caution of the plants found,
// and the list close under it at a height that shows a good part of the list, standing where it
// stands whatever the length of the caution shown.
#include "RunningProgram.h"

#include "DialogUnits.h"
#include "FindPlantsDialog.h"
#include "KeyCode.h"
#include "PlantResultsWindow.h"
#include "ZELPlantDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using programtest::RunningProgram;

// What the window showed: its caution's room and text, the list's room, and where the count box and
// the Next button stand, in pixels.
struct ResultsLayout
{
    std::string shown;
    std::string caution;
    std::int32_t cautionTop = 0, cautionRoom = 0, cautionText = 0, cautionTextWidth = 0, cautionWidth = 0;
    std::int32_t photoBottom = 0, nextBottom = 0, groupTop = 0, listHeight = 0, listBottom = 0, buttonsTop = 0;
};

class PlantResultsRoad : public RunningProgram
{
protected:
    // Features > Plant Selector..., the name typed (every plant for none), "Show Plant(s)": the
    // results window as it opened.
    static ResultsLayout ShowPlants(const std::string& typed)
    {
        ResultsLayout seen;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& find = dynamic_cast<FindPlantsDialog&>(d);
            if (!typed.empty()) {
                find.byNameButton.Click();
                for (char c : typed)
                    GuiScript::SendKey(find.nameEdit, KeyCode(std::uint16_t(KEY_A + (c - 'a'))), c);
            }
            GuiScript::AnswerDialog(0, [&](ModalDialog& r) {
                auto& results = dynamic_cast<PlantResultsWindow&>(r);
                seen.shown = results.commonNameText.GetText();
                seen.caution = results.cautionText.GetText();
                seen.cautionTop = results.cautionText.GetPosPixel().Y();
                seen.cautionRoom = results.cautionText.GetSizePixel().Height();
                seen.cautionWidth = results.cautionText.GetSizePixel().Width();
                seen.cautionText = results.cautionText.GetTextExtent().Height();
                seen.cautionTextWidth = results.cautionText.GetTextExtent().Width();
                seen.photoBottom = results.GetPhoto().GetPosPixel().Y() + results.GetPhoto().GetSizePixel().Height();
                seen.nextBottom = results.nextButton.GetPosPixel().Y() + results.nextButton.GetSizePixel().Height();
                seen.groupTop = results.plantsGroup.GetPosPixel().Y();
                seen.listHeight = results.plantList.GetSizePixel().Height();
                seen.listBottom = results.plantList.GetPosPixel().Y() + seen.listHeight;
                seen.buttonsTop = results.okButton.GetPosPixel().Y();
                results.cancelButton.Click();
            });
            find.okButton.Click();
        });
        EXPECT_TRUE(Choose(1908)) << "Features > Plant Selector...";
        return seen;
    }
    // The first common name of the record with the longest caution.
    static std::string LongestCautionName()
    {
        std::size_t longest = 0;
        std::string name;
        for (int r = 0; r < ThePlantDatabase.RecordCount(); ++r) {
            const ZELPlantRecord& record = *ThePlantDatabase.GetRecord(unsigned(r));
            if (record.disclaimer && record.disclaimer->size() > longest && record.commonName) {
                longest = record.disclaimer->size();
                name = std::string(*record.commonName);
            }
        }
        return name.substr(0, name.find(';'));
    }
};

} // namespace

// fails if the list of the plants found shows only a few rows, or stands under more than the room of
// the longest caution of the plants found, or if the longest caution is cut or lies under the list
TEST_F(PlantResultsRoad, TheListStandsCloseUnderTheWholeCautionAndShowsEightPlants)
{
    ASSERT_TRUE(Run([&] {
        const std::string longest = LongestCautionName();
        ASSERT_FALSE(longest.empty());
        std::string typed;
        for (char c : longest)
            if (c >= 'A' && c <= 'Z')
                typed += char(c - 'A' + 'a');
            else if (c >= 'a' && c <= 'z')
                typed += c;
            else
                break;
        for (const std::string& search : {std::string(), typed}) {
            SCOPED_TRACE(search.empty() ? "every plant" : search);
            const ResultsLayout seen = ShowPlants(search);
            ASSERT_FALSE(seen.shown.empty());
            SCOPED_TRACE(seen.shown);
            EXPECT_FALSE(seen.caution.empty()) << "a plant with a caution";
            EXPECT_GE(seen.cautionTop, seen.photoBottom) << "under the photo";
            EXPECT_LE(seen.cautionText, seen.cautionRoom) << "the caution whole";
            EXPECT_LE(seen.cautionTextWidth, seen.cautionWidth) << "the caution whole";
            EXPECT_LE(seen.groupTop, std::max(seen.cautionTop + seen.cautionRoom, seen.nextBottom) + 8)
                << "the list close under the caution's room and Prev and Next";
            EXPECT_GE(seen.groupTop, seen.cautionTop + seen.cautionRoom) << "not over the caution";
            const double line = 8.0 * DialogUnits::UnitHeight();
            EXPECT_GE(seen.listHeight, 8.0 * line) << "room for eight plants";
            EXPECT_LE(seen.listBottom, seen.buttonsTop);
        }
    }));
}

// fails if the list moves when a plant with a caution of another length is shown, so that the row
// under the pointer, clicked again, is another plant
TEST_F(PlantResultsRoad, TheListStaysUnderThePointerWhileTheCautionChanges)
{
    ASSERT_TRUE(Run([&] {
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& find = dynamic_cast<FindPlantsDialog&>(d);
            GuiScript::AnswerDialog(0, [&](ModalDialog& r) {
                auto& results = dynamic_cast<PlantResultsWindow&>(r);
                r.Show();
                ListBox& list = results.plantList;
                std::set<std::int32_t> cautionHeights;
                const auto shown = [&] {
                    cautionHeights.insert(results.cautionText.GetTextExtent().Height());
                    return results.commonNameText.GetText();
                };
                // Typed into the list, the name brings its row into sight and shows the plant.
                GuiScript::SendText(list, "Amur Maple");
                ASSERT_EQ(shown().rfind("Amur Maple", 0), 0u) << results.commonNameText.GetText();
                const Point corner = list.GetPosPixel();
                const Size size = list.GetSizePixel();
                const auto stays = [&](const std::string& what) {
                    EXPECT_EQ(list.GetPosPixel(), corner) << "the list moved: " << what;
                    EXPECT_EQ(list.GetSizePixel(), size) << "the list changed its height: " << what;
                };
                // Next, plant by plant, to Armstrong Columnar Red Maple.
                for (int step = 0; step < 60 && shown().rfind("Armstrong Columnar Red Maple", 0) != 0; ++step) {
                    GuiScript::SendClick(results.nextButton);
                    stays(results.commonNameText.GetText());
                }
                ASSERT_EQ(shown().rfind("Armstrong Columnar Red Maple", 0), 0u) << results.commonNameText.GetText();

                // Each row wholly in sight clicked at its middle: the rows cut by the list's edges
                // scroll into sight, as a list does for a click.
                std::vector<std::pair<std::uint16_t, std::int32_t>> rows; // row, its first pixel line
                std::vector<std::int32_t> ends;
                for (std::int32_t y = 0; y < size.Height(); ++y) {
                    const std::uint16_t row = list.GetEntryPosAt(Point(size.Width() / 3, y));
                    if (row == LISTBOX_ENTRY_NOTFOUND)
                        continue;
                    if (rows.empty() || rows.back().first != row) {
                        rows.emplace_back(row, y);
                        ends.push_back(y);
                    }
                    ends.back() = y;
                }
                ASSERT_GE(rows.size(), 4u);
                for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
                    const std::uint16_t row = rows[i].first;
                    const Point at(size.Width() / 3, (rows[i].second + ends[i]) / 2);
                    SCOPED_TRACE(list.GetEntry(row));
                    GuiScript::SendMouse(list, GuiScript::MouseAction::Press, at);
                    GuiScript::SendMouse(list, GuiScript::MouseAction::Release, at);
                    EXPECT_EQ(list.GetSelectEntryPos(), row) << "the row clicked is the plant shown";
                    shown();
                    stays(list.GetEntry(row));
                    EXPECT_EQ(list.GetEntryPosAt(at), row) << "another plant under the pointer";
                }
                EXPECT_GE(cautionHeights.size(), 2u) << "cautions of other lengths were shown";
                results.cancelButton.Click();
            });
            find.okButton.Click();
        });
        EXPECT_TRUE(Choose(1908)) << "Features > Plant Selector...";
    }));
}
