#pragma once
#include "Window.h"

#include <cstdint>

// A dialog that runs its own event loop until EndDialog. Execute answers the result given to
// EndDialog: 1 for OK and 0 for Cancel, by the program's convention. Closing it (close box, Escape)
// ends it with 0.
class ModalDialog : public Window
{
public:
    explicit ModalDialog(Window* parent, WinBits style = WB_MOVEABLE | WB_CLOSEABLE);
    // Built from a modal-dialog layout (its controls are made by the class deriving from it).
    ModalDialog(Window* parent, const ResId& id);
    ~ModalDialog() override;

    virtual short Execute();
    void EndDialog(short result = 0);
    bool IsInExecute() const { return mInExecute; }
    // Some modal loop runs: a dialog's, a message box's or a file dialog's (and, in tests, a
    // scripted dialog's answer).
    static bool IsAnyExecuting();
    bool Close() override;

    // The resource the dialog was built from, 0 for none (recorded by the test seams).
    uint32_t GetResourceId() const { return mResourceId; }

protected:
    void SetResourceId(uint32_t id) { mResourceId = id; }

private:
    bool mInExecute = false;
    bool mEnded = false;
    short mResult = 0;
    uint32_t mResourceId = 0;
};
