#include "PlantKinds.h"

#include "InfoBox.h"
#include "ZELObjectFactory.h"
#include "ZELPlantDatabase.h"
#include "ZELGroundCover.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlantGrobj.h"
#include "ZELVineGrobj.h"

namespace {

// The record a planting tool places: the default plant of the tool's slot. -1, after one message
// that says why, when there is no plant database or the slot's record is not in it any more: a
// plant without its record could be neither drawn as itself nor priced.
int DefaultRecordOfTool(std::uint16_t tool, Window* view)
{
    const char* why = nullptr;
    int record = -1;
    if (!ThePlantDatabase.IsOpen() || ThePlantDatabase.RecordCount() == 0) {
        why = "No plant can be placed: no plant database is open.";
    } else {
        const auto& tools = ZELPlantDatabase::DefaultPlantTools();
        for (int slot = 0; slot < ZELPlantDatabase::DefaultPlantCount; ++slot)
            if (tools[std::size_t(slot)] == tool)
                record = ThePlantDatabase.DefaultPlant(slot);
        if (record < 0 || record >= ThePlantDatabase.RecordCount()) {
            record = -1;
            why = "No plant can be placed: the plant this tool places is no longer in the plant database. "
                  "Choose another one with Find Plants.";
        }
    }
    if (why != nullptr)
        InfoBox(view, why).Execute();
    return record;
}

template <typename Kind>
ZELGrobj* PlaceDefaultPlantAtPoint(const ZELPlacement& p)
{
    const int record = DefaultRecordOfTool(p.tool, p.view);
    return record < 0 ? nullptr : new Kind(record, p.first, p.view);
}

template <typename Kind>
ZELGrobj* PlaceDefaultPlantByDrag(const ZELPlacement& p)
{
    const int record = DefaultRecordOfTool(p.tool, p.view);
    return record < 0 ? nullptr : new Kind(record, p.first, p.second, p.view);
}

// The ground cover takes the default ground cover itself, so it only needs one to be there.
ZELGrobj* PlaceGroundCover(const ZELPlacement& p)
{
    return DefaultRecordOfTool(p.tool, p.view) < 0 ? nullptr : new ZELGroundCover(p.first, p.second, p.view);
}

} // namespace

void RegisterPlantKinds()
{
    struct Entry
    {
        const char* className;
        ZELObjectFactory::Maker maker;
        // The constructor the planting tools call.
        ZELObjectFactory::Placer placer;
    };
    static const Entry kinds[] = {
        {"ZELPlantGrobj", MakeObjectKind<ZELPlantGrobj>, PlaceDefaultPlantAtPoint<ZELPlantGrobj>},
        {"ZELGroundCover", MakeObjectKind<ZELGroundCover>, PlaceGroundCover},
        {"ZELHedgeGrobj", MakeObjectKind<ZELHedgeGrobj>, PlaceDefaultPlantByDrag<ZELHedgeGrobj>},
        {"ZELVineGrobj", MakeObjectKind<ZELVineGrobj>, PlaceDefaultPlantByDrag<ZELVineGrobj>},
    };
    for (const Entry& e : kinds) {
        ZELObjectFactory::Register(e.className, e.maker);
        ZELObjectFactory::RegisterPlacer(e.className, e.placer);
    }
}
