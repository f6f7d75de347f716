// The plant database's header line: any bytes give the first 255 characters of the first line,
// without a CR before its LF, the line is consumed whole, and nothing past it is read.
#include "ZELPlantDatabase.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    std::string header;
    const bool read = ZELPlantDatabase::ReadHeaderLine(in, header);
    if (read != !bytes.empty())
        std::abort();
    if (!read)
        return 0;
    const std::size_t end = bytes.find('\n');
    std::string line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (header != line.substr(0, ZELPlantDatabase::HeaderLength))
        std::abort();
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (rest != (end == std::string::npos ? std::string() : bytes.substr(end + 1)))
        std::abort();
    return 0;
}
