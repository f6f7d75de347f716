// Feeds arbitrary text to the plant database's record-line reader, record after record as the loader
// reads a file's body. Every text it keeps must lie inside the input, within the column limit and
// without a delimiter in it.
#include "PlantColumns.h"
#include "PlantFileText.h"
#include "ZELPlantDatabase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void CheckText(const PlantText& text, std::string_view input)
{
    if (!text)
        return;
    if (text->empty() || text->size() > MaxPlantTextColumn || text->data() < input.data() ||
        text->data() + text->size() > input.data() + input.size() ||
        text->find_first_of("\t\n") != std::string_view::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    PlantFileText text(input);
    int lastLine = 0;
    while (!text.AtEnd()) {
        std::string_view first;
        if (!text.TakeColumn(first))
            break;
        std::int32_t index = 0;
        PlantIndexValue(first, index);
        ZELPlantRecord record;
        bool tooLong = false;
        ZELPlantDatabase::ReadRecordLine(text, record, "folder/", tooLong);
        for (const PlantText* t : {&record.genus, &record.species, &record.variety, &record.commonName,
                                   &record.nativeRange, &record.photoCode, &record.textureCode1, &record.textureCode2,
                                   &record.textureCode3, &record.textureCode4, &record.textureCode5,
                                   &record.pronunciation, &record.disclaimer})
            CheckText(*t, input);
        if (record.noFlowers > 1 || text.Line() < lastLine)
            std::abort();
        lastLine = text.Line();
    }
    return 0;
}
