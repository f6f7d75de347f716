#include "AttachmentInspectorDialog.h"

#include "ItemInspectorDialog.h"
#include "ZELGrobj.h"
#include "ZELHouse.h"

AttachmentInspectorDialog::AttachmentInspectorDialog(ZELGrobj* attachment, ZELHouse* house)
    : AttachmentInspectorDialogBase(InspectorCommon::PlanWindow()),
      mCommon(*this, *attachment,
              {shoppingListBox, lockBox, priceLabel, priceField, howToButton, notesButton}),
      mHouse(house)
{
    mCommon.Fill(false);
    shoppingListBox.Hide();
    notesButton.SetClickHdl([this](Button&) { NotesClicked(); });
    heightAboveGroundField.SetFeet(attachment->GetHeightOffGround().ToFloat());
    okButton.SetClickHdl([this](Button&) { OKClicked(); });
    houseButton.SetClickHdl([this](Button&) { HouseInspectorClicked(); });
    houseButton.Enable(mHouse != nullptr);
}

void AttachmentInspectorDialog::NotesClicked()
{
    ItemInspectorDialog::NotesClicked(*this);
}

void AttachmentInspectorDialog::HouseInspectorClicked()
{
    if (mHouse != nullptr)
        mHouse->Inspect();
}

void AttachmentInspectorDialog::OKClicked()
{
    ZELGrobj& attachment = mCommon.Object();
    const float raised = float(heightAboveGroundField.GetFeet());
    if (ZELScalar(raised) != attachment.GetHeightOffGround()) {
        attachment.SetHeightOffGround(raised);
        InspectorCommon::MarkModified();
    }
    mCommon.WriteMoveable();
    EndDialog(1);
}
