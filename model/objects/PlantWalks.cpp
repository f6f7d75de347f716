#include "PlantWalks.h"

#include "Application.h"
#include "FlowerColours.h"
#include "PlanCoordinates.h"
#include "ZELGrobj.h"
#include "ZELMetafileGrobj.h"
#include "ZELObjectList.h"
#include "ZELPlantObject.h"
#include "ZELPlantRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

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

// The first object of LAYER 34 or more, when it is of LAYER 34. A list in draw order knows its runs.
ZELGrobj* FirstOfPlantLayer()
{
    if (TheObjectList.IsInLayerOrder())
        return TheObjectList.FirstOfLayer(PlantLayer);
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

// The order that passes of neighbour swaps (the next one lower than the current one) reach, got by a
// stable sort by height: equal heights never swap. A height that is not a number compares false
// both ways, so such an object never moves, and the objects between two of them sort apart.
void SortPlantsByHeight()
{
    BusyPointer busy;
    ZELGrobj* first = FirstOfPlantLayer();
    if (first == nullptr)
        return;
    struct Entry
    {
        ZELScalar height;
        ZELGrobj* object;
    };
    std::vector<Entry> run;
    for (ZELGrobj* object = first; object != nullptr && object->GetLayer() == PlantLayer;
         object = TheObjectList.Next(object))
        run.push_back({object->GetSize().z, object});
    ZELGrobj* const last = run.back().object;
    bool moved = false;
    for (auto from = run.begin(); from != run.end();) {
        auto to = std::find_if(from, run.end(), [](const Entry& e) { return std::isnan(e.height.ToFloat()); });
        if (!std::is_sorted(from, to, [](const Entry& a, const Entry& b) { return a.height < b.height; })) {
            std::stable_sort(from, to, [](const Entry& a, const Entry& b) { return a.height < b.height; });
            moved = true;
        }
        from = to == run.end() ? to : to + 1;
    }
    if (!moved)
        return;
    std::vector<ZELGrobj*> order;
    order.reserve(run.size());
    for (const Entry& e : run)
        order.push_back(e.object);
    TheObjectList.RelinkRun(first, last, order);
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
