#include "PlantingInspectorDialog.h"

#include "Bitmap.h"
#include "Brush.h"
#include "FilePaths.h"
#include "Folders.h"
#include "FlowerColours.h"
#include "InfoBox.h"
#include "MagnifiedPictureDialog.h"
#include "MoneyText.h"
#include "MyPlantDialog.h"
#include "NoteDialog.h"
#include "Pen.h"
#include "PlantDescription.h"
#include "PlantGrowth.h"
#include "PlantKindRules.h"
#include "PlantNames.h"
#include "PlantPhotos.h"
#include "PlantWalks.h"
#include "PlantingFields.h"
#include "ProgramParts.h"
#include "ObjectSelection.h"
#include "SystemServices.h"
#include "UnitText.h"
#include "ZELGrobj.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlanView.h"
#include "ZELPlantDatabase.h"
#include "ZELPlantRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// The sound button's pictures and the pointer over a photo that can be magnified.
constexpr std::uint16_t PlantingSoundPicture = 674;
constexpr std::uint16_t PlantingSoundPressedPicture = 675;
constexpr std::uint16_t PlantingMagnifierPointer = 264;
constexpr int PlantingPhotoSide = 200;
constexpr int PlantingTabWidth = 105;
constexpr int PlantingTabHeight = 18;
constexpr int PlantingSoundWidth = 27;
constexpr int PlantingSoundHeight = 23;

std::string PlantingText(const PlantText& text)
{
    return std::string(text.value_or(std::string_view()));
}

Window* PlantingPlanWindow()
{
    return ThePlanView != nullptr ? ThePlanView->PlanWindow() : nullptr;
}

void PlantingMarkModified()
{
    if (ThePlanView != nullptr)
        ThePlanView->SetModified(true);
}

void PlantingInvalidate(ZELGrobj& object)
{
    if (Window* window = PlantingPlanWindow())
        object.Invalidate(window);
}

} // namespace

PlantingInspectorDialog::PlantingInspectorDialog(ZELGrobj& object, PlantingFields& planting)
    : PlantInspectorDialogBase(PlantingPlanWindow()), mObject(object), mPlanting(planting), mPhoto(this),
      mSoundButton(this, PlantingSoundPressedPicture, PlantingSoundPicture), mDescriptionTab(this),
      mAttributesTab(this)
{
}

PlantingInspectorDialog::~PlantingInspectorDialog() = default;

void PlantingInspectorDialog::Fill()
{
    SetInspectedObject(&mObject);
    AddObjectTopics();
    howToButton.SetPopupMenu(&GetTopicMenu());
    SetText(std::string(mObject.TypeName()) + " Inspector");
    shoppingListBox.Check(!mObject.IsExisting());
    lockBox.Check(!mObject.IsMoveable());

    // Text the money fields cannot hold leaves the price as it was.
    priceField.SetStrict(true);
    const double yours = mObject.GetYourPrice();
    const double ours = mObject.GetOurPrice();
    mPriced = yours != 0.0 || ours != 0.0;
    mShownPrice = PriceToHundredths(yours != 0.0 ? yours : ours);
    priceField.SetValue(mShownPrice);
    pricePerPlantLabel.Show(mPriced);
    priceField.Show(mPriced);

    mRecord = mPlanting.GetPlantRecord();
    const float age = mPlanting.GetAge();
    ageField.SetValue(std::isfinite(age) ? std::int64_t(std::clamp(std::trunc(age), 0.0f, 1000.0f)) : 0);

    okButton.SetClickHdl([this](Button&) { OKClicked(); });
    changeCustomButton.SetClickHdl([this](Button&) { CustomInfoClicked(); });
    changePlantButton.SetClickHdl([this](Button&) { ChangePlantClicked(); });
    sizeFromAgeButton.SetClickHdl([this](Button&) { SizeFromAgeClicked(); });
    defaultSizeButton.SetClickHdl([this](Button&) { DefaultSizeClicked(); });
    notesButton.SetClickHdl([this](Button&) { NotesClicked(); });
    // The page is for reading: what is typed there would never be kept.
    descriptionEdit.SetReadOnly(true);
    priceField.SetModifyHdl([this](Edit&) { UpdateTotalPrice(); });
    spacingField.SetModifyHdl([this](Edit&) { UpdateTotalPrice(); });
    areaWidthField.SetModifyHdl([this](Edit&) { UpdateTotalPrice(); });

    PlacePictures();

    // The group's layout: the size of one plant, the spacing and the total price; never the
    // single plant's size fields.
    for (Window* shown : std::initializer_list<Window*>{&areaHeightLabel, &areaHeightField, &areaWidthLabel,
                                                         &areaWidthField, &spacingLabel, &spacingField,
                                                         &totalPriceLabel, &totalPriceField})
        shown->Show();
    for (Window* hidden : std::initializer_list<Window*>{&widthLabel, &widthField, &heightLabel, &heightField,
                                                          &totalLengthText})
        hidden->Hide();
    totalPriceField.SetStrict(true);

    ShowPlantRecord(mRecord);

    areaWidthField.SetFeet(mObject.GetWidth().ToFloat());
    areaHeightField.SetFeet(mObject.GetHeight().ToFloat());
    spacingField.SetFeet(mPlanting.GetSpacing());
}

void PlantingInspectorDialog::PlacePictures()
{
    const Point box = descriptionEdit.GetPosPixel();
    const Point name = commonNameText.GetPosPixel();

    mSoundButton.SetPosSizePixel(Point(name.X() - 30, name.Y()), Size(PlantingSoundWidth, PlantingSoundHeight));
    mSoundButton.LoadBitmapFile(GetBitmapDir() + "sound.bmp");
    mSoundButton.SetPressHdl([this](BitmapControl&) { SoundPressed(); });

    // The description tab stands a little in from the text's edge, the attributes tab beside it.
    mDescriptionTab.SetPosSizePixel(Point(box.X() + 10, box.Y() - PlantingTabHeight),
                                    Size(PlantingTabWidth, PlantingTabHeight));
    mDescriptionTab.LoadBitmapFile(GetBitmapDir() + "descrpt1.bmp");
    mDescriptionTab.Show();
    mDescriptionTab.SetPressHdl([this](BitmapControl&) { DescriptionTabPressed(); });
    mAttributesTab.SetPosSizePixel(Point(box.X() + 125, box.Y() - PlantingTabHeight),
                                   Size(PlantingTabWidth, PlantingTabHeight));
    mAttributesTab.LoadBitmapFile(GetBitmapDir() + "attrib2.bmp");
    mAttributesTab.Show();
    mAttributesTab.SetPressHdl([this](BitmapControl&) { AttributesTabPressed(); });

    // The disclaimer under the middle of the photo, the photo above it.
    const Point disclaimer = disclaimerText.GetPosPixel();
    const Size disclaimerSize = disclaimerText.GetSizePixel();
    disclaimerText.SetPosSizePixel(
        Point(box.X() + PlantingPhotoSide / 2 - disclaimerSize.Width() / 2, disclaimer.Y()), disclaimerSize);
    mPhoto.SetPosSizePixel(Point(box.X(), box.Y() - 228 - disclaimerSize.Height()),
                           Size(PlantingPhotoSide, PlantingPhotoSide));
    mPhoto.Show();
    // On the release: the magnified picture opened while the press holds the mouse would get none of
    // its clicks.
    mPhoto.SetReleaseHdl([this](BitmapControl&) { PhotoPressed(); });
}

void PlantingInspectorDialog::ShowPlantRecord(int record)
{
    const ZELPlantRecord r = PlantRecordOrEmpty(record);
    changeCustomButton.Show(r.customMark != 0.0f);
    commonNameText.SetText(RecordShortName(r));
    disclaimerText.SetText(PlantingText(r.disclaimer));
    std::string botanical;
    if (r.genus) {
        botanical = PlantingText(r.genus);
        if (r.species && !r.species->empty())
            botanical += " " + PlantingText(r.species);
        if (r.variety && !r.variety->empty())
            botanical += " " + PlantingText(r.variety);
    }
    botanicalNameText.SetText(botanical);

    // Names from a database file must name a file in their folder, nothing else.
    const std::string pronunciation = PlantingText(r.pronunciation) + ".wav";
    mSoundButton.Show(r.pronunciation && FilePaths::IsPlainName(pronunciation) &&
                      PronunciationPath(pronunciation) != pronunciation);

    mRecord = record;
    ShowPhoto(record);
    if (mDescriptionPage)
        DescriptionTabPressed();
    else
        AttributesTabPressed();

    ShowRecordSizes(record);
    FillColours(record);
    mPhoto.SetPointerId(LargePhotoShown() ? PlantingMagnifierPointer : 0);
}

void PlantingInspectorDialog::ShowRecordSizes(int record)
{
    const ZELPlantRecord& r = PlantRecordOrEmpty(record);
    areaWidthField.SetFeet(r.defaultWidth);
    areaHeightField.SetFeet(r.defaultHeight);
    spacingField.SetFeet(r.spacing);
}

void PlantingInspectorDialog::FillColours(int record)
{
    flowerColourList.Clear();
    const std::uint32_t colours = PlantRecordOrEmpty(record).flowerColours;
    for (const FlowerColour& c : FlowerColourOrder)
        if ((colours & c.bit) != 0)
            flowerColourList.InsertEntry(c.name);
    if (flowerColourList.GetEntryCount() > 0)
        flowerColourList.SelectEntryPos(0);
    const std::string own = mPlanting.GetFlowerColorName();
    if (!own.empty() && flowerColourList.GetEntryPos(own) != LISTBOX_ENTRY_NOTFOUND)
        flowerColourList.SelectEntry(own);
}

void PlantingInspectorDialog::ShowPhoto(int record)
{
    const ZELPlantRecord& r = PlantRecordOrEmpty(record);
    mLargePhotoName = LargePhotoName(r);
    if (!LoadPlantPhoto(mPhoto, SmallPhotoPath(r)))
        mPhoto.SetBitmap(Bitmap());
}

bool PlantingInspectorDialog::LargePhotoShown() const
{
    return HasLargePhoto(PlantRecordOrEmpty(mRecord));
}

void PlantingInspectorDialog::DescriptionTabPressed()
{
    mDescriptionPage = true;
    mAttributesTab.LoadBitmapFile(GetBitmapDir() + "attrib2.bmp");
    mDescriptionTab.LoadBitmapFile(GetBitmapDir() + "descrpt1.bmp");
    std::string text;
    if (mRecord >= 0 && mRecord < ThePlantDatabase.RecordCount())
        text = ThePlantDatabase.NotesText(unsigned(mRecord));
    descriptionEdit.SetText(ExpandLineBreaks(text));
    PlaySoundFile("flick.wav");
}

void PlantingInspectorDialog::AttributesTabPressed()
{
    mDescriptionPage = false;
    mAttributesTab.LoadBitmapFile(GetBitmapDir() + "attrib1.bmp");
    mDescriptionTab.LoadBitmapFile(GetBitmapDir() + "descrpt2.bmp");
    descriptionEdit.SetText(PlantDescription(PlantRecordOrEmpty(mRecord)));
    PlaySoundFile("flick.wav");
}

void PlantingInspectorDialog::Paint(const Rectangle& area)
{
    const Point p = descriptionEdit.GetPosPixel();
    const Size s = descriptionEdit.GetSizePixel();
    Push();
    SetPen(Pen(Color(ColorName::Black)));
    SetFillInBrush(Brush(BrushStyle::Null));
    DrawRect(Rectangle(Point(p.X() - 1, p.Y() - 1), Point(p.X() + s.Width(), p.Y() + s.Height())));
    Pop();
    PlantInspectorDialogBase::Paint(area);
}

void PlantingInspectorDialog::NotesClicked()
{
    const std::string before = mObject.GetNotes();
    std::string text = before;
    NoteDialog dialog(text, "Edit Notes", this);
    // Stored at once: cancelling the inspector afterwards keeps the notes.
    if (dialog.Execute() == 1 && text != before) {
        mObject.SetNotes(text);
        PlantingMarkModified();
    }
}

void PlantingInspectorDialog::DefaultSizeClicked()
{
    float width = 0;
    float height = 0;
    DefaultSize(&width, &height);
    areaWidthField.SetFeet(width);
    areaHeightField.SetFeet(height);
}

void PlantingInspectorDialog::SizeFromAgeClicked()
{
    const std::int64_t age = ageField.GetValue();
    if (age == 0) {
        InfoBox box(this, "An age of zero?  I don't do seedlings....");
        box.SetTitle("That would be really small.");
        box.Execute();
        return;
    }
    float width = 0;
    float height = 0;
    SizeAtAge(mRecord, float(age), &width, &height);
    areaWidthField.SetFeet(width);
    areaHeightField.SetFeet(height);
}

void PlantingInspectorDialog::ChangePlantClicked()
{
    if (!TheProgramParts.runFindPlantsDialog)
        return;
    const int shownIndex = PlantRecordOrEmpty(mRecord).plantIndex;
    int chosen = mRecord;
    const short result = TheProgramParts.runFindPlantsDialog(*this, int(ChangePlantKinds()), chosen);
    // Find Plants may have deleted a plant of the user's own and loaded the database again: the
    // record shown is found afresh by its plant index, or the object's own is shown again.
    const int shown = ThePlantDatabase.MappedRecord(shownIndex);
    if (shown >= 0)
        mRecord = shown;
    else
        ShowPlantRecord(mPlanting.GetPlantRecord());
    if (result == 1 && chosen != mRecord && chosen >= 0 && chosen < ThePlantDatabase.RecordCount())
        ShowPlantRecord(chosen);
}

void PlantingInspectorDialog::CustomInfoClicked()
{
    if (mRecord < 0 || mRecord >= ThePlantDatabase.RecordCount())
        return;
    {
        MyPlantDialog editor(this, ThePlantDatabase.GetRecord(unsigned(mRecord)));
        editor.Execute();
    }
    // The edited plant may have another shape: every plant and row of it takes its new symbol, and
    // the inspector applies itself as OK does, whether the editor was confirmed or not.
    UpdatePlantSymbols(mRecord);
    UpdateHedgeSymbols(mRecord);
    OKClicked();
}

void PlantingInspectorDialog::PhotoPressed()
{
    // Only a photo that can be magnified answers a press; the pointer over it says so.
    if (!LargePhotoShown())
        return;
    const ZELPlantRecord shown = PlantRecordOrEmpty(mRecord);
    MagnifiedPictureDialog magnified(this, &shown);
    magnified.Execute();
}

void PlantingInspectorDialog::SoundPressed()
{
    const ZELPlantRecord& r = PlantRecordOrEmpty(mRecord);
    const std::string name = PlantingText(r.pronunciation) + ".wav";
    if (r.pronunciation && FilePaths::IsPlainName(name))
        PlayPronunciation(name.c_str());
}

float PlantingInspectorDialog::TypedWidth() const
{
    return float(areaWidthField.GetFeet());
}

float PlantingInspectorDialog::TypedHeight() const
{
    return float(areaHeightField.GetFeet());
}

float PlantingInspectorDialog::TypedSpacing() const
{
    return float(spacingField.GetFeet());
}

std::int64_t PlantingInspectorDialog::TypedPrice() const
{
    return priceField.GetValue();
}

void PlantingInspectorDialog::SetTotalPrice(int plants)
{
    totalPriceField.SetValue(TypedPrice() * std::int64_t(plants));
}

void PlantingInspectorDialog::UpdateTotalPrice()
{
    SetTotalPrice(mPlanting.PlantCountFor(TypedSpacing(), TypedWidth()));
}

void PlantingInspectorDialog::WritePrice()
{
    if (!mPriced)
        return;
    const std::int64_t price = TypedPrice();
    const std::int64_t yours = PriceToHundredths(mObject.GetYourPrice());
    const std::int64_t ours = PriceToHundredths(mObject.GetOurPrice());
    // A field still on the estimate writes nothing; 0 gives the estimate back.
    if (price == yours || (price == ours && mObject.GetYourPrice() == 0.0))
        return;
    mObject.SetYourPrice(HundredthsToPrice(price));
    PlantingMarkModified();
}

void PlantingInspectorDialog::OKClicked()
{
    const float height = TypedHeight();
    const float width = TypedWidth();
    const float spacing = TypedSpacing();
    const bool existing = !shoppingListBox.IsChecked();
    const bool moveable = !lockBox.IsChecked();
    const float age = float(ageField.GetValue());

    WritePrice();

    const std::string colour = flowerColourList.GetSelectEntry();
    const bool recordChanged = mPlanting.GetPlantRecord() != mRecord;
    const bool changed = mObject.GetWidth() != ZELScalar(width) || colour != mPlanting.GetFlowerColorName() ||
                         mObject.GetHeight() != ZELScalar(height) || mPlanting.GetSpacing() != spacing ||
                         mPlanting.GetAge() != age || recordChanged;
    if (changed) {
        PlantingInvalidate(mObject);
        mPlanting.SetFlowerColorByName(colour);
        mObject.SetWidth(width);
        mObject.SetHeight(height);
        mPlanting.SetSpacing(spacing);
        mPlanting.SetAge(age);
        // Only another plant brings its own price, and a price typed here still wins over it: a new
        // size or spacing keeps the object's prices.
        if (recordChanged) {
            mPlanting.SetPlantRecord(mRecord);
            if (mPriced && TypedPrice() != mShownPrice)
                mObject.SetYourPrice(HundredthsToPrice(TypedPrice()));
        }
        SortPlantsByHeight();
        PlantingInvalidate(mObject);
        MakeDefaultPlant(mRecord);
        PlantingMarkModified();
    }

    if (mObject.IsExisting() != existing) {
        mObject.SetExisting(existing);
        PlantingMarkModified();
    }
    if (mObject.IsMoveable() != moveable) {
        mObject.SetMoveable(moveable);
        PlantingMarkModified();
    }
    UpdateSelectionBar();
    EndDialog(1);
}
