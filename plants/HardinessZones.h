#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hardiness zones: zone n (1 to 11) is the bit 1 << (n - 1) of a plant's or a search's zone set. The
// zone dialog offers zones 2 to 10, and 0 for any zone.

// One prefix of the zip-code table: the zip code divided by 100, and the zone there.
struct ZipZone
{
    std::int32_t prefix;
    std::int32_t zone;
};

// The 865 prefixes with their zones, in ascending order of prefix.
const std::vector<ZipZone>& TheZipZoneTable();

// The zone of a five-digit zip code; -1 outside 1000 to 99999 and for a prefix the table lacks.
int ZoneOfZipCode(int zipCode);
// 1 to 11 for a single zone bit, 0 for any other value (no bit or several).
int ZoneNumberOfBit(std::uint32_t zoneBit);
// The bit of zones 1 to 11; 0 for any other number.
std::uint32_t ZoneBitOfNumber(int zone);

// "Minimum annual temperature: low to high" in whole degrees Celsius for zones 2 to 10 (the zone's
// Fahrenheit bounds converted and cut toward zero); empty for 0, any zone.
std::string ZoneTemperatureText(int zone);
