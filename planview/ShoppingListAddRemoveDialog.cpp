#include "ShoppingListAddRemoveDialog.h"

#include "ObjectSelection.h"

ShoppingListAddRemoveDialog::ShoppingListAddRemoveDialog(Window* parent) : ShoppingListAddRemoveDialogBase(parent)
{
    addButton.SetClickHdl([this](Button&) { EndDialog(AddResult); });
    removeButton.SetClickHdl([this](Button&) { EndDialog(RemoveResult); });
}

void ShoppingListAddRemoveDialog::Run(Window* parent)
{
    if (CountSelectedObjects() == 0)
        return;
    const short result = ShoppingListAddRemoveDialog(parent).Execute();
    if (result == AddResult)
        SetExistingOnSelected(false);
    else if (result == RemoveResult)
        SetExistingOnSelected(true);
}
