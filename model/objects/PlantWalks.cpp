#include "PlantWalks.h"

#include "Application.h"
#include "FlowerColours.h"
#include "PlanCoordinates.h"
#include "ZELGrobj.h"
#include "ZELMetafileGrobj.h"
#include "ZELObjectList.h"
#include "ZELPlantObject.h"
#include "ZELPlantRecords.h"

#include <charconv>
#include <string>

namespace {

// The busy pointer for the life of the object, back to its previous state after.
class BusyPointer
{
public:
    BusyPointer() : mApp(Application::Get())
    {
        if (mApp != nullptr)
            mApp->EnterWait();
    }
    ~BusyPointer()
    {
        if (mApp != nullptr)
            mApp->LeaveWait();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Application* mApp;
};

ZELGrobj* FirstOfPlantLayer()
{
    for (ZELGrobj* object : TheObjectList)
        if (object->GetLayer() >= PlantLayer)
            return object->GetLayer() == PlantLayer ? object : nullptr;
    return nullptr;
}

// The plant objects of the plant layer's run, with their plant face; decks share the layer but
// are no plants.
template <typename Visit>
void ForEachPlantOfLayer(Visit visit)
{
    for (ZELGrobj* object = FirstOfPlantLayer(); object != nullptr && object->GetLayer() == PlantLayer;
         object = TheObjectList.Next(object)) {
        if (!object->IsPlant())
            continue;
        if (auto* plant = dynamic_cast<ZELPlantObject*>(object))
            visit(*object, *plant);
    }
}

std::uint32_t ColourBit(const std::string& text)
{
    std::uint32_t bit = 0;
    std::from_chars(text.data(), text.data() + text.size(), bit);
    return bit;
}

} // namespace

void SortPlantsByHeight()
{
    BusyPointer busy;
    if (FirstOfPlantLayer() == nullptr)
        return;
    // Passes of neighbour swaps until one swaps nothing: stable, as equal heights never swap.
    for (bool swapped = true; swapped;) {
        swapped = false;
        ZELGrobj* current = FirstOfPlantLayer();
        for (ZELGrobj* next = TheObjectList.Next(current); next != nullptr && next->GetLayer() == PlantLayer;
             next = TheObjectList.Next(current)) {
            if (next->GetSize().z < current->GetSize().z) {
                TheObjectList.Swap(current, next);
                swapped = true;
            } else {
                current = next;
            }
        }
    }
}

void SaveGrowthOfAll()
{
    for (ZELGrobj* object : TheObjectList)
        object->SaveSize();
}

void ApplyGrowthToAll(float years)
{
    for (ZELGrobj* object : TheObjectList)
        object->GrowToAge(years);
}

void RestoreGrowthOfAll()
{
    for (ZELGrobj* object : TheObjectList)
        object->RestoreSize();
}

void DeleteMissingPlants(int)
{
    Rectangle area;
    bool deleted = false;
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object)) {
        if (!object->IsPlant())
            continue;
        const auto* plant = dynamic_cast<const ZELPlantObject*>(object);
        if (plant == nullptr || plant->GetRecordNumber() != -1)
            continue;
        area.Union(object->ScreenExtent());
        deleted = true;
        delete object;
    }
    // The design lost objects, so it must be saved again for the file to lose them too.
    if (deleted) {
        CurrentPlanView().InvalidateRect(GrowByOnePixel(area));
        CurrentPlanView().SetModified(true);
    }
}

void UpdatePlantSymbols(int record)
{
    BusyPointer busy;
    if (ThePlantRecords == nullptr)
        return;
    ForEachPlantOfLayer([record](ZELGrobj& object, ZELPlantObject& plant) {
        if (plant.GetRecordNumber() != record)
            return;
        if (auto* picture = dynamic_cast<ZELMetafileGrobj*>(&object))
            picture->SetSymbol(ThePlantRecords->PlanSymbol(record));
    });
}

bool FixPlantFlowerColor(int record)
{
    BusyPointer busy;
    if (ThePlantRecords == nullptr)
        return false;
    const std::uint32_t colours = ThePlantRecords->FlowerColours(record);
    bool changed = false;
    ForEachPlantOfLayer([&](ZELGrobj&, ZELPlantObject& plant) {
        if (plant.GetRecordNumber() != record)
            return;
        const std::string before = plant.GetFlowerColorText();
        if ((ColourBit(before) & colours) != 0)
            return;
        plant.SetFlowerColor(FirstFlowerColourName(colours));
        changed = changed || plant.GetFlowerColorText() != before;
    });
    return changed;
}
