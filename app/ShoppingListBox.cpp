#include "ShoppingListBox.h"

#include "Color.h"
#include "ErrorBox.h"
#include "MapMode.h"
#include "MoneyText.h"
#include "ShoppingListColumns.h"
#include "ShoppingListObjectRow.h"
#include "ShoppingListRow.h"

#include <algorithm>

namespace {

// The editors stand a little above and below the line they edit.
constexpr std::int32_t EditorRise = 2;
constexpr std::int32_t EditorExtraHeight = 4;

} // namespace

ShoppingListBox::ShoppingListBox(Window* parent)
    : HintWindow(parent), mPriceEditor(this, WB_BORDER | WB_TABSTOP | WB_HIDE),
      mNotesEditor(this, WB_BORDER | WB_TABSTOP | WB_HIDE), mTotalRow("Total Cost:")
{
    SetMapMode(MapMode(MapUnit::Point));
    SetBackground(Color(ColorName::White));
    // A price is never negative; 0 gives the estimate back.
    mPriceEditor.SetMin(0);
    mPriceEditor.SetMax(PriceLimit);
    // It rides on the row it edits: the wheel over it scrolls the list, never the price.
    mPriceEditor.SetWheelSteps(false);
    // Hidden until a row opens them, also once the window is shown.
    mPriceEditor.Hide();
    mNotesEditor.Hide();
    PlaceTotalRow();
}

ShoppingListBox::~ShoppingListBox() = default;

void ShoppingListBox::InsertRow(ShoppingListRow* row, long position)
{
    const std::int32_t line = TheShoppingListColumns.LineHeight();
    if (position < 0 || std::size_t(position) >= mShownRows.size()) {
        mShownRows.push_back(row);
        row->SetTop(std::int32_t(mShownRows.size() - 1) * line);
    } else {
        mShownRows.insert(mShownRows.begin() + position, row);
        for (std::size_t i = std::size_t(position); i < mShownRows.size(); ++i)
            mShownRows[i]->SetTop(std::int32_t(i) * line);
    }
    PlaceTotalRow();
}

void ShoppingListBox::Clear()
{
    EndEdit();
    mShownRows.clear();
    PlaceTotalRow();
    Invalidate();
}

void ShoppingListBox::UpdateItemSubtotal(int item)
{
    ShoppingListObjectRow* heading = nullptr;
    std::int64_t sum = 0;
    for (ShoppingListRow* row : GetAllRows()) {
        if (row->GetItemNumber() != item)
            continue;
        if (row->IsHeading()) {
            if (heading == nullptr)
                heading = dynamic_cast<ShoppingListObjectRow*>(row);
            else
                ErrorBox(this, WB_OK, "Multiple headings in part of materials list").Execute();
        }
        sum += ShownPennies(row->GetSubtotal());
    }
    if (heading != nullptr) {
        heading->SetSubtotal(HundredthsToPrice(sum));
        heading->Invalidate(this);
    }
    TotalCost();
}

void ShoppingListBox::RecomputeHeadings()
{
    int current = 0;
    ShoppingListObjectRow* heading = nullptr;
    std::int64_t sum = 0;
    auto close = [&] {
        if (heading != nullptr) {
            heading->SetSubtotal(HundredthsToPrice(sum));
            heading->Invalidate(this);
        }
        heading = nullptr;
        sum = 0;
    };
    for (ShoppingListRow* row : GetAllRows()) {
        const int item = row->GetItemNumber();
        if (item == 0)
            continue;
        if (item != current) {
            close();
            if (row->IsHeading()) {
                heading = dynamic_cast<ShoppingListObjectRow*>(row);
                current = item;
            }
            continue;
        }
        if (row->IsHeading())
            ErrorBox(this, WB_OK, "Multiple headings in materials list").Execute();
        sum += ShownPennies(row->GetSubtotal());
    }
    close();
    TotalCost();
}

void ShoppingListBox::TotalCost()
{
    std::int64_t total = 0;
    for (const ShoppingListRow* row : mShownRows)
        total += ShownPennies(row->GetTotalContribution());
    mTotal = HundredthsToPrice(total);
    mTotalRow.SetText("Total Cost:  \xA3" + FormatAmount(mTotal));
    mTotalRow.Invalidate(this);
}

void ShoppingListBox::SetShowDetail(bool on)
{
    mShowDetail = on;
}

bool ShoppingListBox::IsShown(const ShoppingListRow* row) const
{
    // A shown row's top is its index among the shown rows times the line height; a hidden row may
    // keep the top it had when it was last shown.
    const std::int32_t line = TheShoppingListColumns.LineHeight();
    if (row == nullptr || line <= 0 || row->GetTop() < 0)
        return false;
    const std::size_t index = std::size_t(row->GetTop() / line);
    return index < mShownRows.size() && mShownRows[index] == row;
}

void ShoppingListBox::Paint(const Rectangle& area)
{
    const Rectangle logical = PixelToLogic(area);
    // Only the rows in the area are looked at, found from their tops, however long the list.
    const std::int32_t line = TheShoppingListColumns.LineHeight();
    const auto rowAt = [&](std::int32_t y) {
        return line <= 0 || y < 0 ? std::size_t(0) : std::min(mShownRows.size(), std::size_t(y / line));
    };
    const std::size_t first = rowAt(logical.Top() - line);
    const std::size_t end = line <= 0 ? mShownRows.size() : std::min(mShownRows.size(), rowAt(logical.Bottom()) + 1);
    for (std::size_t i = first; i < end; ++i) {
        ShoppingListRow* row = mShownRows[i];
        const Rectangle r = row->GetRect(this);
        if (r.Bottom() >= logical.Top() && r.Top() <= logical.Bottom())
            row->Paint(this, false);
    }
    mTotalRow.Paint(this, false);
}

void ShoppingListBox::MouseButtonDown(const MouseEvent& event)
{
    // A price the editor cannot take keeps the row open, and the editor says what it takes.
    if (mPriceEditor.IsVisible() && !mPriceEditor.CheckText())
        return;
    const Point p = PixelToLogic(event.GetPosPixel());
    ShoppingListRow* taken = nullptr;
    for (ShoppingListRow* row : mShownRows)
        if (row->IsHit(p, this)) {
            taken = row;
            break;
        }
    // A click on the row being edited only closes its editors.
    if (taken == mEditedRow)
        taken = nullptr;
    EndEdit();
    if (taken != nullptr)
        taken->BeginEdit(this);
}

void ShoppingListBox::ScrollTo(std::int32_t thumbPosition)
{
    MapMode mode = GetMapMode();
    const Point origin = mode.GetOrigin();
    mode.SetOrigin(Point(origin.X(), 1 - thumbPosition * TheShoppingListColumns.LineHeight()));
    SetMapMode(mode);
    if (mEditedRow != nullptr) {
        const std::int32_t top = mEditedRow->GetTop();
        if (mPriceEditor.IsVisible()) {
            mPriceEditor.Hide();
            PlacePriceEditor(top);
            mPriceEditor.Show();
        }
        if (mNotesEditor.IsVisible()) {
            mNotesEditor.Hide();
            PlaceNotesEditor(top);
            mNotesEditor.Show();
        }
    }
    Invalidate();
}

void ShoppingListBox::OpenPriceEditor(std::int32_t top, std::int64_t hundredths)
{
    PlacePriceEditor(top);
    mPriceEditor.SetValue(hundredths);
    mPriceEditor.Show();
}

void ShoppingListBox::OpenNotesEditor(std::int32_t top, const std::string& notes)
{
    PlaceNotesEditor(top);
    mNotesEditor.SetText(notes);
    mNotesEditor.Show();
}

void ShoppingListBox::EndEdit()
{
    if (mEditedRow != nullptr)
        mEditedRow->EndEdit(this);
}

void ShoppingListBox::FollowColumns()
{
    const std::int32_t top = mEditedRow != nullptr ? mEditedRow->GetTop() : 0;
    PlacePriceEditor(top);
    PlaceNotesEditor(top);
}

void ShoppingListBox::PlacePriceEditor(std::int32_t top)
{
    const ShoppingListColumns& columns = TheShoppingListColumns;
    const std::int32_t x = columns.X(ShoppingListColumn::YourPrice) + ShoppingListColumns::Gap;
    mPriceEditor.SetPosSizePixel(
        LogicToPixel(Point(x, top - EditorRise)),
        LogicToPixel(Size(columns.Width(ShoppingListColumn::YourPrice) + ShoppingListColumns::Gap,
                          columns.LineHeight() + EditorExtraHeight)));
}

void ShoppingListBox::PlaceNotesEditor(std::int32_t top)
{
    const ShoppingListColumns& columns = TheShoppingListColumns;
    mNotesEditor.SetPosSizePixel(
        LogicToPixel(Point(columns.X(ShoppingListColumn::Notes), top - EditorRise)),
        LogicToPixel(Size(columns.Width(ShoppingListColumn::Notes), columns.LineHeight() + EditorExtraHeight)));
}

void ShoppingListBox::PlaceTotalRow()
{
    const std::int32_t line = TheShoppingListColumns.LineHeight();
    mTotalRow.SetTop(mShownRows.empty() ? 2 * line : mShownRows.back()->GetTop() + 2 * line);
}
