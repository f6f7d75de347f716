// The plant database file, header and records: whatever the file holds, opening it ends with the
// program's own messages, never a fault; a database that opened answers for every record it holds.
#include "GuiScript.h"
#include "TemporaryFile.h"
#include "ZELPlantDatabase.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = [] {
        GuiScript::SetTestMode(true);
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        static std::string made = TemporaryFile::MakeName("verdalis-fuzz-plants-", ".db");
        // No settings file: no add-on databases join the one fuzzed.
        ::setenv("VERDALIS_INI", (made + ".ini").c_str(), 1);
        std::atexit([] { ::unlink(made.c_str()); });
        return made;
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    GuiScript::Reset();
    ZELPlantDatabase database;
    if (database.Open(path)) {
        for (int r = 0; r < database.RecordCount(); ++r)
            if (!database.GetRecord(unsigned(r)))
                std::abort();
        // A file holding the largest index has no index above it.
        if (database.MaxIndex() < std::numeric_limits<int>::max() && database.MappedRecord(database.MaxIndex() + 1) != -1)
            std::abort();
    }
    GuiScript::Reset();
    return 0;
}
