#include "UtilityInspectorDialog.h"

UtilityInspectorDialog::UtilityInspectorDialog(ZELGrobj* object) : LengthInspectorDialog(object)
{
    // The hidden box reads as unchecked, which the common OK writes as EXISTING.
    shoppingListBox.Check(false);
    shoppingListBox.Hide();
}
