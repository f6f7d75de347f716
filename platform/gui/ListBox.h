#pragma once
#include "Control.h"
#include "Point.h"

#include <cstdint>
#include <functional>
#include <string>

constexpr uint16_t LISTBOX_APPEND = 0xFFFF;
constexpr uint16_t LISTBOX_ENTRY_NOTFOUND = 0xFFFF;

// A list of text entries with at most one selected; drop-down (WB_DROPDOWN) shows only the selected
// one until opened. "No selection" is LISTBOX_ENTRY_NOTFOUND, and stays so through Clear and new
// entries until something is selected. The handlers run for the user's choices, not for Select*.
class ListBox : public Control
{
public:
    explicit ListBox(Window* parent, WinBits style = WB_BORDER | WB_TABSTOP);
    ListBox(Window* parent, const ResId& id);

    bool IsDropDown() const;
    // Returns the position the entry got (sorted lists place it by its text).
    uint16_t InsertEntry(const std::string& text, uint16_t pos = LISTBOX_APPEND);
    void RemoveEntry(uint16_t pos);
    void RemoveEntry(const std::string& text);
    void Clear();
    uint16_t GetEntryCount() const;
    std::string GetEntry(uint16_t pos) const;
    uint16_t GetEntryPos(const std::string& text) const;

    void SelectEntryPos(uint16_t pos, bool select = true);
    void SelectEntry(const std::string& text, bool select = true);
    void SetNoSelection();
    uint16_t GetSelectEntryPos() const;
    // The entry shown under a point of the list's pixels, where a click there lands;
    // LISTBOX_ENTRY_NOTFOUND where no entry is shown (and in a drop-down list).
    uint16_t GetEntryPosAt(const Point& pos) const;
    std::string GetSelectEntry() const;
    bool IsEntryPosSelected(uint16_t pos) const;

    void SetSelectHdl(std::function<void(ListBox&)> handler) { mSelectHdl = std::move(handler); }
    void SetDoubleClickHdl(std::function<void(ListBox&)> handler) { mDoubleClickHdl = std::move(handler); }
    // What the user's choice and double click do: the handlers.
    virtual void Select();
    virtual void DoubleClick();

private:
    void Build();
    std::function<void(ListBox&)> mSelectHdl;
    std::function<void(ListBox&)> mDoubleClickHdl;
    bool mProgrammatic = false;
};
