#pragma once

#include "ZELVector2.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class TopView;
class ZELGrobj;
class ZELPolygonGrobj;

// One sample design in the making, built the way a user builds it: each object comes from the tool
// constructor its plan tool calls, outlines are shaped by dragging their corner and midpoint handles,
// the ground by the ground tools' strokes and slope buttons, plants from the encyclopedia by name.
// What goes wrong is kept as a fault (a plant the encyclopedia does not have, a shape the plan view
// refuses, any message the program shows) and the design is then not written.
class SampleGarden
{
public:
    explicit SampleGarden(TopView& view);
    ~SampleGarden();
    SampleGarden(const SampleGarden&) = delete;
    SampleGarden& operator=(const SampleGarden&) = delete;

    // A new design on a plot of that size (feet) at that ground quality (cells along its longer side),
    // flat and empty, with the compass rose where it is out of the garden's way, pointing north.
    void Begin(const ZELVector2& plotSize, int groundQuality, const ZELVector2& rose);

    // An area kind drawn as the box around the outline, then shaped into it corner by corner. The
    // outline runs clockwise (north up) and needs a corner at each of its four extremes. A typed area
    // (patio, path) takes its material from `type`; -1 keeps the tool's.
    ZELPolygonGrobj* Area(const char* kind, const std::vector<ZELVector2>& outline, int type = -1);
    // A kind placed by a click (both points the same) or a drag from `first` to `second`: for the
    // furniture the centre and the point it faces, for runs and boxes the two ends. `tool` is the
    // tool's id where the kind takes something from it (the houses their footprint).
    ZELGrobj* Place(const char* kind, const ZELVector2& first, const ZELVector2& second, std::uint16_t tool = 0);
    ZELGrobj* Place(const char* kind, const ZELVector2& at) { return Place(kind, at, at); }
    // A run (fence, wall, gate and the like) dragged from the first point to the last and bent
    // through the others by dragging its midpoints, in the construction `type` of the kind's list
    // and `height` feet high; -1 and 0 keep the tool's.
    ZELGrobj* Run(const char* kind, const std::vector<ZELVector2>& points, int type = -1, float height = 0.0f);

    // A window, door, steps, drainpipe or garage door put by its attachment tool on the house wall
    // nearest the point.
    void Attach(std::uint16_t tool, const ZELVector2& at);

    // A plant of the encyclopedia named botanically as the plant lists show it: genus, species and
    // variety in single quotes ("Acer palmatum 'Bloodgood'", "Rosa 'Iceberg'"), grown on from its
    // planting size for that many years.
    ZELGrobj* Plant(const std::string& name, const ZELVector2& at, float years = 5.0f);
    void Plants(const std::string& name, std::initializer_list<ZELVector2> at, float years = 5.0f);
    // The record of the name in the plant database; -1 when it has none.
    static int FindPlant(const std::string& name);

    // The strokes of a ground tool (lower, raise, smooth, or one of the set-height tools), each point
    // one press-and-drag step; and the slope buttons of the ground palette, pressed `times` times.
    void GroundStroke(std::uint16_t tool, const std::vector<ZELVector2>& points);
    void Slope(const ZELVector2& direction, int times);

    // The design's camera: standing at `eye`, looking toward `target` from `height` feet above the
    // ground, the line of sight tilted by `tilt` radians (negative looks down).
    void Camera(const ZELVector2& eye, const ZELVector2& target, float height = 6.0f, float tilt = 0.0f);

    // The design file, when nothing went wrong.
    bool Write(const std::string& path);
    const std::vector<std::string>& Faults() const { return mFaults; }

    // The ground tools, as the ground palette numbers them.
    static constexpr std::uint16_t LowerGround = 1782;
    static constexpr std::uint16_t RaiseGround = 1783;
    static constexpr std::uint16_t SmoothGround = 1784;
    // The tool that sets the ground to a whole height from -5 to +5 ft.
    static std::uint16_t SetGroundTool(int feet) { return std::uint16_t(1796 + feet); }
    // The house tools that take their footprint from the drag.
    static constexpr std::uint16_t WideHouse = 1874;
    static constexpr std::uint16_t TwoStoreyHouse = 1876;
    // The house attachment tools.
    static constexpr std::uint16_t HouseWindow = 1738;
    static constexpr std::uint16_t UpperWindow = 1877;
    static constexpr std::uint16_t HouseDoor = 1739;
    static constexpr std::uint16_t HouseSteps = 1768;
    static constexpr std::uint16_t DoubleGarageDoor = 1878;

private:
    ZELGrobj* Added(ZELGrobj* object, const std::string& what);
    // Gives the area, whose corners are the outline's `chosen` ones, the rest of the outline's corners
    // by dragging midpoints; false when there is no order the plan view accepts.
    bool InsertCorners(ZELPolygonGrobj& area, const std::vector<ZELVector2>& outline, std::vector<std::size_t> chosen);
    void Fault(const std::string& text);

    TopView& mView;
    std::vector<std::string> mFaults;
};
