#pragma once

#include "FeetField.h"
#include "GridSpacingDialogBase.h"

class TopView;

// Options > Grid Spacing...: the plan grid's spacing, the snap step and the ground's quality.
class GridSpacingDialog : public GridSpacingDialogBase
{
public:
    GridSpacingDialog(Window* parent, TopView& view);

private:
    void OnOK();

    TopView& mView;
    FeetField mGrid;
    FeetField mSnap;
};
