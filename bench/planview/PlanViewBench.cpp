// Repaints a plan of 10,000 and of 100,000 objects (lawns filled with a brush bitmap, fences drawn
// as lines, kennels and spas as pictures) through the plan view's own paint, and, in the same run,
// draws the device figures that paint drew (recorded once) straight onto the same window in the same
// paint. Prints the paint against the straight drawing, and 100,000 objects against 10,000. Times
// are the process's CPU time, which other work on a shared machine does not stretch.
//
// A third plan adds 10,000 plants with their shadows to the 10,000 objects (trees, shrubs and
// perennials drawn from their plan symbols, the sun low enough that most shadows leave the plant's
// foot), painted and drawn straight in the same way. The straight drawing draws each symbol's
// figures at the pixels where the paint placed them, as a device does not record the figures of
// the pictures it plays.
//
// Also drags a selection of 1,000 objects by one step through the select pointer's drag move (the
// outlines erased and drawn again where the pointer went), against drawing the same outlines twice
// straight, and prints the one against the other.
#include "Application.h"
#include "BmpFile.h"
#include "DesignRecords.h"
#include "DesignWalks.h"
#include "DrawResources.h"
#include "EditCommands.h"
#include "Folders.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "Metafile.h"
#include "MouseEvent.h"
#include "ObjectSelection.h"
#include "PaintMask.h"
#include "MetaAction.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "ZELPlantDatabase.h"
#include "RasterImage.h"
#include "TopView.h"
#include "ZELLandscape.h"
#include "ZELGrobj.h"
#include "ZELMetafileGrobj.h"
#include "ZELObjectList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const ZELRect2 Plot(ZELVector2(0, 0), ZELVector2(400, 300));

std::string Head(int id, const char* kind, float x, float y, float w, float l, int layer)
{
    std::ostringstream out;
    out << id << "\t" << kind << "\n<\n\tPOSITION:\t" << x << "\t" << y << "\n\tHEIGHTOFFGROUND:\t0\n\tSIZE:\t" << w
        << "\t" << l << "\t1\n\tEXISTING:\t0\n\tSQUARE:\t0\n\tCIRCULAR:\t0\n\tNOTRESIZEABLE:\t0\n\tMOVEABLE:\t1\n"
        << "\tMINWIDTH:\t-1\n\tMINLENGTH:\t-1\n\tMAXWIDTH:\t-1\n\tMAXLENGTH:\t-1\n\tSCALEZ:\t0\n\tLAYER:\t" << layer
        << "\n\tMASK:\t1\n\tOURPRICE:\t0\n\tYOURPRICE:\t0\n\tNOTES:\t\n";
    return out.str();
}

std::string Box(float x0, float y0, float x1, float y1)
{
    std::ostringstream out;
    out << "[4: <" << x0 << ", " << y0 << ">, <" << x0 << ", " << y1 << ">, <" << x1 << ", " << y1 << ">, <" << x1
        << ", " << y0 << ">]";
    return out.str();
}

// A body of n records in draw order, spread over the plot: 40 % lawns, 30 % fences, 15 % kennels and
// 15 % spas.
std::string MakeBody(int n)
{
    const int counts[4] = {n * 4 / 10, n * 3 / 10, n * 15 / 100, n - n * 4 / 10 - n * 3 / 10 - n * 15 / 100};
    std::ostringstream body;
    int id = 0;
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < counts[kind]; ++i, ++id) {
            // A repeatable scatter over the plot.
            const float x = float((id * 7919) % 3900) / 10.0f;
            const float y = float((id * 104729) % 2900) / 10.0f + 8.0f;
            switch (kind) {
            case 0:
                body << Head(id, "Lawn", x, y, 8, 6, 0) << "\tBOUNDSPOLYGON:\t" << Box(x, y - 6, x + 8, y)
                     << "\n\tPOLYGON:\t[6: <" << x << ", " << y - 6 << ">, <" << x << ", " << y << ">, <" << x + 5
                     << ", " << y << ">, <" << x + 8 << ", " << y - 2 << ">, <" << x + 8 << ", " << y - 6 << ">, <"
                     << x + 4 << ", " << y - 7 << ">]\n\tHEIGHT:\t0.012\n>\n";
                break;
            case 1:
                body << Head(id, "Fence", x, y, 10, 1, 37) << "\tBOUNDSPOLYGON:\t" << Box(x, y - 1, x + 10, y)
                     << "\n\tPOLYLINE:\t[3: <" << x << ", " << y - 0.5f << ">, <" << x + 5 << ", " << y - 0.2f
                     << ">, <" << x + 10 << ", " << y - 0.8f << ">]\n\tTHICKNESS:\t3\n"
                     << "\tHEIGHT:\t6\n\tWIDTH:\t0.5\n\tTYPE:\t0\n>\n";
                break;
            case 2:
                body << Head(id, "Kennel", x, y, 2.65f, 4.5f, 27) << "\tBOUNDSPOLYGON:\t"
                     << Box(x, y - 4.5f, x + 2.65f, y) << "\n\tSTART:\t<" << x + 1.3f << ", " << y - 4.5f
                     << ">\n\tSTOP:\t<" << x + 1.3f << ", " << y << ">\n\tTHICKNESS:\t2\n\tWIDTH:\t2.65\n"
                     << "\tLENGTH:\t4.5\n\tHEIGHT:\t3.1\n\tBRUSH:\t46\n>\n";
                break;
            default: body << Head(id, "Spa", x, y, 5.5f, 5.5f, 16) << ">\n"; break;
            }
        }
    return body.str();
}

// n plants on the plant layer over the same plot: trees, shrubs and perennials of the bench's
// database, 2 to 14 ft across and 1 to 20 ft tall.
std::string MakePlants(int n, int firstId)
{
    std::ostringstream body;
    for (int i = 0; i < n; ++i) {
        const int id = firstId + i;
        const float x = float((id * 6007) % 3900) / 10.0f;
        const float y = float((id * 92821) % 2900) / 10.0f + 8.0f;
        const float w = 2.0f + float(i % 13);
        const float h = 1.0f + float((i * 7) % 20);
        std::ostringstream head;
        head << id << "\tPlant\n<\n\tPOSITION:\t" << x << "\t" << y << "\n\tHEIGHTOFFGROUND:\t0\n\tSIZE:\t" << w
             << "\t" << w << "\t" << h << "\n\tEXISTING:\t0\n\tSQUARE:\t1\n\tCIRCULAR:\t1\n\tNOTRESIZEABLE:\t0"
             << "\n\tMOVEABLE:\t1\n\tMINWIDTH:\t1\n\tMINLENGTH:\t1\n\tMAXWIDTH:\t40\n\tMAXLENGTH:\t40\n\tSCALEZ:\t1"
             << "\n\tLAYER:\t34\n\tMASK:\t1\n\tOURPRICE:\t20\n\tYOURPRICE:\t20\n\tNOTES:\t\n";
        body << head.str() << "\tAGE:\t0\n\tFLOWERCOLOR:\t0\n\tPLANTINDEX:\t" << 1 + i % 3 << "\n>\n";
    }
    return body.str();
}

// The bench's plant database: a rounded tree, a rounded shrub and a perennial.
std::string PlantDatabaseText()
{
    auto line = [](int index, const char* name, int kind, int shape, int garden) {
        std::ostringstream out;
        out << index << "\tBenchus\tplanta\t\t" << name << "\t6\t4\t30\t20\t10\t20\t0\t" << kind
            << "\t1\t1\t496\t1\t1\t0\t3\t0\t0\t" << shape << "\t0\t0\t0\t1\tNowhere\t0\t" << garden
            << "\t8\tphoto\tt1\tt2\tt3\tt4\tt5\t0\t\t\t0\n";
        return out.str();
    };
    return "Verdalis 2.0\n0\nheader\n" + line(1, "Bench Tree", 1, 0x20, 0) + line(2, "Bench Shrub", 2, 0x20, 0) +
           line(3, "Bench Perennial", 32, 0, 4);
}

void WriteNoiseBrush(const std::string& path, RasterColor base)
{
    RasterImage image = RasterImage::Make(32, 32, 24);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = int((unsigned(x) * 374761393u + unsigned(y) * 668265263u) >> 27) - 16;
            std::uint8_t* p = image.Row(y) + x * 3;
            p[0] = std::uint8_t(std::clamp(base.red + d, 0, 255));
            p[1] = std::uint8_t(std::clamp(base.green + d, 0, 255));
            p[2] = std::uint8_t(std::clamp(base.blue + d, 0, 255));
        }
    std::string error;
    if (!BmpFile::Write(path, image, error))
        std::abort();
}

// The plan view of the program, painting either through its own paint or, when asked, the figures
// recorded from it, with only the pen and brush changes they need.
class BenchView : public TopView
{
public:
    using TopView::TopView;
    void Paint(const Rectangle& area) override
    {
        if (!straight) {
            TopView::Paint(area);
            return;
        }
        for (const MetaAction& a : figures.GetActions()) {
            switch (a.type) {
            case MetaActionType::Pen:
                if (!(GetPen() == a.pen))
                    SetPen(a.pen);
                break;
            case MetaActionType::FillBrush:
                if (!(GetFillInBrush() == a.brush))
                    SetFillInBrush(a.brush);
                break;
            case MetaActionType::Line: DrawLine(a.a, a.b); break;
            case MetaActionType::Rect: DrawRect(a.rect); break;
            case MetaActionType::Ellipse: DrawEllipse(a.rect); break;
            case MetaActionType::PolyLine:
                for (const Polygon& p : a.polygons)
                    DrawPolyLine(p);
                break;
            case MetaActionType::Polygon:
                for (const Polygon& p : a.polygons)
                    DrawPolygon(p);
                break;
            default: break;
            }
        }
    }
    // The paint's own figures, and in place of each picture it played (a plant's symbol) that
    // picture's figures at the pixels where they land, each with its pen and brush.
    void Record()
    {
        Metafile recorded;
        SetRecordingMetafile(&recorded);
        Repaint();
        SetRecordingMetafile(nullptr);
        figures = WithPicturesInPlace(recorded);
    }
    double Repaint()
    {
        const double start = CpuSeconds();
        Invalidate();
        Update();
        return CpuSeconds() - start;
    }

    bool straight = false;
    Metafile figures;

private:
    // A device does not record the figures of a picture it plays, only the state kept around it: a
    // push followed at once by a pop. The pictures are played in the draw order of the objects
    // that carry them, all of which stand above the ground.
    Metafile WithPicturesInPlace(const Metafile& recorded) const
    {
        if (!(LogicToPixel(Point(0, 0)) == Point(0, 0)) || !(LogicToPixel(Point(7, 7)) == Point(7, 7)))
            std::abort(); // the figures below are placed in pixels
        const Rectangle area(Point(0, 0), GetOutputSizePixel());
        std::vector<const ZELMetafileGrobj*> played;
        for (ZELGrobj* object : TheObjectList) {
            const auto* picture = dynamic_cast<const ZELMetafileGrobj*>(object);
            if (picture != nullptr && picture->Symbol() != nullptr && IsShown(*object) && object->IsInRect(area)) {
                if (object->GetLayer() < 10)
                    std::abort(); // drawn before the shadows, out of the order assumed here
                played.push_back(picture);
            }
        }
        Metafile out;
        std::size_t next = 0;
        Pen pen;
        Brush brush;
        const std::vector<MetaAction>& actions = recorded.GetActions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const MetaAction& a = actions[i];
            if (a.type == MetaActionType::Push && i + 1 < actions.size() &&
                actions[i + 1].type == MetaActionType::Pop) {
                if (next == played.size())
                    std::abort();
                const ZELMetafileGrobj& object = *played[next++];
                AddPictureFigures(*object.Symbol(), object.ScreenPos(), object.ScreenSize(), out);
                // The state the pop gave back.
                MetaAction keptPen(MetaActionType::Pen);
                keptPen.pen = pen;
                out.AddAction(keptPen);
                MetaAction keptBrush(MetaActionType::FillBrush);
                keptBrush.brush = brush;
                out.AddAction(keptBrush);
                ++i;
                continue;
            }
            if (a.type == MetaActionType::Pen)
                pen = a.pen;
            else if (a.type == MetaActionType::FillBrush)
                brush = a.brush;
            out.AddAction(a);
        }
        if (next != played.size())
            std::abort();
        return out;
    }

    // The picture's figures as its player places them into the rectangle at pos of size, rounded
    // to whole pixels.
    static void AddPictureFigures(const Metafile& picture, const Point& pos, const Size& size, Metafile& out)
    {
        const MapMode& pref = picture.GetPrefMapMode();
        double unit = MapMode::InchesPerUnit(pref.GetMapUnit());
        if (unit == 0.0)
            unit = 1.0 / 96.0;
        const double extentX = picture.GetPrefSize().Width() * pref.GetScaleX().Value() * unit;
        const double extentY = picture.GetPrefSize().Height() * pref.GetScaleY().Value() * unit;
        if (extentX == 0.0 || extentY == 0.0)
            return;
        const double sx = pref.GetScaleX().Value() * unit * size.Width() / extentX;
        const double sy = pref.GetScaleY().Value() * unit * size.Height() / extentY;
        const double tx = pos.X() + pref.GetOrigin().X() * sx;
        const double ty = pos.Y() + pref.GetOrigin().Y() * sy;
        const auto place = [&](const Point& p) {
            return Point(std::int32_t(std::floor(p.X() * sx + tx + 0.5)),
                         std::int32_t(std::floor(p.Y() * sy + ty + 0.5)));
        };
        const auto placeRect = [&](const Rectangle& r) { return Rectangle(place(r.TopLeft()), place(r.BottomRight())); };
        // The pen and brush of the picture, and those kept by its pushes, given back at its pops.
        Pen pen;
        Brush brush;
        std::vector<std::pair<Pen, Brush>> kept;
        for (const MetaAction& a : picture.GetActions()) {
            MetaAction b(a.type);
            switch (a.type) {
            case MetaActionType::Pen:
                b.pen = a.pen;
                b.pen.SetWidth(std::int32_t(std::floor(a.pen.GetWidth() * std::max(sx, sy) + 0.5)));
                pen = b.pen;
                break;
            case MetaActionType::FillBrush:
                b.brush = a.brush;
                brush = b.brush;
                break;
            case MetaActionType::Line:
                b.a = place(a.a);
                b.b = place(a.b);
                break;
            case MetaActionType::Rect:
            case MetaActionType::Ellipse: b.rect = placeRect(a.rect); break;
            case MetaActionType::PolyLine:
            case MetaActionType::Polygon:
                for (const Polygon& polygon : a.polygons) {
                    Polygon placed;
                    for (std::size_t k = 0; k < polygon.GetSize(); ++k)
                        placed.Insert(placed.GetSize(), place(polygon.GetPoint(k)));
                    b.polygons.push_back(placed);
                }
                break;
            case MetaActionType::Push: kept.emplace_back(pen, brush); continue;
            case MetaActionType::Pop:
                if (kept.empty())
                    continue;
                std::tie(pen, brush) = kept.back();
                kept.pop_back();
                b = MetaAction(MetaActionType::Pen);
                b.pen = pen;
                out.AddAction(b);
                b = MetaAction(MetaActionType::FillBrush);
                b.brush = brush;
                break;
            default: std::abort(); // a figure the straight drawing does not draw
            }
            out.AddAction(b);
        }
    }
};

struct Scene
{
    Scene()
    {
        landscape.SetBounds(Plot);
        // A sun low enough that the taller plants' shadows leave their foot.
        landscape.SetSunElevation(40);
        SetTheLandscape(&landscape);
        frame.SetOutputSizePixel(Size(1260, 960));
        frame.Show();
        view.SetPosSizePixel(Point(20, TopView::ViewTop), Size(1200, 900));
        view.ZoomToFit();
        view.Update();
    }
    ~Scene()
    {
        DeleteAllObjects();
        SetTheLandscape(nullptr);
    }
    void Load(int n, int plants = 0)
    {
        DeleteAllObjects();
        std::istringstream in(MakeBody(n) + MakePlants(plants, n));
        if (!ReadObjectRecords(in, true) || int(TheObjectList.Count()) != n + plants)
            std::abort();
        NotifyViewChanged(&view);
        view.straight = false;
        view.Record();
    }
    double Paint()
    {
        view.straight = false;
        return view.Repaint();
    }
    double Straight()
    {
        view.straight = true;
        return view.Repaint();
    }

    ZELLandscape landscape;
    Window frame{nullptr};
    BenchView view{&frame};
};

Scene* TheScene = nullptr;

// A selection being dragged: every object of a design of 1,000 selected, and the select pointer
// pressed on one of them where no other lies, so that the drag moves them all.
struct SelectionDrag
{
    explicit SelectionDrag(Scene& scene) : view(scene.view)
    {
        scene.Load(1000);
        SelectAllObjects(&view);
        selected = CollectSelectedObjects();
        for (ZELGrobj* object : selected) {
            const Point centre = object->ScreenRect().Center();
            int hits = 0;
            for (ZELGrobj* other : TheObjectList)
                hits += other->IsHit(centre) ? 1 : 0;
            if (hits == 1) {
                press = centre;
                break;
            }
        }
        view.MouseButtonDown(MouseEvent(press, 1, 0, MOUSE_LEFT, 0));
        if (!view.GetGesture().movingSelection)
            std::abort();
        Step();
    }
    ~SelectionDrag() { view.MouseButtonUp(MouseEvent(press, 1, 0, MOUSE_LEFT, 0)); }

    // One drag move, to the other of two points a pixel apart.
    double Step()
    {
        const double start = CpuSeconds();
        at = at == press ? press + Point(1, 1) : press;
        view.MouseMove(MouseEvent(at, 0, MOUSE_DRAGMOVE, MOUSE_LEFT, 0));
        return CpuSeconds() - start;
    }
    // The same outlines drawn twice, straight: erased where they were and drawn where they go.
    double Straight()
    {
        const double start = CpuSeconds();
        const ZELVector2 from = view.DeviceToWorld(press);
        const ZELVector2 was = view.DeviceToWorld(at);
        at = at == press ? press + Point(1, 1) : press;
        const ZELVector2 to = view.DeviceToWorld(at);
        for (ZELGrobj* object : selected)
            object->DrawDragOutline(from, was, &view);
        for (ZELGrobj* object : selected)
            object->DrawDragOutline(from, to, &view);
        return CpuSeconds() - start;
    }

    TopView& view;
    std::vector<ZELGrobj*> selected;
    Point press;
    Point at;
};

void BM_SelectionDragStep(benchmark::State& state)
{
    SelectionDrag drag(*TheScene);
    for (auto _ : state)
        state.SetIterationTime(drag.Step());
}

void BM_OutlinesDrawnTwice(benchmark::State& state)
{
    SelectionDrag drag(*TheScene);
    for (auto _ : state)
        state.SetIterationTime(drag.Straight());
}

void BM_Paint(benchmark::State& state)
{
    TheScene->Load(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(TheScene->Paint());
}

void BM_PaintWithPlants(benchmark::State& state)
{
    TheScene->Load(10000, 10000);
    for (auto _ : state)
        state.SetIterationTime(TheScene->Paint());
}

void BM_StraightWithPlants(benchmark::State& state)
{
    TheScene->Load(10000, 10000);
    for (auto _ : state)
        state.SetIterationTime(TheScene->Straight());
}

void BM_Straight(benchmark::State& state)
{
    TheScene->Load(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(TheScene->Straight());
}

BENCHMARK(BM_Paint)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Straight)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWithPlants)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightWithPlants)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionDragStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlinesDrawnTwice)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-planview-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "bitmaps");
    std::filesystem::create_directories(folder / "2d");
    std::ofstream(folder / "ZEL.INI") << "[VERDAL2]\nBitmapDir=" << (folder / "bitmaps").string() << "/\n2DDir="
                                      << (folder / "2d").string() << "/\n";
    // Every plant symbol the bench's plants ask for is the test shrub, a symbol of outline, fill and
    // branches.
    for (const char* name : {"t2_round.wmf", "s2_round.wmf", "ppernl_e.wmf"})
        std::filesystem::copy_file(std::string(VERDALIS_BENCH_FIXTURES) + "/planview/symbol-stream-shrub.wmf",
                                   folder / "2d" / name);
    std::ofstream(folder / "plants.db") << PlantDatabaseText();
    setenv("VERDALIS_INI", (folder / "ZEL.INI").string().c_str(), 1);
    WriteNoiseBrush((folder / "bitmaps/groundto.bmp").string(), RasterColor{190, 210, 150});
    WriteNoiseBrush((folder / "bitmaps/lawn.bmp").string(), RasterColor{80, 160, 60});
    WriteNoiseBrush((folder / "bitmaps/shadow.bmp").string(), RasterColor{70, 90, 60});
    // The kennel's roof picture, as the install tree has it: without it every kennel looks for it again.
    WriteNoiseBrush((folder / "bitmaps/DHOUSE_R.BMP").string(), RasterColor{150, 110, 80});
    ResetFolderCaches();

    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    RegisterPlanViewKinds();
    RegisterPlantKinds();
    RegisterItemKinds();
    Application app;
    if (!ThePlantDatabase.Open((folder / "plants.db").string()))
        std::abort();
    {
        Scene scene;
        TheScene = &scene;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();

        // The least of many runs: on a shared machine the other work only ever adds time. Each size
        // is loaded once, and the two drawings take turns on it.
        const int sizes[2] = {10000, 100000};
        double paint[2] = {1e9, 1e9};
        double straight[2] = {1e9, 1e9};
        for (int i = 0; i < 2; ++i) {
            scene.Load(sizes[i]);
            for (int run = 0; run < 12; ++run) {
                paint[i] = std::min(paint[i], scene.Paint());
                straight[i] = std::min(straight[i], scene.Straight());
            }
        }
        for (int i = 0; i < 2; ++i)
            std::printf("%d objects: plan view paint %.1f ms, the same figures drawn straight %.1f ms\n", sizes[i],
                        paint[i] * 1e3, straight[i] * 1e3);
        std::printf("paint / straight drawing: %.2f at 10000 objects (bar: at most 1.5), %.2f at 100000\n",
                    paint[0] / straight[0], paint[1] / straight[1]);
        std::printf("paint of 100000 / paint of 10000: %.2f (bar: at most 11)\n", paint[1] / paint[0]);

        double plantsPaint = 1e9, plantsStraight = 1e9;
        scene.Load(10000, 10000);
        for (int run = 0; run < 12; ++run) {
            plantsPaint = std::min(plantsPaint, scene.Paint());
            plantsStraight = std::min(plantsStraight, scene.Straight());
        }
        std::printf("10000 objects and 10000 plants with shadows: plan view paint %.1f ms, the same figures drawn "
                    "straight %.1f ms\n",
                    plantsPaint * 1e3, plantsStraight * 1e3);
        std::printf("paint / straight drawing with plants: %.2f (bar: at most 1.5)\n", plantsPaint / plantsStraight);

        double step = 1e9, twice = 1e9;
        {
            SelectionDrag drag(scene);
            for (int run = 0; run < 200; ++run) {
                step = std::min(step, drag.Step());
                twice = std::min(twice, drag.Straight());
            }
        }
        std::printf("drag of 1000 selected objects by one step %.3f ms, their outlines drawn twice straight %.3f ms\n",
                    step * 1e3, twice * 1e3);
        std::printf("drag step / outlines drawn twice: %.2f (bar: at most 1.5)\n", step / twice);
        TheScene = nullptr;
    }
    FreeDrawResources();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
