#include "BrushBitmap.h"

#include "Bitmap.h"
#include "BmpFile.h"
#include "Brush.h"
#include "FileBytes.h"
#include "FilePaths.h"
#include "Folders.h"
#include "ProgramText.h"
#include "QueuedMessageBoxes.h"
#include "RasterImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

// The files of the brush indices, spelled as the bitmap folder holds them.
constexpr const char* BrushNames[BrushBitmapCount] = {
    "bookedge.bmp", "bookpage.bmp", "brick.bmp",    "concrete.bmp", "deck.bmp",     "door.bmp",     "downspot.bmp",
    "gdoor.bmp",    "gndcover.bmp", "groundsi.bmp", "groundto.bmp", "lawn.bmp",     "pond.bmp",     "pool.bmp",
    "road.bmp",     "shadow.bmp",   "steps.bmp",    "stone.bmp",    "window.bmp",   "wood.bmp",     "picket.bmp",
    "board.bmp",    "thouse.bmp",   "ttrees.bmp",   "tshrubs.bmp",  "tproject.bmp", "tstructu.bmp", "tutility.bmp",
    "taccents.bmp", "ttools.bmp",   "tfurnitr.bmp", "tplants.bmp",  "gravel.bmp",   "soil.bmp",     "blocks.bmp",
    "timber.bmp",   "flagston.bmp", "ARCHWY_R.BMP", "BBQGAS_R.BMP", "BENCHP_R.BMP", "BENCHS_R.BMP", "BRIDGE1R.BMP",
    "BRIDGE2R.BMP", "CHAIRM_R.BMP", "CHAIRP_R.BMP", "COMPST_R.BMP", "DHOUSE_R.BMP", "DVNGBD_R.BMP", "GRNHSE_R.BMP",
    "GYMSET_R.BMP", "HOSE__1R.BMP", "MAILBX_R.BMP", "PICNIC_R.BMP", "PLANTR_R.BMP", "SHED___R.BMP", "SWINGS_R.BMP",
};

std::array<std::unique_ptr<Brush>, BrushBitmapCount> TheBrushes;
std::size_t TheFilesRead = 0;

// A brush picture is a small tile; a larger file is not one.
constexpr std::uint64_t BrushFileLimit = std::uint64_t(16) << 20;

// The file's bytes, or nothing when it cannot be read whole, with the checks of every reader: a
// pipe or a folder in the bitmap folder is refused at once.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::string bytes;
    if (!FileBytes::Read(path, bytes, BrushFileLimit))
        return std::nullopt;
    return bytes;
}

} // namespace

const char* BrushBitmapName(int index)
{
    return index >= 0 && index < BrushBitmapCount ? BrushNames[index] : nullptr;
}

const Brush* BrushBitmap(int index)
{
    if (index < 0 || index >= BrushBitmapCount)
        return nullptr;
    std::unique_ptr<Brush>& slot = TheBrushes[static_cast<std::size_t>(index)];
    if (slot)
        return slot.get();
    const std::string path = GetBitmapDir() + BrushNames[index];
    const std::optional<std::string> bytes = ReadFile(FilePaths::Resolve(path));
    if (!bytes) {
        QueuedMessageBoxes::Queue(QueuedMessageBoxes::Kind::Info,
                                  "Could not open brush bitmap " + PathToProgramText(path));
        return nullptr;
    }
    ++TheFilesRead;
    RasterImage raster;
    std::string error;
    if (BmpFile::Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), raster, error)) {
        slot = std::make_unique<Brush>(Bitmap::FromRaster(raster));
        slot->SetColor(Color(ColorName::Black));
    } else {
        // Kept, so that a damaged file is read and reported once, and fills nothing.
        QueuedMessageBoxes::Queue(QueuedMessageBoxes::Kind::Info,
                                  "Could not open brush bitmap " + PathToProgramText(path));
        slot = std::make_unique<Brush>(BrushStyle::Null);
    }
    return slot.get();
}

const Brush* ShadowBrushBitmap()
{
    constexpr int shadowBrush = 15;
    static bool missing = false;
    if (missing)
        return nullptr;
    const Brush* fill = BrushBitmap(shadowBrush);
    missing = fill == nullptr;
    return fill;
}

std::size_t BrushBitmapFilesRead()
{
    return TheFilesRead;
}

void FreeBrushBitmaps()
{
    for (std::unique_ptr<Brush>& slot : TheBrushes)
        slot.reset();
    TheFilesRead = 0;
}
