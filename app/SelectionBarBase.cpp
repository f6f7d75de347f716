#include "SelectionBarBase.h"

// The type chooser shares its place with the description; the chooser shows only for an item of
// several types and the description only for a kind that sets one, so the layout hides both.
SelectionBarBase::SelectionBarBase(Window* parent, const ResId& id) : HintWindow(parent, id)
{
}
