#include "FenceArt.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>

namespace FenceArt {
namespace {

constexpr int N = TextureSize;
constexpr double Pi = 3.14159265358979323846;

// The rectangle a picture fills, in pixels: a fraction k/127 is pixel k.
struct Frame
{
    int xL, yT, xR, yB;
    int Width() const { return xR - xL; }
    int Height() const { return yB - yT; }
    bool Contains(int x, int y) const { return x >= xL && x <= xR && y >= yT && y <= yB; }
    // Across the run, 0 at the left edge and 1 at the right: patterns that repeat a whole number of
    // times over it give the two edge columns the same pixels.
    double T(int x) const { return double(x - xL) / Width(); }
    // Down the panel, 0 at the top and 1 at the ground.
    double H(int y) const { return double(y - yT) / Height(); }
    // A column index that wraps with the run, for speckle that repeats with it.
    int Column(int x) const { return ((x - xL) % Width() + Width()) % Width(); }
};

// A coordinate along the run for the grain of rails and battens that wanders smoothly and comes
// back to where it started at the right edge.
double RunAlong(const Frame& f, int x)
{
    return 20 * std::sin(2 * Pi * f.T(x));
}

Frame FrameOf(const PanelPictureRow& row)
{
    const auto px = [](float f) { return int(std::lround(double(f) * (N - 1))); };
    return {px(row.uLeft), px(row.vTop), px(row.uRight), px(row.vBottom)};
}

struct Texel
{
    QColor colour;
    bool covered;
};

using Painter = std::function<Texel(const Frame& f, int x, int y)>;

std::uint32_t FenceHash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 2246822519u ^ std::uint32_t(seed) * 3266489917u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    return h ^ (h >> 16);
}

double FenceRandom(int x, int y, int seed)
{
    return double(FenceHash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

double Frac(double v)
{
    return v - std::floor(v);
}

QColor Scaled(const QColor& c, double f)
{
    const auto k = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return QColor(k(c.red()), k(c.green()), k(c.blue()));
}

// Wood along the given coordinate: fine grain stripes that wander, and a little speckle.
QColor Wood(const QColor& base, double along, double across, int column, int y, int seed)
{
    const double wander = 0.6 * std::sin(along * 0.21 + seed) + 0.3 * std::sin(along * 0.057 + 2 * seed);
    const double grain = 0.5 + 0.5 * std::sin((across + wander) * 2.3);
    const double f = 0.9 + 0.12 * grain + 0.05 * (FenceRandom(column, y, seed) - 0.5);
    return Scaled(base, f);
}

// Shading across a round or square part seen from the front, 0 to 1 across it: dark at both edges.
double Rounded(double s, double light = 0.4)
{
    const double body = std::sin(Pi * std::clamp(s, 0.0, 1.0));
    const double glint = std::exp(-std::pow((s - light) / 0.12, 2)) * std::sin(Pi * std::clamp(s, 0.0, 1.0));
    return 0.55 + 0.4 * body + 0.3 * glint;
}

// The distance in run pixels from a column to the nearest of `count` evenly spaced centres, the
// first at the left edge when `centred` is false, half a spacing in when it is true.
double ToNearest(const Frame& f, int x, int count, bool centred)
{
    const double s = Frac(f.T(x) * count + (centred ? 0.5 : 0.0));
    return std::min(s, 1.0 - s) * f.Width() / count;
}

const QColor Cedar(158, 110, 70);
const QColor CedarLight(184, 136, 90);
const QColor Weathered(132, 108, 84);
const QColor Paint(238, 238, 232);
const QColor Galvanized(176, 181, 186);
const QColor Iron(40, 40, 44);
const QColor Grass(84, 128, 58);
const QColor Behind(76, 104, 60);

// Board fence: close-set boards with clipped top corners, nailed to two rails behind.
Texel Boards(const Frame& f, int x, int y, const QColor& wood, int boards, int seed)
{
    const double s = Frac(f.T(x) * boards);
    const int board = int(std::floor(f.T(x) * boards)) % boards;
    const double pxIn = s * f.Width() / boards;
    const double pxLeft = f.Width() / double(boards) - pxIn;
    const int fromTop = y - f.yT;
    if (fromTop < 2 && std::min(pxIn, pxLeft) < 2.0 - fromTop)
        return {wood, false};
    if (std::min(pxIn, pxLeft) < 0.5)
        return {Scaled(wood, 0.4), true};
    QColor c = Wood(Scaled(wood, 0.86 + 0.22 * FenceRandom(board, 0, seed)), y, pxIn, f.Column(x), y, seed + board);
    const double h = f.H(y);
    for (double nail : {0.2, 0.8})
        if (std::abs(h - nail) * f.Height() < 0.8 && std::abs(pxIn - f.Width() / double(boards) / 2) < 0.8)
            c = Scaled(c, 0.45);
    return {c, true};
}

// Picket fence: pointed pickets on two rails, the rails showing between them.
Texel Pickets(const Frame& f, int x, int y, const QColor& wood, int pickets, bool painted, int seed)
{
    const double s = Frac(f.T(x) * pickets);
    const double half = 0.28;
    const double fromMiddle = std::abs(s - 0.5);
    const double h = f.H(y);
    const bool onRail = (h >= 0.16 && h <= 0.22) || (h >= 0.78 && h <= 0.84);
    // The point narrows to the pixel nearest the picket's middle over its top six rows, wherever
    // that middle falls between pixels.
    const double cellPixels = double(f.Width()) / pickets;
    const double fromMiddlePixels = fromMiddle * cellPixels;
    const double tipRows = 6.0;
    const double fromTop = y - f.yT;
    const double reach = fromTop >= tipRows ? half * cellPixels
                                            : 0.5 + (half * cellPixels - 0.5) * fromTop / tipRows;
    if (fromMiddle < half && fromMiddlePixels <= reach) {
        const double across = (s - 0.5 + half) / (2 * half);
        QColor c = painted ? Scaled(wood, 0.9 + 0.1 * std::sin(Pi * across) + 0.03 * (FenceRandom(f.Column(x), y, seed) - 0.5))
                           : Scaled(Wood(wood, y, across * 7, f.Column(x), y, seed), 0.85 + 0.2 * std::sin(Pi * across));
        return {c, true};
    }
    if (onRail)
        return {Scaled(wood, painted ? 0.72 : 0.62), true};
    return {Behind, false};
}

// Post-and-rail fence: three rough rails, and the grass they rise from.
Texel Rails(const Frame& f, int x, int y)
{
    const double h = f.H(y);
    const double t = f.T(x);
    const double bands[3][2] = {{0.0, 0.12}, {0.38, 0.5}, {0.72, 0.84}};
    for (int i = 0; i < 3; ++i) {
        // Split rails are not quite straight: their edges wave a whole number of times per panel.
        const double wave = 0.012 * std::sin(2 * Pi * (2 * t + 0.3 * i)) + 0.008 * std::sin(2 * Pi * (5 * t + i));
        const double top = bands[i][0] + (i == 0 ? 0.0 : wave);
        const double bottom = bands[i][1] + wave;
        if (h >= top && h <= bottom) {
            const double across = (h - top) / (bottom - top);
            QColor c = Wood(Weathered, RunAlong(f, x), across * 9, f.Column(x), y, 11 + i);
            return {Scaled(c, 0.7 + 0.45 * std::sin(Pi * across)), true};
        }
    }
    // Tufts of grass along the ground, each blade at a place of its own along the panel.
    const int blades = 64;
    const int blade = int(std::floor(t * blades)) % blades;
    const double bladeHeight = (1.5 + 4.5 * FenceRandom(blade, 1, 17)) / f.Height();
    if (h >= 1.0 - bladeHeight)
        return {Scaled(Grass, 0.75 + 0.4 * FenceRandom(blade, 2, 17)), true};
    return {Behind, false};
}

// A post of the post width, a flat top, shaded round its edges.
Texel WoodPost(const Frame& f, int x, int y, const QColor& wood, int seed)
{
    const double s = f.Width() > 0 ? f.T(x) : 0.5;
    QColor c = Wood(wood, y, std::min(s, 1 - s) * 5, 0, y, seed);
    c = Scaled(c, Rounded(s));
    if (y - f.yT < 2)
        c = Scaled(c, 1.15);
    return {c, true};
}

// Chain link: galvanized wire in diamonds under a top rail, with a tension wire at the ground.
bool OnMesh(double u, double v)
{
    const double w = 0.1;
    const double a = Frac(u + v), b = Frac(u - v);
    return a < w || a > 1 - w || b < w || b > 1 - w;
}

Texel ChainLink(const Frame& f, int x, int y, int cells, int rail)
{
    const int fromTop = y - f.yT;
    if (fromTop < rail)
        return {Scaled(Galvanized, Rounded(double(fromTop) / (rail - 1), 0.35)), true};
    if (y >= f.yB - 1)
        return {Scaled(Galvanized, 0.8), true};
    const double cell = double(f.Width()) / cells;
    if (OnMesh(f.T(x) * cells, (y - f.yT) / cell))
        return {Scaled(Galvanized, 0.85 + 0.2 * FenceRandom(f.Column(x), y, 23)), true};
    return {Behind, false};
}

// A round steel post with a dome cap.
Texel SteelPost(const Frame& f, int x, int y)
{
    const double s = f.T(x);
    const int fromTop = y - f.yT;
    if (fromTop < 3) {
        const double reach = 0.2 + 0.15 * fromTop;
        if (std::abs(s - 0.5) > reach)
            return {Galvanized, false};
        return {Scaled(Galvanized, 1.1 * Rounded((s - 0.5) / (2 * reach) + 0.5)), true};
    }
    if (fromTop < 5)
        return {Scaled(Galvanized, 1.05 * Rounded(s)), true};
    return {Scaled(Galvanized, Rounded(s)), true};
}

// Wrought iron: bars with spear tops through two rails, and rings between the bars at the top.
Texel IronBars(const Frame& f, int x, int y, int bars, int topRail, int bottomRail, bool rings)
{
    const double bar = ToNearest(f, x, bars, true);
    const int fromTop = y - f.yT;
    const auto iron = [&](double across) { return Scaled(Iron, 0.9 + 0.5 * std::max(0.0, 1.0 - across)); };
    if (fromTop < 5) {
        const double width = 0.3 + 0.5 * fromTop;
        if (bar <= width)
            return {iron(bar), true};
        return {Iron, false};
    }
    if (fromTop == 5)
        return bar <= 0.6 ? Texel{iron(bar), true} : Texel{Iron, false};
    if (std::abs(y - topRail) <= 1 || std::abs(y - bottomRail) <= 1)
        return {Scaled(Iron, 1.25), true};
    if (bar <= 1.0)
        return {iron(bar), true};
    if (rings) {
        const double gap = ToNearest(f, x, bars, false);
        const double r = std::hypot(gap, y - (topRail + 5));
        if (std::abs(r - 3.0) < 0.7)
            return {Scaled(Iron, 1.1), true};
    }
    return {Iron, false};
}

// A square iron post with a ball on top.
Texel IronPost(const Frame& f, int x, int y, double ball)
{
    const double s = f.T(x);
    const double cx = (f.xL + f.xR) / 2.0;
    const double fromTop = y - f.yT;
    if (fromTop < 2 * ball) {
        const double r = std::hypot(x - cx, fromTop - ball + 0.5);
        if (r > ball)
            return {Iron, false};
        return {Scaled(Iron, 1.0 + 0.8 * std::max(0.0, 1.0 - std::hypot(x - cx + 1, fromTop - ball + 1.5) / ball)), true};
    }
    return {Scaled(Iron, 0.8 + 0.6 * std::sin(Pi * s)), true};
}

// A framed gate: stiles at both edges, rails at top and bottom, a brace from the hinge side's
// foot to the latch side's head, and a filling of boards, pickets, mesh or bars between.
enum class GateFill { Boards, Mesh, Bars };

Texel Gate(const Frame& f, int x, int y, GateFill fill, const QColor& wood)
{
    const double px = x - f.xL, py = y - f.yT;
    const double W = f.Width(), H = f.Height();
    const double edge = std::min(px, W - px);
    switch (fill) {
    case GateFill::Boards: {
        if (edge < 4)
            return {Scaled(Wood(wood, y, 4 - edge, 0, y, 31), 0.8 + 0.1 * edge / 4), true};
        if (py < 5 || py > H - 5)
            return {Scaled(Wood(wood, x, std::min(py, H - py), f.Column(x), y, 32), 0.85), true};
        // The brace, seen through the boards' gaps only as a shadow line on them.
        const double brace = std::abs((H - py) / H - px / W) * std::hypot(W, H);
        Texel t = Boards(f, x, y, wood, 6, 33);
        t.covered = true;
        if (brace < 3)
            t.colour = Scaled(Wood(wood, px, brace, f.Column(x), y, 34), 0.92);
        if (std::abs(W - 8 - px) < 2 && std::abs(py - H * 0.45) < 3)
            t.colour = QColor(30, 30, 30);
        return t;
    }
    case GateFill::Mesh: {
        if (edge < 3 || py < 3 || py > H - 3)
            return {Scaled(Galvanized, Rounded(std::min({edge, py, H - py}) / 3.0 * 0.5)), true};
        const double cell = W / 12;
        if (OnMesh(px / cell, py / cell))
            return {Scaled(Galvanized, 0.9), true};
        return {Behind, false};
    }
    case GateFill::Bars: {
        const int topRail = f.yT + 16, bottomRail = f.yB - 6;
        if (edge < 2 && py >= 5)
            return {Scaled(Iron, 1.2), true};
        if (py >= 5 && (std::abs(y - (topRail + 30)) <= 1) && edge < W / 2)
            return {Scaled(Iron, 1.2), true};
        return IronBars(f, x, y, 10, topRail, bottomRail, true);
    }
    }
    return {Behind, false};
}

// A picket gate: pickets on two rails and a brace, a gap at each edge as along a fence.
Texel PicketGate(const Frame& f, int x, int y, const QColor& wood, bool painted)
{
    Texel t = Pickets(f, x, y, wood, 7, painted, 41);
    if (t.covered && t.colour != Scaled(wood, painted ? 0.72 : 0.62))
        return t;
    const double px = x - f.xL, py = y - f.yT;
    const double W = f.Width(), H = f.Height();
    const double h = f.H(y);
    if (h > 0.2 && h < 0.8) {
        const double brace = std::abs((0.8 - h) / 0.6 - px / W) * std::hypot(W, H * 0.6);
        if (brace < 2.5)
            return {Scaled(wood, painted ? 0.8 : 0.7), true};
    }
    (void)py;
    return t;
}

// A railing: a handrail on top, a bottom rail at the deck and balusters between.
Texel Railing(const Frame& f, int x, int y, bool iron)
{
    const int fromTop = y - f.yT;
    const double h = f.H(y);
    const QColor base = iron ? Iron : Cedar;
    const int handrail = iron ? 4 : 8;
    if (fromTop < handrail) {
        const double across = double(fromTop) / (handrail - 1);
        return {Scaled(iron ? base : Wood(base, RunAlong(f, x), fromTop, f.Column(x), y, 51), Rounded(across, 0.3) * (iron ? 1.3 : 1.0)),
                true};
    }
    if (y > f.yB - (iron ? 4 : 7)) {
        const double across = double(f.yB - y) / (iron ? 3 : 6);
        return {Scaled(iron ? base : Wood(base, RunAlong(f, x), across, f.Column(x), y, 52), 0.85 * Rounded(across, 0.3) * (iron ? 1.3 : 1.0)),
                true};
    }
    const int count = iron ? 12 : 15;
    const double d = ToNearest(f, x, count, true);
    const double half = iron ? 1.0 : 1.8;
    if (d <= half) {
        const double across = 0.5 + (f.T(x) * count - std::floor(f.T(x) * count) - 0.5) * (f.Width() / count) / (2 * half);
        if (iron)
            return {Scaled(base, 0.9 + 0.5 * (1.0 - d / half)), true};
        return {Scaled(Wood(base, y, across * 3, f.Column(x), y, 53), Rounded(across)), true};
    }
    (void)h;
    return {Behind, false};
}

// A newel post: a wider cap over a square post.
Texel Newel(const Frame& f, int x, int y)
{
    const double s = f.T(x);
    const int fromTop = y - f.yT;
    if (fromTop < 4)
        return {Scaled(Wood(Cedar, 0, fromTop, 0, y, 61), Rounded(s) * 1.05), true};
    if (fromTop == 4 || fromTop == 6)
        return std::abs(s - 0.5) < 0.42 ? Texel{Scaled(Cedar, 0.6), true} : Texel{Cedar, false};
    if (std::abs(s - 0.5) > 0.4)
        return {Cedar, false};
    const double across = (s - 0.1) / 0.8;
    return {Scaled(Wood(Cedar, y, std::min(across, 1 - across) * 5, 0, y, 62), Rounded(across)), true};
}

// Lattice: crossing diagonal slats between a top and a bottom batten.
Texel Lattice(const Frame& f, int x, int y, const QColor& wood)
{
    const int fromTop = y - f.yT;
    if (fromTop < 4 || y > f.yB - 4) {
        const double across = fromTop < 4 ? fromTop / 3.0 : (f.yB - y) / 3.0;
        return {Scaled(Wood(wood, RunAlong(f, x), across * 4, f.Column(x), y, 71), Rounded(across, 0.3)), true};
    }
    const int cells = 8;
    const double u = f.T(x) * cells, v = double(fromTop) / (double(f.Width()) / cells);
    const double w = 0.22;
    const double a = Frac(u + v), b = Frac(u - v);
    // The slats rising to the right lie over the others.
    if (a < w)
        return {Scaled(Wood(wood, RunAlong(f, x) + y, a / w * 3, f.Column(x), y, 72), Rounded(a / w, 0.3)), true};
    if (b < w)
        return {Scaled(Wood(wood, RunAlong(f, x) - y, b / w * 3, f.Column(x), y, 73), 0.82 * Rounded(b / w, 0.3)), true};
    return {Behind, false};
}

// Every drawing by its texture tag, upper case as the kinds' table spells it.
const std::map<QString, Painter>& Painters()
{
    using namespace std::placeholders;
    static const std::map<QString, Painter> painters = {
        {"FENCEB_T", [](const Frame& f, int x, int y) { return Boards(f, x, y, Cedar, 8, 1); }},
        {"FENCEP_T", [](const Frame& f, int x, int y) { return Pickets(f, x, y, CedarLight, 10, false, 2); }},
        {"FENCEPWT", [](const Frame& f, int x, int y) { return Pickets(f, x, y, Paint, 10, true, 3); }},
        {"FENCER1T", Rails},
        {"FENCER2T", [](const Frame& f, int x, int y) { return WoodPost(f, x, y, Scaled(Weathered, 0.9), 4); }},
        {"FENCEC1T", [](const Frame& f, int x, int y) { return ChainLink(f, x, y, 20, 4); }},
        {"FENCEC2T", SteelPost},
        {"FENCEI_T", [](const Frame& f, int x, int y) { return IronBars(f, x, y, 12, f.yT + 14, f.yB - 7, true); }},
        {"FENCEI2T", [](const Frame& f, int x, int y) { return IronPost(f, x, y, 2.5); }},
        {"GATE_B_T", [](const Frame& f, int x, int y) { return Gate(f, x, y, GateFill::Boards, Cedar); }},
        {"GATE_C_T", [](const Frame& f, int x, int y) { return Gate(f, x, y, GateFill::Mesh, Cedar); }},
        {"GATE_I_T", [](const Frame& f, int x, int y) { return Gate(f, x, y, GateFill::Bars, Cedar); }},
        {"GATE_P_T", [](const Frame& f, int x, int y) { return PicketGate(f, x, y, CedarLight, false); }},
        {"GATE_PWT", [](const Frame& f, int x, int y) { return PicketGate(f, x, y, Paint, true); }},
        {"RAILNGWT", [](const Frame& f, int x, int y) { return Railing(f, x, y, false); }},
        {"RAILNGIT", [](const Frame& f, int x, int y) { return Railing(f, x, y, true); }},
        {"RAILNEWT", Newel},
        {"RAILNEIT", [](const Frame& f, int x, int y) { return IronPost(f, x, y, 3.0); }},
        {"LATTIC2T", [](const Frame& f, int x, int y) { return Lattice(f, x, y, Scaled(Cedar, 1.1)); }},
    };
    return painters;
}

// The row and drawing of a texture or mask tag.
struct Found
{
    PanelPictureRow row;
    const Painter* painter;
};

bool SameTag(const char* a, const QString& b)
{
    return QString::fromLatin1(a).compare(b, Qt::CaseInsensitive) == 0;
}

bool FindPicture(const QString& tag, bool mask, Found& found)
{
    for (const PanelPictureRow& row : AllPanelPictures()) {
        if (!SameTag(mask ? row.mask : row.texture, tag))
            continue;
        const auto it = Painters().find(QString::fromLatin1(row.texture).toUpper());
        if (it == Painters().end())
            return false;
        found = {row, &it->second};
        return true;
    }
    return false;
}

QImage Draw(const QString& tag, bool mask)
{
    Found found{};
    if (!FindPicture(tag, mask, found))
        return QImage();
    const Frame f = FrameOf(found.row);
    QImage image(N, N, QImage::Format_RGB32);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Outside its rectangle the picture carries on (for a surface look that tiles the texture
            // without its mask): upward it repeats, sideways its edge column, which is also the
            // column at its other edge, stands on. The mask keeps only the rectangle.
            const int period = f.Height() + 1;
            const int sx = std::clamp(x, f.xL, f.xR), sy = f.yT + ((y - f.yT) % period + period) % period;
            const Texel t = (*found.painter)(f, sx, sy);
            if (mask)
                image.setPixel(x, y, f.Contains(x, y) && t.covered ? 0xFFFFFFFFu : 0xFF000000u);
            else
                image.setPixel(x, y, t.colour.rgb());
        }
    return image;
}

} // namespace

QImage Texture(const QString& tag)
{
    return Draw(tag, false);
}

QImage Mask(const QString& tag)
{
    return Draw(tag, true);
}

std::vector<PanelPictureRow> AllPanelPictures()
{
    std::vector<PanelPictureRow> rows;
    const auto run = [&rows](const PanelRunLookRow& look) {
        rows.push_back(look.panel);
        if (*look.post.texture != 0)
            rows.push_back(look.post);
    };
    for (const PanelRunLookRow& look : FenceLookRows)
        run(look);
    for (const GateLookRow& look : GateLookRows)
        rows.push_back(look.picture);
    for (const PanelRunLookRow& look : RailingLookRows)
        run(look);
    run(TrellisLookRow);
    return rows;
}

} // namespace FenceArt
