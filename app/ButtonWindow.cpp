#include "ButtonWindow.h"

ButtonWindow::ButtonWindow(Window* parent, WinBits style) : HelpAware(ResourceKind::None, parent, style, true)
{
    SetKeyFocus(KeyFocus::Button);
    FinishConstruction();
}

void ButtonWindow::KeyInput(const KeyEvent& event)
{
    if (event.PressesButton())
        Click();
    else
        HelpAware::KeyInput(event);
}
