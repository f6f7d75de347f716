#pragma once

#include "BitmapControl.h"
#include "HouseInspectorDialogBase.h"

class ZELHouse;

// The inspector of a house, garage or shed: its roofing, wall covering and trim chosen by name from
// the offered looks, with a small house front that shows each choice at once; its roof pitch, wall
// height, height above the ground and lock; its notes; the area and perimeter of its footprint.
// Nothing but the notes changes before OK.
class HouseInspectorDialog : public HouseInspectorDialogBase
{
public:
    explicit HouseInspectorDialog(ZELHouse* house);
    ~HouseInspectorDialog() override;

    // Each shows the preview pictures of its list's chosen entry.
    void RoofSelected();
    void WallsSelected();
    void TrimSelected();
    void OKClicked();

    // The house front, in this order: the roof over the left wall, the strip of wall above the
    // trim, and the right wall; the trim between the walls.
    BitmapControl roofPicture{this};
    BitmapControl leftWallPicture{this};
    BitmapControl middleWallPicture{this};
    BitmapControl rightWallPicture{this};
    BitmapControl trimPicture{this};

private:
    void PlacePreview();

    ZELHouse& mHouse;
};
