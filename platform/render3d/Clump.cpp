#include "Clump.h"

#include "PolygonTriangulator.h"
#include "Scene.h"

#include <algorithm>

namespace r3d {

Clump* Clump::Create()
{
    return new Clump;
}

void Clump::Destroy(Clump* clump)
{
    if (!clump)
        return;
    if (clump->scene_)
        clump->scene_->RemoveClump(clump);
    clump->Detach();
    delete clump;
}

Clump::~Clump()
{
    NoteEdit();
    for (Clump* child : children_) {
        child->parent_ = nullptr;
        delete child;
    }
}

Clump* Clump::Duplicate() const
{
    Clump* copy = Create();
    copy->vertices_ = vertices_;
    copy->polygons_ = polygons_;
    copy->transform_ = transform_;
    copy->userData_ = userData_;
    copy->tag_ = tag_;
    for (const Clump* child : children_)
        copy->AddChild(child->Duplicate());
    return copy;
}

bool Clump::AddChild(Clump* child)
{
    if (!child)
        return false;
    for (const Clump* c = this; c; c = c->parent_)
        if (c == child)
            return false;
    if (child->scene_)
        child->scene_->RemoveClump(child);
    child->Detach();
    child->parent_ = this;
    children_.push_back(child);
    NoteEdit();
    return true;
}

void Clump::Detach()
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    NoteEdit();
}

Clump* Clump::Root()
{
    Clump* c = this;
    while (c->parent_)
        c = c->parent_;
    return c;
}

Scene* Clump::GetScene() const
{
    const Clump* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->scene_;
}

bool Clump::ForAllClumps(const std::function<bool(Clump*)>& fn)
{
    if (!fn(this))
        return false;
    // A copy, so that fn may rearrange the children it visits.
    std::vector<Clump*> children = children_;
    for (Clump* child : children)
        if (!child->ForAllClumps(fn))
            return false;
    return true;
}

void Clump::Translate(const Vector3& v, Combine combine)
{
    TransformBy(AffineMatrix::Translation(v), combine);
}

void Clump::Rotate(const Vector3& axis, float degrees, Combine combine)
{
    TransformBy(AffineMatrix::Rotation(axis, degrees), combine);
}

void Clump::Scale(const Vector3& factors, Combine combine)
{
    TransformBy(AffineMatrix::Scaling(factors), combine);
}

AffineMatrix Clump::WorldMatrix() const
{
    AffineMatrix m = transform_;
    for (const Clump* p = parent_; p; p = p->parent_)
        m = p->transform_ * m;
    return m;
}

Box3 Clump::BoundingBox() const
{
    Box3 box;
    for (const Vertex& v : vertices_)
        box.Extend(v.position);
    return box;
}

void Clump::AddHierarchyBox(const AffineMatrix& toFrame, Box3& box) const
{
    AffineMatrix m = toFrame * transform_;
    for (const Vertex& v : vertices_)
        box.Extend(m.Apply(v.position));
    for (const Clump* child : children_)
        child->AddHierarchyBox(m, box);
}

Box3 Clump::HierarchyBoundingBox() const
{
    Box3 box;
    AddHierarchyBox(AffineMatrix::Identity(), box);
    return box;
}

Box3 Clump::WorldBoundingBox() const
{
    Box3 box;
    AffineMatrix parentWorld = parent_ ? parent_->WorldMatrix() : AffineMatrix::Identity();
    AddHierarchyBox(parentWorld, box);
    return box;
}

int Clump::AddVertex(const Vertex& v)
{
    vertices_.push_back(v);
    GeometryChanged();
    return int(vertices_.size()) - 1;
}

bool Clump::AddPolygon(std::vector<int> vertices, Material* material, int tag)
{
    if (vertices.size() < 3)
        return false;
    for (int i : vertices)
        if (i < 0 || i >= int(vertices_.size()))
            return false;
    polygons_.push_back({std::move(vertices), material, tag});
    GeometryChanged();
    return true;
}

void Clump::SetPolygonMaterial(int i, Material* material)
{
    if (i >= 0 && i < PolygonCount())
        polygons_[std::size_t(i)].material = material;
    NoteEdit();
}

void Clump::SetPolygonTag(int i, int tag)
{
    if (i >= 0 && i < PolygonCount())
        polygons_[std::size_t(i)].tag = tag;
}

void Clump::SetPolygonTexture(int i, Texture* texture)
{
    if (i < 0 || i >= PolygonCount())
        return;
    Polygon& p = polygons_[std::size_t(i)];
    Material* own = p.material ? Material::Copy(*p.material) : Material::Create();
    own->SetTexture(texture);
    p.material = own;
    Material::Destroy(own); // the polygon holds it now
}

bool Clump::ForAllPolygons(const std::function<bool(Clump&, int)>& fn)
{
    for (int i = 0; i < PolygonCount(); ++i)
        if (!fn(*this, i))
            return false;
    return true;
}

void Clump::Merge(const Clump& source)
{
    AffineMatrix into = transform_.Inverse() * source.transform_;
    AffineMatrix normals = into.NormalMatrix();
    int base = VertexCount();
    for (Vertex v : source.vertices_) {
        v.position = into.Apply(v.position);
        if (v.hasNormal)
            v.normal = normals.ApplyDirection(v.normal).Normalized();
        vertices_.push_back(v);
    }
    for (Polygon p : source.polygons_) {
        for (int& i : p.vertices)
            i += base;
        polygons_.push_back(std::move(p));
    }
    for (const Clump* child : source.children_) {
        Clump* copy = child->Duplicate();
        copy->transform_ = into * copy->transform_;
        AddChild(copy);
    }
    GeometryChanged();
}

const std::vector<Clump::Triangle>& Clump::Triangles() const
{
    if (!triangulated_) {
        triangles_.clear();
        normals_.clear();
        std::vector<Vector3> positions;
        positions.reserve(vertices_.size());
        for (const Vertex& v : vertices_)
            positions.push_back(v.position);
        std::vector<std::array<int, 3>> cut;
        for (std::size_t p = 0; p < polygons_.size(); ++p) {
            const std::vector<int>& corners = polygons_[p].vertices;
            normals_.push_back(PolygonTriangulator::Normal(positions, corners));
            cut.clear();
            PolygonTriangulator::Triangulate(positions, corners, cut);
            for (const auto& t : cut)
                triangles_.push_back({corners[std::size_t(t[0])], corners[std::size_t(t[1])],
                                      corners[std::size_t(t[2])], int(p)});
        }
        triangulated_ = true;
    }
    return triangles_;
}

const std::vector<Vector3>& Clump::PolygonNormals() const
{
    Triangles();
    return normals_;
}

} // namespace r3d
