#pragma once

#include "ZELPolygon3.h"
#include "ZELPrimitive3D.h"
#include "ZELVector3.h"

#include <cstdint>

// A 3D shape told as vertices and faces, each face a list of vertex indices in corner order. A
// consumer walks it face by face and takes each face as its corner points (FacePolygon).
class ZELOutlineSource : public ZELPrimitive3D
{
public:
    ~ZELOutlineSource() override = default;

    // Outline shapes are drawn through the builders that read their faces, never by themselves.
    void Draw() const override {}

    virtual std::uint32_t VertexCount() const = 0;
    virtual ZELVector3 Vertex(std::uint32_t i) const = 0;
    virtual std::uint32_t FaceCount() const = 0;
    // The face's corner points in corner order; a face without corners gives an empty polygon.
    ZELPolygon3 FacePolygon(std::uint32_t face) const;
    virtual std::uint32_t FaceCornerCount(std::uint32_t face) const = 0;
    // The vertex index of a corner; the corner number wraps around the face.
    virtual std::uint32_t FaceCornerIndex(std::uint32_t face, std::int32_t corner) const = 0;

    std::uint32_t Shading() const { return mShading; }

protected:
    ZELOutlineSource() = default;
    ZELOutlineSource(const ZELOutlineSource&) = default;
    ZELOutlineSource& operator=(const ZELOutlineSource&) = default;

private:
    std::uint32_t mShading = 0;
};
