#include "ZELSteps.h"

#include "Clump.h"
#include "ModelBuilder.h"
#include "Scene.h"
#include "StairParts.h"
#include "SystemServices.h"
#include "ZELHouse.h"
#include "ZELSurfaceMaterialTable.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The part sizes of the two styles that SetStyle sets.
struct StepsStyleSizes
{
    short style;
    ZELVector3 tread;
    ZELVector3 skirtBoard;
    ZELVector3 treadOverhang;
    ZELVector3 baluster;
    ZELVector3 rail;
};

const StepsStyleSizes StepsStyles[] = {
    {ZELSteps::Traditional, {0, 0.0833333f, 0}, {0, 0, 0}, {0.0833333f, 0.0833333f, 0.0833333f},
     {0.125f, 3.0f, 0.125f}, {0.2083333f, 0.125f, 0}},
    {ZELSteps::Modern, {0, 0.125f, 0}, {0.0833333f, 0.6666667f, 0}, {0, 0, 0}, {0.125f, 3.0f, 0.125f},
     {0.125f, 0.125f, 0}},
};

constexpr std::uint8_t CementLook = 2;
constexpr std::uint8_t BlackLook = 119;

// A rise from this many feet on is climbed in several flights with landings between them.
constexpr int StepsRisePerFlight = 10;
constexpr float StepsLandingDepth = 3.0f;
constexpr int StepsLandingBalusters = 9;

// One baluster for each 4 inches of tread run, at least one a tread.
void StepsBalustersPerTread(float treadRun, int& count, float& spacing)
{
    count = int(std::trunc(3.0f * treadRun + 0.5f));
    if (count <= 1)
        count = 1;
    spacing = treadRun / float(count);
}

// The pieces along the run are built with the run along the builder's x, up along y and across
// along z; a quarter turn about the vertical takes them to the stair's axes (x across, y up, the
// foot toward +z).
r3d::AffineMatrix StepsAlongRun()
{
    return r3d::AffineMatrix::Rotation({0.0f, 1.0f, 0.0f}, 90.0f);
}

// A piece begins as a model block with the neutral build surface; its look is given afterwards.
r3d::ModelBuilder& BeginStepsPiece()
{
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    b.BeginModel();
    b.SetColour({0.94f, 0.94f, 0.94f});
    b.SetLighting(0.153f, 0.941f, 1.0f);
    return b;
}

// The piece's clump with its transform and the look of that surface material.
r3d::Clump* EndStepsPiece(r3d::ModelBuilder& b, const r3d::AffineMatrix& transform, std::uint8_t look)
{
    r3d::Clump* clump = b.EndClump();
    b.EndModel();
    if (clump == nullptr)
        return nullptr;
    clump->SetTransform(transform);
    ZELSurfaceMaterial* material = nullptr;
    GetSurfaceMaterial(look, &material);
    if (material != nullptr)
        material->ApplyToClump(clump);
    return clump;
}

void DefineStepsBox(r3d::ModelBuilder& b, const char* name, float along, float up, float across)
{
    b.BeginPart(name);
    BuildPartBox(b, along, up, across);
    b.EndPart();
}

// An instance of the named part centred at the point, turned by degrees about each axis given,
// the first turn outermost.
void PlaceStepsPart(r3d::ModelBuilder& b, const char* name, const r3d::Vector3& at,
                    std::initializer_list<std::pair<r3d::Vector3, float>> turns = {})
{
    b.TransformIdentity();
    b.Translate(at);
    for (const auto& [axis, degrees] : turns)
        b.Rotate(axis, degrees);
    b.Instance(name);
}

bool UsableStepsExtent(float v)
{
    return std::isfinite(v) && v > 0.0f && v <= ZELSteps::LargestExtent;
}

const r3d::Vector3 StepsAcross{1.0f, 0.0f, 0.0f};
const r3d::Vector3 StepsUp{0.0f, 1.0f, 0.0f};
const r3d::Vector3 StepsBuildAcross{0.0f, 0.0f, 1.0f};

} // namespace

// What a flight of rise Hf and run Rf is made of, with the current part sizes.
struct ZELSteps::FlightMeasures
{
    float W, Hf, Rf;
    int N;          // treads, the top one included
    float t, r;     // tread run and riser height
    float T;        // tread thickness
    float ox, oz;   // tread overhang at each side and along the run
    float bw, bh, bd;
    float rw, rh;
    float st, sh;
    float a;        // pitch in degrees
    float D;        // pitch length
    float Wt;       // tread width
};

ZELSteps::ZELSteps(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view)
    : ZELHouseAttachment(19, house, side, location, 3.0f, 3.0f, 0.0f, 2.0f, 16, 14, view)
{
    SetDefaults();
}

ZELSteps::ZELSteps(ZELHouse* house) : ZELHouseAttachment(house)
{
    SetDefaults();
}

ZELSteps::ZELSteps(const ZELSteps& other, ZELHouse* newHouse)
    : ZELHouseAttachment(other, newHouse), mStyle(other.mStyle), mTreadSize(other.mTreadSize),
      mSkirtBoardSize(other.mSkirtBoardSize), mTreadOverhang(other.mTreadOverhang),
      mBalusterSize(other.mBalusterSize), mRailSize(other.mRailSize), mSpareSizeA(other.mSpareSizeA),
      mSpareSizeB(other.mSpareSizeB), mTreadLook(other.mTreadLook), mBalusterLook(other.mBalusterLook),
      mSupportLook(other.mSupportLook), mRailLook(other.mRailLook), mLeftBalusters(other.mLeftBalusters),
      mRightBalusters(other.mRightBalusters), mLeftRail(other.mLeftRail), mRightRail(other.mRightRail)
{
}

void ZELSteps::SetDefaults()
{
    SetStyle(Traditional);
    SetTreadTextureById(CementLook);
    SetBalusterTextureById(BlackLook);
    SetSupportTextureById(CementLook);
    SetRailTextureById(BlackLook);
}

const char* ZELSteps::TypeName() const
{
    return "Steps";
}

ZELHouseAttachment* ZELSteps::CloneForHouse(ZELHouse* newHouse) const
{
    return new ZELSteps(*this, newHouse);
}

// The steps build their stair from parts and load no model.
const char* ZELSteps::ModelTag() const
{
    return "invalid";
}

bool ZELSteps::SetStyle(short style)
{
    if (style == 2)
        return true;
    for (const StepsStyleSizes& s : StepsStyles) {
        if (s.style != style)
            continue;
        mStyle = style;
        SetTreadSize(s.tread);
        SetSkirtBoardSize(s.skirtBoard);
        SetTreadOverhang(s.treadOverhang);
        SetBalusterSize(s.baluster);
        SetRailSize(s.rail);
        SetSpareSizeA(ZELVector3());
        SetSpareSizeB(ZELVector3());
        return true;
    }
    return false;
}

bool ZELSteps::StairRiserCount(const ZELRect2& flight, short* count, float* treadRun, float* riserHeight) const
{
    const float rise = ToFloat(flight.Height());
    const float run = ToFloat(flight.Width());
    const double inches = double(12.0f * rise + 0.5f);
    const short n = short(std::trunc(float(inches * (1.0 / 7.0) - 1.0)));
    const bool any = n > 0;
    if (count != nullptr)
        *count = any ? n : short(0);
    if (treadRun != nullptr)
        *treadRun = any ? run / float(n) : 0.0f;
    if (riserHeight != nullptr)
        *riserHeight = any ? rise / float(n) : 0.0f;
    return any;
}

bool ZELSteps::ModernBalusterSpacing(const ZELRect2& flight, int* count, float* spacing) const
{
    const float run = ToFloat(flight.Width());
    const int m = int(std::trunc((double(run) - 0.75 + 0.5) * 3.0303029098896115));
    const bool any = m > 0;
    if (count != nullptr)
        *count = any ? m : 0;
    if (spacing != nullptr)
        *spacing = any ? (run - 0.75f) / float(m) : 0.0f;
    return any;
}

bool ZELSteps::BalustersPerTread(const ZELRect2& flight, int* count, float* spacing) const
{
    float treadRun = 0.0f;
    const bool any = StairRiserCount(flight, nullptr, &treadRun, nullptr);
    int c = 0;
    float d = 0.0f;
    if (any)
        StepsBalustersPerTread(treadRun, c, d);
    if (count != nullptr)
        *count = c;
    if (spacing != nullptr)
        *spacing = d;
    return any;
}

// A flight too low for a 7-inch riser is climbed as one tread: the whole flight is its step.
ZELSteps::FlightMeasures ZELSteps::MeasureFlight(const ZELVector3& flightSize) const
{
    FlightMeasures m{};
    m.W = ToFloat(flightSize.x);
    m.Hf = ToFloat(flightSize.y);
    m.Rf = ToFloat(flightSize.z);
    short n = 0;
    StairRiserCount(ZELRect2({0, 0}, {m.Rf, m.Hf}), &n, &m.t, &m.r);
    m.N = n;
    if (m.N <= 0) {
        m.N = 1;
        m.t = m.Rf;
        m.r = m.Hf;
    }
    m.T = ToFloat(mTreadSize.y);
    m.ox = ToFloat(mTreadOverhang.x);
    m.oz = ToFloat(mTreadOverhang.z);
    m.bw = ToFloat(mBalusterSize.x);
    m.bh = ToFloat(mBalusterSize.y);
    m.bd = ToFloat(mBalusterSize.z);
    m.rw = ToFloat(mRailSize.x);
    m.rh = ToFloat(mRailSize.y);
    m.st = ToFloat(mSkirtBoardSize.x);
    m.sh = ToFloat(mSkirtBoardSize.y);
    m.a = float(std::fmod(std::atan2(double(m.r), double(m.t)) * 57.295779505601047, 360.0));
    m.D = std::sqrt(m.Hf * m.Hf + m.Rf * m.Rf);
    m.Wt = mStyle == Traditional ? m.W : m.W - 2.0f * (m.bw + m.st);
    return m;
}

void ZELSteps::AddToScene(r3d::Scene* scene)
{
    if (scene == nullptr || mHouse->Walls().Count() == 0)
        return;
    r3d::Clump* model = BuildModel(ZELVector3(mWidth, mTop - mBottom, mThickness));
    if (model->Children().empty()) {
        r3d::Clump::Destroy(model);
        return;
    }
    PlaceClump(model);
    scene->AddClump(model);
}

// The attachments stand their models on the outer face of the outline; a stair THICKNESS deep
// would then stand half its run clear of the wall it leads up to, away from where the plan shows it.
void ZELSteps::PlaceClump(r3d::Clump* model)
{
    PlaceOnWall(model, mThickness * 0.5f);
}

void ZELSteps::ApplyTrimLook(r3d::Clump*) {}

r3d::Clump* ZELSteps::BuildModel(const ZELVector3& size)
{
    SetStyle(mStyle);
    r3d::Clump* model = r3d::Clump::Create();
    const float W = ToFloat(size.x);
    const float H = ToFloat(size.y);
    const float R = ToFloat(size.z);
    if (!UsableStepsExtent(W) || !UsableStepsExtent(H) || !UsableStepsExtent(R))
        return model;
    const int q = int(H) / StepsRisePerFlight;
    // Landings that would leave the flights no run of their own: one flight climbs it all.
    if (q == 0 || R <= StepsLandingDepth * float(q)) {
        BuildStairModel(size, model);
        return model;
    }
    const float h = H / float(q + 1);
    const float rf = (float(q) * -StepsLandingDepth + R) / float(q + 1);
    r3d::Clump* flight = r3d::Clump::Create();
    BuildStairModel(ZELVector3(W, h, rf), flight);
    r3d::Clump* landings = BuildLandings(ZELVector3(W, h, rf + StepsLandingDepth), ZELRect2({0, 0}, {R, H}), q);
    // Flight k climbs from the top of landing k, further along and higher by one flight and landing.
    const auto flightAt = [&](int k) {
        const float s = -R / 2.0f + rf / 2.0f + float(k) * (rf + StepsLandingDepth);
        const float y = -H / 2.0f + h / 2.0f + float(k) * h;
        return r3d::AffineMatrix::Translation({0.0f, y, -s});
    };
    flight->SetTransform(flightAt(0));
    model->AddChild(flight);
    for (int k = 1; k <= q; ++k) {
        r3d::Clump* copy = flight->Duplicate();
        copy->SetTransform(flightAt(k));
        model->AddChild(copy);
    }
    if (landings != nullptr)
        model->AddChild(landings);
    return model;
}

r3d::Clump* ZELSteps::BuildStairModel(const ZELVector3& flightSize, r3d::Clump* parent)
{
    if (parent == nullptr)
        return nullptr;
    const ZELRect2 flight({0, 0}, {flightSize.z, flightSize.y});
    const bool full = !IsConservingMemory();
    std::vector<r3d::Clump*> pieces;
    if (mStyle == Traditional) {
        pieces.push_back(BuildFlightTreads(flightSize, flight));
        pieces.push_back(BuildFlightBody(flightSize, flight));
        if (full) {
            pieces.push_back(BuildFlightLongBalusters(flightSize, flight));
            pieces.push_back(BuildFlightTraditionalRails(flightSize, flight));
        }
    } else {
        if (full)
            pieces.push_back(BuildFlightBalusters(flightSize, flight));
        pieces.push_back(BuildFlightTreads(flightSize, flight));
        pieces.push_back(BuildFlightSkirtBoards(flightSize, flight));
        if (full)
            pieces.push_back(BuildFlightModernRails(flightSize, flight));
    }
    for (r3d::Clump* piece : pieces)
        if (piece != nullptr)
            parent->AddChild(piece);
    return parent;
}

r3d::Clump* ZELSteps::BuildFlightTreads(const ZELVector3& flightSize, const ZELRect2&)
{
    const FlightMeasures m = MeasureFlight(flightSize);
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mylasttread", m.t, m.T, m.Wt);
    DefineStepsBox(b, "mytread", m.t + 2.0f * m.oz, m.T, m.Wt);
    b.BeginClump();
    for (int i = 0; i < m.N; ++i) {
        const float y = -m.Hf / 2.0f + float(i + 1) * m.r - m.T / 2.0f;
        if (i < m.N - 1) {
            // Each reaches past the start of the next by twice the overhang; the first is flush with the foot.
            const float s = -m.Rf / 2.0f + (m.t + 2.0f * m.oz) / 2.0f + float(i) * m.t;
            PlaceStepsPart(b, "mytread", {s, y, 0.0f});
        } else {
            const float s = m.N >= 2 ? m.Rf / 2.0f - m.t / 2.0f : -m.Rf / 2.0f + m.t / 2.0f + m.oz;
            PlaceStepsPart(b, "mylasttread", {s, y, 0.0f});
        }
    }
    return EndStepsPiece(b, StepsAlongRun(), mTreadLook);
}

r3d::Clump* ZELSteps::BuildFlightBody(const ZELVector3& flightSize, const ZELRect2&)
{
    const FlightMeasures m = MeasureFlight(flightSize);
    // Under the treads, stepping up with them: its top follows each tread's underside.
    const float foot = -m.Rf / 2.0f + m.oz;
    const float bottom = -m.Hf / 2.0f;
    std::vector<StairOutlinePoint> outline;
    outline.push_back({foot, bottom});
    outline.push_back({foot, bottom + m.r - m.T});
    for (int i = 1; i < m.N; ++i) {
        const float s = foot + float(i) * m.t;
        outline.push_back({s, bottom + float(i) * m.r - m.T});
        outline.push_back({s, bottom + float(i + 1) * m.r - m.T});
    }
    outline.push_back({m.Rf / 2.0f, m.Hf / 2.0f - m.T});
    outline.push_back({m.Rf / 2.0f, bottom});
    outline.push_back({foot, bottom});
    r3d::ModelBuilder& b = BeginStepsPiece();
    b.BeginClump();
    ExtrudePartOutline(b, m.W - 2.0f * m.ox, outline);
    return EndStepsPiece(b, StepsAlongRun(), mSupportLook);
}

r3d::Clump* ZELSteps::BuildFlightLongBalusters(const ZELVector3& flightSize, const ZELRect2&)
{
    if (!mLeftBalusters && !mRightBalusters)
        return nullptr;
    const FlightMeasures m = MeasureFlight(flightSize);
    int c = 0;
    float d = 0.0f;
    StepsBalustersPerTread(m.t, c, d);
    // Each baluster's top rises with the flight by e over the last.
    const float e = d * m.r / m.t;
    const float L = m.bh + float(c - 1) * e / 2.0f;
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mylongbaluster", m.bd, L, m.bw);
    b.BeginClump();
    const float x = m.W / 2.0f - 1.5f * m.bw;
    for (const auto& [on, across] : {std::pair{mRightBalusters, x}, std::pair{mLeftBalusters, -x}}) {
        if (!on)
            continue;
        for (int j = 0; j < m.N * c; ++j) {
            const float s = -m.Rf / 2.0f + m.oz + d / 2.0f + float(j) * d;
            const float y = -m.Hf / 2.0f + m.bh + float(j + 1) * e - L / 2.0f;
            PlaceStepsPart(b, "mylongbaluster", {s, y, across});
        }
    }
    return EndStepsPiece(b, StepsAlongRun(), mBalusterLook);
}

r3d::Clump* ZELSteps::BuildFlightTraditionalRails(const ZELVector3& flightSize, const ZELRect2&)
{
    if (!mLeftRail && !mRightRail)
        return nullptr;
    const FlightMeasures m = MeasureFlight(flightSize);
    const float lift = m.rh * m.r / m.t;
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mytraditionalrail", m.rw, m.rh, m.D - lift);
    b.BeginClump();
    const float x = m.W / 2.0f - 1.5f * m.bw;
    const float y = m.bh + lift;
    // Tilted to rise toward the top (-z); the left one turned end for end within its tilt.
    if (mRightRail)
        PlaceStepsPart(b, "mytraditionalrail", {x, y, 0.0f}, {{StepsAcross, m.a}});
    if (mLeftRail)
        PlaceStepsPart(b, "mytraditionalrail", {-x, y, 0.0f}, {{StepsAcross, m.a}, {StepsUp, 180.0f}});
    return EndStepsPiece(b, r3d::AffineMatrix::Identity(), mRailLook);
}

r3d::Clump* ZELSteps::BuildFlightBalusters(const ZELVector3& flightSize, const ZELRect2& flight)
{
    if (!mLeftBalusters && !mRightBalusters)
        return nullptr;
    int count = 0;
    float d = 0.0f;
    if (!ModernBalusterSpacing(flight, &count, &d))
        return nullptr;
    const FlightMeasures m = MeasureFlight(flightSize);
    const float e = d * m.r / m.t;
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mybaluster", m.bd, m.bh, m.bw);
    b.BeginClump();
    const float x = m.W / 2.0f - m.bw / 2.0f;
    for (const auto& [on, across] : {std::pair{mRightBalusters, x}, std::pair{mLeftBalusters, -x}}) {
        if (!on)
            continue;
        // Their feet on the pitch line.
        for (int j = 0; j <= count; ++j) {
            const float s = -m.Rf / 2.0f + float(j + 1) * d;
            const float y = -m.Hf / 2.0f + m.bh / 2.0f + float(j + 1) * e;
            PlaceStepsPart(b, "mybaluster", {s, y, across});
        }
    }
    return EndStepsPiece(b, StepsAlongRun(), mBalusterLook);
}

r3d::Clump* ZELSteps::BuildFlightSkirtBoards(const ZELVector3& flightSize, const ZELRect2&)
{
    const FlightMeasures m = MeasureFlight(flightSize);
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "myskirtboard", m.D, m.sh, m.st);
    b.BeginClump();
    const float x = m.W / 2.0f - m.bw - m.st / 2.0f;
    const float y = (m.r - m.T) / 2.0f;
    PlaceStepsPart(b, "myskirtboard", {0.0f, y, x});
    PlaceStepsPart(b, "myskirtboard", {0.0f, y, -x});
    // Tilted onto the pitch line about the flight's middle, then turned to the stair's axes.
    r3d::AffineMatrix transform = StepsAlongRun();
    transform.CombineWith(r3d::AffineMatrix::Rotation(StepsBuildAcross, m.a), r3d::Combine::Before);
    return EndStepsPiece(b, transform, mSupportLook);
}

r3d::Clump* ZELSteps::BuildFlightModernRails(const ZELVector3& flightSize, const ZELRect2&)
{
    if (!mLeftRail && !mRightRail)
        return nullptr;
    const FlightMeasures m = MeasureFlight(flightSize);
    const float w = m.rw / 2.0f;
    const float h = m.rh / 2.0f;
    r3d::ModelBuilder& b = BeginStepsPiece();
    // An L section: the rectangle without its lower quarter on the side toward the middle of the steps.
    b.BeginPart("mymodernrail");
    ExtrudePartOutline(b, m.D, {{-w, 0}, {-w, h}, {w, h}, {w, -h}, {0, -h}, {0, 0}, {-w, 0}});
    b.EndPart();
    b.BeginClump();
    const float x = m.W / 2.0f - w;
    if (mRightRail)
        PlaceStepsPart(b, "mymodernrail", {x, m.bh, 0.0f}, {{StepsAcross, m.a}});
    if (mLeftRail)
        PlaceStepsPart(b, "mymodernrail", {-x, m.bh, 0.0f}, {{StepsAcross, m.a}, {StepsUp, 180.0f}});
    return EndStepsPiece(b, r3d::AffineMatrix::Identity(), mRailLook);
}

r3d::Clump* ZELSteps::BuildLandings(const ZELVector3& v, const ZELRect2& stair, int q)
{
    if (mStyle == Traditional)
        return BuildTraditionalLandings(v, stair, q);
    if (mStyle == Modern)
        return BuildModernLandings(v, stair, q);
    return nullptr;
}

namespace {

// Gathers the pieces of the landings into one clump; none when no piece has anything to show.
r3d::Clump* GatherStepsLandings(std::initializer_list<r3d::Clump*> pieces)
{
    r3d::Clump* landings = nullptr;
    for (r3d::Clump* piece : pieces) {
        if (piece == nullptr)
            continue;
        if (landings == nullptr)
            landings = r3d::Clump::Create();
        landings->AddChild(piece);
    }
    return landings;
}

// Landing j (1 to q) of the steps' coordinates: where along the run it begins and the height of its top.
float StepsLandingStart(const ZELVector3& v, const ZELRect2& stair, int j)
{
    const float rf = ToFloat(v.z) - StepsLandingDepth;
    return -ToFloat(stair.Width()) / 2.0f + float(j) * rf + StepsLandingDepth * float(j - 1);
}

float StepsLandingTop(const ZELVector3& v, const ZELRect2& stair, int j)
{
    return -ToFloat(stair.Height()) / 2.0f + float(j) * ToFloat(v.y);
}

} // namespace

r3d::Clump* ZELSteps::BuildTraditionalLandings(const ZELVector3& v, const ZELRect2& stair, int q)
{
    r3d::Clump* supports = BuildLandingSupports(v, stair, q);
    r3d::Clump* treads = BuildLandingTreads(v, stair, q);
    r3d::Clump* balusters = BuildLandingBalusters(v, stair, q);
    r3d::Clump* rails = BuildLandingRails(v, stair, q);
    return GatherStepsLandings({supports, treads, balusters, rails});
}

r3d::Clump* ZELSteps::BuildModernLandings(const ZELVector3& v, const ZELRect2& stair, int q)
{
    r3d::Clump* treads = BuildLandingTreads(v, stair, q);
    r3d::Clump* balusters = BuildLandingBalusters(v, stair, q);
    r3d::Clump* rails = BuildLandingRails(v, stair, q);
    return GatherStepsLandings({treads, balusters, rails});
}

r3d::Clump* ZELSteps::BuildLandingSupports(const ZELVector3& v, const ZELRect2& stair, int q)
{
    const float W = ToFloat(v.x);
    const float rf = ToFloat(v.z) - StepsLandingDepth;
    const float R = ToFloat(stair.Width());
    const float H = ToFloat(stair.Height());
    const float T = ToFloat(mTreadSize.y);
    // Under each landing and on under the flight that climbs from it, up to the stair's top end.
    std::vector<StairOutlinePoint> outline;
    outline.push_back({-R / 2.0f + rf, -H / 2.0f});
    for (int j = 1; j <= q; ++j) {
        const float s = StepsLandingStart(v, stair, j);
        const float y = StepsLandingTop(v, stair, j);
        outline.push_back({s, y - T});
        outline.push_back({s + StepsLandingDepth, y - T});
        outline.push_back({s + StepsLandingDepth, y});
        outline.push_back({s + StepsLandingDepth + rf, y});
    }
    outline.push_back({R / 2.0f, -H / 2.0f});
    outline.push_back(outline.front());
    r3d::ModelBuilder& b = BeginStepsPiece();
    b.BeginClump();
    ExtrudePartOutline(b, W - 2.0f * ToFloat(mTreadOverhang.x), outline);
    return EndStepsPiece(b, StepsAlongRun(), mSupportLook);
}

r3d::Clump* ZELSteps::BuildLandingTreads(const ZELVector3& v, const ZELRect2& stair, int q)
{
    const float T = ToFloat(mTreadSize.y);
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mytread", StepsLandingDepth, T, ToFloat(v.x));
    b.BeginClump();
    for (int j = 1; j <= q; ++j)
        PlaceStepsPart(b, "mytread",
                       {StepsLandingStart(v, stair, j) + StepsLandingDepth / 2.0f,
                        StepsLandingTop(v, stair, j) - T / 2.0f, 0.0f});
    return EndStepsPiece(b, StepsAlongRun(), mTreadLook);
}

r3d::Clump* ZELSteps::BuildLandingBalusters(const ZELVector3& v, const ZELRect2& stair, int q)
{
    if (!mLeftBalusters && !mRightBalusters)
        return nullptr;
    const float bw = ToFloat(mBalusterSize.x);
    const float bh = ToFloat(mBalusterSize.y);
    const float bd = ToFloat(mBalusterSize.z);
    r3d::ModelBuilder& b = BeginStepsPiece();
    DefineStepsBox(b, "mybaluster", bd, bh, bw);
    b.BeginClump();
    // The left row lies the width less three balusters across from the right one.
    const float x = ToFloat(v.x) / 2.0f - 1.5f * bw;
    for (const auto& [on, across] : {std::pair{mRightBalusters, x}, std::pair{mLeftBalusters, -x}}) {
        if (!on)
            continue;
        for (int j = 1; j <= q; ++j)
            for (int k = 0; k < StepsLandingBalusters; ++k)
                PlaceStepsPart(b, "mybaluster",
                               {StepsLandingStart(v, stair, j) + 1.0f / 6.0f + bd / 2.0f + float(k) / 3.0f,
                                StepsLandingTop(v, stair, j) + bh / 2.0f, across});
    }
    return EndStepsPiece(b, StepsAlongRun(), mBalusterLook);
}

r3d::Clump* ZELSteps::BuildLandingRails(const ZELVector3& v, const ZELRect2& stair, int q)
{
    if (!mLeftRail && !mRightRail)
        return nullptr;
    const float bw = ToFloat(mBalusterSize.x);
    const float bh = ToFloat(mBalusterSize.y);
    const float rh = ToFloat(mRailSize.y);
    r3d::ModelBuilder& b = BeginStepsPiece();
    // Level, built in the stair's own axes: its length along the run.
    DefineStepsBox(b, "mytraditionalrail", ToFloat(mRailSize.x), rh, StepsLandingDepth);
    b.BeginClump();
    const float x = ToFloat(v.x) / 2.0f - 1.5f * bw;
    for (int j = 1; j <= q; ++j) {
        const float s = StepsLandingStart(v, stair, j) + StepsLandingDepth / 2.0f;
        const float y = StepsLandingTop(v, stair, j) + bh + rh / 2.0f;
        if (mRightRail)
            PlaceStepsPart(b, "mytraditionalrail", {x, y, -s});
        if (mLeftRail)
            PlaceStepsPart(b, "mytraditionalrail", {-x, y, -s});
    }
    return EndStepsPiece(b, r3d::AffineMatrix::Identity(), mRailLook);
}
