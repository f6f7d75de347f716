#pragma once

#include "PlantingInspectorDialog.h"

class ZELGroundCover;

// The inspector of a ground cover: the height and width of its plants, their spacing, and the total
// price of the plants the area holds; "Change Plant..." finds ground covers only.
class GroundCoverInspectorDialog : public PlantingInspectorDialog
{
public:
    explicit GroundCoverInspectorDialog(ZELGroundCover* groundCover);

    // Also the total price of the plants the area holds now.
    void ShowPlantRecord(int record) override;

protected:
    unsigned ChangePlantKinds() const override;
    // The record's own planting size.
    void DefaultSize(float* width, float* height) const override;
    void MakeDefaultPlant(int record) override;

private:
    ZELGroundCover& mGroundCover;
};
