// Any bytes read as a symbol file give a picture (perhaps empty) that plays into a small rectangle.
#include "Metafile.h"
#include "SymbolFileReader.h"
#include "VirtualDevice.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Metafile metafile;
    ReadMetafileStream(in, metafile);
    // Drawing needs no screen.
    static const bool offscreen = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;
    (void)offscreen;
    static VirtualDevice device(Size(24, 24));
    metafile.Play(device, Point(0, 0), Size(24, 24));
    metafile.Play(device, Point(2, 2), Size(7, 5));
    // Played again at one size, a picture may be laid from the pixels it kept.
    metafile.Play(device, Point(5, 9), Size(7, 5));
    metafile.Play(device, Point(-3, 14), Size(7, 5));
    return 0;
}
