#pragma once

#include "Bitmap.h"
#include "HardinessZoneDialogBase.h"

// "Plant Hardiness Zone": the zone of the garden, chosen on the zone map, in the list or from a zip
// code, with the zone's coldest winter temperature. The caller's zone number (0 for any zone, else 2
// to 10) is read when the dialog is made and written only by OK.
class HardinessZoneDialog : public HardinessZoneDialogBase
{
public:
    HardinessZoneDialog(Window* parent, int* zone);

    void OkClicked();
    // Shows the temperature of the zone selected; also called after every selection the dialog makes.
    void ZoneSelected();
    void ZipClicked();
    void MapPressed();

    // The zone the list shows: 0 for "Any", else 2 to 10.
    int SelectedZone() const;
    const Bitmap& GetMap() const { return mMap; }

    // The map's pixel at which zone k's legend swatch lies.
    static Point SwatchPixel(int zone);

private:
    void SelectZone(int zone);

    int* mZone;
    Bitmap mMap;
};
