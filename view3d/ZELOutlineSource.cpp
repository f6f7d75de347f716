#include "ZELOutlineSource.h"

ZELPolygon3 ZELOutlineSource::FacePolygon(std::uint32_t face) const
{
    const std::uint32_t n = FaceCornerCount(face);
    ZELPolygon3 polygon(n);
    for (std::uint32_t k = 0; k < n; ++k)
        polygon.Points()[k] = Vertex(FaceCornerIndex(face, std::int32_t(k)));
    return polygon;
}
