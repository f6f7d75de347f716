// The sample gardens. Each is laid out in plan feet, x east and y north from the plot's south-west
// corner, with the street along the south edge; outlines run clockwise.
#include "SampleDesigns.h"

#include "SampleGarden.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

using Outline = std::vector<ZELVector2>;

constexpr int PatioConcrete = 0;
constexpr int PatioBrick = 1;
constexpr int PatioStone = 2;
constexpr int PathFlagstone = 0;
constexpr int PathBrick = 2;
constexpr int PathGravel = 3;

// A rounded outline of `n` corners around the centre, clockwise from the west; `wobble` widens or
// narrows each corner in turn so that beds and ponds look dug rather than drawn with compasses.
Outline Oval(const ZELVector2& centre, float rx, float ry, int n, std::vector<float> wobble = {})
{
    Outline points;
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < n; ++k) {
        const double angle = pi - 2.0 * pi * k / n;
        const float w = wobble.empty() ? 1.0f : wobble[std::size_t(k) % wobble.size()];
        points.push_back({centre.x + float(rx * w * std::cos(angle)), centre.y + float(ry * w * std::sin(angle))});
    }
    return points;
}

// A path of constant width along a line of points: its left edge out, its right edge back.
Outline Ribbon(const std::vector<ZELVector2>& line, float width)
{
    std::vector<ZELVector2> left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const ZELVector2 a = line[i == 0 ? 0 : i - 1];
        const ZELVector2 b = line[i + 1 < line.size() ? i + 1 : i];
        const float dx = (b.x - a.x).ToFloat(), dy = (b.y - a.y).ToFloat();
        const float length = std::sqrt(dx * dx + dy * dy);
        const ZELVector2 normal(-dy / length * width / 2, dx / length * width / 2);
        left.push_back(line[i] + normal);
        right.push_back(line[i] - normal);
    }
    Outline points(left.begin(), left.end());
    points.insert(points.end(), right.rbegin(), right.rend());
    return points;
}

// Plants in a row from a to b, `count` of them spaced evenly.
std::vector<ZELVector2> Row(const ZELVector2& a, const ZELVector2& b, int count)
{
    std::vector<ZELVector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : float(i) / float(count - 1);
        points.push_back(a + (b - a) * t);
    }
    return points;
}

void PlantRow(SampleGarden& g, const char* name, const ZELVector2& a, const ZELVector2& b, int count,
              float years = 5.0f)
{
    for (const ZELVector2& p : Row(a, b, count))
        if (g.Plant(name, p, years) == nullptr)
            return;
}

// The design the program opens at its first start: a family garden of 100 by 80 feet with a lawn
// framed by mixed borders, a stone patio and a flagstone path past a pond.
void BuildFirstSample(SampleGarden& g)
{
    g.Begin({100, 80}, 50, {50, 72});
    g.Area("ZELLawn", {{20, 14}, {14, 26}, {16, 38}, {26, 45}, {44, 47}, {62, 46}, {78, 42}, {86, 32},
                       {86, 20}, {78, 11}, {58, 8}, {36, 8}});
    g.Area("ZELPatio", {{32, 49}, {32, 60}, {68, 60}, {68, 49}}, PatioStone);
    g.Area("ZELPath", Ribbon({{68, 54}, {80, 52}, {90, 44}, {92, 30}, {90, 16}}, 3.5f), PathFlagstone);

    // The borders: west, north-east behind the patio, and the bed along the street.
    g.Area("ZELPlantingBed", {{2, 4}, {2, 74}, {24, 76}, {28, 66}, {14, 58}, {8, 40}, {10, 16}, {16, 6}});
    g.Area("ZELPlantingBed", {{72, 62}, {76, 76}, {98, 76}, {98, 56}, {90, 58}, {82, 62}});
    g.Area("ZELPlantingBed", {{22, 2}, {26, 6}, {50, 5}, {74, 7}, {84, 3}, {84, 1}, {22, 1}});
    g.Area("ZELPond", Oval({62, 26}, 11, 7, 12, {1.0f, 1.08f, 0.95f, 1.05f, 0.9f, 1.1f}));

    // Trees give the garden its frame.
    g.Plant("Acer palmatum 'Bloodgood'", {26, 62}, 6);
    g.Plant("Cornus florida", {8, 30}, 5);
    g.Plant("Picea pungens 'Fat Albert'", {7, 66}, 6);
    g.Plant("Cercis canadensis", {92, 68}, 5);
    g.Plant("Betula nigra 'Heritage'", {76, 33}, 5);
    g.Plant("Prunus serrulata 'Kwanzan'", {94, 8}, 5);

    // The west border: shrubs at the back, perennials in drifts in front.
    g.Plants("Hydrangea macrophylla 'Nikko Blue'", {{5, 50}, {6, 44}});
    g.Plants("Viburnum carlesii", {{5, 20}, {6, 12}});
    g.Plants("Rhododendron 'P.J.M.'", {{5, 58}, {12, 68}});
    PlantRow(g, "Echinacea purpurea", {11, 48}, {11, 38}, 4);
    PlantRow(g, "Rudbeckia fulgida 'Goldsturm'", {10, 34}, {12, 22}, 4);
    PlantRow(g, "Hosta 'Patriot'", {16, 62}, {20, 68}, 3);

    // The roses and lavender along the street.
    PlantRow(g, "Rosa 'Iceberg'", {28, 3}, {44, 3}, 5);
    PlantRow(g, "Lavandula angustifolia 'Hidcote'", {48, 4}, {58, 4}, 5);
    PlantRow(g, "Rosa 'Radrazz'", {62, 4}, {80, 4}, 5);

    // Behind the patio.
    PlantRow(g, "Buxus 'Green Mountain'", {34, 63}, {66, 63}, 9);
    g.Plants("Rosa 'Peace'", {{80, 66}, {86, 70}});
    PlantRow(g, "Salvia nemorosa 'May Night'", {78, 60}, {94, 59}, 5);
    PlantRow(g, "Nepeta x faassenii 'Walker's Low'", {82, 72}, {96, 72}, 4);

    // The pond's edge.
    g.Plants("Iris sibirica 'Caesar's Brother'", {{50, 22}, {70, 19}, {53, 31}});
    g.Plants("Osmunda regalis", {{66, 34}, {58, 35}});
    g.Plants("Pennisetum alopecuroides 'Hameln'", {{74, 26}, {72, 21}});


    g.Camera({40, 12}, {56, 52}, 9.0f, -0.2f);
}

// A small front yard of 60 by 40 feet: a brick walk from the street to the front door, a lawn each
// side, foundation shrubs, a flowering tree and roses by the walk.
void BuildFrontYard(SampleGarden& g)
{
    g.Begin({60, 40}, 50, {52, 20});
    g.Area("ZELLawn", {{2, 2}, {2, 26}, {25, 26}, {26, 2}});
    g.Area("ZELLawn", {{34, 2}, {34, 26}, {58, 26}, {58, 2}});
    g.Area("ZELPath", {{26, 0}, {26, 30}, {34, 30}, {34, 0}}, PathBrick);
    // Foundation beds along the front of the house.
    g.Area("ZELPlantingBed", {{2, 28}, {2, 36}, {24, 36}, {24, 28}});
    g.Area("ZELPlantingBed", {{36, 28}, {36, 36}, {58, 36}, {58, 28}});
    g.Area("ZELPlantingBed", Oval({44, 14}, 6, 4.5f, 10, {1.0f, 0.93f, 1.06f}));

    g.Plant("Cercis canadensis", {44, 14}, 5);
    g.Plant("Acer palmatum 'Bloodgood'", {10, 14}, 5);
    PlantRow(g, "Buxus 'Green Mountain'", {4, 34}, {22, 34}, 6);
    PlantRow(g, "Buxus 'Green Mountain'", {38, 34}, {56, 34}, 6);
    PlantRow(g, "Hydrangea arborescens 'Annabelle'", {6, 30}, {20, 30}, 3);
    PlantRow(g, "Spiraea japonica 'Goldflame'", {40, 30}, {54, 30}, 4);
    PlantRow(g, "Rosa 'Radrazz'", {24, 4}, {24, 24}, 4);
    PlantRow(g, "Rosa 'Iceberg'", {36, 4}, {36, 24}, 4);
    g.Plants("Hemerocallis 'Stella de Oro'", {{41, 13}, {47, 15}, {44, 11}});


    g.Camera({6, 2}, {30, 30}, 8.0f, -0.15f);
}

// A back garden of 90 by 70 feet for outdoor living: a brick patio, a gravel path past the
// vegetable plot, the orchard border and the lawn to a pond under a weeping willow.
void BuildBackGarden(SampleGarden& g)
{
    g.Begin({90, 70}, 50, {48, 34});
    g.Area("ZELLawn", {{10, 30}, {10, 50}, {30, 52}, {52, 48}, {60, 36}, {56, 24}, {40, 20}, {20, 22}});
    g.Area("ZELPatio", {{4, 2}, {4, 22}, {18, 22}, {30, 16}, {30, 2}}, PatioBrick);
    g.Area("ZELPath", Ribbon({{30, 10}, {46, 12}, {62, 16}, {72, 28}, {74, 44}, {70, 58}}, 3.0f), PathGravel);
    g.Area("ZELPond", Oval({40, 58}, 12, 7, 10, {1.0f, 1.06f, 0.95f}));
    // The vegetable plot and the flower beds.
    g.Area("ZELPlantingBed", {{62, 2}, {62, 12}, {88, 12}, {88, 2}});
    g.Area("ZELPlantingBed", {{78, 18}, {78, 66}, {88, 66}, {88, 18}});
    g.Area("ZELPlantingBed", {{2, 26}, {2, 66}, {8, 66}, {8, 26}});

    PlantRow(g, "Solanum lycopersicum 'Better Boy'", {65, 9}, {85, 9}, 6, 0);
    PlantRow(g, "Lactuca sativa 'Buttercrunch'", {65, 5}, {85, 5}, 8, 0);
    PlantRow(g, "Malus domestica 'Honeycrisp'", {83, 24}, {83, 60}, 3, 6);
    PlantRow(g, "Lavandula angustifolia 'Munstead'", {80, 30}, {80, 56}, 6);
    PlantRow(g, "Thuja 'Green Giant'", {5, 30}, {5, 64}, 6, 4);
    g.Plant("Salix babylonica", {22, 62}, 6);
    g.Plants("Rosa 'Julia Child'", {{20, 24}, {26, 20}});
    g.Plants("Iris sibirica 'Caesar's Brother'", {{27, 55}, {30, 51}, {50, 64}});
    g.Plants("Hosta 'Sum and Substance'", {{34, 66}, {44, 67}});


    g.Camera({8, 6}, {50, 45}, 9.0f, -0.15f);
}

// A lot of 100 by 90 feet on a hillside: the ground falls to the street, a terrace is levelled
// for the patio, a mound rises behind the pond, and stepping paths climb the slope between beds.
void BuildSlopedLot(SampleGarden& g)
{
    g.Begin({100, 90}, 50, {24, 28});
    // The hillside: the ground palette's slope buttons, then the set-height and smoothing tools.
    g.Slope({0, -1}, 4);
    std::vector<ZELVector2> terrace;
    for (float x = 20; x <= 60; x += 2)
        for (float y = 56; y <= 72; y += 2)
            terrace.push_back({x, y});
    g.GroundStroke(SampleGarden::SetGroundTool(2), terrace);
    std::vector<ZELVector2> mound = {{80, 60}, {82, 62}, {84, 60}, {82, 58}, {80, 62}, {84, 62}, {82, 60}};
    g.GroundStroke(SampleGarden::RaiseGround, mound);
    g.GroundStroke(SampleGarden::RaiseGround, {{82, 60}, {82, 60}});
    std::vector<ZELVector2> smooth;
    for (float x = 16; x <= 92; x += 2)
        smooth.push_back({x, 54});
    for (float x = 16; x <= 92; x += 2)
        smooth.push_back({x, 74});
    for (float y = 50; y <= 70; y += 2)
        smooth.push_back({74, y});
    g.GroundStroke(SampleGarden::SmoothGround, smooth);

    g.Area("ZELPatio", {{22, 58}, {22, 70}, {58, 70}, {58, 58}}, PatioStone);
    g.Area("ZELLawn", {{10, 10}, {10, 44}, {40, 48}, {60, 44}, {62, 14}, {40, 8}});
    g.Area("ZELPath", Ribbon({{40, 0}, {44, 16}, {66, 30}, {68, 46}, {56, 58}}, 3.5f), PathFlagstone);
    g.Area("ZELPond", Oval({84, 44}, 8, 6, 10));
    g.Area("ZELPlantingBed", Oval({84, 16}, 12, 10, 12, {1.0f, 1.08f, 0.94f}));
    g.Area("ZELPlantingBed", {{2, 50}, {2, 86}, {98, 86}, {98, 76}, {62, 79}, {18, 76}, {12, 50}});

    g.Plant("Acer rubrum 'October Glory'", {10, 80}, 8);
    g.Plant("Magnolia x soulangeana", {70, 80}, 6);
    g.Plant("Pinus strobus", {92, 82}, 6);
    g.Plant("Cornus kousa", {84, 18}, 5);
    PlantRow(g, "Juniperus horizontalis 'Wiltonii'", {76, 10}, {92, 10}, 4);
    PlantRow(g, "Hemerocallis 'Stella de Oro'", {74, 20}, {94, 22}, 5);
    PlantRow(g, "Rosa 'The Fairy'", {24, 79}, {56, 79}, 6);
    PlantRow(g, "Calamagrostis x acutiflora 'Karl Foerster'", {6, 54}, {6, 74}, 5);
    g.Plants("Iris sibirica 'Caesar's Brother'", {{76, 41}, {92, 46}});


    g.Camera({30, 4}, {50, 60}, 6.0f, 0.05f);
}

const SampleDesign Designs[] = {
    {"sample.yr1", BuildFirstSample},
    {"frontyard.yr1", BuildFrontYard},
    {"backgarden.yr1", BuildBackGarden},
    {"slopedlot.yr1", BuildSlopedLot},
};

} // namespace

const SampleDesign* SampleDesignsBegin()
{
    return std::begin(Designs);
}

const SampleDesign* SampleDesignsEnd()
{
    return std::end(Designs);
}
