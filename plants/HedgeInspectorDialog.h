#pragma once

#include "PlantingInspectorDialog.h"

class ZELHedgeGrobj;

// The inspector of a hedge or a vine: the ground cover inspector's sizes, spacing and total price,
// and the total length of the row; "Change Plant..." finds plants of the same kind.
class HedgeInspectorDialog : public PlantingInspectorDialog
{
public:
    explicit HedgeInspectorDialog(ZELHedgeGrobj* hedge);

protected:
    // Three quarters of the plant's size at 20 years: a hedge is kept trimmed.
    void DefaultSize(float* width, float* height) const override;
    // A vine's plant becomes the vine tool's, any other the hedge tool's.
    void MakeDefaultPlant(int record) override;
};
