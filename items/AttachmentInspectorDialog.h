#pragma once

#include "AttachmentInspectorDialogBase.h"
#include "InspectorCommon.h"

class ZELGrobj;
class ZELHouse;

// The inspector of a window, door, garage door, drainpipe or steps on a house wall: how high above
// the ground it is fixed, its lock and its notes. It has no price of its own and no shopping-list
// line; "House Inspector..." opens the inspector of the house that carries it, where the trim that
// the attachments wear is chosen.
class AttachmentInspectorDialog : public AttachmentInspectorDialogBase
{
public:
    AttachmentInspectorDialog(ZELGrobj* attachment, ZELHouse* house);

    void NotesClicked();
    // The house's own inspector, run while this one stays open as it was: what it changes it writes
    // into the house itself.
    void HouseInspectorClicked();
    void OKClicked();

private:
    InspectorCommon mCommon;
    ZELHouse* mHouse;
};
