#include "ItemInspectors.h"

#include "AreaInspectorDialogBase.h"
#include "ItemInspectorDialogBase.h"
#include "LengthInspectorDialogBase.h"
#include "NoteDialog.h"
#include "PerimeterInspectorDialogBase.h"
#include "UnitText.h"
#include "ZELGrobj.h"
#include "ZELPlanView.h"
#include "ZELPolygonGrobj.h"
#include "ZELPolylineGrobj.h"

#include <cmath>
#include <string>

ItemInspectors TheItemInspectors;

namespace {

// The price field holds cents.
std::int64_t Cents(double price)
{
    return std::llround(price * 100.0);
}

void MarkModified()
{
    if (ThePlanView != nullptr)
        ThePlanView->SetModified(true);
}

// What every inspector fills and writes back alike: the title, the topics, the two flags, the price
// and the notes button. Runs the dialog; true when it ended with OK, after the writes.
template <class Dialog>
bool RunInspector(Dialog& dialog, ZELGrobj& object)
{
    dialog.SetInspectedObject(&object);
    dialog.AddObjectTopics();
    dialog.howToButton.SetPopupMenu(&dialog.GetTopicMenu());
    dialog.SetText(std::string(object.TypeName()) + " Inspector");
    dialog.shoppingListBox.Check(!object.IsExisting());
    dialog.lockBox.Check(!object.IsMoveable());
    // The notes are stored as soon as their dialog ends with OK, whatever happens to the inspector.
    dialog.notesButton.SetClickHdl([&](Button&) {
        const std::string before = object.GetNotes();
        std::string text = before;
        NoteDialog notes(text, "Edit Notes", &dialog);
        if (notes.Execute() == 1 && text != before) {
            object.SetNotes(text);
            MarkModified();
        }
    });
    const double yours = object.GetYourPrice();
    const double ours = object.GetOurPrice();
    const bool priced = yours != 0.0 || ours != 0.0;
    dialog.priceField.SetValue(Cents(yours != 0.0 ? yours : ours));
    dialog.priceLabel.Show(priced);
    dialog.priceField.Show(priced);
    dialog.okButton.SetClickHdl([&](Button&) {
        const bool existing = !dialog.shoppingListBox.IsChecked();
        if (existing != object.IsExisting()) {
            object.SetExisting(existing);
            MarkModified();
        }
        const bool moveable = !dialog.lockBox.IsChecked();
        if (moveable != object.IsMoveable()) {
            object.SetMoveable(moveable);
            MarkModified();
        }
        // A field still showing the estimate writes nothing; 0 gives the estimate back.
        const std::int64_t price = dialog.priceField.GetValue();
        if (priced && price != Cents(yours) && !(price == Cents(ours) && yours == 0.0)) {
            object.SetYourPrice(double(price) / 100.0);
            MarkModified();
        }
        dialog.EndDialog(1);
    });
    return dialog.Execute() == 1;
}

Window* InspectorParent()
{
    return ThePlanView != nullptr ? ThePlanView->PlanWindow() : nullptr;
}

} // namespace

ItemInspectors::~ItemInspectors()
{
    if (TheInspectors == this)
        TheInspectors = nullptr;
}

void ItemInspectors::InspectItem(ZELGrobj& object)
{
    ItemInspectorDialogBase dialog(InspectorParent());
    const bool raised = object.AllowsHeightOffGround();
    dialog.heightAboveGroundGroup.Show(raised);
    dialog.heightAboveGroundField.Show(raised);
    dialog.typeList.Hide();
    RunInspector(dialog, object);
}

void ItemInspectors::InspectLength(ZELGrobj& object)
{
    LengthInspectorDialogBase dialog(InspectorParent());
    if (const auto* line = dynamic_cast<const ZELPolylineGrobj*>(&object))
        dialog.lengthText.SetText(FormatLength(line->GetLength()));
    RunInspector(dialog, object);
}

void ItemInspectors::InspectArea(ZELGrobj& object)
{
    AreaInspectorDialogBase dialog(InspectorParent());
    if (const auto* area = dynamic_cast<const ZELPolygonGrobj*>(&object)) {
        dialog.areaText.SetText(FormatArea(area->GetArea()));
        dialog.perimeterText.SetText(FormatLength(area->GetPerimeter()));
    }
    dialog.heightLabel.Hide();
    dialog.heightField.Hide();
    RunInspector(dialog, object);
}

void ItemInspectors::InspectPerimeter(ZELGrobj& object)
{
    PerimeterInspectorDialogBase dialog(InspectorParent());
    if (const auto* outline = dynamic_cast<const ZELPolygonGrobj*>(&object))
        dialog.perimeterText.SetText(FormatLength(outline->GetPerimeter()));
    RunInspector(dialog, object);
}
