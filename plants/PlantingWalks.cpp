#include "PlantingWalks.h"

#include "PlanCoordinates.h"
#include "ZELGrobj.h"
#include "ZELHedgeGrobj.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "PlantingFields.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The kinds of plantings by type name, as a message counts them.
struct PlantingWords
{
    const char* typeName;
    const char* one;
    const char* many;
};

constexpr PlantingWords PlantingKinds[] = {
    {"Hedge", "hedge", "hedges"},
    {"Vine", "vine", "vines"},
    {"Ground Cover", "ground cover", "ground covers"},
};

} // namespace

void RefreshPlantings()
{
    for (ZELGrobj* object : TheObjectList) {
        if (dynamic_cast<PlantingFields*>(object) == nullptr)
            continue;
        if (auto* row = dynamic_cast<ZELHedgeGrobj*>(object))
            row->RefreshSymbol();
        CurrentPlanView().InvalidateRect(GrowByOnePixel(object->ScreenExtent()));
    }
}

std::string PlantingsOfPlantIndex(int plantIndex)
{
    int counts[std::size(PlantingKinds)] = {};
    for (ZELGrobj* object : TheObjectList) {
        const auto* planting = dynamic_cast<const PlantingFields*>(object);
        if (planting == nullptr || planting->GetPlantIndex() != plantIndex)
            continue;
        for (std::size_t k = 0; k < std::size(PlantingKinds); ++k)
            if (std::strcmp(object->TypeName(), PlantingKinds[k].typeName) == 0)
                ++counts[k];
    }
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < std::size(PlantingKinds); ++k)
        if (counts[k] > 0)
            parts.push_back(std::to_string(counts[k]) + " " + (counts[k] == 1 ? PlantingKinds[k].one : PlantingKinds[k].many));
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}
