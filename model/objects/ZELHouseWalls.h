#pragma once

#include "ZELScalar.h"
#include "ZELVector2.h"

class ZELGrobj;

// The walls of a house, garage or shed, where windows, doors and the other attachments sit. The
// house kinds implement it.
class ZELHouseWalls
{
public:
    virtual ~ZELHouseWalls() = default;

    // The side of the outline nearest to the point: its distance in feet, its index, and the
    // fraction of the way along it where the point is nearest. Walls without a side give NoWall at
    // NoWallDistance.
    virtual ZELScalar NearestWallSide(const ZELVector2& point, int* side, float* location) const = 0;

    static constexpr int NoWall = -1;
    static constexpr float NoWallDistance = 9999.0f;

protected:
    ZELHouseWalls() = default;
    ZELHouseWalls(const ZELHouseWalls&) = default;
    ZELHouseWalls& operator=(const ZELHouseWalls&) = default;
};

// The nearest wall of any house or garage of the design (a shed takes no attachments); on a tie the
// one earlier in the list. With none, house is null, the distance 9999 and side and location are
// left alone.
void NearestHouseWall(float* distance, const ZELVector2& point, int* side, float* location, ZELGrobj** house);
