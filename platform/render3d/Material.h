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
// material shows the texture's own colours; its colour is used only without a texture. Its texture is lit
// only with the TextureLit mode: a picture without it (a plant's panel) shows its own colours at full light,
// since the light and shade are drawn into the picture. Materials are shared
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
    // Bits of how the texture is drawn; only TextureLit changes the image.
    static constexpr unsigned TextureLit = 1;
    void SetTextureModes(unsigned modes) { textureModes_ = modes; }
    unsigned TextureModes() const { return textureModes_; }
    // Whether light and shade act on what the polygon shows: always without a texture.
    bool IsLit() const { return !texture_ || (textureModes_ & TextureLit) != 0; }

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
    unsigned textureModes_ = TextureLit;
    int refs_ = 0;
};

} // namespace r3d
