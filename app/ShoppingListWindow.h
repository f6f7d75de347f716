#pragma once

#include "HowToTopic.h"
#include "PopupMenu.h"
#include "ScrollBar.h"
#include "ShoppingListBox.h"
#include "ShoppingListWindowBase.h"
#include "ZELEstimateSink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class OutputDevice;
class PrintProgressWindow;
class ShoppingListPrintout;
class ShoppingListRow;
class ZELGrobj;

// The shopping list: the estimate of the whole design, or of one object, as a priced list with the
// total. Every object reports its estimate here. The user may show the components of each project
// and the items he already has, type his own prices and notes (written back on OK), print the list
// and export it for a spreadsheet. Its units are points.
class ShoppingListWindow : public ShoppingListWindowBase, public ZELEstimateSink
{
public:
    // Without an object, the whole design. The caller runs the window and deletes it.
    ShoppingListWindow(Window* parent, ZELGrobj* object);
    ~ShoppingListWindow() override;

    virtual void AddHelpTopic(const char* title, int helpId);
    virtual void AddGuideTopic(const char* title, const char* guideKey);
    virtual void DrawHeadings(OutputDevice* device, std::int32_t y, bool printing);
    // The one way rows enter the list; the window owns them. A null row is ignored.
    virtual void AddRow(ShoppingListRow* row);
    void AddNote(const std::string& text) override;
    void AddItemLine(const std::string& description, const std::string& units, double quantity,
                     ZELGrobj* object) override;
    // Adds nothing for a material the catalogue does not hold (which has been reported).
    void AddMaterial(int materialId, double quantity, const char* qualifier) override;
    void BeginItem(const std::string& heading, ZELGrobj* object) override;
    void EndItem() override;
    // Shows the rows the two options let through, and opens the editors of the first that can be edited.
    virtual void RefreshRows();

    // The "Export" and "Print..." buttons.
    void SaveListAsText();
    void PrintList();

    void Paint(const Rectangle& area) override;
    void Resize() override;
    // The wheel over the list, its headings or its buttons scrolls the list.
    void MouseWheel(const WheelEvent& event) override;

    ShoppingListBox& GetListBox() { return mListBox; }
    ScrollBar& GetScrollBar() { return mScrollBar; }
    PopupMenu& GetTopicMenu() { return mTopicMenu; }
    const std::vector<HowToTopic>& GetTopics() const { return mTopics; }
    // Every row the estimate added, in order, whatever is shown.
    const std::vector<ShoppingListRow*>& GetRows() const { return mRows; }

private:
    void Ok();
    void ShowChosenTopic(std::uint16_t itemId);
    // The top of the headings' band, in pixels: one button margin below the buttons.
    std::int32_t BandTop() const;
    // The width of a text in the list control's font, plain or in the heading style (indented as a
    // component's), each text measured once: a large design lists the same few names thousands of times.
    enum class TextStyle
    {
        Plain,
        Bold,
        BoldIndented,
    };
    std::int32_t TextWidth(const std::string& text, TextStyle style);

    ShoppingListBox mListBox;
    ScrollBar mScrollBar;
    PopupMenu mTopicMenu;
    std::vector<HowToTopic> mTopics;
    std::vector<ShoppingListRow*> mRows;
    std::vector<std::unique_ptr<ShoppingListRow>> mOwnedRows;
    std::unordered_map<std::string, std::int32_t> mTextWidths[3];
    std::int32_t mWidestDescription = 0;
    int mItemCount = 0;
    bool mEntryOpen = false;
    bool mEntryExisting = false;
    // While a print job runs.
    ShoppingListPrintout* mPrintout = nullptr;
    std::unique_ptr<PrintProgressWindow> mProgressWindow;
};
