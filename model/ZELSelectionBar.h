#pragma once

#include <string>

// The selection bar above the plan: the name of the selection, a description text, the type chooser
// and the buttons "Details..." and "Add Notes...". The selection bar implements it and sets
// TheSelectionBar; its controls call back SetSelectedObjectType, InspectSelectedObject and
// EditSelectedObjectNotes.
class ZELSelectionBar
{
public:
    virtual ~ZELSelectionBar() = default;

    virtual void SetSelectionName(const std::string& name) = 0;
    // The description text beside the name; a plant shows its plant's name there. A bar without
    // one ignores it.
    virtual void SetDescription(const std::string&) {}
    virtual void ShowDescription(bool show) = 0;

    virtual void ShowTypeChooser(bool show) = 0;
    virtual void ClearTypeChooser() = 0;
    virtual void AddTypeEntry(const std::string& text) = 0;
    // Marks the entry at the position as chosen.
    virtual void SelectTypeEntry(int position) = 0;

    virtual void EnableDetails(bool enable) = 0;
    virtual void EnableAddNotes(bool enable) = 0;

protected:
    ZELSelectionBar() = default;
    ZELSelectionBar(const ZELSelectionBar&) = default;
    ZELSelectionBar& operator=(const ZELSelectionBar&) = default;
};

// Null until the selection bar exists; the model's calls then do nothing.
extern ZELSelectionBar* TheSelectionBar;
