#pragma once

#include "ZELFaceList.h"
#include "ZELOutlineSource.h"
#include "ZELShadingList.h"
#include "ZELVector3Array.h"

// A vertex array and a face list that its owner fills directly: the hip-roof division of an
// outline, the roof of a house. Copies are deep. The shadings, meant as one per face, stay empty in
// every mesh the program builds; they travel with the mesh.
class ZELMeshShape : public ZELOutlineSource
{
public:
    ZELMeshShape() = default;
    ZELMeshShape(const ZELMeshShape&) = default;
    ZELMeshShape& operator=(const ZELMeshShape&) = default;
    ~ZELMeshShape() override = default;

    std::uint32_t VertexCount() const override { return mVertices.Count(); }
    // A vertex past the end reads as the origin, so a stray index in a face cannot read outside the
    // array.
    ZELVector3 Vertex(std::uint32_t i) const override;
    std::uint32_t FaceCount() const override { return mFaces.Count(); }
    // A face past the end has no corners.
    std::uint32_t FaceCornerCount(std::uint32_t face) const override;
    std::uint32_t FaceCornerIndex(std::uint32_t face, std::int32_t corner) const override;

    ZELVector3Array& Vertices() { return mVertices; }
    const ZELVector3Array& Vertices() const { return mVertices; }
    ZELFaceList& Faces() { return mFaces; }
    const ZELFaceList& Faces() const { return mFaces; }
    ZELShadingList& Shadings() { return mShadings; }
    const ZELShadingList& Shadings() const { return mShadings; }

    // Back to no vertices, faces or shadings.
    void Clear();

private:
    ZELVector3Array mVertices;
    ZELFaceList mFaces;
    ZELShadingList mShadings;
};
