#pragma once

#include "PlantRecordInspector.h"

class ZELPlantGrobj;

// The inspector of a single plant of the design: its names, photo, spoken name and the notes and
// attributes pages of its plant, and its size, age, flower colour, price, shopping-list and lock
// flags and notes to change. "Change Plant..." chooses another plant of the database for it, of its
// kind and starting at its shape, and "Change Custom Info..." edits a plant of the user's own.
// Nothing reaches the plant before OK, except notes confirmed in their own dialog; OK writes only
// what changed.
class PlantInspectorDialog : public PlantRecordInspector
{
public:
    explicit PlantInspectorDialog(ZELPlantGrobj* plant);

    // Names, photo, spoken name, colours, the page and the title by the plant's kind; for another
    // plant than the one shown, its planting size and price in the fields too.
    void ShowPlantRecord(int record) override;
    void OKClicked() override;

protected:
    unsigned ChangePlantShape() const override;
    int ObjectRecord() const override;
    // A plant whose plant is deleted leaves the design with it.
    bool ObjectDeletedWithItsPlant() const override;
    // The record's planting size.
    void DefaultSize(float* width, float* height) const override;
    // Gives the plants of the record a colour the edited record still offers.
    void CustomPlantEdited(int record) override;

private:
    ZELPlantGrobj& Plant() const;

    // The plant's plant index as it opened: its plant changes on OK only.
    int mOwnPlantIndex;
    bool mColourFixed = false;
};
