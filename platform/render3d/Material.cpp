#include "Material.h"

namespace r3d {

Material* Material::Create()
{
    auto* m = new Material;
    m->refs_ = 1;
    return m;
}

Material* Material::Copy(const Material& other)
{
    Material* m = Create();
    m->colour_ = other.colour_;
    m->ambient_ = other.ambient_;
    m->diffuse_ = other.diffuse_;
    m->specular_ = other.specular_;
    m->texture_ = other.texture_;
    m->sides_ = other.sides_;
    m->textureModes_ = other.textureModes_;
    return m;
}

void Material::Destroy(Material* material)
{
    if (material)
        material->Release();
}

bool Material::SameLook(const Material& o) const
{
    return colour_ == o.colour_ && ambient_ == o.ambient_ && diffuse_ == o.diffuse_ && specular_ == o.specular_ &&
           texture_ == o.texture_ && sides_ == o.sides_ && textureModes_ == o.textureModes_;
}

void Material::Release()
{
    if (--refs_ == 0)
        delete this;
}

} // namespace r3d
