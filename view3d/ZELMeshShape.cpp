#include "ZELMeshShape.h"

#include "WrapIndex.h"

ZELVector3 ZELMeshShape::Vertex(std::uint32_t i) const
{
    return i < mVertices.Count() ? mVertices[i] : ZELVector3(0, 0, 0);
}

std::uint32_t ZELMeshShape::FaceCornerCount(std::uint32_t face) const
{
    return face < mFaces.Count() ? mFaces[face].Count() : 0;
}

std::uint32_t ZELMeshShape::FaceCornerIndex(std::uint32_t face, std::int32_t corner) const
{
    if (face >= mFaces.Count() || mFaces[face].IsEmpty())
        return 0;
    const ZELIndexList& indices = mFaces[face];
    return std::uint32_t(indices[WrapIndex(corner, indices.Count())]);
}

void ZELMeshShape::Clear()
{
    mShadings = ZELShadingList();
    mFaces = ZELFaceList();
    mVertices = ZELVector3Array();
}
