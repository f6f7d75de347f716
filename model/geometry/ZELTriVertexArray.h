#pragma once

#include "ZELCountedArray.h"
#include "ZELVector3.h"

#include <cstdint>

// A vertex as the ground triangulation keeps it: the point and one value of its own beside it (the
// index it will have in the mesh, or a mark).
struct ZELTriVertex
{
    ZELVector3 point;
    std::int32_t value;
};

// The vertex records of a triangulation.
using ZELTriVertexArray = ZELCountedArray<ZELTriVertex>;
