#pragma once

#include "BitmapControl.h"
#include "PlantInspectorDialogBase.h"

#include <string>

class ZELPlantGrobj;

// The inspector of a single plant of the design: its names, photo, spoken name and the notes and
// attributes pages of its plant, and its size, age, flower colour, price, shopping-list and lock
// flags and notes to change. "Change Plant..." chooses another plant of the database for it and
// "Change Custom Info..." edits a plant of the user's own. Nothing reaches the plant before OK,
// except notes confirmed in their own dialog; OK writes only what changed.
class PlantInspectorDialog : public PlantInspectorDialogBase
{
public:
    explicit PlantInspectorDialog(ZELPlantGrobj* plant);
    ~PlantInspectorDialog() override;

    // Shows the database's data of a record: names, photo, spoken name, colours, the page; for
    // another plant than the one shown, its planting size and price in the fields too.
    virtual void ShowPlantRecord(int record);

    // A black frame around the page text.
    void Paint(const Rectangle& area) override;

    void NotesClicked();
    void DefaultSizeClicked();
    void SizeFromAgeClicked();
    void ChangePlantClicked();
    void CustomInfoClicked();
    void OKClicked();
    void PhotoPressed();
    void SoundPressed();
    void DescriptionTabPressed();
    void AttributesTabPressed();

    int GetRecordNumber() const { return mRecord; }
    bool IsDescriptionPage() const { return mDescriptionPage; }
    const std::string& GetLargePhotoName() const { return mLargePhotoName; }
    BitmapControl& PhotoPicture() { return mPhoto; }
    BitmapControl& SoundButton() { return mSoundButton; }
    BitmapControl& DescriptionTab() { return mDescriptionTab; }
    BitmapControl& AttributesTab() { return mAttributesTab; }

private:
    void PlacePictures();
    // The photo of the record, "nofoto.bmp" for one that cannot be shown.
    void ShowPhoto(const std::string& photoCode);
    // The price the field shows, in hundredths.
    std::int64_t TypedPrice() const;
    // The price step of OK: a price typed over the plant's own becomes its price.
    void WritePrice();

    BitmapControl mPhoto;
    BitmapControl mSoundButton;
    BitmapControl mDescriptionTab;
    BitmapControl mAttributesTab;
    bool mDescriptionPage = true;
    bool mColourFixed = false;
    std::string mLargePhotoName;
    int mRecord = -1;
    ZELPlantGrobj* mPlant;
    // Whether the price shows: the plant has a price of either kind.
    bool mPriced = false;
};
