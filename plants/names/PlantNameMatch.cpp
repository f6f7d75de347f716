#include "PlantNameMatch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

char Upper(char c)
{
    return UpperPlantCharacter(c);
}

// The characters of the word that are c, as the high bits of their bytes.
std::uint64_t CharacterBytes(std::uint64_t word, char c)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t low7 = ones * 0x7f;
    const std::uint64_t v = word ^ (ones * std::uint8_t(c));
    return ~(((v & low7) + low7) | v | low7);
}

// Whether the name, upper-cased, is at i in the field.
bool NameAt(std::string_view field, std::size_t i, std::string_view upperName)
{
    std::size_t k = 0;
    while (k < upperName.size() && Upper(field[i + k]) == upperName[k])
        ++k;
    return k == upperName.size();
}

// Whether the upper-cased name is part of the field upper-cased, without copying the field: the
// search visits every record. Eight characters that cannot begin the name are passed over at once.
// Characters up to readable, the field's end or beyond, may be read.
bool Contains(std::string_view field, std::string_view upperName, const char* readable)
{
    if (upperName.empty() || field.size() < upperName.size())
        return false;
    const char first = upperName[0];
    // No character upper-cases to a small letter.
    if (first >= 'a' && first <= 'z')
        return false;
    // The characters that upper-case to the first one: itself, and its small letter for a capital.
    const char small = first >= 'A' && first <= 'Z' ? char(first - 'A' + 'a') : first;
    const std::size_t last = field.size() - upperName.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen places at a time, where both the first and the last character fit: a long text, such as
    // a record's four names at once, rarely has a place left to try.
    const char end = upperName.back();
    const char smallEnd = end >= 'A' && end <= 'Z' ? char(end - 'A' + 'a') : end;
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i smallFirsts = _mm_set1_epi8(small);
    const __m128i ends = _mm_set1_epi8(end);
    const __m128i smallEnds = _mm_set1_epi8(smallEnd);
    for (; i <= last && std::size_t(readable - (field.data() + i)) >= upperName.size() - 1 + 16; i += 16) {
        const __m128i begins = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data() + i));
        const __m128i lasts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data() + i + upperName.size() - 1));
        const __m128i hits = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(begins, firsts), _mm_cmpeq_epi8(begins, smallFirsts)),
                                           _mm_or_si128(_mm_cmpeq_epi8(lasts, ends), _mm_cmpeq_epi8(lasts, smallEnds)));
        unsigned places = unsigned(_mm_movemask_epi8(hits));
        // Places past the last one the name fits at lie beyond the field.
        if (last - i < 15)
            places &= (2u << (last - i)) - 1;
        for (; places != 0; places &= places - 1)
            if (NameAt(field, i + std::size_t(std::countr_zero(places)), upperName))
                return true;
    }
#endif
    // Eight characters at a time, only the places where the name can begin tried.
    for (; i <= last && field.size() - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, field.data() + i, 8);
        for (std::uint64_t starts = CharacterBytes(word, first) | CharacterBytes(word, small); starts != 0;
             starts &= starts - 1) {
            const std::size_t at = i + std::size_t(std::countr_zero(starts)) / 8;
            if (at > last)
                return false;
            if (NameAt(field, at, upperName))
                return true;
        }
    }
    for (; i <= last; ++i)
        if (Upper(field[i]) == first && NameAt(field, i, upperName))
            return true;
    return false;
}

} // namespace

std::string UpperPlantName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = Upper(c);
    return upper;
}

bool PlantNameAt(std::string_view text, std::string_view upperName)
{
    return text.size() >= upperName.size() && NameAt(text, 0, upperName);
}

bool PlantNameIn(std::string_view text, std::string_view upperName, const char* readable)
{
    return Contains(text, upperName, readable);
}

PlantNameField FindPlantName(std::string_view upperName, std::string_view genus, std::string_view variety,
                             std::string_view species, std::string_view commonName)
{
    if (Contains(genus, upperName, genus.data() + genus.size()))
        return PlantNameField::Genus;
    if (Contains(variety, upperName, variety.data() + variety.size()))
        return PlantNameField::Variety;
    if (Contains(species, upperName, species.data() + species.size()))
        return PlantNameField::Species;
    if (Contains(commonName, upperName, commonName.data() + commonName.size()))
        return PlantNameField::CommonName;
    return PlantNameField::None;
}
