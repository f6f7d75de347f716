#pragma once

#include "FeetField.h"
#include "LandscapeSizeDialogBase.h"

// The "Landscape Size" dialog: the length (south to north) and width (west to east) of the plot.
class LandscapeSizeDialog : public LandscapeSizeDialogBase
{
public:
    explicit LandscapeSizeDialog(Window* parent);

    void OnOK();

private:
    FeetField mLength;
    FeetField mWidth;
};
