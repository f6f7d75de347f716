#pragma once

#include <string>

// The body of a design of n objects as a garden grows: a quarter plants, and areas, fences (polylines),
// kennels (lines), items and notes of different lengths, each at its own place and size, in the
// order they were placed (not draw order) or, as the program writes them, in draw order.
enum class RecordOrder
{
    AsPlaced,
    DrawOrder,
};
std::string MakeDesignBody(int n, RecordOrder order);

// The time the process has run, which other work on a shared machine does not stretch.
double CpuSeconds();
