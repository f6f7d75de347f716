#pragma once

#include "PlantRecordInspector.h"

class PlantingFields;
class ZELGrobj;

// What the Ground Cover Inspector and the Hedge and Vine Inspector share beyond every plant
// inspector's parts: the ground-cover layout with the size of one plant of the group, its spacing
// and the total price of the plants, and the record's sizes and spacing shown with each plant.
class PlantingInspectorDialog : public PlantRecordInspector
{
public:
    // Names, photo, spoken name, the page, the record's sizes and spacing and its colours, the
    // object's colour chosen where the record has it.
    void ShowPlantRecord(int record) override;
    void OKClicked() override;

    // The price per plant times the plants the typed spacing and width give.
    void UpdateTotalPrice();

protected:
    PlantingInspectorDialog(ZELGrobj& object, PlantingFields& planting);

    // The construction every kind runs once it is built: the group's layout, the record shown, then
    // the object's own sizes and spacing.
    void Fill();

    int ObjectRecord() const override;
    // The rows of the record take their new symbols too.
    void CustomPlantEdited(int record) override;
    // After OK changed the object: what the planting tool of this kind plants next.
    virtual void MakeDefaultPlant(int record) = 0;

    void SetTotalPrice(int plants);
    // The typed lengths, in feet.
    float TypedWidth() const;
    float TypedHeight() const;
    float TypedSpacing() const;

    PlantingFields& mPlanting;
};
