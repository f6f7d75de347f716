#include "HeavyScenes.h"

#include "Clump.h"
#include "Material.h"
#include "ModelBuilder.h"
#include "Scene.h"
#include "Texture.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace r3d;

r3d::Scene* MakeGroundOfTriangles(int triangles)
{
    Scene* scene = Scene::Create();
    // 100 blocks of 10 x 10 over a 100 ft by 100 ft plot; each block's cells two triangles, five times
    // as many along x as along y.
    const int quads = triangles / 200;
    const int cellsY = std::max(1, int(std::lround(std::sqrt(double(quads) / 5.0))));
    const int cellsX = std::max(1, quads / cellsY);
    const float block = 10.0f;
    for (int k = 0; k < 100; ++k) {
        const float x0 = float(k % 10) * block, y0 = float(k / 10) * block;
        ModelBuilder& b = ModelBuilder::Immediate();
        b.BeginModel();
        b.BeginClump();
        b.SetColour({0.3f + 0.004f * float(k), 0.6f, 0.25f});
        b.SetLighting(0.4f, 0.6f, 0.0f);
        auto height = [](float x, float y) { return 0.6f * std::sin(x * 0.7f) * std::cos(y * 0.5f); };
        for (int r = 0; r <= cellsY; ++r)
            for (int c = 0; c <= cellsX; ++c) {
                const float x = x0 + block * float(c) / float(cellsX), y = y0 + block * float(r) / float(cellsY);
                b.VertexUV({x, height(x, y), -y}, 0, 0);
            }
        auto V = [&](int c, int r) { return r * (cellsX + 1) + c + 1; };
        for (int r = 0; r < cellsY; ++r)
            for (int c = 1; c <= cellsX; ++c) {
                b.Triangle(V(c, r + 1), V(c - 1, r + 1), V(c - 1, r));
                b.Triangle(V(c - 1, r), V(c, r), V(c, r + 1));
            }
        scene->AddClump(b.EndClump());
        b.EndModel();
    }
    return scene;
}

r3d::Scene* MakePlantPanels(int panels)
{
    Scene* scene = Scene::Create();
    // A crown of leaves, cut out around it by its mask.
    const int n = 64;
    std::vector<std::uint32_t> texels(std::size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (float(x) - 31.5f) / 30.0f, dy = (float(y) - 31.5f) / 30.0f;
            const bool crown = dx * dx + dy * dy < 1.0f - 0.2f * std::sin(float(x) * 0.5f + float(y) * 0.3f);
            const std::uint32_t green = 0x00205010u + std::uint32_t((x * 7 + y * 3) % 40) * 0x000200u;
            texels[std::size_t(y * n + x)] = crown ? (0xFF000000u | green) : green;
        }
    Texture* crown = Texture::Create("heavy-crown", n, n, texels);
    ModelBuilder& g = ModelBuilder::Immediate();
    g.BeginModel();
    g.BeginClump();
    g.SetColour({0.35f, 0.55f, 0.25f});
    g.SetLighting(0.4f, 0.6f, 0.0f);
    g.VertexUV({0, 0, 0}, 0, 0);
    g.VertexUV({100, 0, 0}, 0, 0);
    g.VertexUV({100, 0, -100}, 0, 0);
    g.VertexUV({0, 0, -100}, 0, 0);
    g.Quad(4, 3, 2, 1);
    scene->AddClump(g.EndClump());
    g.EndModel();
    std::uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < panels; ++i) {
        const float h = 1.5f + 4.0f * next(), w = h * (0.6f + 0.4f * next());
        ModelBuilder& b = ModelBuilder::Immediate();
        b.BeginModel();
        b.BeginClump();
        b.SetSides(Sides::Two);
        b.SetLighting(0.6f, 0.3f, 0.0f);
        b.SetTexture(crown);
        b.VertexUV({-w / 2, h, 0}, 0, 0);
        b.VertexUV({w / 2, h, 0}, 1, 0);
        b.VertexUV({w / 2, 0, 0}, 1, 1);
        b.VertexUV({-w / 2, 0, 0}, 0, 1);
        b.Quad(4, 3, 2, 1);
        Clump* panel = b.EndClump();
        b.EndModel();
        // Turned every way, so that the camera sees fronts and backs alike.
        panel->Rotate({0, 1, 0}, 360.0f * next(), Combine::Replace);
        panel->Translate({100.0f * next(), 0, -100.0f * next()}, Combine::After);
        scene->AddClump(panel);
    }
    return scene;
}
