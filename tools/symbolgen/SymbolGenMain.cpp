// Draws every plan symbol of the plan view's table through the GUI layer, recording it, and writes it
// into the 2D folder of the install tree in its symbol-file form; and every brush bitmap of the plan
// view's brush table into the bitmap folder. A name of either table that has no drawing fails the
// run by its name, so nothing the plan view asks for ships missing.
// Usage: symbolgen <tree folder> [--sheet <png file>]
// With --sheet, every symbol is read back from the tree and drawn at two sizes, with the plan's
// shadings beside them, into a labelled picture to look at.
#include "BmpFile.h"
#include "BrushBitmap.h"
#include "BrushTiles.h"
#include "Metafile.h"
#include "RasterImage.h"
#include "SymbolArt.h"
#include "SymbolFileWriter.h"
#include "SymbolSheet.h"
#include "SymbolMetafile.h"
#include "ToolButtonArt.h"
#include "VirtualDevice.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Build outputs are written plainly: a run that fails leaves its stamp untouched and runs again, so
// the sync of the atomic writer would only make every build wait on the disk.
bool WriteBytes(const std::string& path, const std::string& bytes, std::string& error)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        error = "cannot write " + path;
    return bool(out);
}

RasterImage ToRaster(const QImage& picture)
{
    RasterImage image = RasterImage::Make(picture.width(), picture.height(), 24);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            image.SetColor(x, y, RasterColor{std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
        }
    return image;
}

bool WriteBmp(const std::string& path, const QImage& picture, std::string& error)
{
    std::string bytes;
    return BmpFile::Encode(ToRaster(picture), bytes, error) && WriteBytes(path, bytes, error);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheet") == 0)) {
        std::fprintf(stderr, "usage: %s <tree folder> [--sheet <png file>]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string tree = argv[1];
    if (argc == 4)
        return SymbolSheet::Draw(tree, argv[3]) ? 0 : 1;

    const std::string folder = tree + "/bin/2D/";
    QDir().mkpath(QString::fromStdString(folder));
    bool failed = false;
    for (int i = 0; i < SymbolMetafileCount; ++i) {
        const std::string name = SymbolMetafileName(i);
        if (name.empty())
            continue; // the empty picture has no file
        Metafile picture;
        VirtualDevice device;
        device.SetRecordingMetafile(&picture);
        const bool drawn = SymbolArt::Draw(name, device);
        device.SetRecordingMetafile(nullptr);
        if (!drawn) {
            std::fprintf(stderr, "symbolgen: no drawing for the plan symbol \"%s\"\n", name.c_str());
            failed = true;
            continue;
        }
        picture.SetPrefSize(Size(SymbolArt::SymbolExtent, SymbolArt::SymbolExtent));
        picture.SetPrefMapMode(MapMode(MapUnit::Inch1000th));
        std::string error;
        std::string bytes;
        if (!EncodeSymbolFile(picture, SymbolArt::FormOf(name), bytes, error) ||
            !WriteBytes(folder + name + ".wmf", bytes, error)) {
            std::fprintf(stderr, "symbolgen: %s: %s\n", name.c_str(), error.c_str());
            failed = true;
        }
    }

    const std::string bitmaps = tree + "/bin/Bitmap/";
    QDir().mkpath(QString::fromStdString(bitmaps));
    for (int i = 0; i < BrushBitmapCount; ++i) {
        const std::string name = BrushBitmapName(i);
        const QImage tile = BrushTiles::Draw(QString::fromStdString(name));
        if (tile.isNull()) {
            std::fprintf(stderr, "symbolgen: no drawing for the brush bitmap \"%s\"\n", name.c_str());
            failed = true;
            continue;
        }
        std::string error;
        if (!WriteBmp(bitmaps + name, tile, error)) {
            std::fprintf(stderr, "symbolgen: %s: %s\n", name.c_str(), error.c_str());
            failed = true;
        }
    }

    // The tool buttons and the parts of the tool book and the ground palette.
    for (const ToolButtonArt::Picture& picture : ToolButtonArt::DrawAll()) {
        const std::string path = tree + "/" + picture.path.toStdString();
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        std::string error;
        if (!WriteBmp(path, picture.image, error)) {
            std::fprintf(stderr, "symbolgen: %s: %s\n", path.c_str(), error.c_str());
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
