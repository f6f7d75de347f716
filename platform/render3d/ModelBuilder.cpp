#include "ModelBuilder.h"

namespace r3d {

ModelBuilder& ModelBuilder::Immediate()
{
    static ModelBuilder builder;
    return builder;
}

ModelBuilder::ModelBuilder() : transforms_(1) {}

ModelBuilder::~ModelBuilder()
{
    EndModel();
}

void ModelBuilder::DropOpenClumps()
{
    // Only the outermost open clump is owned here; the inner ones are its descendants.
    if (!open_.empty())
        Clump::Destroy(open_.front());
    open_.clear();
}

void ModelBuilder::BeginModel()
{
    EndModel();
    ResetSurface();
}

void ModelBuilder::EndModel()
{
    DropOpenClumps();
    if (part_)
        Clump::Destroy(part_);
    part_ = nullptr;
    for (auto& [name, part] : parts_)
        Clump::Destroy(part);
    parts_.clear();
    transforms_.assign(1, AffineMatrix::Identity());
    outerTransforms_.clear();
}

void ModelBuilder::BeginClump()
{
    Clump* clump = Clump::Create();
    if (!open_.empty())
        open_.back()->AddChild(clump);
    open_.push_back(clump);
}

Clump* ModelBuilder::EndClump()
{
    if (open_.empty())
        return nullptr;
    Clump* clump = open_.back();
    open_.pop_back();
    return clump;
}

void ModelBuilder::SetClumpTag(int tag)
{
    if (!open_.empty())
        open_.back()->SetTag(tag);
}

void ModelBuilder::ResetSurface()
{
    colour_ = {0.94f, 0.94f, 0.94f};
    ambient_ = 0.5f;
    diffuse_ = 0.5f;
    specular_ = 0.0f;
    texture_ = Ref<Texture>();
    sides_ = Sides::One;
    textureModes_ = Material::TextureLit;
    material_ = Ref<Material>();
}

void ModelBuilder::SetColour(const Rgb& c)
{
    colour_ = c;
    material_ = Ref<Material>();
}

void ModelBuilder::SetLighting(float ambient, float diffuse, float specular)
{
    ambient_ = ambient;
    diffuse_ = diffuse;
    specular_ = specular;
    material_ = Ref<Material>();
}

void ModelBuilder::SetTexture(Texture* texture)
{
    texture_ = texture;
    material_ = Ref<Material>();
}

void ModelBuilder::SetTexture(const std::string& name)
{
    SetTexture(Texture::FindOrRead(name));
}

void ModelBuilder::SetSides(Sides sides)
{
    sides_ = sides;
    material_ = Ref<Material>();
}

void ModelBuilder::SetTextureModes(unsigned modes)
{
    textureModes_ = modes;
    material_ = Ref<Material>();
}

Material* ModelBuilder::CurrentMaterial()
{
    if (!material_) {
        Material* m = Material::Create();
        m->SetColour(colour_);
        m->SetAmbient(ambient_);
        m->SetDiffuse(diffuse_);
        m->SetSpecular(specular_);
        m->SetTexture(texture_.get());
        m->SetSides(sides_);
        m->SetTextureModes(textureModes_);
        material_ = m;
        Material::Destroy(m); // held by material_ now
    }
    return material_.get();
}

Clump* ModelBuilder::Target() const
{
    if (part_)
        return part_;
    return open_.empty() ? nullptr : open_.back();
}

int ModelBuilder::AddVertex(Clump::Vertex v)
{
    Clump* target = Target();
    if (!target)
        return 0;
    const AffineMatrix& m = transforms_.back();
    v.position = m.Apply(v.position);
    if (v.hasNormal)
        v.normal = m.NormalMatrix().ApplyDirection(v.normal).Normalized();
    return target->AddVertex(v) + 1;
}

int ModelBuilder::Vertex(const Vector3& p)
{
    Clump::Vertex v;
    v.position = p;
    return AddVertex(v);
}

int ModelBuilder::VertexUV(const Vector3& p, float u, float v)
{
    Clump::Vertex vx;
    vx.position = p;
    vx.u = u;
    vx.v = v;
    vx.hasUV = true;
    return AddVertex(vx);
}

int ModelBuilder::VertexNormal(const Vector3& p, const Vector3& normal)
{
    Clump::Vertex v;
    v.position = p;
    v.normal = normal;
    v.hasNormal = true;
    return AddVertex(v);
}

int ModelBuilder::VertexUVNormal(const Vector3& p, float u, float v, const Vector3& normal)
{
    Clump::Vertex vx;
    vx.position = p;
    vx.u = u;
    vx.v = v;
    vx.hasUV = true;
    vx.normal = normal;
    vx.hasNormal = true;
    return AddVertex(vx);
}

bool ModelBuilder::Polygon(const std::vector<int>& numbers, int tag)
{
    Clump* target = Target();
    if (!target)
        return false;
    std::vector<int> indices;
    indices.reserve(numbers.size());
    for (int n : numbers)
        indices.push_back(n - 1);
    return target->AddPolygon(std::move(indices), CurrentMaterial(), tag);
}

bool ModelBuilder::Quad(int a, int b, int c, int d, int tag)
{
    return Polygon({a, b, c, d}, tag);
}

bool ModelBuilder::Triangle(int a, int b, int c, int tag)
{
    return Polygon({a, b, c}, tag);
}

bool ModelBuilder::BeginPart(const std::string& name)
{
    if (part_ || name.empty())
        return false;
    part_ = Clump::Create();
    partName_ = name;
    outerTransforms_ = transforms_;
    transforms_.assign(1, AffineMatrix::Identity());
    return true;
}

bool ModelBuilder::EndPart()
{
    if (!part_)
        return false;
    auto it = parts_.find(partName_);
    if (it != parts_.end())
        Clump::Destroy(it->second);
    parts_[partName_] = part_;
    part_ = nullptr;
    transforms_ = outerTransforms_;
    outerTransforms_.clear();
    return true;
}

bool ModelBuilder::Instance(const std::string& name)
{
    auto it = parts_.find(name);
    if (it == parts_.end() || part_ || open_.empty())
        return false;
    Clump* copy = it->second->Duplicate();
    copy->SetTransform(transforms_.back());
    open_.back()->AddChild(copy);
    return true;
}

void ModelBuilder::TransformIdentity()
{
    transforms_.back() = AffineMatrix::Identity();
}

void ModelBuilder::TransformPush()
{
    transforms_.push_back(transforms_.back());
}

bool ModelBuilder::TransformPop()
{
    if (transforms_.size() < 2)
        return false;
    transforms_.pop_back();
    return true;
}

void ModelBuilder::Translate(const Vector3& v)
{
    transforms_.back().CombineWith(AffineMatrix::Translation(v), Combine::Before);
}

void ModelBuilder::Rotate(const Vector3& axis, float degrees)
{
    transforms_.back().CombineWith(AffineMatrix::Rotation(axis, degrees), Combine::Before);
}

void ModelBuilder::Scale(const Vector3& factors)
{
    transforms_.back().CombineWith(AffineMatrix::Scaling(factors), Combine::Before);
}

} // namespace r3d
