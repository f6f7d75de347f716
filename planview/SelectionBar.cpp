#include "SelectionBar.h"

#include "Color.h"
#include "ObjectSelection.h"

namespace {

// The bar's pale green, on which its texts stand.
const Color SelectionBarGreen(0xC0, 0xDC, 0xC0);

} // namespace

SelectionBar::SelectionBar(Window* parent) : SelectionBarBase(parent)
{
    SetBackground(SelectionBarGreen);
    selectionNameText.SetElided(true);
    descriptionText.SetElided(true);
    typeList.SetSelectHdl([](ListBox& list) {
        const std::uint16_t pos = list.GetSelectEntryPos();
        SetSelectedObjectType(pos == LISTBOX_ENTRY_NOTFOUND ? NoTypeEntry : pos);
    });
    detailsButton.SetClickHdl([](Button&) { InspectSelectedObject(); });
    addNotesButton.SetClickHdl([](Button&) { EditSelectedObjectNotes(); });
    // The bar tells "Nothing Selected" from its first showing, before any selection reaches it (a
    // message about the last design can stand over the window before the design is read).
    EnableDetails(false);
    EnableAddNotes(false);
    TheSelectionBar = this;
}

SelectionBar::~SelectionBar()
{
    if (TheSelectionBar == this)
        TheSelectionBar = nullptr;
}

void SelectionBar::SetSelectionName(const std::string& name)
{
    SetLineText(selectionNameText, name);
}

// Whoever sets the description decides whether it shows.
void SelectionBar::SetDescription(const std::string& text)
{
    SetLineText(descriptionText, text);
}

void SelectionBar::SetLineText(HintFixedText& label, const std::string& text)
{
    // A text longer than the bar is cut on its one line; its balloon and the status line give it whole.
    label.SetText(text);
    if (label.IsTextCut())
        label.SetHelpText(text);
    else if (const ResourceLayout::Control* entry = label.GetLayoutEntry())
        label.SetHelpText(entry->help);
}

void SelectionBar::ShowDescription(bool show)
{
    descriptionText.Show(show);
}

void SelectionBar::ShowTypeChooser(bool show)
{
    typeList.Show(show);
}

void SelectionBar::ClearTypeChooser()
{
    typeList.Clear();
}

void SelectionBar::AddTypeEntry(const std::string& text)
{
    typeList.InsertEntry(text);
}

void SelectionBar::SelectTypeEntry(int position)
{
    typeList.SelectEntryPos(std::uint16_t(position));
}

void SelectionBar::EnableDetails(bool enable)
{
    detailsButton.Enable(enable);
}

void SelectionBar::EnableAddNotes(bool enable)
{
    addNotesButton.Enable(enable);
}
