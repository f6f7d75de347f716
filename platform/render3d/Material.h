#pragma once

#include "EditStamp.h"
#include "Ref.h"
#include "Rgb.h"
#include "Texture.h"

namespace r3d {

enum class Sides
{
    One, // seen only from the side toward which its corners run counter-clockwise
    Two, // seen from both sides
};

// The look of a polygon: a flat colour or a texture, lit with ambient and diffuse coefficients. A textured
// material shows the texture's own colours; its colour is used only without a texture. Materials are shared
// by the polygons that use them: Destroy lets go of the creator's hold, and the material lives on while a
// polygon uses it.
class Material
{
public:
    static Material* Create();
    // A new material with the same settings.
    static Material* Copy(const Material& other);
    static void Destroy(Material* material);

    void SetColour(const Rgb& c) { colour_ = c; }
    const Rgb& Colour() const { return colour_; }
    void SetAmbient(float a) { ambient_ = a; }
    void SetDiffuse(float d) { diffuse_ = d; }
    void SetSpecular(float s) { specular_ = s; }
    float Ambient() const { return ambient_; }
    float Diffuse() const { return diffuse_; }
    float Specular() const { return specular_; }
    // Null for none.
    void SetTexture(Texture* t)
    {
        texture_ = t;
        NoteEdit();
    }
    Texture* GetTexture() const { return texture_.get(); }
    void SetSides(Sides s)
    {
        sides_ = s;
        NoteEdit();
    }
    Sides GetSides() const { return sides_; }

    // Same settings (the texture compared by identity).
    bool SameLook(const Material& o) const;

    void AddRef() { ++refs_; }
    void Release();

private:
    Material() = default;
    ~Material() = default;

    Rgb colour_{1.0f, 1.0f, 1.0f};
    float ambient_ = 0.5f;
    float diffuse_ = 0.5f;
    float specular_ = 0.0f;
    Ref<Texture> texture_;
    Sides sides_ = Sides::One;
    int refs_ = 0;
};

} // namespace r3d
