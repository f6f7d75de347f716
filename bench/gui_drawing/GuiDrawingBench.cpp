// Plan drawing through the layer against the same work done with bare QPainter on a QImage, with the
// same pens: filled polygons with a bitmap brush, inverted dotted rubber-band lines and plan symbols
// (a metafile played into small rectangles), reported apart. Plan symbols at the one size a zoom gives
// them are laid by the layer from the pixels it kept of an earlier play; the bare side keeps them the
// same way, the shrub's figures drawn once into an image that is laid at each place. Symbols each at
// a size not drawn lately are drawn figure by figure on both sides. The two sides' pictures are
// checked equal pixel for pixel. Prints the ratio layer / bare of each.
#include "Bitmap.h"
#include "Metafile.h"
#include "Window.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Count = 10000;
constexpr int Width = 800;
constexpr int Height = 600;

// A shrub as the plan draws it, 100 pixel units square: a grey crown outlined green, a green cone, a
// navy stem two units wide and a red centre drawn inside a pushed state.
Metafile ShrubSymbol()
{
    Metafile m;
    m.SetPrefSize(Size(100, 100));
    m.SetPrefMapMode(MapMode(MapUnit::Pixel));
    auto add = [&m](MetaActionType type, auto&& fill) {
        MetaAction a(type);
        fill(a);
        m.AddAction(a);
    };
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(Color(0, 128, 0)); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(ColorName::LightGray)); });
    add(MetaActionType::Ellipse, [](MetaAction& a) { a.rect = Rectangle(4, 4, 95, 95); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(0, 128, 0)); });
    add(MetaActionType::Polygon, [](MetaAction& a) { a.polygons = {Polygon{{50, 10}, {85, 80}, {15, 80}}}; });
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(Color(0, 0, 128), 2); });
    add(MetaActionType::Line, [](MetaAction& a) {
        a.a = Point(50, 10);
        a.b = Point(50, 95);
    });
    add(MetaActionType::Push, [](MetaAction&) {});
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(PenStyle::Null); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(255, 0, 0)); });
    add(MetaActionType::Rect, [](MetaAction& a) { a.rect = Rectangle(44, 44, 56, 56); });
    add(MetaActionType::Pop, [](MetaAction&) {});
    return m;
}

struct Figures
{
    std::vector<Polygon> polygons;
    std::vector<QPolygon> qpolygons;
    std::vector<std::pair<Point, Point>> lines;
    Bitmap tile;
    QImage qtile;
    Metafile shrub = ShrubSymbol();
    // The bare side's shrub pixels by size, kept as the layer keeps its own.
    std::map<int, QImage> bareShrubs;

    Figures() : tile(Size(8, 8), 24)
    {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                tile.SetPixel(x, y, (x + y) % 4 ? Color(40, 140, 40) : Color(120, 80, 30));
        qtile = QImage(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const Color c = tile.GetPixel(x, y);
                qtile.setPixel(x, y, qRgb(c.GetRed(), c.GetGreen(), c.GetBlue()));
            }
        unsigned seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % unsigned(range));
        };
        for (int i = 0; i < Count; ++i) {
            const int cx = next(Width), cy = next(Height), r = 5 + next(30);
            Polygon p{{cx - r, cy}, {cx - r / 2, cy - r}, {cx + r / 2, cy - r}, {cx + r, cy}, {cx + r / 2, cy + r},
                      {cx - r / 2, cy + r}};
            QPolygon q;
            for (const Point& pt : p.Points())
                q << QPoint(pt.X(), pt.Y());
            polygons.push_back(p);
            qpolygons.push_back(q);
            lines.emplace_back(Point(next(Width), next(Height)), Point(next(Width), next(Height)));
        }
    }
};

Figures& TheFigures()
{
    static Figures f;
    return f;
}

// The kinds of figure the plan view draws most, apart: bitmap-filled polygons, inverted dotted
// rubber-band lines, and plan symbols at the one size a zoom gives them, or each at a size the player
// has not drawn it at lately (so that nothing it kept of earlier plays can serve).
enum class Subject
{
    Polygons,
    Lines,
    Symbols,
    SymbolsNewSizes,
};

// Plan symbols in a grid of 25-pixel cells over the picture.
Point SymbolAt(int i)
{
    return Point((i % 32) * 25, ((i / 32) % 24) * 25);
}

int SymbolSide(Subject figure, int i)
{
    return figure == Subject::Symbols ? 24 : 16 + i % 24;
}

void LayerDraw(Window& w, Subject figure)
{
    Figures& f = TheFigures();
    if (figure == Subject::Symbols || figure == Subject::SymbolsNewSizes) {
        w.SetRasterOp(RasterOp::OverPaint);
        for (int i = 0; i < Count; ++i) {
            const int side = SymbolSide(figure, i);
            f.shrub.Play(w, SymbolAt(i), Size(side, side));
        }
    } else if (figure == Subject::Polygons) {
        w.SetRasterOp(RasterOp::OverPaint);
        w.SetPen(Pen(Color(ColorName::Black)));
        w.SetFillInBrush(Brush(f.tile));
        for (const Polygon& p : f.polygons)
            w.DrawPolygon(p);
    } else {
        w.SetRasterOp(RasterOp::Invert);
        w.SetPen(Pen(Color(), 0, PenStyle::Dot));
        for (const auto& [a, b] : f.lines)
            w.DrawLine(a, b);
    }
    benchmark::DoNotOptimize(w.GetPixel(Point(10, 10)));
}

// The shrub's figures scaled into the square at `at` as the player scales a picture in pixel units:
// its 100 units are an inch at 96 to the inch, the inch fills `side` pixels.
void BareShrub(QPainter& p, const Point& at, int side)
{
    const double unit = 1.0 / 96.0;
    const double extent = 100 * 1.0 * unit;
    const double scale = 1.0 * unit * (side / extent);
    p.setWorldTransform(QTransform(scale, 0, 0, scale, at.X() + 0 * scale, at.Y() + 0 * scale));
    QPen green(QColor(0, 128, 0), 0);
    green.setCapStyle(Qt::FlatCap);
    green.setJoinStyle(Qt::MiterJoin);
    p.setPen(green);
    p.setBrush(QColor(192, 192, 192));
    // The layer's ellipses and rectangles take in their right and bottom pixels.
    p.drawEllipse(QRectF(4, 4, 91, 91));
    p.setBrush(QColor(0, 128, 0));
    const QPoint cone[] = {QPoint(50, 10), QPoint(85, 80), QPoint(15, 80)};
    p.drawPolygon(cone, 3, Qt::OddEvenFill);
    QPen stem(QColor(0, 0, 128), 2);
    stem.setCapStyle(Qt::FlatCap);
    stem.setJoinStyle(Qt::MiterJoin);
    p.setPen(stem);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPoint(50, 10), QPoint(50, 95));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRectF(44, 44, 13, 13));
}

// A margin round the shrub's square, wider than its outline reaches.
constexpr int KeptMargin = 4;

// The shrub's figures drawn once at this size on clear ground, to be laid with its corner at the
// square's corner less the margin.
const QImage& BareKeptShrub(int side)
{
    QImage& kept = TheFigures().bareShrubs[side];
    if (kept.isNull()) {
        kept = QImage(side + 2 * KeptMargin, side + 2 * KeptMargin, QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::transparent);
        QPainter p(&kept);
        p.setRenderHint(QPainter::Antialiasing, false);
        BareShrub(p, Point(KeptMargin, KeptMargin), side);
    }
    return kept;
}

// The same figures with bare QPainter and the pens the layer makes: cosmetic, flat caps, mitred joins.
void BareDraw(QImage& image, Subject figure)
{
    Figures& f = TheFigures();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (figure == Subject::Symbols) {
        for (int i = 0; i < Count; ++i) {
            const Point at = SymbolAt(i);
            p.drawImage(QPoint(at.X() - KeptMargin, at.Y() - KeptMargin), BareKeptShrub(SymbolSide(figure, i)));
        }
    } else if (figure == Subject::SymbolsNewSizes) {
        for (int i = 0; i < Count; ++i)
            BareShrub(p, SymbolAt(i), SymbolSide(figure, i));
    } else if (figure == Subject::Polygons) {
        QPen pen(Qt::black, 0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(QBrush(f.qtile));
        for (const QPolygon& q : f.qpolygons)
            p.drawPolygon(q, Qt::OddEvenFill);
    } else {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen dotted(Qt::white, 0, Qt::DotLine);
        dotted.setCapStyle(Qt::FlatCap);
        dotted.setJoinStyle(Qt::MiterJoin);
        p.setPen(dotted);
        for (const auto& [a, b] : f.lines)
            p.drawLine(QPoint(a.X(), a.Y()), QPoint(b.X(), b.Y()));
    }
    p.end();
    benchmark::DoNotOptimize(image.pixel(10, 10));
}

void Layer(benchmark::State& state)
{
    Window w(nullptr);
    w.SetOutputSizePixel(Size(Width, Height));
    for (auto _ : state)
        LayerDraw(w, Subject(state.range(0)));
}

void Bare(benchmark::State& state)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state)
        BareDraw(image, Subject(state.range(0)));
}

BENCHMARK(Layer)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

double CpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both sides draw each figure once onto white; the pictures must agree pixel for pixel, or the sides
// do not do the same work.
bool SamePictures(Subject figure)
{
    Window w(nullptr);
    w.SetOutputSizePixel(Size(Width, Height));
    w.SetRasterOp(RasterOp::OverPaint);
    w.SetPen(Pen(Color(ColorName::White)));
    w.SetFillInBrush(Brush(Color(ColorName::White)));
    w.DrawRect(Rectangle(Point(0, 0), Size(Width, Height)));
    LayerDraw(w, figure);
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    BareDraw(image, figure);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color c = w.GetPixel(Point(x, y));
            if (qRgb(c.GetRed(), c.GetGreen(), c.GetBlue()) != (image.pixel(x, y) | 0xFF000000u))
                return false;
        }
    if (figure != Subject::Symbols)
        return true;
    // The kept pixels are the shrub's figures: laid, they give what the figures drawn one by one give.
    QImage straight(Width, Height, QImage::Format_RGB32);
    straight.fill(Qt::white);
    {
        QPainter p(&straight);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < Count; ++i)
            BareShrub(p, SymbolAt(i), SymbolSide(figure, i));
    }
    return straight == image;
}

// Collects the mean time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                times[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The sides alternate run by run, so that a busy spell of the machine falls on both; medians.
    const char* names[] = {"filled polygons", "inverted dotted lines", "plan symbols", "symbols at new sizes"};
    for (Subject figure : {Subject::Polygons, Subject::Lines, Subject::Symbols, Subject::SymbolsNewSizes}) {
        Window w(nullptr);
        w.SetOutputSizePixel(Size(Width, Height));
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<double> layer, bare;
        for (int run = 0; run < 15; ++run) {
            double start = CpuMilliseconds();
            LayerDraw(w, figure);
            layer.push_back(CpuMilliseconds() - start);
            start = CpuMilliseconds();
            BareDraw(image, figure);
            bare.push_back(CpuMilliseconds() - start);
        }
        const double a = Median(layer), b = Median(bare);
        std::printf("%-22s layer %8.3f ms, bare %8.3f ms, layer / bare %.3f (bar: at most 1.1); pictures %s\n",
                    names[int(figure)], a, b, a / b, SamePictures(figure) ? "equal" : "DIFFERENT");
    }
    benchmark::Shutdown();
    return 0;
}
