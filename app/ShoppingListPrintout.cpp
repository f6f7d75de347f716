#include "ShoppingListPrintout.h"

#include "MapMode.h"
#include "Printer.h"
#include "ShoppingListColumns.h"
#include "ShoppingListRow.h"

#include <algorithm>

namespace {

// One unit is 4/3 of a point.
MapMode PrintMapMode(std::int32_t originY = 0)
{
    return MapMode(MapUnit::Point, Point(0, originY), Fraction(4, 3), Fraction(4, 3));
}

constexpr std::int32_t TitleTop = 10;
constexpr std::int32_t HeadingsBelowTitle = 20;

} // namespace

ShoppingListPrintout::ShoppingListPrintout(const std::vector<ShoppingListRow*>& rows, ShoppingListRow& totalRow,
                                           const Font& listFont, std::string title)
    : mRows(rows), mTotalRow(totalRow), mListFont(listFont), mTitle(std::move(title))
{
}

Font ShoppingListPrintout::TitleFont()
{
    Font font(FontFamily::Swiss, Size(0, 9));
    font.SetWeight(FontWeight::Bold);
    return font;
}

void ShoppingListPrintout::PrintPages(Printer& printer)
{
    const std::int32_t line = TheShoppingListColumns.LineHeight();
    printer.Push();
    printer.SetMapMode(PrintMapMode());
    const Size page = printer.GetOutputSize();
    // The columns fit the page as they fit the window, whatever width the window was given; the
    // window's layout comes back when the job is done, or given up.
    struct KeptColumns
    {
        const ShoppingListColumns onScreen = TheShoppingListColumns;
        ~KeptColumns() { TheShoppingListColumns = onScreen; }
    } kept;
    TheShoppingListColumns.Fit(page.Width());

    printer.SetFont(TitleFont());
    const Size title = printer.GetTextSize(mTitle);
    const Point titleAt((page.Width() - title.Width()) / 2, TitleTop);
    const std::int32_t headingsY = title.Height() + HeadingsBelowTitle;
    const std::int32_t firstRowY = headingsY + line;

    // Pages hold the rows shown, not those the options hide, and the total sits one blank line below
    // the last row (two lines down on a list without rows), on a page of its own when it must.
    const int shown = int(mRows.size());
    const int totalIndex = line > 0 ? mTotalRow.GetTop() / line : 0;
    mRowsPerPage = line > 0 ? std::max(0, (page.Height() - firstRowY) / line) : 0;
    mPageCount = 0;
    if (mRowsPerPage >= 1 && shown > 0)
        mPageCount = std::max((shown + mRowsPerPage - 1) / mRowsPerPage, totalIndex / mRowsPerPage + 1);
    mCurrentPage = 1;

    for (int p = 0; p < mPageCount; ++p, ++mCurrentPage) {
        if (!printer.StartPage())
            continue;
        printer.SetMapMode(PrintMapMode());
        if (p == 0) {
            printer.SetFont(TitleFont());
            printer.DrawText(titleAt, mTitle);
            printer.SetFont(mListFont);
            TheShoppingListColumns.DrawHeadings(printer, headingsY, true);
        } else {
            printer.SetFont(mListFont);
        }
        const int first = p * mRowsPerPage;
        const int end = first + mRowsPerPage;
        printer.SetMapMode(PrintMapMode(firstRowY - line * first));
        for (int i = first; i < std::min(end, shown); ++i)
            mRows[std::size_t(i)]->Paint(&printer, true);
        if (totalIndex >= first && totalIndex < end)
            mTotalRow.Paint(&printer, true);
        printer.EndPage();
    }
    printer.Pop();
}
