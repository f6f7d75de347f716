#pragma once

#include "Control.h"
#include "HelpAware.h"

// The base of the plan view's palette buttons, which draw themselves: a control with the help texts
// of the help-aware classes. It takes the keyboard focus from the Tab key, shows it, and Space or
// Return clicks it.
class ButtonWindow : public HelpAware<Control>
{
public:
    explicit ButtonWindow(Window* parent, WinBits style = 0);

    virtual void Click() {}
    void KeyInput(const KeyEvent& event) override;
};
