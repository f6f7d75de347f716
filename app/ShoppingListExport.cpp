#include "ShoppingListExport.h"

#include "AtomicFileWriter.h"
#include "ErrorBox.h"
#include "FileDialog.h"
#include "MoneyText.h"
#include "Printer.h"
#include "ShoppingListItemRow.h"
#include "ShoppingListObjectRow.h"
#include "ShoppingListTextRow.h"

#include <locale>
#include <new>
#include <sstream>

namespace {

constexpr std::size_t UnitsLength = 7;
constexpr std::size_t DescriptionLength = 74;

// The stream's default form: at most six significant digits, no trailing zeros.
std::string QuantityText(double quantity)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << quantity;
    return out.str();
}

std::string Line(const std::string& quantity, const std::string& units, const std::string& description,
                 double price)
{
    return "/900," + quantity + "," + units + "," + description + ",\xA3" + FormatAmount(price) + "\r\n";
}

// A heading is written only for an entry that has nothing but its closing blank line.
bool StandsAlone(const std::vector<ShoppingListRow*>& rows, std::size_t i)
{
    if (i + 1 >= rows.size() || !rows[i + 1]->IsText())
        return false;
    const auto* next = dynamic_cast<const ShoppingListTextRow*>(rows[i + 1]);
    return next != nullptr && next->GetText().empty();
}

} // namespace

std::string ShoppingListExport::Quoted(const std::string& text, std::size_t length)
{
    std::string quoted = "\"";
    for (char c : text.substr(0, length)) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string ShoppingListExport::Text(const std::vector<ShoppingListRow*>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ShoppingListRow* row = rows[i];
        if (row->GetObject() == nullptr)
            continue;
        if (const auto* item = dynamic_cast<const ShoppingListItemRow*>(row)) {
            const std::string units = item->GetUnits().empty() ? "each" : item->GetUnits();
            text += Line(QuantityText(item->GetQuantity()), Quoted(units, UnitsLength),
                         Quoted(item->GetDescription(), DescriptionLength), item->GetSubtotal());
        } else if (const auto* heading = dynamic_cast<const ShoppingListObjectRow*>(row)) {
            if (StandsAlone(rows, i))
                text += Line("1", "each", Quoted(heading->GetText(), DescriptionLength), heading->GetSum());
        }
    }
    return text;
}

bool ShoppingListExport::Save(Window* parent, const std::vector<ShoppingListRow*>& rows)
{
    FileDialog dialog(parent, FileDialogMode::Save);
    dialog.AddFilter("All Files", "*.*");
    dialog.SetCurFilter("All Files");
    if (dialog.Execute() != 1)
        return false;
    // Through a temporary file, so a failed export leaves an earlier one whole. Memory running out
    // gives the export up and is told; the list stays.
    std::string reason;
    bool written = false;
    try {
        written = AtomicFileWriter::WriteFile(dialog.GetPath(), Text(rows), nullptr, &reason);
    } catch (const std::bad_alloc&) {
        TellJobOutOfMemory(nullptr);
        return false;
    }
    if (!written) {
        ErrorBox(nullptr, WB_OK, AtomicFileWriter::WithReason("Error writing to file.", reason)).Execute();
        return false;
    }
    return true;
}
