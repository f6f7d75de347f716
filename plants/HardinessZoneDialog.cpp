#include "HardinessZoneDialog.h"

#include "Folders.h"
#include "HardinessZones.h"
#include "WarningBox.h"

#include <charconv>
#include <string>

namespace {

constexpr int HardinessLowestZone = 2;
constexpr int HardinessHighestZone = 10;

} // namespace

HardinessZoneDialog::HardinessZoneDialog(Window* parent, int* zone) : HardinessZoneDialogBase(parent), mZone(zone)
{
    // Without the map the list and the zip code still work; nothing is said.
    if (mMap.Load(GetBitmapDir() + "hardzone.bmp")) {
        mapPicture.SetBitmap(mMap);
        const Size picture = mMap.GetSizePixel();
        const Size output = GetOutputSizePixel();
        if (output.Width() < picture.Width())
            SetOutputSizePixel(Size(picture.Width(), output.Height()));
        // The picture fills its control, so a pixel of the control is the map's pixel.
        mapPicture.SetSizePixel(picture);
    }
    mapPicture.SetPressHdl([this](BitmapControl&) { MapPressed(); });
    okButton.SetClickHdl([this](Button&) { OkClicked(); });
    zoneList.SetSelectHdl([this](ListBox&) { ZoneSelected(); });
    zipCodeButton.SetClickHdl([this](Button&) { ZipClicked(); });
    SelectZone(*mZone);
}

int HardinessZoneDialog::SelectedZone() const
{
    const std::uint16_t position = zoneList.GetSelectEntryPos();
    return position == 0 || position == LISTBOX_ENTRY_NOTFOUND ? 0 : position + 1;
}

void HardinessZoneDialog::SelectZone(int zone)
{
    // Position p of the list stands for zone p + 1, position 0 for any zone.
    zoneList.SelectEntryPos(zone >= HardinessLowestZone && zone <= HardinessHighestZone ? std::uint16_t(zone - 1) : 0);
    ZoneSelected();
}

void HardinessZoneDialog::ZoneSelected()
{
    temperatureText.SetText(ZoneTemperatureText(SelectedZone()));
}

void HardinessZoneDialog::OkClicked()
{
    *mZone = SelectedZone();
    EndDialog(1);
}

void HardinessZoneDialog::ZipClicked()
{
    const std::string text = zipCodeField.GetText();
    int zip = 0;
    const bool read = std::from_chars(text.data(), text.data() + text.size(), zip).ec == std::errc();
    const int zone = read ? ZoneOfZipCode(zip) : -1;
    if (zone == -1) {
        WarningBox(this, WB_OK,
                   "Can't calculate zone from that Zip Code.   Try entering just the first two digits of your Zip "
                   "Code.  For example, try 94000 instead of 94303.")
            .Execute();
        return;
    }
    SelectZone(zone);
}

Point HardinessZoneDialog::SwatchPixel(int zone)
{
    return Point(403, 161 + 17 * (zone - HardinessLowestZone));
}

void HardinessZoneDialog::MapPressed()
{
    if (mMap.IsEmpty())
        return;
    const Point pressed = mapPicture.GetClickPos();
    const Size picture = mMap.GetSizePixel();
    if (pressed.X() < 0 || pressed.Y() < 0 || pressed.X() >= picture.Width() || pressed.Y() >= picture.Height())
        return;
    const Color colour = mMap.GetPixel(pressed.X(), pressed.Y());
    for (int zone = HardinessLowestZone; zone <= HardinessHighestZone; ++zone) {
        const Point swatch = SwatchPixel(zone);
        if (mMap.GetPixel(swatch.X(), swatch.Y()) == colour) {
            SelectZone(zone);
            return;
        }
    }
}
