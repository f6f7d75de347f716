#pragma once

#include "InspectorCommon.h"
#include "ItemInspectorDialogBase.h"

class ZELGrobj;

// The inspector of an item measured by its box: width, length and height, with the area and
// perimeter they give recomputed as the user types, and the height above the ground for the kinds
// that may stand above it.
class ItemInspectorDialog : public ItemInspectorDialogBase
{
public:
    explicit ItemInspectorDialog(ZELGrobj* object);

    // The "Notes..." button of every inspector: the note dialog on a copy of the notes, stored in
    // the object as soon as it ends with OK, whatever the inspector then ends with. A change marks
    // the design modified, or the edit would be lost without a question to save it.
    static void NotesClicked(HowToDialog& dialog);

    void OKClicked();
    // The area and perimeter of the width and length the fields hold.
    void SizeModified();

private:
    InspectorCommon mCommon;
};
