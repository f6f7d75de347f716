#pragma once
#include "KeyCode.h"
#include "ResId.h"

#include <cstdint>
#include <functional>
#include <vector>

// Keys that run commands wherever the focus is in the application's main window (not in dialogs, and
// not when the focused control takes the key: a text field any key, a list its arrows and Return, a
// button its Space and Return). Installed with Application::InsertAccel.
class Accelerator
{
public:
    Accelerator() = default;
    virtual ~Accelerator();
    Accelerator(const Accelerator&) = delete;
    Accelerator& operator=(const Accelerator&) = delete;

    void InsertItem(uint16_t id, const KeyCode& key);
    void RemoveItem(uint16_t id);
    uint16_t GetItemCount() const { return uint16_t(mItems.size()); }
    KeyCode GetKeyCode(uint16_t id) const;

    void SetSelectHdl(std::function<void(Accelerator&)> handler) { mSelectHdl = std::move(handler); }
    // The item of the key being handled.
    uint16_t GetCurItemId() const { return mCurId; }
    const KeyCode& GetCurKeyCode() const { return mCurKey; }

    // Runs the item of the key; false when the key is none of this accelerator's.
    bool Call(const KeyCode& key);
    virtual void Select();

private:
    struct Item
    {
        uint16_t id;
        KeyCode key;
    };
    std::vector<Item> mItems;
    std::function<void(Accelerator&)> mSelectHdl;
    uint16_t mCurId = 0;
    KeyCode mCurKey;
};
