// The 3D panel's season bar: each position names its part of the year and sets the season the
// pictures are chosen by, and a run of changes builds the scene once, when the thumb has rested.
#include "View3DFixture.h"

#include "View3DPanel.h"

#include <vector>

using namespace view3dtest;

namespace {

// A box that notes the season each scene build finds.
class SeasonProbe : public BoxItem
{
public:
    explicit SeasonProbe(std::vector<int>& seen) : BoxItem({50, 40}, {2, 2, 2}, "probe"), seasons(seen) {}
    void AddToScene(r3d::Scene* scene) override
    {
        seasons.push_back(TheSeason);
        BoxItem::AddToScene(scene);
    }
    std::vector<int>& seasons;
};

class View3DPanelSeason : public View3DFixture
{
protected:
    void TearDown() override
    {
        TheSeason = 2;
        TheSeasonMonthBit = 0x20;
        View3DFixture::TearDown();
    }
};

} // namespace

// fails if a position of the bar names the wrong part of the year or leaves the season the plants'
// pictures are chosen by unchanged
TEST_F(View3DPanelSeason, EachPositionSetsItsSeasonAndPart)
{
    View3DPanel panel(nullptr);
    panel.ConnectHandlers();
    EXPECT_EQ(panel.seasonText.GetText(), "Late Summer") << "the season the program starts in";
    EXPECT_EQ(panel.seasonBar.GetThumbPos(), 5);
    struct Case
    {
        int position;
        const char* name;
        int season, bit;
    };
    const Case cases[] = {{0, "Early Spring", 1, 0x1},  {2, "Late Spring", 1, 0x4},  {4, "Mid-Summer", 2, 0x10},
                          {7, "Mid-Autumn", 3, 0x80},   {9, "Early Winter", 0, 0x200}, {11, "Late Winter", 0, 0x800}};
    for (const Case& c : cases) {
        panel.seasonBar.SetThumbPos(c.position);
        panel.SeasonChanged();
        EXPECT_EQ(panel.seasonText.GetText(), c.name);
        EXPECT_EQ(TheSeason, c.season) << c.name;
        EXPECT_EQ(TheSeasonMonthBit, c.bit) << c.name;
    }
    EXPECT_STREQ(View3DPanel::SeasonName(0x3), "") << "not one part of the year";
}

// fails if a drag across the year builds the scene at every step, or the rest after it does not build
// it in the season the thumb stopped at
TEST_F(View3DPanelSeason, ADragBuildsTheSceneOnceWhenTheThumbRests)
{
    std::vector<int> seasons;
    (new SeasonProbe(seasons))->AddToDesign();
    MakeView();
    View3DPanel panel(nullptr);
    panel.ConnectHandlers();
    seasons.clear();
    for (int position = 5; position <= 9; ++position) {
        panel.seasonBar.SetThumbPos(position);
        panel.SeasonChanged();
    }
    panel.SeasonScrollEnd();
    EXPECT_TRUE(seasons.empty()) << "nothing is built while the thumb moves";
    EXPECT_TRUE(panel.GetSeasonTimer().IsActive());
    EXPECT_TRUE(panel.seasonBar.IsEnabled());
    panel.SeasonTimerElapsed();
    EXPECT_FALSE(panel.GetSeasonTimer().IsActive());
    EXPECT_EQ(seasons, std::vector<int>{0}) << "one build, in early winter";
}
