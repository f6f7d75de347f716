#pragma once

#include "AffineMatrix.h"
#include "Clump.h"
#include "Material.h"
#include "Ref.h"
#include "Rgb.h"

#include <map>
#include <string>
#include <vector>

namespace r3d {

// Builds clumps a vertex and a polygon at a time with a current surface. Vertices are numbered from 1
// within the clump or named part being built; polygons name their corners by those numbers and take the
// current surface. Named parts are defined once and placed as child clumps under the current transform.
// The current transform (identity at the start of a model) applies to what is placed after it changes:
// vertices and instances.
class ModelBuilder
{
public:
    // The builder of the layer's immediate clump building.
    static ModelBuilder& Immediate();

    ModelBuilder();
    ~ModelBuilder();
    ModelBuilder(const ModelBuilder&) = delete;
    ModelBuilder& operator=(const ModelBuilder&) = delete;

    // A model block: the default surface, the identity transform, no parts. Ending it forgets the named
    // parts and destroys any clump left unfinished.
    void BeginModel();
    void EndModel();

    // Starts a clump; inside another clump it becomes that clump's child.
    void BeginClump();
    // Ends the innermost clump and gives it (for a top clump, to the caller); null when none is open.
    Clump* EndClump();
    void SetClumpTag(int tag);

    // The current surface.
    void ResetSurface();
    void SetColour(const Rgb& c);
    void SetLighting(float ambient, float diffuse, float specular);
    void SetTexture(Texture* texture); // null for none
    // The loaded texture of that name, or read through the search path; a name found nowhere gives
    // the "invalid" texture.
    void SetTexture(const std::string& name);
    void SetNoTexture() { SetTexture(static_cast<Texture*>(nullptr)); }
    void SetSides(Sides sides);
    // Material::TextureLit and the other texture mode bits.
    void SetTextureModes(unsigned modes);

    // Vertex numbers from 1; 0 when no clump or part is being built.
    int Vertex(const Vector3& p);
    int VertexUV(const Vector3& p, float u, float v);
    int VertexNormal(const Vector3& p, const Vector3& normal);
    int VertexUVNormal(const Vector3& p, float u, float v, const Vector3& normal);
    // Polygons by vertex number; false (nothing added) for a number that names no vertex.
    bool Quad(int a, int b, int c, int d, int tag = 0);
    bool Triangle(int a, int b, int c, int tag = 0);
    bool Polygon(const std::vector<int>& numbers, int tag = 0);

    // Named parts: between BeginPart and EndPart vertices and polygons go into the part (numbered from 1
    // again, under a transform of their own that starts as the identity); Instance places a copy as a child
    // of the clump being built, under the current transform. False for an unknown name or outside a clump.
    bool BeginPart(const std::string& name);
    bool EndPart();
    bool Instance(const std::string& name);

    void TransformIdentity();
    void TransformPush();
    bool TransformPop();
    // Relative to the current transform: it acts on what is placed afterwards, inside what was there.
    void Translate(const Vector3& v);
    void Rotate(const Vector3& axis, float degrees);
    void Scale(const Vector3& factors);
    const AffineMatrix& CurrentTransform() const { return transforms_.back(); }

private:
    Clump* Target() const;
    int AddVertex(Clump::Vertex v);
    Material* CurrentMaterial();
    void DropOpenClumps();

    std::vector<Clump*> open_;
    std::map<std::string, Clump*> parts_;
    Clump* part_ = nullptr;
    std::string partName_;
    std::vector<AffineMatrix> transforms_;
    std::vector<AffineMatrix> outerTransforms_;

    Rgb colour_{0.94f, 0.94f, 0.94f};
    float ambient_ = 0.5f;
    float diffuse_ = 0.5f;
    float specular_ = 0.0f;
    Ref<Texture> texture_;
    Sides sides_ = Sides::One;
    unsigned textureModes_ = Material::TextureLit;
    Ref<Material> material_;
};

} // namespace r3d
