#include "FurnitureKinds.h"

#include <array>
#include <cstddef>

namespace {

// In the order of Furniture. The trellis shares the compost bin's brush.
constexpr std::array<FurnitureKind, std::size_t(Furniture::Count)> FurnitureTable{{
    {"Pre-fab Shed", "shed1_d", 24, 7, 7, 6, 54},
    {"Diving Board", "dvngbd_d", 15, 2, 10, 1, 47},
    {"Planter", "plantr", 35, 1.3, 3.5, 1, 53},
    {"Stone Bench", "benchs_d", 40, 5, 1.5, 1.5, 40},
    {"Park Bench", "benchp_d", 40, 6, 2, 2.5, 39},
    {"Arching Bridge", "bridge1", 35, 9, 3, 3.6, 41},
    {"Flat Bridge", "bridge2d", 35, 9, 3, 3, 42},
    {"Picnic Table", "picnic_d", 40, 4.5, 5, 2.4, 52},
    {"Metal Chair", "chairm_d", 40, 1.5, 1.42, 3, 43},
    {"Plastic Chair", "chairp_d", 40, 1.5, 1.42, 3, 44},
    {"Gas BBQ", "bbqgas_d", 42, 3, 1.5, 4, 38},
    {"Jungle Gym", "gymset_d", 35, 10, 10, 8, 49},
    {"Swings", "swings_d", 35, 12, 6, 8, 55},
    {"Kennel", "dhouse_d", 27, 2.65, 4.5, 3.1, 46},
    {"Mailbox", "mailbx_d", 35, 0.5, 1.5, 3, 51},
    {"Compost", "compst_d", 26, 3, 3, 3, 45},
    {"Greenhouse", "grnhse_d", 25, 12, 8, 6, 48},
    {"Archway", "archwy_d", 35, 5, 2, 8, 37},
    {"Hose", "hose_1d", 35, 2.1, 0.85, 2.33, 50},
    {"Vase-shaped Trellis", "trellv_d", 39, 3, 0.17, 4.5, 45},
}};

} // namespace

const FurnitureKind& FurnitureKindOf(Furniture kind)
{
    return FurnitureTable[std::size_t(kind)];
}
