#include "SymbolSheet.h"

#include "BrushBitmap.h"
#include "Metafile.h"
#include "SymbolFileReader.h"
#include "SymbolMetafile.h"
#include "SystemServices.h"
#include "VirtualDevice.h"

#include <QDir>

#include <cstdio>
#include <fstream>

namespace {

void Label(VirtualDevice& d, int x, int y, const std::string& text)
{
    Font f;
    f.SetName("Liberation Sans");
    f.SetSize(Size(0, 11));
    f.SetTransparent(true);
    d.SetFont(f);
    d.DrawText(Point(x, y), text);
}

bool Save(VirtualDevice& d, const std::string& path)
{
    std::string error;
    if (!d.GetBitmap(Point(0, 0), d.GetOutputSizePixel()).Save(path, &error)) {
        std::fprintf(stderr, "symbolgen: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

namespace SymbolSheet {

bool Draw(const std::string& tree, const std::string& folder)
{
    QDir().mkpath(QString::fromStdString(folder));
    // Symbols: a small and a large picture side by side in each cell, on the plan's ground colour.
    const int cellW = 124, cellH = 112, columns = 10;
    VirtualDevice symbols(Size(cellW * columns, cellH * 7), Color(0xee, 0xf2, 0xe4));
    bool ok = true;
    for (int i = 0; i < SymbolMetafileCount - 1; ++i) {
        const std::string name = SymbolMetafileName(i);
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        std::ifstream in(tree + "/bin/2D/" + name + ".wmf", std::ios::binary);
        Metafile picture;
        ReadMetafileStream(in, picture);
        const bool read = bool(in);
        ReadPlaceableHeader(in, picture);
        if (!read || picture.IsEmpty()) {
            std::fprintf(stderr, "symbolgen: the symbol %s does not read back\n", name.c_str());
            ok = false;
        }
        picture.Play(symbols, Point(x + 4, y + 54), Size(24, 24));
        picture.Play(symbols, Point(x + 32, y + 4), Size(88, 88));
        symbols.SetPen(Pen(Color(0x24, 0x36, 0x1c)));
        Label(symbols, x + 4, y + 94, name + (picture.GetWindowsMetafileBits().empty() ? "" : " (wmf)"));
    }
    ok = Save(symbols, folder + "/symbols.png") && ok;

    // Brushes: a 32-pixel tile's worth and a larger field showing how it repeats.
    const int bw = 150, bh = 108, bcolumns = 8;
    VirtualDevice brushes(Size(bw * bcolumns, bh * 7), Color(0xff, 0xff, 0xff));
    for (int i = 0; i < BrushBitmapCount; ++i) {
        const std::string name = BrushBitmapName(i);
        const int x = (i % bcolumns) * bw, y = (i / bcolumns) * bh;
        Bitmap bitmap;
        std::string error;
        if (!bitmap.Load(tree + "/bin/Bitmap/" + name, &error)) {
            std::fprintf(stderr, "symbolgen: %s: %s\n", name.c_str(), error.c_str());
            ok = false;
            continue;
        }
        brushes.SetPen(Pen(Color(0x80, 0x80, 0x80)));
        brushes.SetFillInBrush(Brush(bitmap));
        brushes.DrawRect(Rectangle(Point(x + 4, y + 4), Size(32, 32)));
        brushes.DrawRect(Rectangle(Point(x + 40, y + 4), Size(104, 84)));
        brushes.SetPen(Pen(Color(0x24, 0x36, 0x1c)));
        Label(brushes, x + 4, y + 90, name);
    }
    ok = Save(brushes, folder + "/brushes.png") && ok;
    return ok;
}

} // namespace SymbolSheet
