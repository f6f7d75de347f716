#include "Accelerator.h"
#include "GuiScript.h"
#include "GuiTestSupport.h"
#include "MenuBar.h"
#include "PopupMenu.h"
#include "ResourceRegistry.h"
#include "StatusBar.h"
#include "WorkWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

class MenuTest : public MenuResourceTest
{
};

} // namespace

TEST_F(MenuTest, BuiltFromResourceWithChecksHelpTextsAndShortcuts)
{
    MenuBar bar{ResId(1000)};
    ASSERT_EQ(bar.GetItemCount(), 3);
    EXPECT_EQ(bar.GetItemId(1), 1200);
    PopupMenu* file = bar.GetPopupMenu(1100);
    PopupMenu* view = bar.GetPopupMenu(1300);
    PopupMenu* hideShow = bar.GetPopupMenu(1317);
    ASSERT_TRUE(file && view && hideShow);
    EXPECT_EQ(file->GetItemCount(), 4) << "the separator is an item";
    EXPECT_EQ(file->GetItemId(2), 0);
    EXPECT_EQ(file->GetHelpText(1101), "Create a new landscape design file");
    EXPECT_EQ(file->GetAccelText(1101), "Ctrl+N");
    EXPECT_EQ(file->GetAccelKey(1108), KeyCode(KeyFunction::Quit));
    EXPECT_EQ(bar.GetPopupMenu(1200)->GetAccelText(1207), "Ctrl+A");
    EXPECT_EQ(bar.GetPopupMenu(1200)->GetAccelText(1208), "Return");
    EXPECT_TRUE(view->IsItemChecked(1306));
    EXPECT_FALSE(view->IsItemChecked(1307));
    EXPECT_TRUE(hideShow->IsItemChecked(1319));
    EXPECT_FALSE(hideShow->IsItemChecked(1315));
    EXPECT_EQ(bar.GetHelpText(1100), "File operations");

    view->CheckItem(1306, false);
    view->CheckItem(1307);
    EXPECT_FALSE(view->IsItemChecked(1306));
    EXPECT_TRUE(view->IsItemChecked(1307));
    file->SetItemText(1101, "~New Design");
    EXPECT_EQ(file->GetItemText(1101), "~New Design");
    file->EnableItem(1102, false);
    EXPECT_FALSE(file->IsItemEnabled(1102));
    EXPECT_FALSE(file->SelectItem(1102)) << "a disabled item cannot be chosen";
}

TEST_F(MenuTest, PopupEventsReachTheBarsHandlersWithTheMenuConcerned)
{
    MenuBar bar{ResId(1000)};
    std::vector<std::pair<uint16_t, uint16_t>> selected, highlighted; // (menu's first item, item)
    bar.SetSelectHdl([&](Menu& m) {
        selected.emplace_back(m.GetItemId(0), m.GetCurItemId());
        return true;
    });
    bar.SetHighlightHdl([&](Menu& m) {
        highlighted.emplace_back(m.GetItemId(0), m.GetCurItemId());
        return true;
    });
    PopupMenu* hideShow = bar.GetPopupMenu(1317);
    ASSERT_TRUE(hideShow->HighlightItem(1315));
    ASSERT_TRUE(hideShow->SelectItem(1315));
    ASSERT_TRUE(bar.GetPopupMenu(1100)->SelectItem(1108));
    EXPECT_EQ(highlighted, (std::vector<std::pair<uint16_t, uint16_t>>{{1319, 1315}}));
    EXPECT_EQ(selected, (std::vector<std::pair<uint16_t, uint16_t>>{{1319, 1315}, {1101, 1108}}));

    // A popup with a handler of its own keeps its events.
    int own = 0;
    hideShow->SetSelectHdl([&](Menu&) {
        ++own;
        return true;
    });
    hideShow->SelectItem(1319);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(selected.size(), 2u);
}

// Hovers a popup's title as the pointer does, through the toolkit's own action.
void HoverTitle(const char* text)
{
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w))
            for (QAction* a : w->actions())
                if (a->text() == QLatin1String(text))
                    a->hover();
}

TEST_F(MenuTest, HoveredPopupTitlesReachTheHighlightHandler)
{
    MenuBar bar{ResId(1000)};
    std::vector<std::pair<uint16_t, uint16_t>> highlighted; // (menu's first item, item)
    bar.SetHighlightHdl([&](Menu& m) {
        highlighted.emplace_back(m.GetItemId(0), m.GetCurItemId());
        return true;
    });
    HoverTitle("&File");
    HoverTitle("Hide/Show");
    // fails if a title's help text ("File operations") never reaches the status line
    EXPECT_EQ(highlighted, (std::vector<std::pair<uint16_t, uint16_t>>{{1100, 1100}, {1306, 1317}}));
    EXPECT_EQ(bar.GetHelpText(1100), "File operations");
}

// fails if a disabled item under the pointer is skipped, so that the status line keeps the help text
// of the item highlighted before
TEST_F(MenuTest, PointerOverADisabledItemHighlightsItToo)
{
    MenuBar bar{ResId(1000)};
    std::vector<uint16_t> highlighted;
    bar.SetHighlightHdl([&](Menu& m) {
        highlighted.push_back(m.GetCurItemId());
        return true;
    });
    bar.GetPopupMenu(1100)->EnableItem(1102, false);
    bar.GetPopupMenu(1317)->EnableItem(1315, false);
    for (uint16_t id : {1101, 1102, 1108, 1319, 1315})
        EXPECT_TRUE(GuiScript::SendMenuHover(bar, id)) << id;
    EXPECT_EQ(highlighted, (std::vector<uint16_t>{1101, 1102, 1108, 1319, 1315}));
    EXPECT_FALSE(bar.GetPopupMenu(1100)->SelectItem(1102)) << "highlighted, but still not to be chosen";
}

TEST_F(MenuTest, ItemsInsertedAndRemovedInCode)
{
    PopupMenu menu;
    menu.InsertItem(10, "First");
    menu.InsertItem(30, "Third");
    menu.InsertItem(20, "Second", MIB_CHECKABLE | MIB_CHECKED, 1);
    EXPECT_EQ(menu.GetItemId(1), 20);
    EXPECT_TRUE(menu.IsItemChecked(20));
    EXPECT_EQ(menu.GetItemPos(30), 2);
    menu.RemoveItem(0);
    EXPECT_EQ(menu.GetItemCount(), 2);
    EXPECT_EQ(menu.GetItemPos(10), MENU_ITEM_NOTFOUND);
    menu.Clear();
    EXPECT_EQ(menu.GetItemCount(), 0);
}

TEST(StatusBar, InsertingAFieldTwiceLeavesOne)
{
    WorkWindow frame(nullptr);
    StatusBar bar(&frame);
    bar.SetSizePixel(Size(600, 20));
    EXPECT_TRUE(bar.InsertItem(4, 120, SIB_IN, 5));
    EXPECT_FALSE(bar.InsertItem(4, 300, SIB_IN, 5)) << "the second insertion of the same id is refused";
    EXPECT_EQ(bar.GetItemCount(), 1);
    EXPECT_EQ(bar.GetItemRect(4).GetWidth(), 120);
    EXPECT_TRUE(bar.InsertItem(3, 80, SIB_IN, 5));
    EXPECT_LT(bar.GetItemRect(4).Left(), bar.GetItemRect(3).Left()) << "fields follow each other to the right";
    bar.SetItemText(4, "Size:  10 ft. x 12 ft.");
    bar.SetItemText(9, "absent");
    EXPECT_EQ(bar.GetItemText(4), "Size:  10 ft. x 12 ft.");
    EXPECT_FALSE(bar.IsItemId(9));
    bar.RemoveItem(4);
    EXPECT_FALSE(bar.IsItemId(4));
    EXPECT_TRUE(bar.IsItemId(3));
}

TEST(StatusBar, TextModeGivesTheMessageTheWholeBar)
{
    WorkWindow frame(nullptr);
    StatusBar bar(&frame);
    bar.SetSizePixel(Size(400, 20));
    Font font("Arial", Size(0, 12));
    font.SetColor(Color(ColorName::LightRed));
    bar.SetFont(font);
    bar.InsertItem(1, 200, SIB_IN, 5);
    // A message long enough to run under the field.
    const std::string message(60, 'W');
    bar.SetText(message);
    auto redIn = [&](int x0, int x1) {
        bar.Invalidate();
        bar.Update();
        for (int x = x0; x < x1; ++x)
            for (int y = 2; y < 18; ++y)
                if (bar.GetPixel(Point(x, y)) == Color(ColorName::LightRed))
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(2, 150));
    EXPECT_FALSE(redIn(210, 390)) << "the field covers the right part";
    bar.SetTextMode(true);
    EXPECT_TRUE(redIn(210, 390));
}

TEST(Accelerator, CallsItsHandlerWithTheItemOfTheKey)
{
    Accelerator accel;
    accel.InsertItem(256, KeyCode(KEY_PAGEUP));
    accel.InsertItem(262, KeyCode(KEY_RETURN));
    accel.InsertItem(1101, KeyCode(KeyFunction::New));
    std::vector<uint16_t> ids;
    accel.SetSelectHdl([&](Accelerator& a) { ids.push_back(a.GetCurItemId()); });
    EXPECT_TRUE(accel.Call(KeyCode(KEY_RETURN)));
    EXPECT_TRUE(accel.Call(KeyCode(KEY_N, KEY_MOD1))) << "the desktop's key for New";
    EXPECT_FALSE(accel.Call(KeyCode(KEY_RETURN, KEY_SHIFT)));
    EXPECT_EQ(ids, (std::vector<uint16_t>{262, 1101}));
}
