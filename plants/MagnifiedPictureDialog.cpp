#include "MagnifiedPictureDialog.h"

#include "PlantNames.h"
#include "PlantPhotos.h"

MagnifiedPictureDialog::MagnifiedPictureDialog(Window* parent, const ZELPlantRecord* record)
    : MagnifiedPictureDialogBase(parent), mPicture(this), mRecord(record)
{
    SetOutputSizePixel(Size(PictureSide, PictureSide));
    SetText(RecordFullName(*mRecord, true));
    mPicture.SetPressHdl([this](BitmapControl&) { EndDialog(0); });
    // Loaded once, before the window shows: a photo read again at every paint shows nothing new.
    LoadPhoto();
}

void MagnifiedPictureDialog::LoadPhoto()
{
    mPicture.SetPosSizePixel(Point(0, 0), GetOutputSizePixel());
    // A photo that cannot be read gives "nofoto.bmp"; without that too the window stays empty.
    LoadPlantPhoto(mPicture, LargePhotoPath(*mRecord));
    mPicture.Show();
}

void MagnifiedPictureDialog::MouseMove(const MouseEvent& event)
{
    ModalDialog::MouseMove(event);
}

void MagnifiedPictureDialog::MouseButtonDown(const MouseEvent& event)
{
    ModalDialog::MouseButtonDown(event);
}

void MagnifiedPictureDialog::Resize()
{
    // The picture keeps to the window's whole client area.
    mPicture.SetPosSizePixel(Point(0, 0), GetOutputSizePixel());
    MagnifiedPictureDialogBase::Resize();
}
