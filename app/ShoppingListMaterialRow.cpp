#include "ShoppingListMaterialRow.h"

#include "ShoppingListBox.h"

void ShoppingListMaterialRow::EndEdit(ShoppingListBox* box)
{
    ShoppingListItemRow::EndEdit(box);
    if (mObject == nullptr)
        return;
    const std::vector<ShoppingListRow*>& rows = box->GetAllRows();
    bool twinned = false;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        ShoppingListRow* row = *it;
        auto* twin = row != this && row->GetObject() == mObject ? dynamic_cast<ShoppingListItemRow*>(row) : nullptr;
        if (twin == nullptr)
            continue;
        twin->SetYourPrice(GetYourPrice());
        twin->SetNotes(GetNotes());
        if (box->IsShown(twin))
            twin->Invalidate(box);
        twinned = true;
    }
    // One pass over the list sums every entry a twin belongs to, and the total takes in the twins
    // outside any entry: a material of a large design has a row in thousands of entries.
    if (twinned)
        box->RecomputeHeadings();
}
