#pragma once
#include "KeyCode.h"

// A key pressed: its code with modifiers, and the character it types (Windows-1252, 0 for none).
class KeyEvent
{
public:
    KeyEvent() = default;
    KeyEvent(char character, const KeyCode& code, uint16_t repeat = 0)
        : mChar(character), mCode(code), mRepeat(repeat)
    {
    }

    char GetCharCode() const { return mChar; }
    const KeyCode& GetKeyCode() const { return mCode; }
    uint16_t GetRepeat() const { return mRepeat; }
    // Space or Return, without Ctrl or Alt: the keys that press the button holding the focus.
    bool PressesButton() const
    {
        return (mCode.GetCode() == KEY_SPACE || mCode.GetCode() == KEY_RETURN) &&
               (mCode.GetModifier() & (KEY_MOD1 | KEY_MOD2)) == 0 && !mCode.IsFunction();
    }

private:
    char mChar = 0;
    KeyCode mCode;
    uint16_t mRepeat = 0;
};
