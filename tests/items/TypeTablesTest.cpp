// The type lists that the wall and typed area bases read from each kind's table: the first and
// last listed TYPE and the ones just outside, for every kind of both families.
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "ZELEdging.h"
#include "ZELFence.h"
#include "ZELGardenWall.h"
#include "ZELGate.h"
#include "ZELPath.h"
#include "ZELPatio.h"
#include "ZELRailing.h"
#include "ZELRaisedBed.h"
#include "ZELRetainingWall.h"
#include "ZELStairs.h"
#include "ZELTrellis.h"

#include <functional>
#include <memory>

using namespace inspector_test;

namespace {

using TypeTablesMaker = std::function<std::unique_ptr<ZELGrobj>()>;

template <typename Kind> TypeTablesMaker TypeTablesKind()
{
    return [] { return std::unique_ptr<ZELGrobj>(new Kind()); };
}

// What the plan and the 3D view show of a TYPE: a wall's pen and its solid surface, an area's
// fill, which is its ground surface too.
struct TypeTablesLook
{
    int plan;
    int solid;
    friend bool operator==(const TypeTablesLook&, const TypeTablesLook&) = default;
};

std::ostream& operator<<(std::ostream& out, const TypeTablesLook& look)
{
    return out << "plan " << look.plan << ", 3D " << look.solid;
}

class TypeTables : public ItemDesignTest
{
};

} // namespace

// Fails when the base reads a row past either end of a kind's table (the sanitizer build sees
// the read), when the count is not the kind's, or when a TYPE outside the list loses the kind's
// own pen or fill: the raised bed's soil, the other areas' shading 0, and no wall's surface.
TEST_F(TypeTables, EachKindListsItsWholeTableAndNothingBeyond)
{
    struct Case
    {
        TypeTablesMaker make;
        int count;
        const char* first;
        const char* last;
        TypeTablesLook firstLook;
        TypeTablesLook outsideLook;
    };
    constexpr int brown = int(ColorName::Brown);
    const Case cases[] = {
        {TypeTablesKind<ZELFence>(), 6, "Board", "Wrought Iron", {brown, 0}, {brown, 0}},
        {TypeTablesKind<ZELRetainingWall>(), 4, "Wood", "Stone", {brown, 88}, {int(ColorName::LightGray), 0}},
        {TypeTablesKind<ZELGardenWall>(),
         3,
         "Brick",
         "Concrete Block",
         {int(ColorName::Red), 38},
         {int(ColorName::LightRed), 0}},
        {TypeTablesKind<ZELGate>(),
         5,
         "Wood",
         "White Picket",
         {int(ColorName::Yellow), 0},
         {int(ColorName::Green), 0}},
        {TypeTablesKind<ZELRailing>(), 2, "Wood", "Wrought Iron", {brown, 0}, {brown, 0}},
        {TypeTablesKind<ZELEdging>(), 4, "Wood", "Stone", {brown, 88}, {int(ColorName::Cyan), 0}},
        {TypeTablesKind<ZELTrellis>(), 1, "Wooden", "Wooden", {brown, 0}, {brown, 0}},
        {TypeTablesKind<ZELPatio>(), 3, "Concrete", "Stone", {2, 2}, {0, 0}},
        {TypeTablesKind<ZELPath>(), 4, "Flagstone", "Gravel", {25, 25}, {0, 0}},
        {TypeTablesKind<ZELStairs>(), 5, "Wood", "Stone and Gravel", {17, 17}, {0, 0}},
        {TypeTablesKind<ZELRaisedBed>(), 4, "Wood", "Stone", {22, 22}, {22, 22}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELGrobj> object = c.make();
        SCOPED_TRACE(object->TypeName());
        EXPECT_EQ(object->GetTypeCount(), c.count);
        EXPECT_EQ(object->GetTypeName(0), c.first);
        EXPECT_EQ(object->GetTypeName(c.count - 1), c.last);
        for (int outside : {-1, c.count, c.count + 1})
            EXPECT_EQ(object->GetTypeName(outside), "*Bad Type*") << "TYPE " << outside;
        const auto look = [&object](int type) {
            object->SetType(type);
            if (auto* wall = dynamic_cast<ZELWallGrobj*>(object.get()))
                return TypeTablesLook{int(wall->PlanColor()), int(wall->SurfaceMaterialId())};
            const int fill = dynamic_cast<ZELTypedAreaGrobj&>(*object).BrushIndex();
            return TypeTablesLook{fill, fill};
        };
        EXPECT_EQ(look(0), c.firstLook);
        for (int outside : {-1, c.count})
            EXPECT_EQ(look(outside), c.outsideLook) << "TYPE " << outside;
    }
}
