#include "TiledDesign.h"

#include "EditCommands.h"
#include "Folders.h"
#include "PlantWalks.h"
#include "ShellGlobals.h"
#include "TopView.h"
#include "ZELGrobj.h"
#include "ZELLandscape.h"
#include "ZELObjectList.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace {

// The sample the design is tiled from, in the install tree.
std::string TiledSampleName()
{
    return GetSamplesDir() + "sample.yr1";
}

} // namespace

bool WriteTiledDesign(int objects, const std::string& path)
{
    auto* top = dynamic_cast<TopView*>(TheTopView);
    if (top == nullptr || TheLandscape == nullptr || !top->OpenDesign(TiledSampleName(), false))
        return false;
    std::vector<ZELGrobj*> garden;
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object))
        if (object->AllowsCopyAndDelete())
            garden.push_back(object);
    if (garden.empty())
        return false;
    const int fixed = int(TheObjectList.Count()) - int(garden.size());
    const int copies = (objects - fixed + int(garden.size()) - 1) / int(garden.size());
    const ZELRect2 plot = TheLandscape->GetBounds();
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(copies)))));
    const int rows = (copies + columns - 1) / columns;
    const ZELScalar width = plot.Width(), height = plot.Height();
    const ZELVector2 corner(plot.x0, plot.y0);
    if (!TheLandscape->SetBounds(ZELRect2(corner, corner + ZELVector2(width * float(columns), height * float(rows)))))
        return false;
    int count = int(TheObjectList.Count());
    for (int copy = 1; copy < copies && count < objects; ++copy) {
        const ZELVector2 offset(width * float(copy % columns), height * float(copy / columns));
        for (ZELGrobj* object : garden) {
            if (count >= objects)
                break;
            ZELGrobj* clone = object->Clone();
            if (clone == nullptr)
                continue;
            const ZELVector2 at = clone->GetPosition();
            clone->MoveBy(at, at + offset, top);
            clone->AddToDesign(); // a house brings its doors and windows
            count = int(TheObjectList.Count());
        }
    }
    SortPlantsByHeight();
    std::ofstream out(path, std::ios::binary);
    return out && top->WriteDesign(out) && bool(out.flush());
}
