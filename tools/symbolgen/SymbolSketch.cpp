#include "SymbolSketch.h"

#include "OutputDevice.h"

#include <algorithm>

namespace SymbolSketch {

namespace {

::Point At(P p)
{
    return ::Point(static_cast<std::int32_t>(std::lround(p.x)), static_cast<std::int32_t>(std::lround(p.y)));
}

::Polygon ToPolygon(const Path& path)
{
    std::vector<::Point> points;
    points.reserve(path.size());
    for (const P& p : path) {
        const ::Point q = At(p);
        // Points that round to the same place add nothing but bytes.
        if (points.empty() || points.back() != q)
            points.push_back(q);
    }
    return ::Polygon(std::move(points));
}

std::uint8_t Clamp(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

Color FromQt(const QColor& c)
{
    return Color(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue()));
}

Color Tone(const Color& c, double f)
{
    if (f <= 1)
        return Color(Clamp(c.GetRed() * f), Clamp(c.GetGreen() * f), Clamp(c.GetBlue() * f));
    const double t = std::min(f - 1, 1.0);
    return Mix(c, Color(255, 255, 255), t);
}

Color Mix(const Color& a, const Color& b, double t)
{
    return Color(Clamp(a.GetRed() + (b.GetRed() - a.GetRed()) * t),
                 Clamp(a.GetGreen() + (b.GetGreen() - a.GetGreen()) * t),
                 Clamp(a.GetBlue() + (b.GetBlue() - a.GetBlue()) * t));
}

double Noise(std::uint32_t seed, int index)
{
    std::uint32_t h = seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 0x9e3779b9u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

Path Radial(P c, double r, const std::function<double(double)>& f, int steps)
{
    Path path;
    path.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * Pi * i / steps;
        path.push_back(Polar(c, r * f(a), a));
    }
    return path;
}

Path Lobes(P c, double r, int lobes, double depth, double phase, double jitter, std::uint32_t seed)
{
    const int steps = std::max(120, lobes * 14);
    return Radial(
        c, r,
        [=](double a) {
            const double u = (a - phase) * lobes / (2 * Pi);
            const int lobe = static_cast<int>(std::floor(u));
            const double bulge = std::sqrt(std::abs(std::sin(Pi * (u - lobe))));
            const double size = 1 + jitter * (Noise(seed, ((lobe % lobes) + lobes) % lobes) - 0.5);
            return (1 - depth) + depth * bulge * size - jitter * depth * 0.25;
        },
        steps);
}

Path Spikes(P c, double r, int points, double depth, double phase)
{
    return Radial(
        c, r,
        [=](double a) {
            const double s = std::abs(std::sin((a - phase) * points / 2));
            return 1 - depth * std::pow(s, 0.7);
        },
        std::max(120, points * 16));
}

Path Stone(P c, double rx, double ry, int corners, double jitter, std::uint32_t seed)
{
    Path path;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * Pi * (i + 0.5 * (Noise(seed, 100 + i) - 0.5)) / corners;
        const double k = 1 - jitter * Noise(seed, i);
        path.push_back({c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a)});
    }
    return path;
}

Path LeafShape(P base, double angle, double length, double width)
{
    Path side1, side2;
    const int steps = 12;
    const P along{std::cos(angle), std::sin(angle)};
    const P across{-along.y, along.x};
    for (int i = 0; i <= steps; ++i) {
        const double s = double(i) / steps;
        // Widest a third of the way, tapering to a point.
        const double w = width * 0.5 * std::pow(std::sin(Pi * std::pow(s, 0.8)), 0.9);
        const P m = base + along * (length * s);
        side1.push_back(m + across * w);
        side2.push_back(m - across * w);
    }
    Path path = side1;
    for (auto it = side2.rbegin(); it != side2.rend(); ++it)
        path.push_back(*it);
    return path;
}

Path Frond(P base, double angle, double length, double width, int pairs, double bend)
{
    // The midrib as a curve, then a leaflet tip out and a notch in on each side at every pair.
    Path left, right;
    const int n = pairs * 2;
    for (int i = 0; i <= n; ++i) {
        const double s = double(i) / n;
        const double a = angle + bend * s;
        P m = base;
        // Integrate the bending direction along the rib.
        const int sub = 6;
        for (int k = 0; k < sub; ++k) {
            const double t = s * (k + 0.5) / sub;
            m = m + P{std::cos(angle + bend * t), std::sin(angle + bend * t)} * (length * s / sub);
        }
        const P across{-std::sin(a), std::cos(a)};
        const double taper = std::sin(Pi * std::min(1.0, 0.15 + s)) * (1 - 0.6 * s);
        const bool tip = i % 2 == 1;
        const double w = width * 0.5 * taper * (tip ? 1.0 : 0.25);
        const P back{-std::cos(a), -std::sin(a)};
        // Leaflets point forwards, so their tips sit a little ahead of the notches.
        const P lean = back * (tip ? -length * 0.02 : 0.0);
        left.push_back(m + across * w + lean);
        right.push_back(m - across * w + lean);
    }
    Path path = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        path.push_back(*it);
    return path;
}

Path Regular(P c, double r, int sides, double phase)
{
    Path path;
    for (int i = 0; i < sides; ++i)
        path.push_back(Polar(c, r, phase + 2 * Pi * i / sides));
    return path;
}

Path Curve(P from, double angle, double length, double bend, int steps)
{
    Path path{from};
    P at = from;
    for (int i = 0; i < steps; ++i) {
        const double a = angle + bend * (i + 0.5) / steps;
        at = at + P{std::cos(a), std::sin(a)} * (length / steps);
        path.push_back(at);
    }
    return path;
}

Path Scaled(const Path& path, P centre, double s, P shift)
{
    Path out;
    out.reserve(path.size());
    for (const P& p : path)
        out.push_back(centre + (p - centre) * s + shift);
    return out;
}

void Sketch::Shape(const Path& path, const Color& fill, const Color& line)
{
    d.SetPen(Pen(line));
    d.SetFillInBrush(Brush(fill));
    d.DrawPolygon(ToPolygon(path));
}

void Sketch::Flat(const Path& path, const Color& fill)
{
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(fill));
    d.DrawPolygon(ToPolygon(path));
}

void Sketch::Line(const Path& path, const Color& line, int width)
{
    d.SetPen(Pen(line, width));
    d.DrawPolyLine(ToPolygon(path));
}

void Sketch::Circle(P c, double r, const Color& fill, const Color& line)
{
    Oval(c, r, r, fill, line);
}

void Sketch::FlatCircle(P c, double r, const Color& fill)
{
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(fill));
    d.DrawEllipse(Rectangle(At({c.x - r, c.y - r}), At({c.x + r, c.y + r})));
}

void Sketch::Ring(P c, double r, const Color& line, int width)
{
    d.SetPen(Pen(line, width));
    d.SetFillInBrush(Brush(BrushStyle::Null));
    d.DrawEllipse(Rectangle(At({c.x - r, c.y - r}), At({c.x + r, c.y + r})));
}

void Sketch::Oval(P c, double rx, double ry, const Color& fill, const Color& line)
{
    d.SetPen(Pen(line));
    d.SetFillInBrush(Brush(fill));
    d.DrawEllipse(Rectangle(At({c.x - rx, c.y - ry}), At({c.x + rx, c.y + ry})));
}

void Sketch::Box(double left, double top, double right, double bottom, const Color& fill, const Color& line,
                 double radius)
{
    d.SetPen(Pen(line));
    d.SetFillInBrush(Brush(fill));
    const std::int32_t r = static_cast<std::int32_t>(std::lround(radius));
    d.DrawRect(Rectangle(At({left, top}), At({right, bottom})), r, r);
}

void Sketch::Lit(const Path& path, P centre, double radius, const Color& fill)
{
    Shape(path, Tone(fill, 0.72), Tone(fill, 0.45));
    Flat(Scaled(path, centre, 0.86, {-radius * 0.05, -radius * 0.05}), fill);
    Flat(Scaled(path, centre, 0.42, {-radius * 0.22, -radius * 0.22}), Tone(fill, 1.22));
}

void Sketch::LitCircle(P c, double r, const Color& fill)
{
    Circle(c, r, Tone(fill, 0.72), Tone(fill, 0.45));
    FlatCircle({c.x - r * 0.06, c.y - r * 0.06}, r * 0.86, fill);
    FlatCircle({c.x - r * 0.28, c.y - r * 0.28}, r * 0.36, Tone(fill, 1.22));
}

} // namespace SymbolSketch
