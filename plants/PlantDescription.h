#pragma once

#include "ZELPlantRecord.h"

#include <cstdint>
#include <string>

// A plant's attributes as the inspectors show them: the display name, then one line each for the
// type, mature size, hardiness zones, light, soil, uses, bloom season and flowers, and the native
// range. Lines end with CR LF but the last; a line with nothing to say is left out.
std::string PlantDescription(const ZELPlantRecord& record);

std::string PlantTypeLine(const ZELPlantRecord& record);
std::string PlantSizeLine(const ZELPlantRecord& record);
std::string PlantZonesLine(const ZELPlantRecord& record);
std::string PlantSunLine(const ZELPlantRecord& record);
std::string PlantSoilLine(const ZELPlantRecord& record);
std::string PlantUseLine(const ZELPlantRecord& record);
std::string PlantBloomLine(const ZELPlantRecord& record);
std::string PlantFlowersLine(const ZELPlantRecord& record);

// The zone number of the lowest zone bit ("1" to "11"); empty when none of the eleven is set.
std::string ZoneNumberText(std::uint32_t zones);
// The lower-case name of the lowest month-part bit ("early Spring"); empty when none is set.
std::string MonthPartText(std::uint32_t bloomSeason);
// The capitalised name of a single month-part bit ("Early Autumn"), as the 3D panel names the
// season; empty for any other value.
std::string SeasonName(std::uint32_t monthPart);
