#include "SymbolMetafile.h"

#include "FileBytes.h"
#include "FilePaths.h"
#include "Folders.h"
#include "Metafile.h"
#include "QueuedMessageBoxes.h"
#include "SymbolFileReader.h"
#include "SystemServices.h"

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Plan symbols are small drawings; a larger file is not one.
constexpr std::uint64_t SymbolFileLimit = std::uint64_t(16) << 20;

constexpr std::array<const char*, SymbolMetafileCount> Names = {
    "palm___e", "t2_colum", "t2_broad", "t2_irreg", "t2_oval",  "t2_pyrmd", "t2_round", "t2_vase",
    "t2_weep",  "s2_archs", "s2_hsprd", "s2_mound", "s2_pyrmd", "s2_prost", "s2_round", "s2_trail",
    "s2_vase",  "o2_bould", "o2_fount", "gazebo_e", "o2_flood", "o2_head",  "o2_wmet",  "o2_BBQ",
    "o2_furn",  "o2_drain", "o2_vine",  "o2_cover", "huttub_e", "fountn2e", "flamgo_e", "Lantrn_e",
    "Whrlgg_e", "Sundal_e", "Birdfd_e", "Mower__e", "Flodlt_l", "Grbgcn_e", "Tablep_e", "Tablem_e",
    "Child__e", "Adult__e", "Cat____e", "Dog____e", "Sculpt_e", "Flwrpt_e", "umbrel_e", "columr_e",
    "bouldr3e", "bouldr2e", "ppernl_e", "pbinnl_e", "pannul_e", "pherb__e", "pogrss_e", "pfern__e",
    "pvegie_e", "prose__e", "cactus_e", "pbulb__e", "lampst_e", "trellv_l", "",
};

std::array<std::unique_ptr<Metafile>, SymbolMetafileCount>& Cache()
{
    static std::array<std::unique_ptr<Metafile>, SymbolMetafileCount> cache;
    return cache;
}

} // namespace

const char* SymbolMetafileName(int index)
{
    return index >= 0 && index < SymbolMetafileCount ? Names[std::size_t(index)] : nullptr;
}

bool LoadSymbolMetafile(const char* name, Metafile& metafile)
{
    if (name == nullptr || *name == '\0')
        return true;
    std::string file = name;
    if (file.find('.') == std::string::npos)
        file += ".wmf";
    // Read with the checks of every reader: a pipe or a folder in the symbol folder is refused at
    // once, never waited on.
    std::string bytes;
    if (!FileBytes::Read(FilePaths::Resolve(Get2DDir() + file), bytes, SymbolFileLimit)) {
        // Asked for while the plan paints: the box waits for the event loop.
        QueuedMessageBoxes::Queue(QueuedMessageBoxes::Kind::Info, "Could not open metafile " + file);
        return false;
    }
    std::istringstream in(std::move(bytes));
    // The reader's state is not looked at: a damaged file keeps what was read of it.
    ReadMetafileStream(in, metafile);
    // A placeable file is drawn from its bounding box's corner, filling the rectangle.
    ReadPlaceableHeader(in, metafile);
    return true;
}

const Metafile* SymbolMetafile(int index)
{
    if (index < 0 || index >= SymbolMetafileCount)
        return nullptr;
    std::unique_ptr<Metafile>& slot = Cache()[std::size_t(index)];
    if (!slot) {
        // Filled before the file is read: a missing file is tried, and told, once per run.
        slot = std::make_unique<Metafile>();
        LoadSymbolMetafile(Names[std::size_t(index)], *slot);
    }
    return slot.get();
}

std::size_t CachedSymbolMetafiles()
{
    std::size_t n = 0;
    for (const auto& slot : Cache())
        n += slot ? 1 : 0;
    return n;
}

void FreeSymbolMetafiles()
{
    for (auto& slot : Cache())
        slot.reset();
}
