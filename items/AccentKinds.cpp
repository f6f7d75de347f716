#include "AccentKinds.h"

#include "SymbolMetafile.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>

namespace {

// In the order of Accent. The two columns share a model and a symbol and differ in height; the
// seven people, pets and ornaments marked as pictures name their textures.
constexpr std::array<AccentKind, std::size_t(Accent::Count)> AccentTable{{
    {"Umbrella", "umbrel_d", false, 41, 1, 6.5f, 6.5f, 6.5f, "umbrel_e", false, true, 19.5f, 19.5f},
    {"Plastic Table", "tablep_d", false, 40, 1, 4, 4, 2.6f, "Tablep_e", false, false, 12, 12},
    {"Metal Table", "tablem_d", false, 40, 1, 4, 4, 2.6f, "Tablem_e", false, false, 12, 12},
    {"Tall Column", "columrtd", false, 35, 1, 1, 1, 8, "columr_e", true, false, 3, 3},
    {"Short Column", "columrtd", false, 35, 1, 1, 1, 4, "columr_e", true, false, 3, 3},
    {"Tall Boulder", "bouldr3d", false, 36, 1, 3.5f, 2.5f, 4, "bouldr2e", false, false, 10.5f, 7.5f},
    {"Flat Boulder", "bouldr1d", false, 36, 1, 5, 3, 2, "bouldr3e", false, false, 15, 9},
    {"Spa", "hottub_d", false, 16, 1, 5.5f, 5.5f, 3, "huttub_e", true, true, 16.5f, 16.5f},
    {"Medium Round Boulder", "bouldr2d", false, 36, 1, 4, 4, 3, "o2_bould", false, false, 12, 12},
    {"Fountain", "fountn1d", false, 43, 1, 2.4f, 2.4f, 3.2f, "o2_fount", true, false, 7.2f, 7.2f},
    {"Gazebo", "gazebo3d", false, 47, 1, 12, 12, 12, "gazebo_e", true, false, 36, 36},
    {"Path Light", "pathlt_d", false, 45, 1, 0.75f, 0.75f, 1.5f, "o2_flood", true, true, 2.25f, 2.25f},
    {"Water Meter", nullptr, false, 29, 8, 2, 0.75f, 1.5f, "o2_wmet", false, true, 6, 2.25f},
    {"Flower Pot", "flwrpt_d", false, 35, 1, 1, 1, 0.75f, "Flwrpt_e", true, false, 3, 3},
    {"BBQ", "bbqket_d", false, 42, 1, 2, 2, 4, "o2_BBQ", true, true, 6, 6},
    {"Sculptural Fountain", "fountn2d", false, 43, 1, 9, 9, 5, "fountn2e", true, false, 27, 27},
    {"Flamingo", "flamgo_t", true, 35, 1, 1.78f, 1, 2.8f, "flamgo_e", true, true, 5.34f, 3},
    {"Stone Lantern", "lantrn_d", false, 35, 1, 1.33f, 1.33f, 1.83f, "Lantrn_e", true, false, 3.99f, 3.99f},
    {"Whirli-gig", "whrlgg_t", true, 35, 1, 1.25f, 2, 4, "Whrlgg_e", true, true, 3.75f, 6},
    {"Sundial", "sundal_d", false, 35, 1, 1, 1, 3.25f, "Sundal_e", true, true, 3, 3},
    {"Bird Table", "birdfd_d", false, 35, 1, 0.67f, 0.67f, 5, "Birdfd_e", true, true, 2.01f, 2.01f},
    {"Lawn Mower", "mower__d", false, 35, 1, 2.2f, 3.4f, 3, "Mower__e", true, true, 6.6f, 10.2f},
    {"Lamp Post", "lampst_d", false, 35, 1, 1, 1, 7, "lampst_e", true, true, 3, 3},
    {"Dustbin", "grbgcn_d", false, 35, 1, 1.5f, 1.5f, 2.5f, "Grbgcn_e", true, true, 4.5f, 4.5f},
    {"Child", "child__t", true, 35, 1, 1.26f, 0.75f, 3, "Child__e", true, true, 3.78f, 2.25f},
    {"Adult", "adult__t", true, 35, 1, 2.16f, 0.75f, 5.7f, "Adult__e", true, true, 6.48f, 2.25f},
    {"Cat", "cat____t", true, 35, 1, 2.16f, 1, 1.33f, "Cat____e", true, true, 6.48f, 3},
    {"Dog", "dog____t", true, 35, 1, 1.58f, 2, 2.7f, "Dog____e", true, true, 4.74f, 6},
    {"Sculpture", "scpltr1t", true, 35, 1, 2.3f, 1, 7, "Sculpt_e", true, true, 6.9f, 3},
    {"Drain", nullptr, false, 28, 8, 2, 1.5f, 0.75f, "o2_drain", true, true, 6, 4.5f},
}};

// The cache's index of a symbol name, or -1.
int AccentSymbolIndex(const char* name)
{
    for (int i = 0; i < SymbolMetafileCount; ++i)
        if (std::strcmp(SymbolMetafileName(i), name) == 0)
            return i;
    return -1;
}

} // namespace

const AccentKind& AccentKindOf(Accent kind)
{
    return AccentTable[std::size_t(kind)];
}

namespace {

// The cache's index of the empty symbol, looked up once: every accent made or read asks for it.
int AccentEmptySymbolIndex()
{
    static const int index = AccentSymbolIndex("");
    return index;
}

// The cache's index of the kind's symbol, the empty one's when it has none the cache holds.
int AccentKindSymbolIndex(const AccentKind& kind)
{
    const int index = kind.symbol != nullptr ? AccentSymbolIndex(kind.symbol) : -1;
    return index >= 0 ? index : AccentEmptySymbolIndex();
}

} // namespace

const Metafile* AccentSymbol(const AccentKind& kind)
{
    // The table's kinds each look their symbol up once, not at every object.
    static const auto indices = [] {
        std::array<int, AccentTable.size()> found{};
        for (std::size_t i = 0; i < AccentTable.size(); ++i)
            found[i] = AccentKindSymbolIndex(AccentTable[i]);
        return found;
    }();
    const std::less<const AccentKind*> before;
    const AccentKind* const first = AccentTable.data();
    if (!before(&kind, first) && before(&kind, first + AccentTable.size()))
        return SymbolMetafile(indices[std::size_t(&kind - first)]);
    return SymbolMetafile(AccentKindSymbolIndex(kind));
}

const Metafile* AccentEmptySymbol()
{
    return SymbolMetafile(AccentEmptySymbolIndex());
}
