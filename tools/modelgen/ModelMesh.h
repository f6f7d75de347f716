#pragma once

#include <string>
#include <vector>

// A point or direction of a model being drawn: x to the right, y up, z toward the model's front.
struct MeshPoint
{
    float x = 0, y = 0, z = 0;
};

// A surface a part of a model wears: a texture of the surface table, with the table's lighting
// coefficients, and how many feet one repeat of the texture covers.
struct MeshLook
{
    const char* texture;
    float repeat = 2.0f;
    bool twoSided = false;
    // The polygon tag its faces carry; 19 keeps the look when the program dresses the model in
    // another (a house's trim).
    int polygonTag = 0;
};

// The geometry of one model, drawn in feet with its base at height 0 and its front toward +z, written
// as a text model of the 3D layer. Solids are closed and their faces turned outward; thin parts (glass,
// canopies, flags) are two-sided. One clump holds everything, one surface statement per look.
class ModelMesh
{
public:
    // A polygon as given, its front the side from which its points run counter-clockwise.
    void Polygon(const MeshLook& look, std::vector<MeshPoint> points);
    // A closed solid of six four-sided faces from its bottom and top corners (each four in turn round
    // the solid); the faces are turned away from the solid's middle, so the corners' order does not matter.
    void Hexahedron(const MeshLook& look, const MeshPoint bottom[4], const MeshPoint top[4]);
    void Box(const MeshLook& look, float x0, float y0, float z0, float x1, float y1, float z1);
    // A box centred on (x, z) standing from y0 to y1.
    void Block(const MeshLook& look, float x, float z, float width, float depth, float y0, float y1);
    // A closed prism of sides faces round the segment from a to b (a post, a rail, a chain).
    void Rod(const MeshLook& look, MeshPoint a, MeshPoint b, float radius, int sides);
    // A surface of revolution about the vertical axis through (x, z): the profile runs from the bottom
    // up the outside (radius, height pairs), and a radius of 0 closes the surface on the axis. The first
    // corner of each ring lies turn degrees from +x toward +z.
    void Lathe(const MeshLook& look, float x, float z, const std::vector<std::pair<float, float>>& profile, int sides,
               float turn = 0);
    // A flat round (or many-sided) face at height y, its front up or down.
    void Disc(const MeshLook& look, float x, float z, float radius, float y, int sides, bool up, float turn = 0);
    // An ellipsoid about centre, its lower part cut off at floor, its radius varied by a fixed pattern of
    // lumps of the size given (0 for a smooth one).
    void Lump(const MeshLook& look, MeshPoint centre, MeshPoint radii, int sides, int rings, float lumps, float floor);
    // A closed prism of a convex outline in the x-y plane, from z0 to z1.
    void PrismZ(const MeshLook& look, const std::vector<std::pair<float, float>>& outline, float z0, float z1);
    // A closed prism of a convex outline in the z-y plane (z, y pairs), from x0 to x1.
    void PrismX(const MeshLook& look, const std::vector<std::pair<float, float>>& outline, float x0, float x1);

    // The extent of everything drawn.
    MeshPoint Min() const;
    MeshPoint Max() const;

    // The text model, the whole moved down so that its lowest point lies half the height given below
    // its origin: a model placed by its middle then stands on the ground.
    std::string Text(const std::string& comment, float height) const;

private:
    struct Face
    {
        std::vector<MeshPoint> points;
    };
    struct Group
    {
        MeshLook look;
        std::vector<Face> faces;
    };
    Group& GroupOf(const MeshLook& look);
    // A face turned so that its front looks away from the given inner point.
    void OutwardFace(const MeshLook& look, std::vector<MeshPoint> points, const MeshPoint& inside);

    std::vector<Group> groups_;
};
