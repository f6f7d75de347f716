#pragma once

#include "ZELFillStyles.h"

// The fills of the area kinds (lawn, pond, road, paving ...): a copy of a brush bitmap, or a hatch,
// with a grey or a black outline, by shading kind 0 to 25. The plan view sets TheFillStyles to
// TheShadings.
class Shadings : public ZELFillStyles
{
public:
    static constexpr int Count = 26;

    const ZELFillStyle* Shading(int index) override;
    const Brush* Bitmap(int index) override;
};

extern Shadings TheShadings;

// The shading of a kind, built on its first call and kept until FreeShadings. A kind outside the
// table gives null and "Bad shading in shading(): <kind>", told once per kind. A shading whose
// brush bitmap is missing fills nothing and keeps its outline.
const ZELFillStyle* shading(int kind);
void FreeShadings();
