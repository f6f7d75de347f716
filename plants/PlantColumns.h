#pragma once

#include "ZELPlantRecord.h"

#include <cstdint>
#include <string_view>

class PlantFileText;

// The forms of the columns. A number reading stops at the first character that is not part of it;
// a column without a number reads as 0.
// A real: optional blanks, sign, digits, decimal point and exponent, as a 32-bit float.
float PlantRealValue(std::string_view column);
// Bits: optional blanks, an optional sign and decimal digits, as 32 bits (a minus sign negates them).
std::uint32_t PlantBitsValue(std::string_view column);
// A plant index: the column read as a real and truncated toward zero. False when that does not fit
// a signed 32-bit number.
bool PlantIndexValue(std::string_view column, std::int32_t& index);
// The same for a column of a text that goes on to textEnd, whose characters past the column may be
// read: the usual index of up to eight digits is then read at once.
bool PlantIndexValue(std::string_view column, const char* textEnd, std::int32_t& index);

// The most characters a text column may hold.
inline constexpr std::size_t MaxPlantTextColumn = 1023;

// Reads columns 2 to 41 of a record line, in the forms the columns have, into the record, and stores
// the folder between columns 25 and 26. False when the text ended before the last column; the fields
// after it are left as they were. Sets tooLong when a text column is longer than
// MaxPlantTextColumn (its text is then cut to it). The record's texts are parts of the text read.
bool ReadPlantRecordColumns(PlantFileText& text, ZELPlantRecord& record, std::string_view folder, bool& tooLong);
