#include "HouseInspectorDialog.h"

#include "Folders.h"
#include "HouseLookRows.h"
#include "InspectorCommon.h"
#include "ItemInspectorDialog.h"
#include "ObjectSelection.h"
#include "UnitText.h"
#include "ZELHouse.h"
#include "ZELSurfaceMaterialTable.h"

#include <iterator>
#include <string>

namespace {

template <std::size_t N>
void FillHouseLookList(ListBox& list, const HouseLookRow (&rows)[N])
{
    list.Clear();
    for (const HouseLookRow& row : rows)
        list.InsertEntry(row.entry);
}

// The position of the row of that id, or the fallback's.
template <std::size_t N>
std::uint16_t HouseLookPosition(const HouseLookRow (&rows)[N], std::uint8_t id, int fallback)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].id == id)
            return std::uint16_t(i);
    return std::uint16_t(fallback);
}

// The row of the list's chosen entry text, or null when nothing is chosen.
template <std::size_t N>
const HouseLookRow* ChosenHouseLook(const ListBox& list, const HouseLookRow (&rows)[N])
{
    if (list.GetSelectEntryPos() == LISTBOX_ENTRY_NOTFOUND)
        return nullptr;
    const std::string text = list.GetSelectEntry();
    for (const HouseLookRow& row : rows)
        if (text == row.entry)
            return &row;
    return nullptr;
}

// A picture that cannot be read leaves the control as it was.
void ShowHousePreview(BitmapControl& control, const std::string& file)
{
    control.LoadBitmapFile(GetHouseTextureDir() + file);
}

} // namespace

HouseInspectorDialog::HouseInspectorDialog(ZELHouse* house)
    : HouseInspectorDialogBase(InspectorCommon::PlanWindow()), mHouse(*house)
{
    SetInspectedObject(&mHouse);
    AddObjectTopics();
    howToButton.SetPopupMenu(&GetTopicMenu());
    SetText(std::string(mHouse.TypeName()) + " Inspector");
    lockBox.Check(!mHouse.IsMoveable());
    heightField.SetFeet(mHouse.GetHeight().ToFloat());
    heightAboveGroundField.SetFeet(mHouse.GetHeightOffGround().ToFloat());
    areaText.SetText(FormatArea(mHouse.GetArea()));
    perimeterText.SetText(FormatLength(mHouse.GetPerimeter()));

    FillHouseLookList(wallsList, HouseWallRows);
    FillHouseLookList(roofingList, HouseRoofingRows);
    FillHouseLookList(trimList, HouseTrimRows);
    roofPitchList.Clear();
    for (const HousePitchRow& row : HousePitchRows)
        roofPitchList.InsertEntry(row.entry);
    roofPitchList.SelectEntryPos(std::uint16_t(HousePitchOnOpening));

    PlacePreview();
    okButton.SetClickHdl([this](Button&) { OKClicked(); });
    HowToDialog& dialog = *this;
    notesButton.SetClickHdl([&dialog](Button&) { ItemInspectorDialog::NotesClicked(dialog); });
    roofingList.SetSelectHdl([this](ListBox&) { RoofSelected(); });
    wallsList.SetSelectHdl([this](ListBox&) { WallsSelected(); });
    trimList.SetSelectHdl([this](ListBox&) { TrimSelected(); });

    // A pitch of a value no entry stands for keeps "Moderate" chosen.
    const ZELScalar pitch = mHouse.GetPitch();
    for (std::size_t i = 0; i < std::size(HousePitchRows); ++i)
        if (pitch == ZELScalar(HousePitchRows[i].pitch))
            roofPitchList.SelectEntryPos(std::uint16_t(i));

    roofingList.SelectEntryPos(HouseLookPosition(HouseRoofingRows, mHouse.GetRoofTexture(), HouseRoofingFallback));
    RoofSelected();
    wallsList.SelectEntryPos(HouseLookPosition(HouseWallRows, mHouse.GetWallTexture(), HouseWallFallback));
    WallsSelected();
    trimList.SelectEntryPos(HouseLookPosition(HouseTrimRows, mHouse.GetTrimTexture(), HouseTrimFallback));
    TrimSelected();
}

HouseInspectorDialog::~HouseInspectorDialog() = default;

void HouseInspectorDialog::PlacePreview()
{
    const int w = GetOutputSizePixel().Width();
    const int top = 5;
    const int left = (w - HouseLeftWallPreview.width - HouseMiddleWallPreview.width - HouseRightWallPreview.width) / 2;
    const int wallTop = top + HouseRoofPreview.height;
    const auto place = [](BitmapControl& c, int x, int y, const HousePreviewSize& s) {
        c.SetPosSizePixel(Point(x, y), Size(s.width, s.height));
        c.Show();
    };
    place(roofPicture, (w - HouseRoofPreview.width) / 2, top, HouseRoofPreview);
    place(leftWallPicture, left, wallTop, HouseLeftWallPreview);
    place(middleWallPicture, left + HouseLeftWallPreview.width, wallTop, HouseMiddleWallPreview);
    place(rightWallPicture, left + HouseLeftWallPreview.width + HouseMiddleWallPreview.width, wallTop,
          HouseRightWallPreview);
    place(trimPicture, (w - HouseTrimPreview.width) / 2, wallTop + HouseMiddleWallPreview.height, HouseTrimPreview);
}

void HouseInspectorDialog::RoofSelected()
{
    if (const HouseLookRow* row = ChosenHouseLook(roofingList, HouseRoofingRows))
        ShowHousePreview(roofPicture, row->picture);
}

void HouseInspectorDialog::WallsSelected()
{
    const HouseLookRow* row = ChosenHouseLook(wallsList, HouseWallRows);
    if (row == nullptr)
        return;
    BitmapControl* pictures[3] = {&leftWallPicture, &middleWallPicture, &rightWallPicture};
    for (int i = 0; i < 3; ++i)
        ShowHousePreview(*pictures[i], std::string(HouseWallPreviewPrefixes[i]) + row->picture + ".BMP");
}

void HouseInspectorDialog::TrimSelected()
{
    if (const HouseLookRow* row = ChosenHouseLook(trimList, HouseTrimRows))
        ShowHousePreview(trimPicture, row->picture);
}

void HouseInspectorDialog::OKClicked()
{
    // The shadow follows the height: the area it covered before is repainted too.
    InspectorCommon::InvalidateOnPlan(mHouse);
    const bool moveable = !lockBox.IsChecked();
    if (moveable != mHouse.IsMoveable()) {
        mHouse.SetMoveable(moveable);
        InspectorCommon::MarkModified();
    }
    const ZELScalar height(heightField.GetFeet());
    if (height != mHouse.GetHeight()) {
        mHouse.SetHeight(height.ToFloat());
        InspectorCommon::MarkModified();
    }
    const ZELScalar raised(heightAboveGroundField.GetFeet());
    if (raised != mHouse.GetHeightOffGround()) {
        mHouse.SetHeightOffGround(raised.ToFloat());
        InspectorCommon::MarkModified();
    }
    // A chosen look is given again even when it is the one the building wears.
    ZELSurfaceMaterial* look = nullptr;
    if (const HouseLookRow* row = ChosenHouseLook(roofingList, HouseRoofingRows)) {
        GetSurfaceMaterial(row->id, &look);
        mHouse.SetRoofTexture(look != nullptr ? look->Id() : row->id);
    }
    if (const HouseLookRow* row = ChosenHouseLook(wallsList, HouseWallRows)) {
        GetSurfaceMaterial(row->id, &look);
        mHouse.SetWallTexture(look != nullptr ? look->Id() : row->id);
    }
    if (const HouseLookRow* row = ChosenHouseLook(trimList, HouseTrimRows)) {
        GetSurfaceMaterial(row->id, &look);
        mHouse.SetTrimTexture(look != nullptr ? look->Id() : row->id);
    }
    const std::string pitch = roofPitchList.GetSelectEntry();
    for (const HousePitchRow& row : HousePitchRows)
        if (roofPitchList.GetSelectEntryPos() != LISTBOX_ENTRY_NOTFOUND && pitch == row.entry)
            mHouse.SetPitch(row.pitch);
    InspectorCommon::MarkModified();
    InspectorCommon::InvalidateOnPlan(mHouse);
    UpdateSelectionBar();
    EndDialog(1);
}
