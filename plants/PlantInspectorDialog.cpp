#include "PlantInspectorDialog.h"

#include "FilePaths.h"
#include "FlowerColours.h"
#include "Folders.h"
#include "InfoBox.h"
#include "MagnifiedPictureDialog.h"
#include "MoneyText.h"
#include "MyPlantDialog.h"
#include "ObjectSelection.h"
#include "PlantDescription.h"
#include "PlantGrowth.h"
#include "PlantKindRules.h"
#include "PlantNames.h"
#include "PlantWalks.h"
#include "ProgramParts.h"
#include "SystemServices.h"
#include "UnitText.h"
#include "ZELNoteEditor.h"
#include "ZELPlanView.h"
#include "ZELPlantDatabase.h"
#include "ZELPlantGrobj.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t PlantSoundButtonUp = 674;
constexpr std::uint16_t PlantSoundButtonDown = 675;
constexpr std::uint16_t PlantMagnifierPointer = 264;
constexpr std::int32_t PlantPhotoSide = 200;
constexpr std::int32_t PlantTabWidth = 105;
constexpr std::int32_t PlantTabHeight = 18;

Window* InspectorParent()
{
    return ThePlanView != nullptr ? ThePlanView->PlanWindow() : nullptr;
}

void InspectorMarkModified()
{
    if (ThePlanView != nullptr)
        ThePlanView->SetModified(true);
}

void InspectorInvalidate(ZELGrobj& object)
{
    if (Window* window = InspectorParent())
        object.Invalidate(window);
}

std::string InspectorText(const PlantText& text)
{
    return std::string(text.value_or(std::string_view()));
}

} // namespace

PlantInspectorDialog::PlantInspectorDialog(ZELPlantGrobj* plant)
    : PlantInspectorDialogBase(InspectorParent()), mPhoto(this), mSoundButton(this, PlantSoundButtonDown, PlantSoundButtonUp),
      mDescriptionTab(this), mAttributesTab(this), mPlant(plant)
{
    SetInspectedObject(plant);
    AddObjectTopics();
    howToButton.SetPopupMenu(&GetTopicMenu());
    SetText(std::string(plant->TypeName()) + " Inspector");

    shoppingListBox.Check(!plant->IsExisting());
    lockBox.Check(!plant->IsMoveable());
    // Text the price field cannot hold leaves the price as it was.
    priceField.SetStrict(true);
    const double yours = plant->GetYourPrice();
    const double ours = plant->GetOurPrice();
    mPriced = yours != 0.0 || ours != 0.0;
    priceField.SetValue(PriceToHundredths(yours != 0.0 ? yours : ours));
    pricePerPlantLabel.Show(mPriced);
    priceField.Show(mPriced);

    mRecord = plant->GetPlantRecord();
    const ZELVector3 size = plant->GetSize();
    widthField.SetFeet(size.x.ToFloat());
    heightField.SetFeet(size.z.ToFloat());
    // Whole years; an age a damaged design holds beyond the field's reach shows as its limit.
    const float age = plant->GetAge();
    ageField.SetValue(std::isfinite(age) && age > 0.0f ? std::int64_t(std::min(age, 1.0e6f)) : 0);

    okButton.SetClickHdl([this](Button&) { OKClicked(); });
    changeCustomButton.SetClickHdl([this](Button&) { CustomInfoClicked(); });
    changePlantButton.SetClickHdl([this](Button&) { ChangePlantClicked(); });
    sizeFromAgeButton.SetClickHdl([this](Button&) { SizeFromAgeClicked(); });
    defaultSizeButton.SetClickHdl([this](Button&) { DefaultSizeClicked(); });
    notesButton.SetClickHdl([this](Button&) { NotesClicked(); });
    // The page is for reading: what is typed there would never be kept.
    descriptionEdit.SetReadOnly(true);

    PlacePictures();
    ShowPlantRecord(mRecord);
    const std::string colour = plant->GetFlowerColorName();
    if (!colour.empty() && flowerColourList.GetEntryPos(colour) != LISTBOX_ENTRY_NOTFOUND)
        flowerColourList.SelectEntry(colour);
}

PlantInspectorDialog::~PlantInspectorDialog() = default;

void PlantInspectorDialog::PlacePictures()
{
    const Point box = descriptionEdit.GetPosPixel();
    const Point name = commonNameText.GetPosPixel();
    mSoundButton.SetPosSizePixel(Point(name.X() - 30, name.Y()), Size(27, 23));
    mSoundButton.SetPressHdl([this](BitmapControl&) { SoundPressed(); });

    mDescriptionTab.SetPosSizePixel(Point(box.X(), box.Y() - PlantTabHeight), Size(PlantTabWidth, PlantTabHeight));
    mDescriptionTab.SetPressHdl([this](BitmapControl&) { DescriptionTabPressed(); });
    mDescriptionTab.Show();
    mAttributesTab.SetPosSizePixel(Point(box.X() + 125, box.Y() - PlantTabHeight), Size(PlantTabWidth, PlantTabHeight));
    mAttributesTab.SetPressHdl([this](BitmapControl&) { AttributesTabPressed(); });
    mAttributesTab.Show();

    // The disclaimer under the middle of the photo.
    const Point disclaimer = disclaimerText.GetPosPixel();
    const Size disclaimerSize = disclaimerText.GetSizePixel();
    disclaimerText.SetPosSizePixel(Point(box.X() + PlantPhotoSide / 2 - disclaimerSize.Width() / 2, disclaimer.Y()),
                                   disclaimerSize);

    mPhoto.SetPosSizePixel(Point(box.X(), box.Y() - 228 - disclaimerSize.Height()), Size(PlantPhotoSide, PlantPhotoSide));
    // On the release: the magnified picture opened while the press holds the mouse would get none of
    // its clicks.
    mPhoto.SetReleaseHdl([this](BitmapControl&) { PhotoPressed(); });
    mPhoto.Show();
}

void PlantInspectorDialog::ShowPlantRecord(int record)
{
    const ZELPlantRecord r = PlantRecordOrEmpty(record);
    changeCustomButton.Show(r.customMark != 0.0f);
    disclaimerText.SetText(InspectorText(r.disclaimer));

    switch (r.kind) {
    case 1: SetText("Tree Inspector"); break;
    case 2: SetText("Shrub Inspector"); break;
    case 16: SetText("Cactus Inspector"); break;
    case 32: SetText("Garden Plant Inspector"); break;
    default: SetText(std::string(mPlant->TypeName()) + " Inspector"); break;
    }

    flowerColourList.Clear();
    for (const FlowerColour& colour : FlowerColourOrder)
        if ((r.flowerColours & colour.bit) != 0)
            flowerColourList.InsertEntry(colour.name);
    if (flowerColourList.GetEntryCount() > 0)
        flowerColourList.SelectEntryPos(0);

    commonNameText.SetText(RecordShortName(r));
    std::string botanical;
    if (r.genus) {
        botanical = std::string(*r.genus);
        if (r.species && !r.species->empty())
            botanical += " " + std::string(*r.species);
        if (r.variety && !r.variety->empty())
            botanical += " " + std::string(*r.variety);
    }
    botanicalNameText.SetText(botanical);

    // The spoken name is offered only when its file is found.
    const std::string sound = InspectorText(r.pronunciation) + ".wav";
    mSoundButton.Show(r.pronunciation && FilePaths::IsPlainName(sound) && PronunciationPath(sound) != sound);

    ShowPhoto(InspectorText(r.photoCode));
    if (mDescriptionPage)
        DescriptionTabPressed();
    else
        AttributesTabPressed();

    if (record != mRecord) {
        const ZELVector3 planting = PlantingSize(r);
        widthField.SetFeet(planting.x.ToFloat());
        heightField.SetFeet(planting.z.ToFloat());
        const std::int64_t price = PriceToHundredths(DefaultPlantPrice(record));
        if (price != priceField.GetValue())
            priceField.SetValue(price);
        mRecord = record;
    }
    mPhoto.SetPointerId(FilePaths::IsPlainName(mLargePhotoName) && PhotoFileExists(mLargePhotoName) ? PlantMagnifierPointer : 0);
}

void PlantInspectorDialog::ShowPhoto(const std::string& photoCode)
{
    mLargePhotoName = photoCode + "1.bmp";
    const std::string small = photoCode + "4.bmp";
    const std::string folder = GetSmallPhotosDir();
    bool shown = false;
    // A photo name from a database file must name a file in the photo folder, nothing else.
    if (!photoCode.empty() && FilePaths::IsPlainName(small)) {
        std::string path = FilePaths::Resolve(folder + small);
        if (TheCustomDatabaseFlag) {
            const std::string found = PronunciationPath(small);
            if (found != small)
                path = found;
        }
        shown = mPhoto.LoadBitmapFile(path);
    }
    if (!shown && !mPhoto.LoadBitmapFile(FilePaths::Resolve(folder + "nofoto.bmp")))
        mPhoto.SetBitmap(Bitmap());
}

void PlantInspectorDialog::DescriptionTabPressed()
{
    mDescriptionPage = true;
    mAttributesTab.LoadBitmapFile(GetBitmapDir() + "attrib2.bmp");
    mDescriptionTab.LoadBitmapFile(GetBitmapDir() + "descrpt1.bmp");
    std::string text = mRecord >= 0 && mRecord < ThePlantDatabase.RecordCount() ? ThePlantDatabase.NotesText(unsigned(mRecord))
                                                                                : std::string();
    descriptionEdit.SetText(ExpandLineBreaks(text));
    PlaySoundFile("flick.wav");
}

void PlantInspectorDialog::AttributesTabPressed()
{
    mDescriptionPage = false;
    mAttributesTab.LoadBitmapFile(GetBitmapDir() + "attrib1.bmp");
    mDescriptionTab.LoadBitmapFile(GetBitmapDir() + "descrpt2.bmp");
    descriptionEdit.SetText(PlantDescription(PlantRecordOrEmpty(mRecord)));
    PlaySoundFile("flick.wav");
}

void PlantInspectorDialog::Paint(const Rectangle& area)
{
    const Point box = descriptionEdit.GetPosPixel();
    const Size size = descriptionEdit.GetSizePixel();
    Push();
    SetPen(Pen(Color(ColorName::Black)));
    SetFillInBrush(Brush(BrushStyle::Null));
    DrawRect(Rectangle(Point(box.X() - 1, box.Y() - 1), Point(box.X() + size.Width(), box.Y() + size.Height())));
    Pop();
    PlantInspectorDialogBase::Paint(area);
}

void PlantInspectorDialog::NotesClicked()
{
    if (TheNoteEditor == nullptr || mPlant == nullptr)
        return;
    const std::string before = mPlant->GetNotes();
    std::string text = before;
    // Stored at once, whatever the inspector then ends with; a change must be saved with the design.
    if (TheNoteEditor->EditNote(text, "Edit Notes") && text != before) {
        mPlant->SetNotes(text);
        InspectorMarkModified();
    }
}

void PlantInspectorDialog::DefaultSizeClicked()
{
    const ZELVector3 planting = PlantingSize(PlantRecordOrEmpty(mRecord));
    widthField.SetFeet(planting.x.ToFloat());
    heightField.SetFeet(planting.z.ToFloat());
}

void PlantInspectorDialog::SizeFromAgeClicked()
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
    widthField.SetFeet(width);
    heightField.SetFeet(height);
}

void PlantInspectorDialog::ChangePlantClicked()
{
    if (!TheProgramParts.runFindPlantsDialog)
        return;
    const ZELPlantRecord current = PlantRecordOrEmpty(mRecord);
    const int ownIndex = mPlant->GetPlantIndex();
    const int shownIndex = current.plantIndex;
    int chosen = mRecord;
    const short result = TheProgramParts.runFindPlantsDialog(*this, int(current.kind), chosen);
    // Find Plants may have deleted a plant of the user's own and loaded the database again: record
    // numbers are found afresh, and an inspected plant whose plant went has left the design.
    if (ThePlantDatabase.MappedRecord(ownIndex) < 0) {
        mPlant = nullptr;
        SetInspectedObject(nullptr);
        EndDialog(0);
        return;
    }
    const int shown = ThePlantDatabase.MappedRecord(shownIndex);
    if (shown >= 0)
        mRecord = shown;
    else
        ShowPlantRecord(mPlant->GetPlantRecord());
    // The plant itself changes on OK only.
    if (result == 1 && chosen != mRecord && chosen >= 0 && chosen < ThePlantDatabase.RecordCount())
        ShowPlantRecord(chosen);
}

void PlantInspectorDialog::CustomInfoClicked()
{
    if (mRecord < 0 || mRecord >= ThePlantDatabase.RecordCount())
        return;
    {
        MyPlantDialog editor(this, ThePlantDatabase.GetRecord(unsigned(mRecord)));
        editor.Execute();
    }
    UpdatePlantSymbols(mRecord);
    mColourFixed = FixPlantFlowerColor(mRecord);
    OKClicked();
}

void PlantInspectorDialog::PhotoPressed()
{
    // Only a photo that can be magnified answers a press; the pointer over it says so.
    if (!FilePaths::IsPlainName(mLargePhotoName) || !PhotoFileExists(mLargePhotoName))
        return;
    const ZELPlantRecord shown = PlantRecordOrEmpty(mRecord);
    MagnifiedPictureDialog magnified(this, &shown);
    magnified.Execute();
}

void PlantInspectorDialog::SoundPressed()
{
    const ZELPlantRecord r = PlantRecordOrEmpty(mRecord);
    const std::string sound = InspectorText(r.pronunciation) + ".wav";
    if (r.pronunciation && FilePaths::IsPlainName(sound))
        PlayPronunciation(sound.c_str(), false);
}

std::int64_t PlantInspectorDialog::TypedPrice() const
{
    return priceField.GetValue();
}

void PlantInspectorDialog::WritePrice()
{
    if (!mPriced)
        return;
    const std::int64_t price = TypedPrice();
    const std::int64_t yours = PriceToHundredths(mPlant->GetYourPrice());
    const std::int64_t ours = PriceToHundredths(mPlant->GetOurPrice());
    // A field still on the estimate writes nothing; 0 gives the estimate back.
    if (price == yours || (price == ours && mPlant->GetYourPrice() == 0.0))
        return;
    mPlant->SetYourPrice(HundredthsToPrice(price));
    InspectorMarkModified();
}

void PlantInspectorDialog::OKClicked()
{
    if (mPlant == nullptr)
        return;
    ZELPlantGrobj& plant = *mPlant;
    const float width = float(widthField.GetFeet());
    const float height = float(heightField.GetFeet());
    const ZELVector3 size(width, width, height);
    const bool existing = !shoppingListBox.IsChecked();
    const bool moveable = !lockBox.IsChecked();
    const float age = float(ageField.GetValue());
    const std::string colour = flowerColourList.GetSelectEntry();

    const ZELVector3 old = plant.GetSize();
    const bool otherPlant = plant.GetPlantRecord() != mRecord;
    const bool changed = colour != plant.GetFlowerColorName() || old.x != size.x || old.y != size.y ||
                         old.z != size.z || plant.GetAge() != age || otherPlant;
    if (changed) {
        plant.SetAge(age);
        if (!mColourFixed)
            plant.SetFlowerColorByName(colour);
        InspectorInvalidate(plant);
        // The plant keeps its place: it grows or shrinks about its centre.
        const ZELVector2 centre = plant.GetCenter();
        plant.SetSize(size);
        plant.SetCenter(centre);
        const ZELPlantRecord& r = PlantRecordOrEmpty(mRecord);
        // Another plant brings its own price; the same plant keeps the price it has.
        if (otherPlant)
            plant.SetPlantRecord(mRecord);
        plant.SetSymbol(ShapeToMeta2DStatic(PlantTypeIndex(mRecord), r.shape, r.gardenType));
        SortPlantsByHeight();
        InspectorInvalidate(plant);
        plant.SetMaxWidth(2.0f * MatureWidthOf(r));
        plant.SetMaxLength(2.0f * MatureWidthOf(r));
        if (mRecord >= 0)
            ThePlantDatabase.SetDefaultPlant(unsigned(mRecord), false);
        InspectorMarkModified();
    }
    // After the plant's record, so that a price typed for another plant is kept.
    WritePrice();
    if (existing != plant.IsExisting()) {
        plant.SetExisting(existing);
        InspectorMarkModified();
    }
    if (moveable != plant.IsMoveable()) {
        plant.SetMoveable(moveable);
        InspectorMarkModified();
    }
    UpdateSelectionBar();
    EndDialog(1);
}
