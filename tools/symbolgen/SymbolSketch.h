#pragma once

#include "Color.h"

#include <QColor>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

class OutputDevice;

// The drawing helpers of the plan symbols: outlines made from a radius that varies round a centre,
// leaves and fronds, and the three-tone shading that gives every symbol the same light.
namespace SymbolSketch {

constexpr double Pi = 3.14159265358979323846;

struct P
{
    double x = 0, y = 0;
};
using Path = std::vector<P>;

inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, double s) { return {a.x * s, a.y * s}; }
// The point at `radius` from `c` in the direction `angle` (radians, 0 = right, clockwise on screen).
inline P Polar(P c, double radius, double angle) { return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)}; }

Color FromQt(const QColor& c);
// Towards black (f < 1) or towards white (f > 1, 2 is white).
Color Tone(const Color& c, double f);
Color Mix(const Color& a, const Color& b, double t);

// A repeatable number in [0, 1) for a seed and an index.
double Noise(std::uint32_t seed, int index);

// The outline round `c` at radius r * f(angle), sampled at `steps` points.
Path Radial(P c, double r, const std::function<double(double)>& f, int steps = 180);
// Rounded lobes with cusps between them, as a crown of leaves; `jitter` varies each lobe's size.
Path Lobes(P c, double r, int lobes, double depth, double phase = 0, double jitter = 0, std::uint32_t seed = 1);
// Sharp points, as a conifer seen from above.
Path Spikes(P c, double r, int points, double depth, double phase = 0);
// An irregular outline of a stone: `corners` corners at jittered radii, joined straight.
Path Stone(P c, double rx, double ry, int corners, double jitter, std::uint32_t seed);
// A leaf from its base along `angle`, widest a third of the way out.
Path LeafShape(P base, double angle, double length, double width);
// A feathered frond: a midrib along `angle`, bending by `bend` radians over its length, with
// `pairs` leaflets each side.
Path Frond(P base, double angle, double length, double width, int pairs, double bend = 0);
// A regular polygon.
Path Regular(P c, double r, int sides, double phase = 0);
// A smooth curve through points along a bend: `bend` radians turned over the length.
Path Curve(P from, double angle, double length, double bend, int steps = 24);
Path Scaled(const Path& path, P centre, double s, P shift = {});

// Drawing on the device; every call sets the pen and fill it uses.
class Sketch
{
public:
    explicit Sketch(OutputDevice& device) : d(device) {}

    void Shape(const Path& path, const Color& fill, const Color& line);
    void Flat(const Path& path, const Color& fill); // no outline
    void Line(const Path& path, const Color& line, int width = 0);
    void Circle(P c, double r, const Color& fill, const Color& line);
    void FlatCircle(P c, double r, const Color& fill);
    void Ring(P c, double r, const Color& line, int width = 0);
    void Oval(P c, double rx, double ry, const Color& fill, const Color& line);
    void Box(double left, double top, double right, double bottom, const Color& fill, const Color& line,
             double radius = 0);
    // The shape with the light on it: its shaded side, its lit body, a highlight and the outline.
    void Lit(const Path& path, P centre, double radius, const Color& fill);
    // A round body lit the same way.
    void LitCircle(P c, double r, const Color& fill);

    OutputDevice& d;
};

} // namespace SymbolSketch
