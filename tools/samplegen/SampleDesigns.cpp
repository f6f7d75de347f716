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
constexpr int StairsStone = 4;
constexpr int FenceBoard = 0;
constexpr int FenceWoodRail = 2;
constexpr int FenceWhitePicket = 4;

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
void PlantRow(SampleGarden& g, const char* name, const ZELVector2& a, const ZELVector2& b, int count,
              float years = 5.0f)
{
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : float(i) / float(count - 1);
        if (g.Plant(name, a + (b - a) * t, years) == nullptr)
            return;
    }
}

// A drift of `count` plants of one kind within `radius` of the centre, set out on the sunflower's
// spiral so that no two stand in line, as a gardener plants a group of perennials.
void Drift(SampleGarden& g, const char* name, const ZELVector2& centre, int count, float radius,
           float years = 5.0f)
{
    const double golden = 2.39996322972865332;
    for (int i = 0; i < count; ++i) {
        const double r = radius * std::sqrt((i + 0.5) / count);
        const double a = golden * i;
        const ZELVector2 at(centre.x + float(r * std::cos(a)), centre.y + float(r * std::sin(a)));
        if (g.Plant(name, at, years) == nullptr)
            return;
    }
}

// The design the program opens at its first start: a family garden of 100 by 80 feet. A lawn
// framed by mixed borders runs from the stone patio by the house down to the street; a flagstone
// path leads past a pond to a gravel sitting circle, and an island bed holds a Japanese maple.
void BuildFirstSample(SampleGarden& g)
{
    // The compass rose on the grass west of the lawn, whole inside the plot.
    g.Begin({100, 80}, 50, {22, 48});
    g.Place("ZELHouse", {28, 63}, {72, 79}, SampleGarden::WideHouse);
    // Its garden side: the door onto the patio between windows.
    g.Attach(SampleGarden::HouseDoor, {50, 62});
    for (float x : {34.0f, 42.0f, 58.0f, 66.0f})
        g.Attach(SampleGarden::HouseWindow, {x, 62});
    g.Area("ZELLawn", {{20, 14}, {14, 26}, {16, 38}, {26, 45}, {44, 47}, {62, 46}, {78, 42}, {86, 32},
                       {86, 20}, {78, 11}, {58, 8}, {36, 8}});
    g.Area("ZELPatio", {{32, 49}, {32, 60}, {68, 60}, {68, 49}}, PatioStone);
    g.Area("ZELPath", Ribbon({{68, 54}, {80, 52}, {89, 44}, {91, 32}, {88, 22}}, 3.5f), PathFlagstone);
    g.Area("ZELPath", Oval({88, 15}, 7, 6, 10), PathGravel);

    // The borders: west, north-east behind the patio, along the street, and the island in the lawn.
    g.Area("ZELPlantingBed", {{2, 4}, {2, 74}, {24, 76}, {28, 66}, {14, 58}, {8, 40}, {10, 16}, {16, 6}});
    g.Area("ZELPlantingBed", {{72, 62}, {76, 76}, {98, 76}, {98, 56}, {90, 58}, {82, 62}});
    g.Area("ZELPlantingBed", {{22, 2}, {26, 6}, {50, 5}, {74, 7}, {80, 3}, {80, 1}, {22, 1}});
    g.Area("ZELPlantingBed", Oval({34, 27}, 9, 6.5f, 10, {1.0f, 1.07f, 0.95f}));
    // The pond narrows at its waist, where the bridge crosses it.
    g.Area("ZELPond", {{50, 25}, {52, 31}, {57, 33}, {62, 30.5f}, {67, 33}, {72, 31}, {74, 26}, {72, 21},
                       {67, 19}, {62, 22}, {57, 19}, {52, 21}});

    // Trees give the garden its frame.
    g.Plant("Magnolia x soulangeana", {25, 66}, 8);
    g.Plant("Cornus florida", {8, 30}, 8);
    g.Plant("Picea pungens 'Fat Albert'", {7, 68}, 8);
    g.Plant("Cercis canadensis", {92, 68}, 8);
    g.Plant("Betula nigra 'Heritage'", {77, 33}, 8);
    g.Plant("Prunus serrulata 'Kwanzan'", {91, 8}, 8);
    g.Plant("Acer palmatum 'Bloodgood'", {34, 28}, 8);

    // The west border: shrubs at the back, perennials in drifts in front.
    g.Plants("Hydrangea macrophylla 'Nikko Blue'", {{5, 50}, {6, 44}});
    g.Plants("Viburnum carlesii", {{5, 20}, {7, 11}});
    g.Plants("Rhododendron 'P.J.M.'", {{5, 58}, {11, 70}});
    Drift(g, "Echinacea purpurea", {11, 44}, 5, 2.5f);
    Drift(g, "Rudbeckia fulgida 'Goldsturm'", {11, 24}, 5, 2.5f);
    Drift(g, "Salvia nemorosa 'May Night'", {12, 15}, 3, 1.5f);
    Drift(g, "Hosta 'Patriot'", {18, 62}, 4, 2.0f);

    // The island under the maple.
    Drift(g, "Heuchera micrantha 'Palace Purple'", {28, 25}, 4, 2.0f);
    Drift(g, "Hemerocallis 'Stella de Oro'", {39, 24}, 5, 2.5f);
    Drift(g, "Hakonechloa macra 'Aureola'", {34, 32}, 3, 1.5f);

    // The roses and lavender along the street.
    PlantRow(g, "Rosa 'Iceberg'", {28, 3.5f}, {44, 3.5f}, 5);
    PlantRow(g, "Lavandula angustifolia 'Hidcote'", {48, 4}, {58, 4}, 5);
    PlantRow(g, "Rosa 'Radrazz'", {62, 4}, {76, 4}, 4);

    // Behind the patio, and the bed to the east of it.
    g.Plants("Rosa 'Peace'", {{80, 66}, {86, 71}});
    Drift(g, "Nepeta x faassenii 'Walker's Low'", {90, 61}, 4, 2.5f);
    PlantRow(g, "Calamagrostis x acutiflora 'Karl Foerster'", {80, 74}, {96, 74}, 5);

    // The pond's edge.
    Drift(g, "Iris sibirica 'Caesar's Brother'", {51, 23}, 4, 2.0f);
    g.Plants("Osmunda regalis", {{66, 34}, {58, 34}});
    Drift(g, "Astilbe x arendsii 'Fanal'", {71, 20}, 4, 2.0f);
    g.Plants("Pennisetum alopecuroides 'Hameln'", {{74, 27}, {82, 20}});

    // A board fence around the garden, a white picket fence with a gate along the street.
    g.Run("ZELFence", {{0.5f, 10}, {0.5f, 79.5f}, {99.5f, 79.5f}, {99.5f, 10}}, FenceBoard, 6);
    g.Run("ZELFence", {{0.5f, 10}, {0.5f, 0.5f}, {84, 0.5f}}, FenceWhitePicket, 3);
    g.Run("ZELGate", {{84, 0.5f}, {88, 0.5f}});
    g.Run("ZELFence", {{88, 0.5f}, {99.5f, 0.5f}, {99.5f, 10}}, FenceWhitePicket, 3);

    // Outdoor living on the patio, seats by the water, a bridge over it.
    g.Place("ZELPicnicTable", {42, 54}, {42, 60});
    g.Place("ZELUmbrella", {42, 54});
    g.Place("ZELGasBBQ", {62, 58}, {62, 50});
    g.Place("ZELFlowerPot", {33.5f, 50.5f});
    g.Place("ZELFlowerPot", {66.5f, 50.5f});
    g.Place("ZELArchingBridge", {62, 26.25f}, {68, 26.25f});
    g.Place("ZELParkBench", {91, 16}, {82, 21});
    g.Place("ZELStoneLantern", {49, 29});
    g.Place("ZELArchway", {71, 53.5f}, {77, 52.5f});
    g.Place("ZELBirdTable", {28, 40});
    g.Place("ZELSundial", {18, 50});
    g.Place("ZELVaseShapedTrellis", {96, 63}, {90, 63});
    g.Place("ZELCompost", {95, 78}, {95, 72});

    // The family at home in it.
    g.Place("ZELAdult", {40, 44});
    g.Place("ZELChild", {40, 38});
    g.Place("ZELDog", {45, 36});
    g.Place("ZELCat", {36, 50});
    g.Place("ZELSculpture", {88, 66});

    // From the sitting circle, looking across the pond and the lawn to the patio.
    g.Camera({86, 12}, {40, 46}, 6.0f, -0.05f);
}

// A front yard of 70 by 60 feet between the street and the house: a brick walk from the pavement to
// the front door between two lawns, a concrete driveway, foundation shrubs, a flowering tree in a
// bed of its own, and roses along the walk.
void BuildFrontYard(SampleGarden& g)
{
    // The compass rose at the street's east end, whole inside the plot.
    g.Begin({70, 70}, 50, {63, 6});
    g.Place("ZELHouse", {2, 48}, {50, 68}, SampleGarden::TwoStoreyHouse);
    g.Place("ZELGarage", {52, 56}, {66, 68});
    // The front: the door at the end of the walk, windows on both floors, the garage's door.
    g.Attach(SampleGarden::HouseDoor, {29, 47});
    for (float x : {9.0f, 18.0f, 39.0f, 45.0f})
        g.Attach(SampleGarden::HouseWindow, {x, 47});
    for (float x : {9.0f, 18.0f, 29.0f, 39.0f, 45.0f})
        g.Attach(SampleGarden::UpperWindow, {x, 47});
    g.Attach(SampleGarden::DoubleGarageDoor, {59, 55});
    g.Area("ZELRoad", {{0, 0}, {0, 9}, {70, 9}, {70, 0}});
    g.Area("ZELPavement", {{0, 9}, {0, 13}, {70, 13}, {70, 9}});
    g.Area("ZELDriveway", {{52, 13}, {52, 56}, {64, 56}, {64, 13}});
    g.Area("ZELPath", {{27, 13}, {27, 48}, {31, 48}, {31, 13}}, PathBrick);
    g.Area("ZELLawn", {{2, 15}, {2, 36}, {25, 36}, {25, 15}});
    g.Area("ZELLawn", {{33, 15}, {33, 36}, {50, 36}, {50, 15}});
    // Foundation beds along the front of the house, and the bed around the tree.
    g.Area("ZELPlantingBed", {{2, 38}, {2, 46}, {25, 46}, {25, 38}});
    g.Area("ZELPlantingBed", {{33, 38}, {33, 46}, {50, 46}, {50, 38}});
    g.Area("ZELPlantingBed", Oval({12, 25}, 6.5f, 5, 10, {1.0f, 0.93f, 1.06f}));

    g.Plant("Cercis canadensis", {12, 25}, 8);
    Drift(g, "Hemerocallis 'Stella de Oro'", {12, 25}, 6, 4.0f);
    g.Plant("Acer palmatum 'Bloodgood'", {44, 27}, 8);
    PlantRow(g, "Buxus 'Green Mountain'", {4, 44}, {23, 44}, 6);
    PlantRow(g, "Buxus 'Green Mountain'", {35, 44}, {48, 44}, 4);
    PlantRow(g, "Hydrangea arborescens 'Annabelle'", {5, 40}, {22, 40}, 4);
    PlantRow(g, "Spiraea japonica 'Goldflame'", {36, 40}, {47, 40}, 3);
    PlantRow(g, "Rosa 'Radrazz'", {25.5f, 16}, {25.5f, 34}, 4);
    PlantRow(g, "Rosa 'Iceberg'", {32.5f, 16}, {32.5f, 34}, 4);
    PlantRow(g, "Juniperus scopulorum 'Skyrocket'", {51, 18}, {51, 34}, 3);

    // A white picket fence along the pavement, with a gate where the walk meets it.
    g.Run("ZELFence", {{0.5f, 13.5f}, {27, 13.5f}}, FenceWhitePicket, 3);
    g.Run("ZELGate", {{27, 13.5f}, {31, 13.5f}});
    g.Run("ZELFence", {{31, 13.5f}, {51.5f, 13.5f}}, FenceWhitePicket, 3);
    g.Place("ZELMailbox", {24, 12}, {24, 8});
    g.Place("ZELLampPost", {32.5f, 14.5f});
    g.Place("ZELPathLight", {26.5f, 22});
    g.Place("ZELPathLight", {31.5f, 22});
    g.Place("ZELPathLight", {26.5f, 32});
    g.Place("ZELPathLight", {31.5f, 32});
    g.Place("ZELFlowerPot", {27, 43});
    g.Place("ZELFlowerPot", {31, 43});
    g.Place("ZELBirdTable", {38, 33});
    g.Place("ZELCat", {29, 30});
    g.Place("ZELWhirligig", {44, 33});

    g.Camera({40, 16}, {14, 44}, 6.0f, -0.05f);
}

// A back garden of 90 by 70 feet for outdoor living: a brick patio by the house, a gravel path past
// the vegetable plot and the fruit border to a pond under a weeping willow, a screen of arborvitae
// along the west side and a lawn to play on.
void BuildBackGarden(SampleGarden& g)
{
    g.Begin({90, 70}, 50, {80, 60});
    g.Area("ZELLawn", {{10, 30}, {10, 48}, {26, 50}, {50, 46}, {60, 36}, {56, 24}, {40, 20}, {20, 22}});
    g.Area("ZELPatio", {{4, 2}, {4, 22}, {18, 22}, {30, 16}, {30, 2}}, PatioBrick);
    g.Area("ZELPath", Ribbon({{30, 10}, {46, 12}, {62, 16}, {72, 28}, {74, 44}, {68, 56}, {54, 60}}, 3.0f),
           PathGravel);
    g.Area("ZELPond", Oval({38, 58}, 12, 7, 10, {1.0f, 1.06f, 0.95f}));
    // The vegetable plot, the fruit border, the screen and the beds around the patio.
    g.Area("ZELPlantingBed", {{62, 2}, {62, 12}, {88, 12}, {88, 2}});
    g.Area("ZELPlantingBed", {{78, 18}, {78, 52}, {88, 52}, {88, 18}});
    g.Area("ZELPlantingBed", {{2, 26}, {2, 68}, {8, 68}, {8, 26}});
    g.Area("ZELPlantingBed", {{32, 2}, {32, 8}, {56, 10}, {58, 4}});

    PlantRow(g, "Solanum lycopersicum 'Better Boy'", {65, 9.5f}, {85, 9.5f}, 6, 1);
    PlantRow(g, "Capsicum annuum 'California Wonder'", {65, 6.5f}, {85, 6.5f}, 7, 1);
    PlantRow(g, "Lactuca sativa 'Buttercrunch'", {65, 4}, {85, 4}, 9, 1);
    PlantRow(g, "Malus domestica 'Honeycrisp'", {83, 24}, {83, 46}, 3, 8);
    PlantRow(g, "Vaccinium corymbosum", {80, 28}, {80, 42}, 3);
    PlantRow(g, "Thuja 'Green Giant'", {5, 30}, {5, 64}, 6, 6);
    PlantRow(g, "Lavandula angustifolia 'Munstead'", {35, 5}, {55, 7}, 7);
    g.Plant("Salix babylonica", {20, 62}, 8);
    g.Plants("Rosa 'Julia Child'", {{20, 24}, {26, 20}, {31, 17}});
    Drift(g, "Iris sibirica 'Caesar's Brother'", {28, 53}, 4, 2.0f);
    Drift(g, "Hosta 'Sum and Substance'", {46, 64}, 3, 2.5f);
    Drift(g, "Rudbeckia fulgida 'Goldsturm'", {54, 52}, 5, 2.5f);

    g.Run("ZELFence", {{0.5f, 0.5f}, {0.5f, 69.5f}, {89.5f, 69.5f}, {89.5f, 0.5f}}, FenceBoard, 6);
    g.Place("ZELPicnicTable", {14, 10}, {14, 16});
    g.Place("ZELUmbrella", {14, 10});
    g.Place("ZELMetalChair", {8, 18}, {12, 14});
    g.Place("ZELMetalChair", {22, 17}, {18, 14});
    g.Place("ZELGasBBQ", {26, 4}, {26, 10});
    g.Place("ZELGreenhouse", {69, 22}, {62, 22});
    g.Place("ZELCompost", {59, 3}, {64, 3});
    g.Place("ZELFlatBridge", {50.5f, 58}, {50.5f, 62});
    g.Place("ZELStoneBench", {40, 48}, {40, 54});
    g.Place("ZELSwings", {32, 40}, {32, 34});
    g.Place("ZELSpa", {22, 4});
    g.Place("ZELBirdTable", {60, 44});
    g.Place("ZELFlamingo", {49, 55});
    g.Place("ZELFlamingo", {51, 58});
    g.Place("ZELChild", {30, 36});
    g.Place("ZELDog", {34, 33});
    g.Place("ZELAdult", {74, 6});

    g.Camera({60, 18}, {26, 52}, 6.0f, -0.05f);
}

// Every ground-grid point of the box, two feet apart as the medium ground quality lays them on a
// plot of this size: one stroke of a ground tool over the whole box.
std::vector<ZELVector2> Sweep(const ZELVector2& low, const ZELVector2& high)
{
    std::vector<ZELVector2> points;
    for (float y = low.y.ToFloat(); y <= high.y.ToFloat(); y += 2.0f)
        for (float x = low.x.ToFloat(); x <= high.x.ToFloat(); x += 2.0f)
            points.push_back({x, y});
    return points;
}

// A lot of 100 by 90 feet on a hillside that falls ten feet to the street. A level terrace is cut
// into the top of the slope for the house's patio and a pond; a path of steps and flagstones climbs
// to it across the sloping lawn, past a rock garden on a mound and a bank of low shrubs.
void BuildSlopedLot(SampleGarden& g)
{
    g.Begin({100, 90}, 50, {90, 8});
    // The hillside: the ground palette's slope button five times, a foot a time.
    g.Slope({0, -1}, 5);
    // The terrace, levelled with the set-height tool, its edges eased with the smoothing tool.
    g.GroundStroke(SampleGarden::SetGroundTool(3), Sweep({4, 62}, {96, 88}));
    g.GroundStroke(SampleGarden::SmoothGround, Sweep({4, 56}, {96, 60}));
    // The mound of the rock garden: raised twice at its middle, once around it, then smoothed.
    g.GroundStroke(SampleGarden::RaiseGround, Sweep({70, 14}, {88, 28}));
    g.GroundStroke(SampleGarden::RaiseGround, Sweep({74, 18}, {84, 24}));
    g.GroundStroke(SampleGarden::SmoothGround, Sweep({66, 10}, {92, 32}));
    g.GroundStroke(SampleGarden::SmoothGround, Sweep({66, 10}, {92, 32}));

    g.Area("ZELPatio", {{24, 66}, {24, 80}, {60, 80}, {60, 66}}, PatioStone);
    g.Area("ZELPond", Oval({76, 72}, 9, 6, 10, {1.0f, 1.07f, 0.95f}));
    g.Area("ZELLawn", {{8, 12}, {6, 30}, {10, 48}, {30, 52}, {56, 50}, {62, 38}, {58, 16}, {36, 8}});
    g.Area("ZELPath", Ribbon({{42, 0}, {46, 10}, {62, 12}, {66, 30}, {64, 44}, {50, 54}}, 3.5f), PathFlagstone);
    g.Area("ZELStairs", {{46, 53}, {46, 66}, {52, 66}, {52, 53}}, StairsStone);
    // The bank below the terrace, the rock garden, and the beds around the top.
    g.Area("ZELPlantingBed", {{4, 52}, {4, 60}, {46, 60}, {46, 54}, {30, 55}});
    g.Area("ZELPlantingBed", {{52, 54}, {52, 60}, {96, 60}, {96, 50}, {72, 51}});
    g.Area("ZELPlantingBed", Oval({80, 20}, 13, 10, 12, {1.0f, 1.08f, 0.94f}));
    g.Area("ZELPlantingBed", Oval({75, 40}, 6, 5, 10, {1.0f, 0.92f, 1.05f}));
    g.Area("ZELPlantingBed", {{2, 62}, {2, 88}, {98, 88}, {98, 82}, {62, 84}, {20, 83}, {14, 62}});

    g.Plant("Acer rubrum 'October Glory'", {10, 80}, 10);
    g.Plant("Magnolia x soulangeana", {62, 85}, 8);
    g.Plant("Pinus strobus", {92, 85}, 10);
    g.Plant("Amelanchier x grandiflora 'Autumn Brilliance'", {16, 40}, 8);
    g.Plant("Cornus kousa", {80, 22}, 8);
    PlantRow(g, "Juniperus horizontalis 'Wiltonii'", {8, 57}, {42, 57}, 6);
    PlantRow(g, "Cotoneaster dammeri 'Coral Beauty'", {56, 57}, {92, 56}, 6);
    Drift(g, "Phlox subulata", {74, 14}, 5, 3.0f);
    Drift(g, "Sedum rupestre 'Angelina'", {86, 15}, 4, 2.5f);
    Drift(g, "Pinus mugo 'Mops'", {88, 24}, 3, 2.5f);
    Drift(g, "Festuca glauca 'Elijah Blue'", {72, 24}, 4, 2.5f);
    PlantRow(g, "Rosa 'The Fairy'", {24, 85}, {56, 85}, 6);
    PlantRow(g, "Calamagrostis x acutiflora 'Karl Foerster'", {6, 66}, {6, 80}, 5);
    Drift(g, "Iris sibirica 'Caesar's Brother'", {66, 70}, 3, 1.5f);
    Drift(g, "Hosta 'Sum and Substance'", {86, 76}, 3, 2.0f);
    g.Plants("Hydrangea paniculata 'Limelight'", {{73, 42}, {77, 38}});
    Drift(g, "Nepeta x faassenii 'Walker's Low'", {71, 37}, 3, 1.5f);
    Drift(g, "Rudbeckia fulgida 'Goldsturm'", {52, 6}, 5, 2.5f);

    // The terrace is held by retaining walls either side of the steps; a rail fence closes the top.
    g.Run("ZELRetainingWall", {{4, 61}, {46, 61}});
    g.Run("ZELRetainingWall", {{52, 61}, {96, 61}});
    g.Run("ZELFence", {{0.5f, 40}, {0.5f, 89.5f}, {99.5f, 89.5f}, {99.5f, 40}}, FenceWoodRail);
    g.Place("ZELPicnicTable", {32, 73}, {32, 79});
    g.Place("ZELUmbrella", {32, 73});
    g.Place("ZELStoneBench", {60, 71}, {66, 71});
    g.Place("ZELParkBench", {20, 45}, {28, 40});
    g.Place("ZELTallBoulder", {82, 19});
    g.Place("ZELMediumRoundBoulder", {76, 25});
    g.Place("ZELFlatBoulder", {87, 20});
    g.Place("ZELFlatBoulder", {74, 17});
    g.Place("ZELLampPost", {54, 66});
    g.Place("ZELFountain", {76, 72});
    g.Place("ZELPrefabShed", {92, 66}, {92, 60});
    g.Place("ZELSculpture", {42, 73});
    g.Place("ZELAdult", {62, 20});

    // From the terrace's edge, looking down the slope past the rock garden to the street.
    g.Camera({38, 62}, {66, 26}, 6.0f, -0.12f);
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
