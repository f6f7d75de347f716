#include "InspectorCommon.h"

#include "CheckBox.h"
#include "CurrencyField.h"
#include "FixedText.h"
#include "HowToDialog.h"
#include "ItemInspectorDialog.h"
#include "MenuButton.h"
#include "MoneyText.h"
#include "ZELGrobj.h"
#include "ZELPlanView.h"

#include <string>

InspectorCommon::InspectorCommon(HowToDialog& dialog, ZELGrobj& object, const Controls& controls)
    : mDialog(dialog), mObject(object), mControls(controls)
{
}

void InspectorCommon::Fill(bool withPrice)
{
    mDialog.SetInspectedObject(&mObject);
    mDialog.AddObjectTopics();
    mControls.howToButton.SetPopupMenu(&mDialog.GetTopicMenu());
    mDialog.SetText(std::string(mObject.TypeName()) + " Inspector");
    mControls.shoppingListBox.Check(!mObject.IsExisting());
    mControls.lockBox.Check(!mObject.IsMoveable());
    HowToDialog& dialog = mDialog;
    mControls.notesButton.SetClickHdl([&dialog](Button&) { ItemInspectorDialog::NotesClicked(dialog); });
    const double yours = mObject.GetYourPrice();
    const double ours = mObject.GetOurPrice();
    mPriced = withPrice && (yours != 0.0 || ours != 0.0);
    mControls.priceField.SetValue(PriceToHundredths(yours != 0.0 ? yours : ours));
    mShownPrice = mControls.priceField.GetValue();
    mControls.priceLabel.Show(mPriced);
    mControls.priceField.Show(mPriced);
}

void InspectorCommon::HideShoppingListBox()
{
    mControls.shoppingListBox.Check(false);
    mControls.shoppingListBox.Hide();
    mControls.lockBox.SetPosPixel(mControls.shoppingListBox.GetPosPixel());
}

void InspectorCommon::WriteExisting()
{
    const bool existing = !mControls.shoppingListBox.IsChecked();
    if (existing != mObject.IsExisting()) {
        mObject.SetExisting(existing);
        MarkModified();
    }
}

void InspectorCommon::WriteMoveable()
{
    const bool moveable = !mControls.lockBox.IsChecked();
    if (moveable != mObject.IsMoveable()) {
        mObject.SetMoveable(moveable);
        MarkModified();
    }
}

void InspectorCommon::WritePrice()
{
    if (!mPriced)
        return;
    const std::int64_t price = mControls.priceField.GetValue();
    const std::int64_t yours = PriceToHundredths(mObject.GetYourPrice());
    const std::int64_t ours = PriceToHundredths(mObject.GetOurPrice());
    // A field still on the estimate, or still on the price it showed (a price beyond its greatest
    // shows as its greatest), writes nothing; 0 gives the estimate back.
    if (price == yours || price == mShownPrice || (price == ours && mObject.GetYourPrice() == 0.0))
        return;
    mObject.SetYourPrice(HundredthsToPrice(price));
    MarkModified();
}

Window* InspectorCommon::PlanWindow()
{
    return ThePlanView != nullptr ? ThePlanView->PlanWindow() : nullptr;
}

void InspectorCommon::MarkModified()
{
    if (ThePlanView != nullptr)
        ThePlanView->SetModified(true);
}

void InspectorCommon::InvalidateOnPlan(ZELGrobj& object)
{
    if (Window* window = PlanWindow())
        object.Invalidate(window);
}
