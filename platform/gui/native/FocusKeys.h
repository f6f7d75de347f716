#pragma once
// Inside this layer only: which keys the control with the keyboard focus keeps for itself, and the
// mark a button shows while it has the focus.
#include "native/LayerOnly.h"

class QKeyEvent;
class QWidget;

namespace native {

// A text field: every key is its own, and the toolkit tells the menu which shortcuts it overrides.
bool IsTextControl(const QWidget& control);
// True when the control uses the key (a list its arrows, Return and type-ahead letters, a button
// its Space and Return, a text field any key): then no menu shortcut or accelerator acts on it.
bool ControlTakesKey(const QWidget& control, const QKeyEvent& key);
// The focus mark of a button: a dotted frame `inset` pixels inside its edge, black dots on white so
// that it shows on any face or picture. Drawn over what the button painted.
void DrawFocusMark(QWidget& button, int inset);

} // namespace native
