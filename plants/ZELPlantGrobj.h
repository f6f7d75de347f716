#pragma once

#include "ZELMetafileGrobj.h"
#include "ZELPlantObject.h"

#include <cstdint>

// A single plant of the design: a picture on the plant layer, drawn with the plan symbol of its
// plant's kind and shape. It names its plant by plant index, which stays valid when the database
// is reloaded; the record number is looked up whenever it is needed.
class ZELPlantGrobj : public ZELMetafileGrobj, public ZELPlantObject
{
public:
    ZELPlantGrobj() = default;
    ZELPlantGrobj(const ZELPlantGrobj& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // The picture's record, the age, the flower colour and the plant index, and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    bool IsPlant() const override;
    // No estimate until the plant carries its database record.
    void AddMaterials(ZELEstimateSink* sink) override;
    // The plant's picture for the season as an upright panel; nothing when it has none now.
    void AddToScene(r3d::Scene* scene) override;

    int GetRecordNumber() const override;
    std::string GetFlowerColorText() const override;
    // A name outside the colour table leaves the colour as it is.
    void SetFlowerColor(const std::string& name) override;

    float GetAge() const { return mAge; }
    void SetAge(float age) { mAge = age; }
    std::int32_t GetPlantIndex() const { return mPlantIndex; }
    void SetPlantIndex(std::int32_t plantIndex) { mPlantIndex = plantIndex; }
    // One colour bit, or 0 for none.
    std::int32_t GetFlowerColor() const { return mFlowerColor; }

private:
    float mAge = 0;
    std::int32_t mPlantIndex = 0;
    std::int32_t mFlowerColor = 0;
};
