#include "ShoppingListWindow.h"

#include "DesignWalks.h"
#include "MapMode.h"
#include "PlanViewPart.h"
#include "PrintListDialog.h"
#include "PrintProgressWindow.h"
#include "Printer.h"
#include "ProgramPrinter.h"
#include "ShellGlobals.h"
#include "ShoppingListColumns.h"
#include "ShoppingListExport.h"
#include "ShoppingListItemRow.h"
#include "ShoppingListMaterialRow.h"
#include "ShoppingListObjectRow.h"
#include "ShoppingListPrintout.h"
#include "ShoppingListTextRow.h"
#include "ZELGrobj.h"
#include "ZELMaterial.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::int32_t ScrollLineSize = 1;
constexpr std::int32_t ScrollPageSize = 10;
constexpr std::int32_t ScrollBarWidth = 16;

} // namespace

ShoppingListWindow::ShoppingListWindow(Window* parent, ZELGrobj* object)
    : ShoppingListWindowBase(parent), mListBox(this), mScrollBar(this, WB_VSCROLL)
{
    SetText("Shopping List");
    SetMapMode(MapMode(MapUnit::Point));
    showDetailBox.Check(false);

    showDetailBox.SetClickHdl([this](Button&) { RefreshRows(); });
    showExistingBox.SetClickHdl([this](Button&) { RefreshRows(); });
    printButton.SetClickHdl([this](Button&) { PrintList(); });
    okButton.SetClickHdl([this](Button&) { Ok(); });
    exportButton.SetClickHdl([this](Button&) { SaveListAsText(); });
    howToButton.SetSelectHdl([this](MenuButton& button) { ShowChosenTopic(button.GetCurItemId()); });

    AddGuideTopic("How to Buy Materials", "how_to_buy_materials");
    AddGuideTopic("Buying Plants", "buying_plants");
    AddHelpTopic("Help", 5710);
    howToButton.SetPopupMenu(&mTopicMenu);

    Font font = ShoppingListColumns::ListFont();
    font.SetTransparent(true);
    SetFont(font);
    mListBox.SetFont(font);
    mListBox.SetAllRows(&mRows);
    mListBox.Show();

    TheShoppingListColumns.Measure(*this);

    mScrollBar.SetLineSize(ScrollLineSize);
    mScrollBar.SetPageSize(ScrollPageSize);
    mScrollBar.SetScrollHdl([this](ScrollBar& bar) { mListBox.ScrollTo(bar.GetThumbPos()); });
    mScrollBar.Show();

    // The list may be made larger to see more of it, never smaller than its layout.
    SetMinOutputSizePixel(GetOutputSizePixel());
    Resize();

    if (object != nullptr)
        object->AddMaterials(this);
    else
        rendermaterialsall(this);
    // The descriptions are known now: the Description column takes the room it needs of what the
    // window gives.
    TheShoppingListColumns.SetWidestDescription(mWidestDescription);
    Resize();

    // Each heading sums its whole entry from every row, shown or not: one fill with the components
    // hidden opens the window, without a first fill of every component of a large design.
    RefreshRows();
}

ShoppingListWindow::~ShoppingListWindow()
{
    // The list closes its editors while the rows still exist.
    mListBox.Clear();
}

void ShoppingListWindow::AddHelpTopic(const char* title, int helpId)
{
    mTopics.push_back(HowToTopic{title != nullptr ? title : "", "", std::uint32_t(helpId)});
    mTopicMenu.InsertItem(std::uint16_t(mTopics.size()), mTopics.back().title);
}

void ShoppingListWindow::AddGuideTopic(const char* title, const char* guideKey)
{
    mTopics.push_back(HowToTopic{title != nullptr ? title : "", guideKey != nullptr ? guideKey : "", 0});
    mTopicMenu.InsertItem(std::uint16_t(mTopics.size()), mTopics.back().title);
}

void ShoppingListWindow::DrawHeadings(OutputDevice* device, std::int32_t y, bool printing)
{
    TheShoppingListColumns.DrawHeadings(*device, y, printing);
}

void ShoppingListWindow::AddRow(ShoppingListRow* row)
{
    if (row == nullptr)
        return;
    mOwnedRows.emplace_back(row);
    mRows.push_back(row);
    if (mEntryOpen) {
        row->SetItemNumber(mItemCount);
        row->SetExisting(mEntryExisting);
    }
    // In the bold of a line outside an entry, the wider of the two styles, and with the indent of a
    // component.
    if (const auto* item = dynamic_cast<const ShoppingListItemRow*>(row)) {
        const TextStyle style = item->GetItemNumber() != 0 ? TextStyle::BoldIndented : TextStyle::Bold;
        mWidestDescription = std::max(mWidestDescription, TextWidth(item->GetDescription(), style));
    }
}

std::int32_t ShoppingListWindow::TextWidth(const std::string& text, TextStyle style)
{
    std::unordered_map<std::string, std::int32_t>& known = mTextWidths[std::size_t(style)];
    if (const auto it = known.find(text); it != known.end())
        return it->second;
    // In the list control's own font and map mode, as the columns were measured.
    if (style == TextStyle::Plain)
        return known.emplace(text, mListBox.GetTextWidth(text)).first->second;
    mListBox.Push();
    Font bold = mListBox.GetFont();
    bold.SetWeight(FontWeight::Bold);
    mListBox.SetFont(bold);
    const std::int32_t width = mListBox.GetTextWidth(style == TextStyle::BoldIndented ? "  " + text : text);
    mListBox.Pop();
    return known.emplace(text, width).first->second;
}

void ShoppingListWindow::AddNote(const std::string& text)
{
    auto* row = new ShoppingListTextRow(text);
    row->SetDetail(mEntryOpen);
    AddRow(row);
}

void ShoppingListWindow::AddItemLine(const std::string& description, const std::string& units, double quantity,
                                     ZELGrobj* object)
{
    if (object == nullptr)
        return;
    auto* row = new ShoppingListItemRow(description, units, quantity, object->GetOurPrice(), object->GetYourPrice(),
                                        object->GetNotes(), object, object->IsExisting());
    row->SetDetail(mEntryOpen);
    AddRow(row);
}

void ShoppingListWindow::AddMaterial(int materialId, double quantity, const char* qualifier)
{
    ZELMaterial* material = FindMaterial(materialId);
    if (material == nullptr)
        return;
    std::string description = material->Name();
    if (qualifier != nullptr && *qualifier != '\0') {
        std::string qualified = description + qualifier;
        if (TextWidth(qualified, TextStyle::Plain) < TheShoppingListColumns.Width(ShoppingListColumn::Description))
            description = std::move(qualified);
    }
    auto* row = new ShoppingListMaterialRow(description, material->Unit(), quantity, material->GetOurPrice(),
                                            material->GetYourPrice(), material->GetNotes(), material,
                                            material->IsExisting());
    row->SetDetail(mEntryOpen);
    AddRow(row);
}

void ShoppingListWindow::BeginItem(const std::string& heading, ZELGrobj* object)
{
    mEntryOpen = true;
    mEntryExisting = object != nullptr && object->IsExisting();
    ++mItemCount;
    auto* blank = new ShoppingListTextRow();
    blank->SetDetail(true);
    AddRow(blank);
    AddRow(new ShoppingListObjectRow(heading, object));
}

void ShoppingListWindow::EndItem()
{
    auto* blank = new ShoppingListTextRow();
    blank->SetDetail(true);
    AddRow(blank);
    mEntryOpen = false;
}

void ShoppingListWindow::RefreshRows()
{
    const bool showDetail = showDetailBox.IsChecked();
    const bool showExisting = showExistingBox.IsChecked();
    mListBox.Clear();
    mListBox.SetShowDetail(showDetail);
    ShoppingListRow* firstEditable = nullptr;
    for (ShoppingListRow* row : mRows) {
        if ((!showExisting && row->IsExisting()) || (!showDetail && row->IsDetail()))
            continue;
        mListBox.InsertRow(row);
        if (firstEditable == nullptr && row->IsEditable())
            firstEditable = row;
    }
    mListBox.Invalidate();
    // The range counts every row, also those the options hide.
    mScrollBar.SetRange(0, std::max<std::int32_t>(0, std::int32_t(mRows.size()) - 1));
    if (firstEditable != nullptr)
        firstEditable->BeginEdit(&mListBox);
    mListBox.RecomputeHeadings();
}

void ShoppingListWindow::SaveListAsText()
{
    ShoppingListExport::Save(this, mRows);
}

void ShoppingListWindow::PrintList()
{
    PrintListDialog dialog(this);
    if (dialog.Execute() != 1)
        return;
    Printer* printer = ThePrinter;
    const std::string title = (GetParent() != nullptr ? GetParent()->GetText() : std::string()) + " - Quillmead";
    ShoppingListPrintout printout(mListBox.GetShownRows(), mListBox.GetTotalRow(), GetFont(), title);
    if (printer != nullptr) {
        mPrintout = &printout;
        printer->SetStartPrintHdl([this](Printer&) {
            mProgressWindow = std::make_unique<PrintProgressWindow>(this);
            mProgressWindow->Start();
        });
        printer->SetPrintPageHdl([this](Printer&) {
            if (mProgressWindow != nullptr && mPrintout != nullptr)
                mProgressWindow->SetPage(mPrintout->GetCurrentPage(), mPrintout->GetPageCount());
        });
        printer->SetEndPrintHdl([this](Printer&) { mProgressWindow.reset(); });
    }
    // The handlers live for this job only: the printer outlives the window.
    auto forgetHandlers = [&] {
        if (printer != nullptr) {
            printer->SetStartPrintHdl({});
            printer->SetPrintPageHdl({});
            printer->SetEndPrintHdl({});
        }
        mPrintout = nullptr;
        mProgressWindow.reset();
    };
    // Every printout of a design is named after the design's file, as its window's title names it.
    const std::string jobName = TheTopView != nullptr ? TheTopView->TitleName() : std::string("Shopping List");
    if (printer == nullptr || !printer->StartJob(jobName)) {
        forgetHandlers();
        TellJobNotStarted(this, printer);
        return;
    }
    // Memory running out while the pages are made gives the job up and is told; the list stays.
    bool ended = false;
    bool outOfMemory = false;
    try {
        printout.PrintPages(*printer);
        ended = printer->EndJob();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        printer->AbortJob();
    }
    forgetHandlers();
    if (outOfMemory)
        TellJobOutOfMemory(this);
    else if (!ended)
        TellJobFailed(this, printer);
}

void ShoppingListWindow::Paint(const Rectangle&)
{
    const std::int32_t y = PixelToLogic(Point(0, BandTop())).Y();
    DrawHeadings(this, y, false);
    DrawLine(Point(0, y), Point(GetOutputSize().Width(), y));
}

void ShoppingListWindow::Resize()
{
    const Size client = GetOutputSizePixel();
    const std::int32_t y0 = BandTop();
    const std::int32_t h = LogicToPixel(Size(0, TheShoppingListColumns.LineHeight())).Height();
    const std::int32_t barWidth = std::max(mScrollBar.GetSizePixel().Width(), ScrollBarWidth);
    const Size list(std::max(0, client.Width() - barWidth), std::max(0, client.Height() - y0 - h));
    mListBox.SetPosSizePixel(Point(0, y0 + h), list);
    mScrollBar.SetPosSizePixel(Point(list.Width(), y0), Size(barWidth, list.Height() + h));
    TheShoppingListColumns.Fit(PixelToLogic(Size(list.Width(), 0)).Width());
    mListBox.FollowColumns();
    Invalidate();
    mListBox.Invalidate();
}

void ShoppingListWindow::MouseWheel(const WheelEvent& event)
{
    mScrollBar.Wheel(event);
}

void ShoppingListWindow::Ok()
{
    mListBox.EndEdit();
    for (ShoppingListRow* row : mRows)
        row->Commit();
    EndDialog(1);
}

void ShoppingListWindow::ShowChosenTopic(std::uint16_t itemId)
{
    const std::uint16_t pos = mTopicMenu.GetItemPos(itemId);
    if (pos < mTopics.size())
        mTopics[pos].Show();
}

std::int32_t ShoppingListWindow::BandTop() const
{
    return 2 * okButton.GetPosPixel().Y() + okButton.GetSizePixel().Height();
}
