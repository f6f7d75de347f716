#pragma once

#include "BitmapControl.h"
#include "PlantInspectorDialogBase.h"

#include <cstdint>
#include <string>

class PlantingFields;
class ZELGrobj;

// What the Ground Cover Inspector and the Hedge and Vine Inspector share: the plant inspector's
// layout with the sizes of one plant of the group, its spacing, the price per plant and the total
// price of the plants; the plant's names, photo, spoken name, notes and attributes pages; and
// "Change Plant...". Nothing reaches the object before OK, except notes confirmed in their dialog.
class PlantingInspectorDialog : public PlantInspectorDialogBase
{
public:
    ~PlantingInspectorDialog() override;

    // Shows what the database holds of the record: names, photo, spoken name, the page, the
    // record's sizes and spacing and its colours, the object's colour chosen where it has it.
    virtual void ShowPlantRecord(int record);

    // A black frame around the page text.
    void Paint(const Rectangle& area) override;

    // What the buttons and pictures do.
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
    // The price per plant times the plants the typed spacing and width give.
    void UpdateTotalPrice();

    int GetRecordNumber() const { return mRecord; }
    bool IsDescriptionPage() const { return mDescriptionPage; }
    BitmapControl& PhotoPicture() { return mPhoto; }
    BitmapControl& SoundButton() { return mSoundButton; }
    BitmapControl& DescriptionTab() { return mDescriptionTab; }
    BitmapControl& AttributesTab() { return mAttributesTab; }

protected:
    PlantingInspectorDialog(ZELGrobj& object, PlantingFields& planting);

    // The construction every kind runs once it is built: title, boxes, price, links, pictures and
    // layout, the record shown, then the object's own sizes, spacing and age.
    void Fill();

    // The kinds of plant "Change Plant..." may choose.
    virtual unsigned ChangePlantKinds() const = 0;
    // The width and height "Default Size" writes, in feet.
    virtual void DefaultSize(float* width, float* height) const = 0;
    // After OK changed the object: what the planting tool of this kind plants next.
    virtual void MakeDefaultPlant(int record) = 0;

    void SetTotalPrice(int plants);
    // The typed lengths, in feet.
    float TypedWidth() const;
    float TypedHeight() const;
    float TypedSpacing() const;

    ZELGrobj& mObject;
    PlantingFields& mPlanting;

private:
    // The record's sizes and spacing into the fields.
    void ShowRecordSizes(int record);
    void FillColours(int record);
    void ShowPhoto(int record);
    // Whether the record's large photo is there to be magnified.
    bool LargePhotoShown() const;
    void PlacePictures();
    // The price the dialog shows now, in hundredths.
    std::int64_t TypedPrice() const;
    // The price step of OK: a price typed over the object's stored one becomes its own.
    void WritePrice();

    int mRecord = -1;
    BitmapControl mPhoto;
    BitmapControl mSoundButton;
    BitmapControl mDescriptionTab;
    BitmapControl mAttributesTab;
    bool mDescriptionPage = true;
    std::string mLargePhotoName;
    // Whether the price per plant shows: the object has a price of either kind.
    bool mPriced = false;
    // The price per plant as the dialog opened, in hundredths.
    std::int64_t mShownPrice = 0;
};
