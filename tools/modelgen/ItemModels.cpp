#include "ItemModels.h"

#include "AccentKinds.h"
#include "FurnitureKinds.h"
#include "ModelMesh.h"

#include <cmath>
#include <cstring>
#include <utility>

// Every model is drawn in feet, base at height 0, centred across and front to back, its front toward +z.
// The textures are the surface table's; the solid colours are its coloured sidings.
namespace {

using Profile = std::vector<std::pair<float, float>>;

constexpr float ItemPi = 3.14159265358979f;

const MeshLook WoodMedium{"woodsm_t", 2};
const MeshLook WoodLight{"woodsl_t", 2};
const MeshLook WoodDark{"woodsd_t", 2};
const MeshLook Timber{"bridge_t", 3};
const MeshLook Decking{"deckingt", 4};
const MeshLook PanelVertical{"woodvm_t", 4};
const MeshLook PanelVerticalDark{"woodvd_t", 3};
const MeshLook PanelHorizontal{"woodhm_t", 3};
const MeshLook TrimWood{"wodtrm1t", 2};
const MeshLook StoneGrey{"stonet1t", 3};
const MeshLook StoneWarm{"stonet2t", 3};
const MeshLook StonePale{"stonet3t", 3};
const MeshLook Concrete{"concrt1t", 4};
const MeshLook Cement{"cement_t", 4};
const MeshLook Brick{"brickr1t", 3};
const MeshLook Galvanised{"alumin_t", 2};
const MeshLook Chrome{"chrome_t", 1};
const MeshLook Bronze{"bronzw_t", 1};
const MeshLook Clay{"clay_r_t", 1};
const MeshLook PoolWater{"waters_t", 4};
const MeshLook SpaWater{"waterh_t", 3};
const MeshLook BlueTile{"tilebb_t", 2};
const MeshLook Glass{"glass__t", 3, true};
// The panes of the house's windows and garage doors stay glass when the house's trim dresses the rest.
const MeshLook WindowGlass{"glass__t", 3, true, 19};
const MeshLook ShingleDark{"shingw3t", 3};
const MeshLook ShingleLight{"shingw1t", 2};
const MeshLook ShingleRed{"shingart", 3};
const MeshLook CompostHeap{"compst__t", 2};
const MeshLook Soil{"dirt___t", 2};
const MeshLook Sand{"sand___t", 2};
const MeshLook Foliage{"hedge_1t", 1};
const MeshLook HoseCoil{"hosecd_t", 1};
const MeshLook Lattice{"lattcewt", 2};
const MeshLook White{"colwht_t", 4};
const MeshLook Cream{"colcremt", 4};
const MeshLook Black{"colblakt", 4};
const MeshLook DarkGrey{"coldgryt", 4};
const MeshLook Red{"colred_t", 4};
const MeshLook Green{"colgrent", 4};
const MeshLook Yellow{"colyllwt", 4};
const MeshLook LightBlue{"collblut", 4};
const MeshLook Peach{"colpecht", 4};
const MeshLook RedCanvas{"colred_t", 4, true};
const MeshLook WhiteCanvas{"colwht_t", 4, true};
const MeshLook GreenCanvas{"colgrent", 4, true};

int Sides(bool full, int fullSides, int fewSides)
{
    return full ? fullSides : fewSides;
}

// A sloping slab: four corners of its underside and its thickness straight up.
void Slab(ModelMesh& m, const MeshLook& look, const MeshPoint under[4], float thickness)
{
    MeshPoint top[4];
    for (int i = 0; i < 4; ++i)
        top[i] = {under[i].x, under[i].y + thickness, under[i].z};
    m.Hexahedron(look, under, top);
}

// A gable roof of two slabs whose ridge runs along z (alongZ) or along x, from the eaves at eaveHeight
// out at halfSpan from the ridge line to the ridge at ridgeHeight (the slabs' tops), over the length
// from -halfLength to +halfLength.
void GableRoof(ModelMesh& m, const MeshLook& look, bool alongZ, float halfSpan, float halfLength, float eaveHeight,
               float ridgeHeight, float thickness)
{
    const float e = eaveHeight - thickness, r = ridgeHeight - thickness;
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side) * halfSpan;
        MeshPoint under[4];
        if (alongZ) {
            under[0] = {s, e, -halfLength};
            under[1] = {0, r, -halfLength};
            under[2] = {0, r, halfLength};
            under[3] = {s, e, halfLength};
        } else {
            under[0] = {-halfLength, e, s};
            under[1] = {-halfLength, r, 0};
            under[2] = {halfLength, r, 0};
            under[3] = {halfLength, e, s};
        }
        Slab(m, look, under, thickness);
    }
}

// A board along a path of heights: a run of slabs from (x0, y(x0)) to (x1, y(x1)) across z0 to z1, each
// piece thickness deep below the path.
template <typename Height>
void CurvedBoardX(ModelMesh& m, const MeshLook& look, float x0, float x1, float z0, float z1, float thickness,
                  int pieces, Height y)
{
    for (int i = 0; i < pieces; ++i) {
        const float a = x0 + (x1 - x0) * float(i) / float(pieces);
        const float b = x0 + (x1 - x0) * float(i + 1) / float(pieces);
        const float ya = y(a), yb = y(b);
        const MeshPoint under[4] = {{a, std::max(0.0f, ya - thickness), z0},
                                    {b, std::max(0.0f, yb - thickness), z0},
                                    {b, std::max(0.0f, yb - thickness), z1},
                                    {a, std::max(0.0f, ya - thickness), z1}};
        const MeshPoint top[4] = {{a, ya, z0}, {b, yb, z0}, {b, yb, z1}, {a, ya, z1}};
        m.Hexahedron(look, under, top);
    }
}

// Four slim legs at the corners of a rectangle, each from the ground to height.
void Legs(ModelMesh& m, const MeshLook& look, float halfX, float halfZ, float size, float height)
{
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            m.Block(look, float(sx) * (halfX - size / 2), float(sz) * (halfZ - size / 2), size, size, 0, height);
}

// ---------------------------------------------------------------------------------------------- furniture

// A garden shed with a gable roof, its door standing open inward so that the dark inside shows.
void DrawShed(ModelMesh& m, bool full)
{
    const float w = 3.2f, t = 0.2f, wall = 4.4f;
    m.Box(PanelVertical, -w, 0, -w, w, wall, -w + t);                 // back
    m.Box(PanelVertical, -w, 0, -w + t, -w + t, wall, w - t);         // left
    m.Box(PanelVertical, w - t, 0, -w + t, w, wall, w - t);           // right
    m.Box(PanelVertical, -w, 0, w - t, -1.0f, wall, w);               // front, left of the door
    m.Box(PanelVertical, 1.0f, 0, w - t, w, wall, w);                 // front, right of the door
    m.Box(PanelVertical, -1.0f, 3.8f, w - t, 1.0f, wall, w);          // over the door
    for (float z : {-w, w - t})
        m.PrismZ(PanelVertical, {{-w, wall}, {w, wall}, {0, 5.7f}}, z, z + t);
    GableRoof(m, ShingleDark, true, 3.5f, 3.5f, 4.35f, 6.0f, 0.15f);
    m.Box(PanelVerticalDark, 0.9f, 0.05f, 1.2f, 1.0f, 3.75f, w - t); // the door, swung in
    if (full) {
        m.Box(Decking, -w + t, 0, -w + t, w - t, 0.1f, w - t);
        // A window in the right-hand wall, and trim round the doorway.
        m.Box(TrimWood, w, 1.9f, -1.2f, w + 0.06f, 3.3f, 1.2f);
        m.Polygon(Glass, {{w + 0.07f, 2.0f, 1.1f}, {w + 0.07f, 2.0f, -1.1f}, {w + 0.07f, 3.2f, -1.1f}, {w + 0.07f, 3.2f, 1.1f}});
        m.Box(TrimWood, -1.15f, 0, w, -1.0f, 3.95f, w + 0.05f);
        m.Box(TrimWood, 1.0f, 0, w, 1.15f, 3.95f, w + 0.05f);
        m.Box(TrimWood, -1.15f, 3.8f, w, 1.15f, 3.95f, w + 0.05f);
    }
}

// A diving board on its concrete stand at the back and a fulcrum, its tip out in front.
void DrawDivingBoard(ModelMesh& m, bool full)
{
    m.Box(Concrete, -1, 0, -5, 1, 0.55f, -2.8f);
    m.Box(Chrome, -0.6f, 0, -1.2f, 0.6f, 0.7f, -0.6f);
    const auto top = [](float z) { return 0.77f + (z + 4.6f) / 9.6f * 0.23f; };
    const MeshPoint under[4] = {{-0.8f, top(-4.6f) - 0.15f, -4.6f},
                                {0.8f, top(-4.6f) - 0.15f, -4.6f},
                                {0.8f, top(5) - 0.15f, 5},
                                {-0.8f, top(5) - 0.15f, 5}};
    Slab(m, White, under, 0.15f);
    if (full) {
        m.Box(Chrome, -0.7f, 0.55f, -4.4f, 0.7f, 0.63f, -3.6f);
        m.Polygon(Sand, {{-0.7f, top(-3.0f) + 0.005f, -3.0f},
                         {-0.7f, top(4.8f) + 0.005f, 4.8f},
                         {0.7f, top(4.8f) + 0.005f, 4.8f},
                         {0.7f, top(-3.0f) + 0.005f, -3.0f}});
    }
}

// A wooden trough on four feet, filled with soil and (in full) small plants.
void DrawPlanter(ModelMesh& m, bool full)
{
    const float x = 0.65f, z = 1.75f, t = 0.12f;
    Legs(m, WoodDark, x, z, 0.15f, 0.1f);
    m.Box(WoodDark, -x, 0.1f, -z, x, 0.85f, -z + t);
    m.Box(WoodDark, -x, 0.1f, z - t, x, 0.85f, z);
    m.Box(WoodDark, -x, 0.1f, -z + t, -x + t, 0.85f, z - t);
    m.Box(WoodDark, x - t, 0.1f, -z + t, x, 0.85f, z - t);
    m.Box(Soil, -x + t, 0.1f, -z + t, x - t, 0.75f, z - t);
    if (full)
        for (int i = 0; i < 4; ++i)
            m.Lump(Foliage, {0, 0.75f, -1.2f + 0.8f * float(i)}, {0.4f, 0.25f, 0.35f}, 10, 5, 0.15f, 0.75f);
    else
        m.Lump(Foliage, {0, 0.75f, 0}, {0.45f, 0.25f, 1.5f}, 6, 2, 0, 0.75f);
}

// Two stone slabs on edge under a stone top.
void DrawStoneBench(ModelMesh& m, bool full)
{
    for (int s = -1; s <= 1; s += 2) {
        m.Box(StoneWarm, float(s) * 1.6f, 0, -0.55f, float(s) * 2.1f, 1.25f, 0.55f);
        if (full)
            m.Box(StoneWarm, float(s) * 1.5f, 0, -0.65f, float(s) * 2.2f, 0.15f, 0.65f);
    }
    if (full) {
        m.Box(StoneWarm, -2.5f, 1.25f, -0.75f, 2.5f, 1.42f, 0.75f);
        m.Box(StoneWarm, -2.45f, 1.42f, -0.7f, 2.45f, 1.5f, 0.7f);
    } else {
        m.Box(StoneWarm, -2.5f, 1.25f, -0.75f, 2.5f, 1.5f, 0.75f);
    }
}

// Wooden slats on cast iron ends, the back rest leaning back.
void DrawParkBench(ModelMesh& m, bool full)
{
    // The back rest runs from just above the seat at the back up to the top, leaning back.
    const auto backZ = [](float y) { return -0.72f - (y - 1.55f) / 0.95f * 0.25f; };
    for (int s = -1; s <= 1; s += 2) {
        const float x0 = float(s) * 2.6f, x1 = float(s) * 2.74f;
        const float lo = std::min(x0, x1), hi = std::max(x0, x1);
        if (full) {
            m.Box(Black, lo, 0, 0.72f, hi, 1.35f, 0.86f);                          // front leg
            const MeshPoint under[4] = {{lo, 0, -0.86f}, {hi, 0, -0.86f}, {hi, 0, -0.72f}, {lo, 0, -0.72f}};
            const MeshPoint top[4] = {{lo, 2.45f, -0.99f}, {hi, 2.45f, -0.99f}, {hi, 2.45f, -0.87f}, {lo, 2.45f, -0.87f}};
            m.Hexahedron(Black, under, top);                                        // back leg and upright
            m.Box(Black, lo, 1.25f, -0.8f, hi, 1.35f, 0.86f);                      // seat rail
            m.Box(Black, lo, 1.95f, -0.85f, hi, 2.05f, 0.95f);                     // arm
            m.Box(Black, lo, 1.35f, 0.78f, hi, 1.95f, 0.86f);                      // arm post
        } else {
            m.Box(Black, lo, 0, -0.86f, hi, 2.05f, 0.9f);
        }
    }
    if (full) {
        for (int i = 0; i < 4; ++i) {
            const float z0 = -0.7f + 0.41f * float(i);
            m.Box(WoodMedium, -3, 1.35f, z0, 3, 1.45f, z0 + 0.36f);
        }
        for (int i = 0; i < 3; ++i) {
            const float y0 = 1.6f + 0.31f * float(i), y1 = y0 + 0.26f;
            const MeshPoint under[4] = {{-3, y0, backZ(y0) - 0.08f}, {3, y0, backZ(y0) - 0.08f}, {3, y0, backZ(y0)},
                                        {-3, y0, backZ(y0)}};
            const MeshPoint top[4] = {{-3, y1, backZ(y1) - 0.08f}, {3, y1, backZ(y1) - 0.08f}, {3, y1, backZ(y1)},
                                      {-3, y1, backZ(y1)}};
            m.Hexahedron(WoodMedium, under, top);
        }
        m.Box(WoodMedium, -3, 2.42f, -1.0f, 3, 2.5f, -0.9f);
    } else {
        m.Box(WoodMedium, -3, 1.35f, -0.7f, 3, 1.45f, 0.95f);
        const MeshPoint under[4] = {{-3, 1.55f, backZ(1.55f) - 0.08f}, {3, 1.55f, backZ(1.55f) - 0.08f},
                                    {3, 1.55f, backZ(1.55f)}, {-3, 1.55f, backZ(1.55f)}};
        const MeshPoint top[4] = {{-3, 2.5f, -1.0f}, {3, 2.5f, -1.0f}, {3, 2.5f, -0.92f}, {-3, 2.5f, -0.92f}};
        m.Hexahedron(WoodMedium, under, top);
    }
}

// A timber footbridge arching across its width, with posts and hand rails on both sides.
void DrawArchingBridge(ModelMesh& m, bool full)
{
    const auto deck = [](float x) { return 0.25f + 1.15f * (1 - (x / 4.5f) * (x / 4.5f)); };
    const int pieces = Sides(full, 12, 6);
    CurvedBoardX(m, Timber, -4.5f, 4.5f, -1.3f, 1.3f, 0.25f, pieces, deck);
    for (int s = -1; s <= 1; s += 2) {
        const float z0 = float(s) * 1.35f, z1 = float(s) * 1.5f;
        const float lo = std::min(z0, z1), hi = std::max(z0, z1);
        CurvedBoardX(m, Timber, -4.4f, 4.4f, lo, hi, 0.15f, pieces, [&](float x) { return deck(x) + 2.2f; });
        if (full)
            CurvedBoardX(m, Timber, -4.4f, 4.4f, lo, hi, 0.4f, pieces, [&](float x) { return deck(x); });
        const int posts = Sides(full, 7, 3);
        for (int i = 0; i < posts; ++i) {
            const float x = -4.35f + 8.7f * float(i) / float(posts - 1);
            m.Box(Timber, x - 0.08f, std::max(0.0f, deck(x) - 0.4f), lo, x + 0.08f, deck(x) + 2.1f, hi);
        }
        if (full)
            CurvedBoardX(m, Timber, -4.4f, 4.4f, lo + 0.03f, hi - 0.03f, 0.1f, pieces, [&](float x) { return deck(x) + 1.1f; });
    }
}

// A flat timber footbridge on two beams, with posts and rails.
void DrawFlatBridge(ModelMesh& m, bool full)
{
    if (full) {
        m.Box(Timber, -4.5f, 0, -1.15f, 4.5f, 0.4f, -0.85f);
        m.Box(Timber, -4.5f, 0, 0.85f, 4.5f, 0.4f, 1.15f);
        for (int i = 0; i < 18; ++i) {
            const float x = -4.5f + 0.5f * float(i);
            m.Box(Timber, x + 0.02f, 0.4f, -1.4f, x + 0.48f, 0.65f, 1.4f);
        }
    } else {
        m.Box(Timber, -4.5f, 0, -1.4f, 4.5f, 0.65f, 1.4f);
    }
    for (int s = -1; s <= 1; s += 2) {
        const float lo = s < 0 ? -1.5f : 1.34f, hi = lo + 0.16f;
        const int posts = Sides(full, 5, 3);
        for (int i = 0; i < posts; ++i) {
            const float x = -4.4f + 8.8f * float(i) / float(posts - 1);
            m.Box(Timber, x - 0.08f, 0.3f, lo, x + 0.08f, 2.85f, hi);
        }
        m.Box(Timber, -4.5f, 2.85f, lo, 4.5f, 3.0f, hi);
        if (full)
            m.Box(Timber, -4.5f, 1.75f, lo + 0.03f, 4.5f, 1.85f, hi - 0.03f);
    }
}

// A picnic table with its top running front to back and a bench along each side, on two A-frames.
void DrawPicnicTable(ModelMesh& m, bool full)
{
    if (full) {
        for (int i = 0; i < 5; ++i) {
            const float x = -1.25f + 0.5f * float(i);
            m.Box(WoodLight, x + 0.02f, 2.25f, -2.5f, x + 0.48f, 2.4f, 2.5f);
        }
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 2; ++i) {
                const float x = float(s) * (1.6f + 0.33f * float(i));
                m.Box(WoodLight, std::min(x, x + float(s) * 0.31f), 1.35f, -2.3f, std::max(x, x + float(s) * 0.31f), 1.5f, 2.3f);
            }
    } else {
        m.Box(WoodLight, -1.25f, 2.25f, -2.5f, 1.25f, 2.4f, 2.5f);
        m.Box(WoodLight, -2.25f, 1.35f, -2.3f, -1.6f, 1.5f, 2.3f);
        m.Box(WoodLight, 1.6f, 1.35f, -2.3f, 2.25f, 1.5f, 2.3f);
    }
    for (float z : {-1.7f, 1.7f}) {
        for (int s = -1; s <= 1; s += 2) {
            const float f = float(s);
            const MeshPoint under[4] = {{f * 1.85f, 0, z - 0.075f}, {f * 2.1f, 0, z - 0.075f}, {f * 2.1f, 0, z + 0.075f},
                                        {f * 1.85f, 0, z + 0.075f}};
            const MeshPoint top[4] = {{f * 0.75f, 2.25f, z - 0.075f}, {f * 1.0f, 2.25f, z - 0.075f},
                                      {f * 1.0f, 2.25f, z + 0.075f}, {f * 0.75f, 2.25f, z + 0.075f}};
            m.Hexahedron(WoodMedium, under, top);
        }
        m.Box(WoodMedium, -2.25f, 1.2f, z - 0.075f, 2.25f, 1.35f, z + 0.075f);
        m.Box(WoodMedium, -1.2f, 2.1f, z - 0.075f, 1.2f, 2.25f, z + 0.075f);
    }
}

// A wrought iron garden chair: round legs, a seat, and a barred back at the back.
void DrawMetalChair(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 6, 4);
    m.Box(Green, -0.72f, 1.45f, -0.6f, 0.72f, 1.53f, 0.7f);
    for (int s = -1; s <= 1; s += 2) {
        const float x = float(s) * 0.68f;
        m.Rod(Green, {x, 0, 0.64f}, {x, 1.45f, 0.6f}, 0.04f, sides);
        m.Rod(Green, {x, 0, -0.55f}, {x, 1.5f, -0.6f}, 0.04f, sides);
        m.Rod(Green, {x, 1.5f, -0.6f}, {x * 0.95f, 2.9f, -0.66f}, 0.04f, sides);
        if (full) {
            m.Rod(Green, {x, 2.15f, -0.62f}, {x, 2.1f, 0.6f}, 0.035f, sides);
            m.Rod(Green, {x, 1.53f, 0.58f}, {x, 2.1f, 0.6f}, 0.03f, sides);
        }
    }
    m.Box(Green, -0.66f, 2.85f, -0.71f, 0.66f, 3.0f, -0.6f);
    if (full) {
        for (int i = -2; i <= 2; ++i)
            m.Rod(Green, {0.2f * float(i), 1.53f, -0.63f}, {0.2f * float(i), 2.86f, -0.66f}, 0.025f, 4);
        m.Rod(Green, {-0.64f, 1.9f, -0.64f}, {0.64f, 1.9f, -0.64f}, 0.03f, 4);
    } else {
        m.Box(Green, -0.6f, 1.53f, -0.7f, 0.6f, 2.85f, -0.63f);
    }
}

// A white stacking plastic chair with arms.
void DrawPlasticChair(ModelMesh& m, bool full)
{
    m.Box(White, -0.72f, 1.35f, -0.6f, 0.72f, 1.5f, 0.71f);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            const float x = float(sx), z = float(sz);
            const MeshPoint under[4] = {{x * 0.75f, 0, z * 0.68f}, {x * 0.63f, 0, z * 0.68f}, {x * 0.63f, 0, z * 0.56f},
                                        {x * 0.75f, 0, z * 0.56f}};
            const MeshPoint top[4] = {{x * 0.7f, 1.35f, z * 0.6f}, {x * 0.58f, 1.35f, z * 0.6f},
                                      {x * 0.58f, 1.35f, z * 0.48f}, {x * 0.7f, 1.35f, z * 0.48f}};
            m.Hexahedron(White, under, top);
        }
    const MeshPoint under[4] = {{-0.68f, 1.5f, -0.62f}, {0.68f, 1.5f, -0.62f}, {0.68f, 1.5f, -0.54f}, {-0.68f, 1.5f, -0.54f}};
    const MeshPoint top[4] = {{-0.68f, 3.0f, -0.71f}, {0.68f, 3.0f, -0.71f}, {0.68f, 3.0f, -0.63f}, {-0.68f, 3.0f, -0.63f}};
    m.Hexahedron(White, under, top);
    if (full)
        for (int s = -1; s <= 1; s += 2) {
            const float lo = s < 0 ? -0.75f : 0.62f;
            m.Box(White, lo, 2.02f, -0.62f, lo + 0.13f, 2.1f, 0.6f);
            m.Box(White, lo + 0.02f, 1.5f, 0.45f, lo + 0.11f, 2.02f, 0.55f);
        }
}

// A gas barbecue on a wheeled cabinet, with side shelves, a rounded hood and a flue at the back.
void DrawGasBBQ(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 12, 6);
    m.Box(Black, -0.95f, 0.35f, -0.6f, 0.95f, 2.6f, 0.6f);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            const float x = float(sx) * 0.85f, z = float(sz) * 0.48f;
            m.Rod(DarkGrey, {x - 0.06f, 0.17f, z}, {x + 0.06f, 0.17f, z}, 0.17f, sides);
            m.Block(Black, x * 0.95f, z, 0.08f, 0.08f, 0.17f, 0.35f);
        }
    m.Box(Chrome, -1.0f, 2.6f, -0.7f, 1.0f, 2.9f, 0.7f);
    Profile hood;
    for (int i = 0; i <= sides; ++i) {
        const float a = ItemPi * float(i) / float(sides);
        hood.push_back({0.7f * std::cos(a), 2.9f + 0.7f * std::sin(a)});
    }
    m.PrismX(Chrome, hood, -0.95f, 0.95f);
    for (int s = -1; s <= 1; s += 2)
        m.Box(WoodDark, s < 0 ? -1.5f : 1.0f, 2.55f, -0.55f, s < 0 ? -1.0f : 1.5f, 2.65f, 0.55f);
    m.Rod(Chrome, {0.6f, 3.3f, -0.35f}, {0.6f, 3.95f, -0.35f}, 0.08f, sides);
    m.Block(Black, 0.6f, -0.35f, 0.22f, 0.22f, 3.93f, 4.0f);
    if (full) {
        m.Box(DarkGrey, -0.85f, 0.5f, 0.6f, -0.03f, 2.2f, 0.63f);
        m.Box(DarkGrey, 0.03f, 0.5f, 0.6f, 0.85f, 2.2f, 0.63f);
        m.Rod(Chrome, {-0.8f, 3.2f, 0.7f}, {0.8f, 3.2f, 0.7f}, 0.03f, 6);
    }
    for (int i = 0; i < 4; ++i)
        m.Rod(Black, {-0.6f + 0.4f * float(i), 2.75f, 0.7f}, {-0.6f + 0.4f * float(i), 2.75f, 0.75f}, 0.05f, Sides(full, 6, 4));
}

// A play tower with a climbing wall at the back, a slide coming down to the front, a ladder to the left
// and monkey bars to the right, under a canvas roof.
void DrawJungleGym(ModelMesh& m, bool full)
{
    for (float x : {-2.33f, 2.33f})
        for (float z : {-4.83f, -0.17f})
            m.Block(Timber, x, z, 0.33f, 0.33f, 0, 6.5f);
    m.Box(Decking, -2.5f, 4.0f, -5.0f, 2.5f, 4.25f, 0);
    m.Box(Yellow, -2.16f, 0, -5.0f, 2.16f, 4.0f, -4.85f);
    const MeshPoint apex{0, 8.0f, -2.5f};
    const MeshPoint eaves[4] = {{-2.5f, 6.5f, -5.0f}, {2.5f, 6.5f, -5.0f}, {2.5f, 6.5f, 0}, {-2.5f, 6.5f, 0}};
    for (int i = 0; i < 4; ++i)
        m.Polygon(i % 2 && full ? RedCanvas : GreenCanvas, {eaves[i], eaves[(i + 1) % 4], apex});
    // The slide, from the deck's front edge down to the ground in front.
    const MeshPoint under[4] = {{-0.75f, 4.0f, 0}, {0.75f, 4.0f, 0}, {0.75f, 0.3f, 4.6f}, {-0.75f, 0.3f, 4.6f}};
    Slab(m, Yellow, under, 0.12f);
    m.Box(Yellow, -0.75f, 0.3f, 4.6f, 0.75f, 0.42f, 5.0f);
    m.Box(Timber, -0.6f, 0, 4.7f, 0.6f, 0.3f, 4.9f);
    if (full)
        for (int s = -1; s <= 1; s += 2) {
            const float x = float(s) * 0.75f;
            const MeshPoint wall[4] = {{x - 0.05f, 4.0f, 0}, {x + 0.05f, 4.0f, 0}, {x + 0.05f, 0.3f, 4.6f}, {x - 0.05f, 0.3f, 4.6f}};
            Slab(m, Yellow, wall, 0.45f);
        }
    // The ladder to the left and the monkey bars to the right.
    for (float z : {-3.3f, -1.7f}) {
        m.Rod(Timber, {-2.5f, 4.1f, z}, {-4.88f, 0, z}, 0.12f, 4);
        m.Rod(Galvanised, {2.4f, 6.3f, z}, {4.88f, 6.3f, z}, 0.08f, 6);
        m.Rod(Timber, {4.88f, 0, z}, {4.88f, 6.35f, z}, 0.12f, 6);
    }
    const int rungs = Sides(full, 7, 2);
    for (int i = 1; i <= rungs; ++i) {
        const float f = float(i) / float(rungs + 1);
        m.Rod(Galvanised, {-2.5f - 2.38f * f, 4.1f * (1 - f), -3.3f}, {-2.5f - 2.38f * f, 4.1f * (1 - f), -1.7f}, 0.05f, 4);
        m.Rod(Galvanised, {2.5f + 2.3f * f, 6.3f, -3.3f}, {2.5f + 2.3f * f, 6.3f, -1.7f}, 0.05f, 4);
    }
    if (full) {
        for (float x : {-2.4f, 2.4f})
            m.Box(Timber, x - 0.06f, 5.2f, -4.8f, x + 0.06f, 5.35f, -0.2f);
        m.Box(Timber, -2.3f, 5.2f, -4.9f, 2.3f, 5.35f, -4.78f);
        for (int i = 0; i < 9; ++i)
            m.Block(Red, -1.8f + 0.45f * float(i), -4.84f, 0.16f, 0.06f, 0.5f + 0.4f * float(i % 3) + 0.3f * float(i / 3),
                    0.62f + 0.4f * float(i % 3) + 0.3f * float(i / 3));
    }
}

// An A-frame swing set with two seats on chains.
void DrawSwings(ModelMesh& m, bool full)
{
    m.Box(Timber, -6.0f, 7.7f, -0.18f, 6.0f, 8.0f, 0.18f);
    for (float x : {-5.5f, 5.5f}) {
        m.Rod(Timber, {x, 7.72f, 0}, {x, 0, 2.85f}, 0.15f, 6);
        m.Rod(Timber, {x, 7.72f, 0}, {x, 0, -2.85f}, 0.15f, 6);
        if (full)
            m.Rod(Timber, {x, 2.6f, -1.9f}, {x, 2.6f, 1.9f}, 0.08f, 6);
    }
    for (float x : {-2.0f, 2.0f}) {
        m.Box(x < 0 ? Red : LightBlue, x - 0.8f, 1.4f, -0.3f, x + 0.8f, 1.5f, 0.3f);
        for (float c : {-0.72f, 0.72f})
            m.Rod(DarkGrey, {x + c, 7.7f, 0}, {x + c, 1.5f, 0}, 0.025f, Sides(full, 4, 3));
    }
}

// A dog kennel with a gable roof, its doorway in the front end.
void DrawKennel(ModelMesh& m, bool full)
{
    const float x = 1.15f, z = 2.05f, t = 0.12f, wall = 2.1f;
    m.Box(WoodDark, -x, 0, -z, x, 0.15f, z);
    m.Box(PanelHorizontal, -x, 0.15f, -z, x, wall, -z + t);
    m.Box(PanelHorizontal, -x, 0.15f, -z + t, -x + t, wall, z - t);
    m.Box(PanelHorizontal, x - t, 0.15f, -z + t, x, wall, z - t);
    m.Box(PanelHorizontal, -x, 0.15f, z - t, -0.45f, wall, z);
    m.Box(PanelHorizontal, 0.45f, 0.15f, z - t, x, wall, z);
    m.Box(PanelHorizontal, -0.45f, 1.5f, z - t, 0.45f, wall, z);
    for (float zz : {-z, z - t})
        m.PrismZ(PanelHorizontal, {{-x, wall}, {x, wall}, {0, 2.95f}}, zz, zz + t);
    GableRoof(m, ShingleRed, true, 1.325f, 2.25f, 1.95f, 3.1f, 0.15f);
    if (full) {
        m.Box(White, -0.5f, 1.5f, z, 0.5f, 1.58f, z + 0.04f);
        m.Box(White, -0.5f, 0.15f, z, -0.45f, 1.5f, z + 0.04f);
        m.Box(White, 0.45f, 0.15f, z, 0.5f, 1.5f, z + 0.04f);
        m.Box(Cream, -0.3f, 1.7f, z, 0.3f, 1.9f, z + 0.03f);
    }
}

// A rural mailbox on a post set behind its middle, with (in full) its red flag.
void DrawMailbox(ModelMesh& m, bool full)
{
    m.Block(Timber, 0, -0.3f, 0.3f, 0.3f, 0, 2.4f);
    m.Box(Timber, -0.2f, 2.4f, -0.6f, 0.2f, 2.45f, 0.4f);
    Profile body{{-0.24f, 2.45f}, {0.24f, 2.45f}, {0.24f, 2.76f}};
    const int pieces = Sides(full, 8, 3);
    for (int i = 1; i < pieces; ++i) {
        const float a = ItemPi * float(i) / float(pieces);
        body.push_back({0.24f * std::cos(a), 2.76f + 0.24f * std::sin(a)});
    }
    body.push_back({-0.24f, 2.76f});
    m.PrismZ(Galvanised, body, -0.75f, 0.72f);
    if (full) {
        m.PrismZ(DarkGrey, body, 0.72f, 0.75f);
        m.Box(Red, 0.24f, 2.6f, -0.4f, 0.25f, 2.65f, 0);
        m.Box(Red, 0.24f, 2.65f, -0.15f, 0.25f, 2.9f, 0);
    }
}

// A slatted compost bin, its front boards lower, with the heap inside.
void DrawCompost(ModelMesh& m, bool full)
{
    const float h = 1.5f, t = 0.12f;
    for (float x : {-1.375f, 1.375f})
        for (float z : {-1.375f, 1.375f})
            m.Block(WoodDark, x, z, 0.25f, 0.25f, 0, 3.0f);
    const auto wall = [&](float x0, float z0, float x1, float z1, float top) {
        if (!full) {
            m.Box(WoodMedium, x0, 0.05f, z0, x1, top, z1);
            return;
        }
        for (float y = 0.05f; y + 0.3f <= top + 0.01f; y += 0.45f)
            m.Box(WoodMedium, x0, y, z0, x1, std::min(top, y + 0.35f), z1);
    };
    wall(-1.25f, -h + 0.02f, 1.25f, -h + 0.02f + t, 3.0f);
    wall(-h + 0.02f, -1.25f, -h + 0.02f + t, 1.25f, 3.0f);
    wall(h - 0.02f - t, -1.25f, h - 0.02f, 1.25f, 3.0f);
    wall(-1.25f, h - 0.02f - t, 1.25f, h - 0.02f, 1.3f);
    m.Lump(CompostHeap, {0, 0.3f, 0}, {1.25f, 1.2f, 1.25f}, Sides(full, 14, 7), Sides(full, 6, 3), 0.1f, 0);
}

// A glass greenhouse on a low brick wall, its sliding door open at the front, a staging bench inside.
void DrawGreenhouse(ModelMesh& m, bool full)
{
    const float x = 6.0f, z = 4.0f, base = 0.5f, eave = 4.0f, ridge = 6.0f, t = 0.25f, door = 1.25f;
    m.Box(Brick, -x, 0, -z, x, base, -z + t);
    m.Box(Brick, -x, 0, -z + t, -x + t, base, z);
    m.Box(Brick, x - t, 0, -z + t, x, base, z);
    m.Box(Brick, -x + t, 0, z - t, -door, base, z);
    m.Box(Brick, door, 0, z - t, x - t, base, z);
    const float g = 0.1f; // the glass sits in the middle of the wall
    m.Polygon(Glass, {{-x + g, base, -z + g}, {x - g, base, -z + g}, {x - g, eave, -z + g}, {-x + g, eave, -z + g}});
    for (int s = -1; s <= 1; s += 2) {
        const float gx = float(s) * (x - g);
        m.Polygon(Glass, {{gx, base, -z + g}, {gx, base, z - g}, {gx, eave, z - g}, {gx, eave, -z + g}});
        m.Polygon(Glass, {{gx, eave, -z + g}, {gx, eave, z - g}, {gx, ridge - 0.1f, 0}});
    }
    m.Polygon(Glass, {{-x + g, base, z - g}, {-door, base, z - g}, {-door, eave, z - g}, {-x + g, eave, z - g}});
    m.Polygon(Glass, {{door, base, z - g}, {x - g, base, z - g}, {x - g, eave, z - g}, {door, eave, z - g}});
    m.Polygon(Glass, {{-door, 3.6f, z - g}, {door, 3.6f, z - g}, {door, eave, z - g}, {-door, eave, z - g}});
    for (int s = -1; s <= 1; s += 2) {
        const float sz = float(s) * z;
        m.Polygon(Glass, {{-x, eave, sz}, {x, eave, sz}, {x, ridge - 0.05f, 0}, {-x, ridge - 0.05f, 0}});
    }
    // The aluminium frame: corners, eaves, ridge, the doorway and (in full) a bar every two feet.
    for (float cx : {-x + g, x - g})
        for (float cz : {-z + g, z - g})
            m.Rod(Galvanised, {cx, base, cz}, {cx, eave, cz}, 0.07f, 4);
    for (float cz : {-z + g, z - g})
        m.Rod(Galvanised, {-x + g, eave, cz}, {x - g, eave, cz}, 0.07f, 4);
    m.Block(Galvanised, 0, 0, 2 * x, 0.12f, ridge - 0.12f, ridge);
    for (float dx : {-door, door})
        m.Rod(Galvanised, {dx, 0, z - g}, {dx, 3.6f, z - g}, 0.06f, 4);
    m.Rod(Galvanised, {-door, 3.6f, z - g}, {door, 3.6f, z - g}, 0.06f, 4);
    m.Polygon(Glass, {{door, 0.05f, z - 0.25f}, {door + 2.5f, 0.05f, z - 0.25f}, {door + 2.5f, 3.55f, z - 0.25f},
                      {door, 3.55f, z - 0.25f}});
    if (full) {
        for (int i = 1; i < 6; ++i) {
            const float bx = -x + 2.0f * float(i);
            m.Rod(Galvanised, {bx, eave, -z + g}, {bx, ridge - 0.1f, 0}, 0.05f, 4);
            m.Rod(Galvanised, {bx, eave, z - g}, {bx, ridge - 0.1f, 0}, 0.05f, 4);
            m.Rod(Galvanised, {bx, base, -z + g}, {bx, eave, -z + g}, 0.05f, 4);
        }
        m.Box(WoodMedium, -5.5f, 2.5f, -3.8f, 5.5f, 2.6f, -2.6f);
        for (float bx : {-5.3f, -1.8f, 1.8f, 5.3f})
            m.Box(WoodMedium, bx - 0.06f, 0, -3.5f, bx + 0.06f, 2.5f, -3.38f);
        for (int i = 0; i < 6; ++i)
            m.Lump(Foliage, {-4.5f + 1.8f * float(i), 2.6f, -3.2f}, {0.35f, 0.45f, 0.35f}, 8, 4, 0.1f, 2.6f);
    }
}

// A white garden arch: lattice sides between posts under two arched ribs.
void DrawArchway(ModelMesh& m, bool full)
{
    for (float x : {-2.375f, 2.375f}) {
        for (float z : {-0.875f, 0.875f})
            m.Block(White, x, z, 0.25f, 0.25f, 0, 5.8f);
        m.Box(Lattice, x - 0.04f, 0.3f, -0.75f, x + 0.04f, 5.6f, 0.75f);
    }
    const int pieces = Sides(full, 12, 6);
    const auto rib = [](float a, float r) { return std::pair<float, float>{2.375f * r * std::cos(a), 5.8f + 2.0f * r * std::sin(a)}; };
    for (float z : {-0.875f, 0.875f}) {
        for (int i = 0; i < pieces; ++i) {
            const float a = ItemPi * float(i) / float(pieces), b = ItemPi * float(i + 1) / float(pieces);
            const auto [ax0, ay0] = rib(a, 0.92f);
            const auto [bx0, by0] = rib(b, 0.92f);
            const auto [ax1, ay1] = rib(a, 1.0f);
            const auto [bx1, by1] = rib(b, 1.0f);
            const MeshPoint under[4] = {{ax0, ay0, z - 0.06f}, {bx0, by0, z - 0.06f}, {bx0, by0, z + 0.06f}, {ax0, ay0, z + 0.06f}};
            const MeshPoint top[4] = {{ax1, ay1, z - 0.06f}, {bx1, by1, z - 0.06f}, {bx1, by1, z + 0.06f}, {ax1, ay1, z + 0.06f}};
            m.Hexahedron(White, under, top);
        }
    }
    if (full)
        for (int i = 0; i <= pieces; ++i) {
            const auto [sx, sy] = rib(ItemPi * float(i) / float(pieces), 1.0f);
            m.Box(White, sx - 0.05f, sy - 0.08f, -1.0f, sx + 0.05f, sy, 1.0f);
        }
    else
        m.Box(White, -0.05f, 7.92f, -1.0f, 0.05f, 8.0f, 1.0f);
}

// A hose reel cart: a drum of coiled hose between two wheels on a green frame with a handle.
void DrawHoseReel(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 16, 12);
    m.Rod(HoseCoil, {-0.55f, 1.0f, 0}, {0.55f, 1.0f, 0}, 0.36f, sides);
    for (float x : {-0.62f, 0.55f})
        m.Rod(Green, {x, 1.0f, 0}, {x + 0.07f, 1.0f, 0}, 0.42f, sides);
    for (int s = -1; s <= 1; s += 2) {
        const float x = float(s) * 0.74f;
        m.Rod(Green, {x, 0.3f, -0.1f}, {x, 2.25f, 0}, 0.05f, 4);
        m.Rod(Green, {x, 0, 0.36f}, {x, 1.0f, 0}, 0.05f, 4);
        m.Rod(Black, {float(s) * 0.85f, 0.3f, -0.1f}, {float(s) * 1.05f, 0.3f, -0.1f}, 0.3f, sides);
    }
    m.Rod(Green, {-0.9f, 2.25f, 0}, {0.9f, 2.25f, 0}, 0.08f, 6);
    m.Rod(Green, {-0.85f, 0.3f, -0.1f}, {0.85f, 0.3f, -0.1f}, 0.04f, 4);
    if (full) {
        m.Rod(Green, {0.2f, 0.7f, 0.25f}, {0.35f, 0.05f, 0.36f}, 0.035f, 6);
        m.Rod(Yellow, {0.35f, 0.05f, 0.36f}, {0.55f, 0.05f, 0.37f}, 0.05f, 6);
    }
}

// A fan of slats narrowing to the ground, like a vase, tied by cross bars.
void DrawVaseTrellis(ModelMesh& m, bool full)
{
    const int slats = Sides(full, 7, 5);
    for (int i = 0; i < slats; ++i) {
        const float f = -1.0f + 2.0f * float(i) / float(slats - 1);
        const float xs[3] = {f * 0.2f, f * 0.75f, f * 1.45f};
        const float ys[3] = {0, 2.0f, 4.5f};
        for (int k = 0; k < 2; ++k) {
            const MeshPoint under[4] = {{xs[k] - 0.05f, ys[k], -0.085f}, {xs[k] + 0.05f, ys[k], -0.085f},
                                        {xs[k] + 0.05f, ys[k], -0.005f}, {xs[k] - 0.05f, ys[k], -0.005f}};
            const MeshPoint top[4] = {{xs[k + 1] - 0.05f, ys[k + 1], -0.085f}, {xs[k + 1] + 0.05f, ys[k + 1], -0.085f},
                                      {xs[k + 1] + 0.05f, ys[k + 1], -0.005f}, {xs[k + 1] - 0.05f, ys[k + 1], -0.005f}};
            m.Hexahedron(WoodLight, under, top);
        }
    }
    const auto half = [](float y) { return y < 2.0f ? 0.2f + 0.55f * y / 2.0f : 0.75f + 0.7f * (y - 2.0f) / 2.5f; };
    const std::vector<float> bars = full ? std::vector<float>{0.8f, 1.6f, 2.5f, 3.4f, 4.35f} : std::vector<float>{1.4f, 3.0f, 4.35f};
    for (float y : bars)
        m.Box(WoodLight, -half(y) - 0.05f, y, -0.005f, half(y) + 0.05f, y + 0.09f, 0.085f);
}

// ---------------------------------------------------------------------------------------------- accents

// A parasol on a weighted base: an eight-sided canopy, in full striped red and white.
void DrawUmbrella(ModelMesh& m, bool full)
{
    m.Lathe(Black, 0, 0, {{0, 0}, {0.7f, 0}, {0.7f, 0.12f}, {0.3f, 0.25f}, {0, 0.25f}}, Sides(full, 16, 8));
    m.Rod(White, {0, 0.25f, 0}, {0, 6.25f, 0}, 0.06f, 6);
    const int panels = 8;
    const MeshPoint apex{0, 6.25f, 0};
    for (int i = 0; i < panels; ++i) {
        const float a = 2 * ItemPi * float(i) / float(panels), b = 2 * ItemPi * float(i + 1) / float(panels);
        const MeshPoint p{3.25f * std::cos(a), 5.0f, 3.25f * std::sin(a)}, q{3.25f * std::cos(b), 5.0f, 3.25f * std::sin(b)};
        const MeshLook& look = full && i % 2 ? WhiteCanvas : RedCanvas;
        m.Polygon(look, {p, q, apex});
        if (full) {
            m.Polygon(look, {{p.x, 4.75f, p.z}, {q.x, 4.75f, q.z}, q, p});
            m.Rod(DarkGrey, {p.x * 0.97f, 4.98f, p.z * 0.97f}, {0, 6.2f, 0}, 0.02f, 3);
        }
    }
    m.Lathe(White, 0, 0, {{0, 6.25f}, {0.1f, 6.25f}, {0.06f, 6.4f}, {0, 6.5f}}, 6);
}

// A round white plastic table on four splayed legs.
void DrawPlasticTable(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 24, 8);
    m.Lathe(White, 0, 0, {{0, 2.45f}, {1.94f, 2.45f}, {2.0f, 2.52f}, {1.96f, 2.6f}, {0, 2.6f}}, sides);
    for (int i = 0; i < 4; ++i) {
        const float a = ItemPi / 4 + ItemPi / 2 * float(i);
        const float c = std::cos(a), s = std::sin(a);
        m.Rod(White, {1.0f * c, 2.45f, 1.0f * s}, {1.3f * c, 0, 1.3f * s}, 0.09f, Sides(full, 6, 4));
    }
    if (full)
        m.Lathe(White, 0, 0, {{0.55f, 1.0f}, {0.6f, 1.0f}, {0.6f, 1.1f}, {0.55f, 1.1f}, {0.55f, 1.0f}}, 16);
}

// A round metal garden table, dark green, on a pedestal with four curved feet.
void DrawMetalTable(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 24, 8);
    m.Lathe(Green, 0, 0, {{0, 2.5f}, {1.95f, 2.5f}, {2.0f, 2.55f}, {2.0f, 2.6f}, {0, 2.6f}}, sides);
    m.Lathe(Green, 0, 0, {{0, 0.6f}, {0.2f, 0.6f}, {0.1f, 1.0f}, {0.08f, 2.3f}, {0.25f, 2.5f}, {0, 2.5f}}, Sides(full, 12, 6));
    for (int i = 0; i < 4; ++i) {
        const float a = ItemPi / 4 + ItemPi / 2 * float(i);
        const float c = std::cos(a), s = std::sin(a);
        m.Rod(Green, {0.1f * c, 0.7f, 0.1f * s}, {0.9f * c, 0.25f, 0.9f * s}, 0.06f, 4);
        m.Rod(Green, {0.9f * c, 0.25f, 0.9f * s}, {1.3f * c, 0, 1.3f * s}, 0.06f, 4);
        if (full)
            m.Rod(Green, {0.1f * c, 2.3f, 0.1f * s}, {1.5f * c, 2.5f, 1.5f * s}, 0.03f, 4);
    }
}

// A classical column: square plinth, moulded base, a shaft that narrows, a capital and a square top.
void DrawColumn(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 20, 6);
    m.Block(Cement, 0, 0, 1, 1, 0, 0.4f);
    if (full)
        m.Lathe(Cement, 0, 0, {{0, 0.4f}, {0.46f, 0.4f}, {0.46f, 0.5f}, {0.4f, 0.58f}, {0.42f, 0.64f}, {0.37f, 0.7f},
                               {0.36f, 4.0f}, {0.33f, 7.2f}, {0.37f, 7.28f}, {0.45f, 7.5f}, {0.45f, 7.6f}, {0, 7.6f}},
                sides);
    else
        m.Lathe(Cement, 0, 0, {{0, 0.4f}, {0.44f, 0.4f}, {0.37f, 0.7f}, {0.33f, 7.2f}, {0.45f, 7.6f}, {0, 7.6f}}, sides);
    m.Block(Cement, 0, 0, 1, 1, 7.6f, 8.0f);
}

void DrawTallBoulder(ModelMesh& m, bool full)
{
    m.Lump(StoneGrey, {0, 1.6f, 0}, {1.75f, 2.4f, 1.25f}, Sides(full, 16, 7), Sides(full, 9, 4), 0.12f, 0);
}

void DrawFlatBoulder(ModelMesh& m, bool full)
{
    m.Lump(StoneWarm, {0, 0.5f, 0}, {2.5f, 1.5f, 1.5f}, Sides(full, 16, 7), Sides(full, 7, 3), 0.1f, 0);
}

void DrawRoundBoulder(ModelMesh& m, bool full)
{
    m.Lump(StonePale, {0, 1.0f, 0}, {2.0f, 2.0f, 2.0f}, Sides(full, 16, 7), Sides(full, 8, 4), 0.1f, 0);
}

// A square spa in a wooden surround with a padded rim and bubbling water.
void DrawSpa(ModelMesh& m, bool full)
{
    const float x = 2.75f, t = 0.3f, h = 2.75f;
    m.Box(PanelVertical, -x, 0, -x, x, h, -x + t);
    m.Box(PanelVertical, -x, 0, x - t, x, h, x);
    m.Box(PanelVertical, -x, 0, -x + t, -x + t, h, x - t);
    m.Box(PanelVertical, x - t, 0, -x + t, x, h, x - t);
    m.Box(BlueTile, -x + t, 0, -x + t, x - t, 1.2f, x - t);
    m.Disc(SpaWater, 0, 0, (x - t) * 1.4142f, 2.55f, 4, true, 45);
    const float r = 0.4f;
    m.Box(DarkGrey, -x, h, -x, x, 3.0f, -x + r);
    m.Box(DarkGrey, -x, h, x - r, x, 3.0f, x);
    m.Box(DarkGrey, -x, h, -x + r, -x + r, 3.0f, x - r);
    m.Box(DarkGrey, x - r, h, -x + r, x, 3.0f, x - r);
    if (full)
        for (int i = 0; i < 4; ++i) {
            const float sx = i % 2 ? 1.0f : -1.0f, sz = i < 2 ? 1.0f : -1.0f;
            m.Block(BlueTile, sx * 1.8f, sz * 1.8f, 0.6f, 0.6f, 1.2f, 1.9f);
        }
}

// A stone fountain: a round basin of water, a pedestal, an upper bowl and a spout.
void DrawFountain(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 24, 8);
    m.Lathe(Concrete, 0, 0, {{0, 0}, {1.1f, 0}, {1.2f, 0.1f}, {1.2f, 0.7f}, {1.12f, 0.78f}, {1.04f, 0.72f}, {1.02f, 0.3f}, {0, 0.3f}},
            sides);
    m.Disc(PoolWater, 0, 0, 1.03f, 0.6f, sides, true);
    m.Lathe(Concrete, 0, 0, {{0, 0.3f}, {0.3f, 0.3f}, {0.2f, 0.5f}, {0.16f, 1.9f}, {0.7f, 2.15f}, {0.72f, 2.28f},
                             {0.64f, 2.28f}, {0.6f, 2.2f}, {0, 2.18f}},
            sides);
    m.Disc(PoolWater, 0, 0, 0.62f, 2.24f, sides, true);
    m.Lathe(Concrete, 0, 0, {{0, 2.18f}, {0.1f, 2.18f}, {0.07f, 2.7f}, {0.16f, 2.82f}, {0.1f, 3.0f}, {0, 3.2f}},
            Sides(full, 12, 6));
    if (full)
        for (int i = 0; i < 6; ++i) {
            const float a = ItemPi / 3 * float(i);
            m.Rod(PoolWater, {0.1f * std::cos(a), 2.95f, 0.1f * std::sin(a)}, {0.55f * std::cos(a), 2.26f, 0.55f * std::sin(a)},
                  0.02f, 3);
        }
}

// An eight-sided gazebo on a deck: white posts, railings open at the front, a shingled roof and finial.
void DrawGazebo(ModelMesh& m, bool full)
{
    const float r = 6.0f / std::cos(ItemPi / 8);
    m.Lathe(Decking, 0, 0, {{0, 0}, {r, 0}, {r, 0.8f}, {0, 0.8f}}, 8, 22.5f);
    m.Lathe(ShingleDark, 0, 0, {{0, 8.0f}, {r, 8.0f}, {r, 8.25f}, {0, 11.6f}}, 8, 22.5f);
    m.Lathe(White, 0, 0, {{0, 11.5f}, {0.18f, 11.5f}, {0.12f, 11.8f}, {0, 12.0f}}, 8);
    const float post = r - 0.35f;
    MeshPoint corners[8];
    for (int i = 0; i < 8; ++i) {
        const float a = ItemPi / 8 + ItemPi / 4 * float(i);
        corners[i] = {post * std::cos(a), 0, post * std::sin(a)};
        m.Block(White, corners[i].x, corners[i].z, 0.4f, 0.4f, 0.8f, 8.0f);
    }
    for (int i = 0; i < 8; ++i) {
        const MeshPoint& a = corners[i];
        const MeshPoint& b = corners[(i + 1) % 8];
        if (full)
            m.Rod(White, {a.x, 7.7f, a.z}, {b.x, 7.7f, b.z}, 0.15f, 4);
        if (i == 1)
            continue; // the way in, between the corners either side of +z
        if (full) {
            m.Rod(White, {a.x, 3.5f, a.z}, {b.x, 3.5f, b.z}, 0.1f, 4);
            m.Rod(White, {a.x, 1.1f, a.z}, {b.x, 1.1f, b.z}, 0.08f, 4);
            for (int k = 1; k < 10; ++k) {
                const float f = float(k) / 10;
                const MeshPoint p{a.x + (b.x - a.x) * f, 0, a.z + (b.z - a.z) * f};
                m.Rod(White, {p.x, 1.1f, p.z}, {p.x, 3.5f, p.z}, 0.05f, 4);
            }
        } else {
            const MeshPoint bottom[4] = {{a.x, 1.0f, a.z}, {b.x, 1.0f, b.z}, {b.x * 0.98f, 1.0f, b.z * 0.98f}, {a.x * 0.98f, 1.0f, a.z * 0.98f}};
            const MeshPoint top[4] = {{a.x, 3.5f, a.z}, {b.x, 3.5f, b.z}, {b.x * 0.98f, 3.5f, b.z * 0.98f}, {a.x * 0.98f, 3.5f, a.z * 0.98f}};
            m.Hexahedron(Lattice, bottom, top);
        }
    }
}

// A mushroom path light: a black base and stem, a glowing glass and a wide cap.
void DrawPathLight(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 16, 8);
    m.Lathe(Black, 0, 0, {{0, 0}, {0.15f, 0}, {0.12f, 0.1f}, {0.04f, 0.12f}, {0.04f, 1.05f}, {0, 1.05f}}, sides);
    m.Lathe(Yellow, 0, 0, {{0, 1.05f}, {0.14f, 1.05f}, {0.15f, 1.3f}, {0, 1.3f}}, sides);
    m.Lathe(Black, 0, 0, {{0, 1.28f}, {0.375f, 1.3f}, {0.36f, 1.34f}, {0, 1.5f}}, sides);
}

// A terracotta pot of soil with a plant in it.
void DrawFlowerPot(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 20, 8);
    m.Lathe(Clay, 0, 0, {{0, 0}, {0.32f, 0}, {0.44f, 0.48f}, {0.5f, 0.48f}, {0.5f, 0.58f}, {0.45f, 0.58f}, {0.43f, 0.5f}}, sides);
    m.Lathe(Soil, 0, 0, {{0.43f, 0.5f}, {0, 0.5f}}, sides);
    if (full) {
        m.Lump(Foliage, {0, 0.5f, 0}, {0.36f, 0.2f, 0.36f}, 12, 4, 0.15f, 0.5f);
        for (int i = 0; i < 5; ++i) {
            const float a = 2 * ItemPi / 5 * float(i);
            m.Lump(Red, {0.22f * std::cos(a), 0.66f, 0.22f * std::sin(a)}, {0.07f, 0.07f, 0.07f}, 6, 3, 0, 0.6f);
        }
    } else {
        m.Lump(Foliage, {0, 0.5f, 0}, {0.36f, 0.25f, 0.36f}, 6, 2, 0, 0.5f);
    }
}

// A kettle barbecue: a round bowl and lid on three legs, the lid's handle on top.
void DrawKettleBBQ(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 20, 8);
    Profile bowl;
    const int rings = Sides(full, 8, 4);
    for (int i = 0; i <= rings; ++i) {
        const float a = -ItemPi / 2 + ItemPi / 2 * float(i) / float(rings);
        bowl.push_back({std::fabs(std::cos(a)) < 1e-4f ? 0 : 1.0f * std::cos(a), 2.9f + 1.0f * std::sin(a)});
    }
    bowl.front().first = 0;
    m.Lathe(Black, 0, 0, bowl, sides);
    Profile lid{{1.0f, 2.92f}};
    for (int i = 1; i <= rings; ++i) {
        const float a = ItemPi / 2 * float(i) / float(rings);
        lid.push_back({i == rings ? 0 : 1.0f * std::cos(a), 2.92f + 0.98f * std::sin(a)});
    }
    m.Lathe(Black, 0, 0, lid, sides);
    m.Lathe(Chrome, 0, 0, {{1.0f, 2.88f}, {1.01f, 2.88f}, {1.01f, 2.94f}, {1.0f, 2.94f}}, sides);
    for (float x : {-0.15f, 0.15f})
        m.Block(Black, x, 0, 0.05f, 0.05f, 3.88f, 3.95f);
    m.Rod(WoodDark, {-0.2f, 3.97f, 0}, {0.2f, 3.97f, 0}, 0.03f, 6);
    for (int i = 0; i < 3; ++i) {
        const float a = ItemPi / 2 + 2 * ItemPi / 3 * float(i);
        const float c = std::cos(a), s = std::sin(a);
        m.Rod(Chrome, {0.55f * c, 2.1f, 0.55f * s}, {0.92f * c, 0, 0.92f * s}, 0.04f, 4);
        if (full && i > 0)
            m.Rod(DarkGrey, {0.92f * c - 0.05f * s, 0.15f, 0.92f * s + 0.05f * c},
                  {0.92f * c + 0.05f * s, 0.15f, 0.92f * s - 0.05f * c}, 0.15f, 8);
    }
    if (full)
        m.Lathe(Galvanised, 0, 0, {{0, 0.9f}, {0.4f, 0.9f}, {0.4f, 1.0f}, {0, 0.95f}}, 12);
}

// A large fountain: a stone pool wall round its water, a centre of two tiers and a ball on top.
void DrawSculpturalFountain(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 32, 10);
    m.Lathe(StonePale, 0, 0, {{0, 0}, {4.4f, 0}, {4.5f, 0.1f}, {4.5f, 1.4f}, {4.4f, 1.5f}, {4.2f, 1.5f}, {4.2f, 0.2f}, {0, 0.2f}},
            sides);
    m.Disc(PoolWater, 0, 0, 4.2f, 1.1f, sides, true);
    m.Lathe(StonePale, 0, 0, {{0, 0.2f}, {0.8f, 0.2f}, {0.55f, 1.0f}, {0.4f, 2.5f}, {1.6f, 2.8f}, {1.6f, 3.0f}, {1.45f, 3.0f}, {0, 2.9f}},
            sides);
    m.Disc(PoolWater, 0, 0, 1.45f, 2.95f, sides, true);
    m.Lathe(StonePale, 0, 0, {{0, 2.9f}, {0.25f, 2.9f}, {0.2f, 3.6f}, {0.9f, 3.8f}, {0.9f, 3.9f}, {0, 3.85f}}, Sides(full, 20, 8));
    m.Lump(StonePale, {0, 4.4f, 0}, {0.6f, 0.6f, 0.6f}, Sides(full, 14, 6), Sides(full, 7, 3), 0, 3.85f);
    if (full)
        for (int i = 0; i < 8; ++i) {
            const float a = ItemPi / 4 * float(i);
            m.Rod(PoolWater, {0.3f * std::cos(a), 4.0f, 0.3f * std::sin(a)}, {1.3f * std::cos(a), 3.0f, 1.3f * std::sin(a)}, 0.03f, 3);
            m.Rod(PoolWater, {1.55f * std::cos(a), 2.9f, 1.55f * std::sin(a)}, {2.6f * std::cos(a), 1.12f, 2.6f * std::sin(a)}, 0.03f, 3);
        }
}

// A square stone lantern: plinth, round post, platform, the light box with its paper windows, a
// spreading roof and a finial.
void DrawStoneLantern(ModelMesh& m, bool full)
{
    m.Block(StoneWarm, 0, 0, 1.0f, 1.0f, 0, 0.2f);
    m.Lathe(StoneWarm, 0, 0, {{0, 0.2f}, {0.2f, 0.2f}, {0.16f, 0.5f}, {0.2f, 0.8f}, {0, 0.8f}}, Sides(full, 12, 6));
    m.Block(StoneWarm, 0, 0, 0.9f, 0.9f, 0.8f, 0.95f);
    if (full) {
        for (float x : {-0.27f, 0.27f})
            for (float z : {-0.27f, 0.27f})
                m.Block(StoneWarm, x, z, 0.12f, 0.12f, 0.95f, 1.35f);
        m.Block(Cream, 0, 0, 0.48f, 0.48f, 1.0f, 1.3f);
    } else {
        m.Block(Cream, 0, 0, 0.6f, 0.6f, 0.95f, 1.35f);
    }
    const float r = 0.665f / std::cos(ItemPi / 4);
    m.Lathe(StoneWarm, 0, 0, {{0, 1.35f}, {r, 1.35f}, {r, 1.42f}, {0.25f, 1.65f}, {0, 1.65f}}, 4, 45);
    m.Lathe(StoneWarm, 0, 0, {{0, 1.65f}, {0.08f, 1.65f}, {0.13f, 1.73f}, {0, 1.83f}}, Sides(full, 8, 4));
}

// A sundial: a stone pedestal with a bronze dial and its gnomon along the north-south line.
void DrawSundial(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 16, 6);
    m.Lathe(StonePale, 0, 0, {{0, 0}, {0.4f, 0}, {0.4f, 0.2f}, {0.25f, 0.35f}, {0.2f, 2.7f}, {0.35f, 2.88f}, {0.35f, 3.0f}, {0, 3.0f}},
            sides);
    m.Lathe(Bronze, 0, 0, {{0, 3.0f}, {0.5f, 3.0f}, {0.5f, 3.05f}, {0, 3.05f}}, Sides(full, 24, 8));
    m.PrismX(Bronze, {{-0.35f, 3.05f}, {0.3f, 3.05f}, {-0.35f, 3.25f}}, -0.02f, 0.02f);
    if (full)
        for (int i = 0; i < 12; ++i) {
            const float a = ItemPi / 6 * float(i);
            m.Block(DarkGrey, 0.42f * std::cos(a), 0.42f * std::sin(a), 0.04f, 0.04f, 3.05f, 3.06f);
        }
}

// A bird table: a post on crossed feet, a tray with a lip and a little roof on four corner posts.
void DrawBirdTable(ModelMesh& m, bool full)
{
    m.Block(WoodDark, 0, 0, 0.16f, 0.16f, 0, 4.2f);
    m.Block(WoodDark, 0, 0, 0.6f, 0.6f, 4.2f, 4.28f);
    if (full) {
        m.Block(WoodDark, 0, 0, 0.67f, 0.1f, 0, 0.12f);
        m.Block(WoodDark, 0, 0, 0.1f, 0.67f, 0, 0.12f);
        m.Block(WoodDark, 0, 0.28f, 0.6f, 0.04f, 4.28f, 4.34f);
        m.Block(WoodDark, 0, -0.28f, 0.6f, 0.04f, 4.28f, 4.34f);
    }
    for (float x : {-0.26f, 0.26f})
        for (float z : {-0.26f, 0.26f})
            m.Rod(WoodDark, {x, 4.28f, z}, {x, 4.62f, z}, 0.025f, 4);
    GableRoof(m, ShingleLight, true, 0.335f, 0.335f, 4.6f, 5.0f, 0.05f);
}

// A push mower: a red deck on four wheels, the engine on top, the grass bag and handle behind.
void DrawLawnMower(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 12, 6);
    m.Box(Red, -0.85f, 0.3f, -0.5f, 0.85f, 0.75f, 1.45f);
    m.Box(Black, -0.4f, 0.75f, -0.3f, 0.4f, 1.3f, 0.5f);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.4f, 1.15f})
            m.Rod(Black, {x, 0.35f, z}, {x + (x < 0 ? -0.25f : 0.25f), 0.35f, z}, 0.35f, sides);
    m.Rod(Chrome, {-0.6f, 0.5f, 1.62f}, {0.6f, 0.5f, 1.62f}, 0.08f, 6);
    m.Box(Green, -0.6f, 0.45f, -1.55f, 0.6f, 1.35f, -0.55f);
    for (float x : {-0.7f, 0.7f})
        m.Rod(Chrome, {x, 0.75f, -0.45f}, {x * 1.07f, 2.95f, -1.65f}, 0.05f, 6);
    m.Rod(Chrome, {-0.75f, 2.95f, -1.65f}, {0.75f, 2.95f, -1.65f}, 0.05f, 6);
    if (full) {
        m.Lathe(Black, 0, 0.1f, {{0, 1.3f}, {0.15f, 1.3f}, {0.15f, 1.45f}, {0, 1.45f}}, 12);
        m.Rod(Black, {-0.7f, 2.7f, -1.52f}, {0.7f, 2.7f, -1.52f}, 0.03f, 4);
    }
}

// A black lamp post: a moulded base, a slender pole and a square lantern with its cap.
void DrawLampPost(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 16, 8);
    m.Lathe(Black, 0, 0, {{0, 0}, {0.5f, 0}, {0.5f, 0.15f}, {0.3f, 0.35f}, {0.15f, 0.9f}, {0.08f, 1.0f}, {0.07f, 5.5f},
                          {0.15f, 5.6f}, {0.15f, 5.7f}, {0, 5.7f}},
            sides);
    const float glass = 0.3f / std::cos(ItemPi / 4), top = 0.42f / std::cos(ItemPi / 4);
    m.Lathe(Yellow, 0, 0, {{0, 5.7f}, {0.2f, 5.7f}, {glass, 6.5f}, {0, 6.5f}}, 4, 45);
    m.Lathe(Black, 0, 0, {{0, 6.5f}, {top, 6.5f}, {top, 6.55f}, {0, 6.85f}}, 4, 45);
    m.Lathe(Black, 0, 0, {{0, 6.85f}, {0.06f, 6.85f}, {0, 7.0f}}, 6);
    if (full)
        for (int i = 0; i < 4; ++i) {
            const float a = ItemPi / 4 + ItemPi / 2 * float(i);
            m.Rod(Black, {0.2f * std::cos(a), 5.7f, 0.2f * std::sin(a)}, {glass * std::cos(a), 6.5f, glass * std::sin(a)}, 0.02f, 3);
        }
}

// A galvanised dustbin with ribs, a domed lid and its handle.
void DrawDustbin(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 20, 8);
    if (full)
        m.Lathe(Galvanised, 0, 0, {{0, 0}, {0.65f, 0}, {0.7f, 0.08f}, {0.7f, 0.55f}, {0.73f, 0.6f}, {0.7f, 0.65f}, {0.7f, 1.35f},
                                   {0.73f, 1.4f}, {0.7f, 1.45f}, {0.7f, 2.15f}, {0, 2.15f}},
                sides);
    else
        m.Lathe(Galvanised, 0, 0, {{0, 0}, {0.66f, 0}, {0.7f, 0.1f}, {0.7f, 2.15f}, {0, 2.15f}}, sides);
    m.Lathe(Galvanised, 0, 0, {{0, 2.12f}, {0.75f, 2.15f}, {0.75f, 2.22f}, {0.5f, 2.36f}, {0, 2.4f}}, sides);
    for (float x : {-0.18f, 0.18f})
        m.Block(Galvanised, x, 0, 0.04f, 0.06f, 2.36f, 2.47f);
    m.Rod(Galvanised, {-0.22f, 2.46f, 0}, {0.22f, 2.46f, 0}, 0.04f, 6);
    if (full)
        for (int s = -1; s <= 1; s += 2)
            m.Box(Galvanised, s < 0 ? -0.75f : 0.7f, 1.7f, -0.12f, s < 0 ? -0.7f : 0.75f, 1.78f, 0.12f);
}

// ------------------------------------------------------------------------------- doors, windows, sprinkler

// A window in its frame: the glass set back, a sill along the bottom, in full a cross of glazing bars.
void DrawWindow(ModelMesh& m, bool full)
{
    const float x = 1.5f, h = 4.0f, t = 0.15f;
    m.Box(TrimWood, -x, 0, -t, x, 0.2f, t);
    m.Box(TrimWood, -x, 0.2f, -t, -x + 0.15f, h, 0.1f);
    m.Box(TrimWood, x - 0.15f, 0.2f, -t, x, h, 0.1f);
    m.Box(TrimWood, -x + 0.15f, h - 0.15f, -t, x - 0.15f, h, 0.1f);
    m.Box(TrimWood, -x + 0.15f, 0.2f, -t, x - 0.15f, 0.35f, 0.1f);
    m.Polygon(WindowGlass, {{-x + 0.15f, 0.35f, -0.1f}, {x - 0.15f, 0.35f, -0.1f}, {x - 0.15f, h - 0.15f, -0.1f}, {-x + 0.15f, h - 0.15f, -0.1f}});
    if (full) {
        m.Box(TrimWood, -0.04f, 0.35f, -0.1f, 0.04f, h - 0.15f, 0);
        m.Box(TrimWood, -x + 0.15f, 2.06f, -0.1f, x - 0.15f, 2.14f, 0);
    }
}

// A panelled front door in its frame, set back from the frame's face, with a knob.
void DrawDoor(ModelMesh& m, bool full)
{
    const float x = 1.5f, h = 6.667f, t = 0.25f;
    m.Box(TrimWood, -x, 0, -t, -x + 0.15f, h, t);
    m.Box(TrimWood, x - 0.15f, 0, -t, x, h, t);
    m.Box(TrimWood, -x + 0.15f, h - 0.2f, -t, x - 0.15f, h, t);
    m.Box(WoodMedium, -x + 0.15f, 0, -0.2f, x - 0.15f, h - 0.2f, -0.05f);
    if (full) {
        const float ys[4] = {0.5f, 2.6f, 4.6f, 6.1f};
        for (int row = 0; row < 3; ++row)
            for (float px : {-1.15f, 0.15f})
                m.Box(WoodMedium, px, ys[row] + 0.05f, -0.05f, px + 1.0f, ys[row + 1] - 0.15f, -0.01f);
        m.Rod(Chrome, {1.05f, 3.2f, -0.05f}, {1.05f, 3.2f, 0.06f}, 0.03f, 6);
        m.Lump(Chrome, {1.05f, 3.2f, 0.09f}, {0.07f, 0.07f, 0.05f}, 8, 4, 0, 3.13f);
    }
}

// A sectional garage door in its frame: horizontal sections, in full with raised panels and a row of
// windows along the top section.
void DrawGarageDoor(ModelMesh& m, bool full, float width)
{
    const float x = width / 2, h = 7.0f, t = 0.25f;
    m.Box(TrimWood, -x, 0, -t, -x + 0.2f, h, t);
    m.Box(TrimWood, x - 0.2f, 0, -t, x, h, t);
    m.Box(TrimWood, -x + 0.2f, h - 0.25f, -t, x - 0.2f, h, t);
    const float sectionHeight = (h - 0.25f) / 4;
    for (int s = 0; s < 4; ++s) {
        const float y0 = sectionHeight * float(s), y1 = y0 + sectionHeight - 0.03f;
        m.Box(White, -x + 0.2f, y0, -0.2f, x - 0.2f, y1, -0.05f);
        if (!full)
            continue;
        const int panels = int(width / 2);
        const float pw = (width - 0.4f) / float(panels);
        for (int p = 0; p < panels; ++p) {
            const float px = -x + 0.2f + pw * float(p);
            if (s == 3)
                m.Polygon(WindowGlass, {{px + 0.2f, y0 + 0.35f, -0.04f}, {px + pw - 0.2f, y0 + 0.35f, -0.04f},
                                  {px + pw - 0.2f, y1 - 0.35f, -0.04f}, {px + 0.2f, y1 - 0.35f, -0.04f}});
            else
                m.Box(White, px + 0.15f, y0 + 0.25f, -0.05f, px + pw - 0.15f, y1 - 0.25f, -0.01f);
        }
    }
    if (full)
        m.Box(Chrome, -0.4f, 0.3f, -0.05f, 0.4f, 0.38f, 0.03f);
}

void DrawSingleGarageDoor(ModelMesh& m, bool full)
{
    DrawGarageDoor(m, full, 8);
}

void DrawDoubleGarageDoor(ModelMesh& m, bool full)
{
    DrawGarageDoor(m, full, 16);
}

// A pop-up sprinkler head: a flange on the ground, a black body, the cap and its nozzle.
void DrawSprinklerHead(ModelMesh& m, bool full)
{
    const int sides = Sides(full, 16, 8);
    m.Lathe(Green, 0, 0, {{0, 0}, {0.25f, 0}, {0.25f, 0.03f}, {0.16f, 0.06f}, {0, 0.06f}}, sides);
    m.Lathe(Black, 0, 0, {{0, 0.06f}, {0.15f, 0.06f}, {0.15f, 0.3f}, {0.17f, 0.32f}, {0.17f, 0.4f}, {0, 0.4f}}, sides);
    m.Box(DarkGrey, -0.05f, 0.4f, -0.06f, 0.05f, 0.5f, 0.06f);
    if (full)
        m.Rod(Galvanised, {0, 0.46f, 0.06f}, {0, 0.47f, 0.12f}, 0.02f, 6);
}

struct FurnitureDrawing
{
    Furniture kind;
    const char* what;
    void (*draw)(ModelMesh&, bool);
};

const FurnitureDrawing FurnitureDrawings[] = {
    {Furniture::PrefabShed, "a pre-fab garden shed", DrawShed},
    {Furniture::DivingBoard, "a diving board", DrawDivingBoard},
    {Furniture::Planter, "a wooden planter", DrawPlanter},
    {Furniture::StoneBench, "a stone bench", DrawStoneBench},
    {Furniture::ParkBench, "a park bench", DrawParkBench},
    {Furniture::ArchingBridge, "an arching footbridge", DrawArchingBridge},
    {Furniture::FlatBridge, "a flat footbridge", DrawFlatBridge},
    {Furniture::PicnicTable, "a picnic table", DrawPicnicTable},
    {Furniture::MetalChair, "a metal garden chair", DrawMetalChair},
    {Furniture::PlasticChair, "a plastic garden chair", DrawPlasticChair},
    {Furniture::GasBBQ, "a gas barbecue", DrawGasBBQ},
    {Furniture::JungleGym, "a jungle gym", DrawJungleGym},
    {Furniture::Swings, "a swing set", DrawSwings},
    {Furniture::Kennel, "a dog kennel", DrawKennel},
    {Furniture::Mailbox, "a mailbox", DrawMailbox},
    {Furniture::Compost, "a compost bin", DrawCompost},
    {Furniture::Greenhouse, "a greenhouse", DrawGreenhouse},
    {Furniture::Archway, "a garden archway", DrawArchway},
    {Furniture::Hose, "a hose reel", DrawHoseReel},
    {Furniture::VaseShapedTrellis, "a vase-shaped trellis", DrawVaseTrellis},
};

struct AccentDrawing
{
    Accent kind;
    const char* what;
    void (*draw)(ModelMesh&, bool);
};

// The accents with a model of their own; the short column loads the tall column's model, stretched.
const AccentDrawing AccentDrawings[] = {
    {Accent::Umbrella, "a patio umbrella", DrawUmbrella},
    {Accent::PlasticTable, "a plastic table", DrawPlasticTable},
    {Accent::MetalTable, "a metal table", DrawMetalTable},
    {Accent::TallColumn, "a column", DrawColumn},
    {Accent::TallBoulder, "a tall boulder", DrawTallBoulder},
    {Accent::FlatBoulder, "a flat boulder", DrawFlatBoulder},
    {Accent::Spa, "a spa", DrawSpa},
    {Accent::MediumRoundBoulder, "a round boulder", DrawRoundBoulder},
    {Accent::Fountain, "a fountain", DrawFountain},
    {Accent::Gazebo, "a gazebo", DrawGazebo},
    {Accent::PathLight, "a path light", DrawPathLight},
    {Accent::FlowerPot, "a flower pot", DrawFlowerPot},
    {Accent::BBQ, "a kettle barbecue", DrawKettleBBQ},
    {Accent::SculpturalFountain, "a sculptural fountain", DrawSculpturalFountain},
    {Accent::StoneLantern, "a stone lantern", DrawStoneLantern},
    {Accent::Sundial, "a sundial", DrawSundial},
    {Accent::BirdTable, "a bird table", DrawBirdTable},
    {Accent::LawnMower, "a lawn mower", DrawLawnMower},
    {Accent::LampPost, "a lamp post", DrawLampPost},
    {Accent::Dustbin, "a dustbin", DrawDustbin},
};

} // namespace

std::vector<ItemModel> ItemModels()
{
    std::vector<ItemModel> models;
    for (const FurnitureDrawing& d : FurnitureDrawings) {
        const FurnitureKind& kind = FurnitureKindOf(d.kind);
        models.push_back({kind.modelTag, d.what, float(kind.width), float(kind.length), float(kind.height), d.draw});
    }
    for (const AccentDrawing& d : AccentDrawings) {
        const AccentKind& kind = AccentKindOf(d.kind);
        models.push_back({kind.modelTag, d.what, kind.width, kind.length, kind.height, d.draw});
    }
    const ItemModel others[] = {
        // The house's attachments, width x thickness x height from bottom to top.
        {"window", "a window", 3, 0.3f, 4.0f, DrawWindow},
        {"door", "a door", 3, 0.5f, 6.667f, DrawDoor},
        {"grgdr1_d", "a single garage door", 8, 0.5f, 7, DrawSingleGarageDoor},
        {"grgdr2_d", "a double garage door", 16, 0.5f, 7, DrawDoubleGarageDoor},
        {"SPRNK1_D", "a sprinkler head", 0.5f, 0.5f, 0.5f, DrawSprinklerHead},
    };
    models.insert(models.end(), std::begin(others), std::end(others));
    return models;
}
