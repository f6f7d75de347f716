#include "SprinklerInspectorDialog.h"

#include "ZELSprinklerHead.h"

#include <cmath>
#include <string>

SprinklerInspectorDialog::SprinklerInspectorDialog(ZELGrobj* sprinkler)
    : SprinklerInspectorDialogBase(InspectorCommon::PlanWindow()),
      mCommon(*this, *sprinkler, {shoppingListBox, lockBox, priceLabel, priceField, howToButton, notesButton}),
      mHead(dynamic_cast<ZELSprinklerHead*>(sprinkler)),
      mRows(*this,
            {{&locationGroup, &xLabel, &xField, &yLabel, &yField},
             {&coverageGroup, &rangeLabel, &rangeField, &sweepText},
             {&priceLabel, &priceField},
             {&shoppingListBox, &lockBox}},
            {&okButton, &cancelButton, &howToButton, &notesButton})
{
    mCommon.Fill();
    const ZELVector2 position = sprinkler->GetPosition();
    xField.SetFeet(position.x.ToFloat());
    yField.SetFeet(position.y.ToFloat());
    // The range is whole feet; in metres it is typed to the centimetre, so that every foot from the
    // least range to the greatest can be reached.
    rangeField.ReadInWholeFeet(2);
    if (mHead != nullptr) {
        rangeField.SetFeet(mHead->GetRadius());
        sweepText.SetText("Sweep: " + std::to_string(long(std::floor(mHead->SweepAngle() + 0.5))) + " deg.");
    }
    okButton.SetClickHdl([this](Button&) { OKClicked(); });
    mRows.Stack();
}

void SprinklerInspectorDialog::OKClicked()
{
    ZELGrobj& head = mCommon.Object();
    const ZELVector2 position(float(xField.GetFeet()), float(yField.GetFeet()));
    if (!(position == head.GetPosition())) {
        InspectorCommon::InvalidateOnPlan(head);
        head.SetPosition(position);
        InspectorCommon::InvalidateOnPlan(head);
        InspectorCommon::MarkModified();
    }
    mCommon.WriteExisting();
    mCommon.WriteMoveable();
    if (mHead != nullptr) {
        // Whole feet, cut toward zero: 3 m is 9.837 ft, a range of 9.
        const std::int32_t range = rangeField.GetWholeFeet();
        if (range != mHead->GetRadius()) {
            InspectorCommon::InvalidateOnPlan(head);
            mHead->SetRadius(range);
            InspectorCommon::InvalidateOnPlan(head);
            InspectorCommon::MarkModified();
        }
    }
    mCommon.WritePrice();
    EndDialog(1);
}
