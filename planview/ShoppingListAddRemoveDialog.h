#pragma once

#include "ShoppingListAddRemoveDialogBase.h"

// Edit > Add/Remove Shopping List...: whether the selected objects count in the estimate.
class ShoppingListAddRemoveDialog : public ShoppingListAddRemoveDialogBase
{
public:
    static constexpr short AddResult = 233;
    static constexpr short RemoveResult = 234;

    explicit ShoppingListAddRemoveDialog(Window* parent);

    // The command: nothing without a selection; Add clears EXISTING on every selected object, Remove
    // sets it, Cancel changes nothing.
    static void Run(Window* parent);
};
