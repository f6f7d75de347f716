#pragma once

#include "BitmapControl.h"
#include "MagnifiedPictureDialogBase.h"
#include "ZELPlantRecord.h"

// A plant's large photograph in a window of its own, 440 pixels square and titled with the plant's
// full name; a click on the photo closes it. The record is the caller's and must outlive the dialog.
class MagnifiedPictureDialog : public MagnifiedPictureDialogBase
{
public:
    static constexpr int PictureSide = 440;

    MagnifiedPictureDialog(Window* parent, const ZELPlantRecord* record);

    // The whole window is the photo: no status-line help of its own.
    void MouseMove(const MouseEvent& event) override;
    void MouseButtonDown(const MouseEvent& event) override;
    void Resize() override;

    BitmapControl& GetPicture() { return mPicture; }

private:
    void LoadPhoto();

    BitmapControl mPicture;
    const ZELPlantRecord* mRecord;
};
