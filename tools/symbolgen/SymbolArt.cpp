// The plan symbols: plants by their crown's shape, accents, furniture, lights and utilities, each seen
// from above in the garden colours of the program's other pictures.
#include "SymbolArt.h"

#include "GardenStyle.h"
#include "OutputDevice.h"
#include "SymbolSketch.h"

#include <functional>
#include <map>

namespace SymbolArt {

using namespace SymbolSketch;

namespace {

// All drawings share this centre and the radius below it: a shape that reaches R spans 500 - 470 =
// 30 to 970 on both axes. y grows downward, so an angle of -Pi / 2 points up the picture and a
// shift of (-x, -y) goes toward the light at the upper left.
constexpr P C{500, 500};
constexpr double R = 470;

// The colours, most from the shared palette of the pictures.
const Color Ink = FromQt(GardenStyle::Ink);
const Color Leaf = FromQt(GardenStyle::Leaf);
const Color LeafDark = FromQt(GardenStyle::LeafDark);
const Color LeafLight = FromQt(GardenStyle::LeafLight);
const Color Sage = FromQt(GardenStyle::Sage);
const Color Soil = FromQt(GardenStyle::Soil);
const Color SoilDark = FromQt(GardenStyle::SoilDark);
const Color Sand = FromQt(GardenStyle::Sand);
const Color Water = FromQt(GardenStyle::Water);
// Borrowed from the sky colour of the palette, so a change to SkyLow also changes the ripples of
// the fountains and the sprinkler's wetted ground.
const Color WaterLight = FromQt(GardenStyle::SkyLow);
const Color Terracotta = FromQt(GardenStyle::Terracotta);
const Color Bloom = FromQt(GardenStyle::Bloom);
const Color Sun = FromQt(GardenStyle::Sun);
const Color StoneGrey = FromQt(GardenStyle::Stone);
const Color Cream = FromQt(GardenStyle::Cream);
// From here on the colours are literals of this file; a change to GardenStyle does not reach them.
const Color Conifer(0x2e, 0x6b, 0x4a);
const Color Spruce(0x3f, 0x7a, 0x62);
const Color Trunk(0x6b, 0x4a, 0x2b);
const Color Metal(0x7d, 0x84, 0x8c);
const Color Charcoal(0x3a, 0x3c, 0x3a);
const Color White(0xf6, 0xf6, 0xf2);
const Color Red(0xc8, 0x38, 0x3a);
const Color Purple(0x8e, 0x5f, 0xb5);
const Color Yellow(0xf2, 0xcf, 0x3a);
const Color Orange(0xe8, 0x89, 0x2f);
const Color Wood(0xa8, 0x74, 0x44);
const Color Pink(0xf0, 0x8c, 0xab);

// The edge colour is derived from the fill, so a symbol whose fill is changed keeps a matching
// darker outline without a second edit.
Color Outline(const Color& c) { return Tone(c, 0.45); }

// --- Trees ---------------------------------------------------------------------------------------

void TrunkDot(Sketch& s) { s.Circle(C, 26, Trunk, Outline(Trunk)); }

// Spreads n forked branches evenly round the centre, each running from radius `from` to radius
// `to`. With n = 0 the loop does not run, so the division by n is never reached and nothing is
// drawn.
void Branches(Sketch& s, int n, double from, double to, double phase, const Color& c, double bend = 0)
{
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * Pi * i / n;
        s.Line(Curve(Polar(C, from, a), a, to - from, bend), c);
        // A fork two thirds of the way out.
        const P fork = Polar(C, from + (to - from) * 0.6, a + bend * 0.6);
        // The fork sits at 0.6 of the branch's length, turned by 0.6 of the bend to stay near the
        // curved branch. For BroadTree the branch runs from 30 to 376, so the fork lies at 30 +
        // 346 * 0.6 = 237.6 and each straight twig is 346 * 0.35 = 121 long, 0.45 radians to
        // either side.
        s.Line(Curve(fork, a + 0.45, (to - from) * 0.35, 0), c);
        s.Line(Curve(fork, a - 0.45, (to - from) * 0.35, 0), c);
    }
}

// Leaf clusters inside a crown: small lit lobed tufts on a ring.
void Clusters(Sketch& s, int n, double ring, double size, const Color& c, double phase, std::uint32_t seed)
{
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * Pi * i / n;
        // The noise moves each tuft off the exact ring so that the row looks less regular: a Noise
        // of 0 gives 0.9 of the ring's radius, 0.5 gives the ring itself.
        const P at = Polar(C, ring * (0.9 + 0.2 * Noise(seed, i)), a);
        // Adding i to the seed gives each tuft its own outline; a shared seed would repeat one
        // shape round the ring.
        const Path tuft = Lobes(at, size, 7, 0.25, a, 0.3, seed + static_cast<std::uint32_t>(i));
        // The shadow is the same tuft in a darker tone, moved right and down by 0.12 of its size,
        // 11 units for RoundTree's tufts of 94. It has to come before the tuft, which then leaves
        // only a crescent of it showing.
        s.Flat(Scaled(tuft, at, 1.0, {size * 0.12, size * 0.12}), Tone(c, 0.78));
        s.Flat(tuft, Tone(c, 1.12));
    }
}

void RoundTree(Sketch& s)
{
    // The trees are painted from the ground up: crown first, then the detail on it, and the
    // trunk's dot last so that no leaf or branch covers it.
    const Path crown = Lobes(C, R, 14, 0.1, 0, 0.4, 6);
    s.Lit(crown, C, R, Leaf);
    Clusters(s, 7, R * 0.5, R * 0.2, Leaf, 0.3, 61);
    TrunkDot(s);
}

void OvalTree(Sketch& s)
{
    const Color c(0x55, 0x96, 0x34);
    s.Lit(Lobes(C, R, 11, 0.14, 0.2, 0.3, 4), C, R, c);
    s.Line(Lobes(C, R * 0.62, 9, 0.18, 0.5, 0.3, 9), Tone(c, 0.6));
    s.Line(Lobes(C, R * 0.3, 6, 0.2, 0.1, 0.3, 3), Tone(c, 0.6));
    TrunkDot(s);
}

void BroadTree(Sketch& s)
{
    const Color c(0x6f, 0xae, 0x45);
    s.Lit(Lobes(C, R, 7, 0.24, 0.2, 0.5, 2), C, R, c);
    // The branches start half a spacing, Pi / 7, past the crown's own phase of 0.2. Both have
    // seven members, so a change to the number of lobes needs the same change here in the count
    // and in the phase.
    Branches(s, 7, 30, R * 0.8, 0.2 + Pi / 7, Trunk, 0.25);
    TrunkDot(s);
}

void IrregularTree(Sketch& s)
{
    const Color c(0x5d, 0x94, 0x38);
    // The outline's radius is a product of two waves. The absolute sine of 4.5 * a has nine arches
    // in a full turn, and its square root makes the notches between them narrow; the factor runs
    // from 0.78 in a notch to 1 at the top of an arch. The second wave, between 0.70 and 1.02,
    // makes the crown lopsided. The multiples 2 and 3 are whole numbers, and the half of 4.5 is
    // hidden by std::abs, so the curve meets itself at 2 * Pi.
    const Path crown = Radial(C, R, [](double a) {
        const double lobes = 1 - 0.22 * (1 - std::sqrt(std::abs(std::sin(a * 4.5))));
        return lobes * (0.86 + 0.1 * std::sin(2 * a + 0.7) + 0.06 * std::sin(3 * a + 2.1));
    });
    s.Lit(crown, C, R, c);
    for (const double a : {0.3, 1.6, 2.5, 3.9, 5.2}) {
        // The angle in tenths serves as the noise index, 25 for 2.5, so each branch gets its own
        // length. Two angles that agree to the tenth would get the same length and bend. Seed 17
        // is for the length and 18 for the bend, to keep the two unrelated.
        const double len = R * (0.45 + 0.35 * Noise(17, int(a * 10)));
        s.Line(Curve(Polar(C, 26, a), a, len, 0.5 - Noise(18, int(a * 10))), Trunk);
    }
    Clusters(s, 5, R * 0.52, R * 0.17, c, 1.1, 71);
    TrunkDot(s);
}

void ColumnarTree(Sketch& s)
{
    s.Lit(Lobes(C, R, 20, 0.08, 0, 0.3, 8), C, R, Conifer);
    // This inner tier and the line at 0.66 of the radius below take identical Lobes arguments, so
    // that the line falls on the tier's edge. Change them together.
    s.Flat(Lobes(C, R * 0.66, 16, 0.1, 0.1, 0.3, 9), Tone(Conifer, 1.1));
    s.Flat(Lobes(C, R * 0.36, 12, 0.12, 0.2, 0.3, 10), Tone(Conifer, 1.25));
    s.Line(Lobes(C, R * 0.66, 16, 0.1, 0.1, 0.3, 9), Tone(Conifer, 0.6));
    TrunkDot(s);
}

void PyramidalTree(Sketch& s)
{
    // Three tiers from the outside in, with radii 470, 320 and 179 and fewer spikes at each step:
    // 16, 12, 8. Each is lighter than the one below, which makes the centre read as the top. The
    // different last arguments keep the points of the tiers from lining up.
    s.Lit(Spikes(C, R, 16, 0.26), C, R, Spruce);
    s.Shape(Spikes(C, R * 0.68, 12, 0.3, 0.13), Tone(Spruce, 1.08), Tone(Spruce, 0.6));
    s.Shape(Spikes(C, R * 0.38, 8, 0.34, 0.3), Tone(Spruce, 1.2), Tone(Spruce, 0.6));
    TrunkDot(s);
}

void VaseTree(Sketch& s)
{
    const Color c(0x6a, 0x9f, 0x3c);
    s.Lit(Lobes(C, R, 10, 0.16, 0, 0.3, 12), C, R, c);
    // The open centre of a vase-shaped crown, where the branches show.
    s.Flat(Lobes(C, R * 0.42, 8, 0.2, 0.2, 0.3, 13), Tone(c, 1.35));
    // The branches follow the pale centre so that they show on it, and the clusters follow the
    // branches: their ring at 0.72 of R hides the branch ends near 0.7.
    Branches(s, 5, 24, R * 0.7, 0.4, Trunk, 0);
    Clusters(s, 10, R * 0.72, R * 0.14, c, 0.1, 81);
    TrunkDot(s);
}

void WeepingTree(Sketch& s)
{
    const Color c(0x7a, 0xa8, 0x4a);
    s.Lit(Lobes(C, R, 30, 0.07, 0, 0.4, 14), C, R, c);
    // Hanging strands fall from the branches all round.
    for (int i = 0; i < 28; ++i) {
        const double a = 2 * Pi * i / 28;
        // A strand starts at 0.25 of R, just outside the disc of 0.22 drawn afterwards, and its
        // length of 0.68 brings it to about 0.93, inside the crown's edge.
        s.Line(Curve(Polar(C, R * 0.25, a), a, R * 0.68, 0.35), Tone(c, 0.62));
    }
    s.FlatCircle(C, R * 0.22, Tone(c, 1.15));
    TrunkDot(s);
}

void Palm(Sketch& s)
{
    const Color c(0x5e, 0x9a, 0x3a);
    for (int i = 0; i < 9; ++i) {
        const double a = 0.2 + 2 * Pi * i / 9;
        // The frond and its rib are drawn in the same pass, so the next frond covers part of the
        // previous rib as well. The rib repeats the frond's start, angle and bend of 0.35 to stay
        // on its middle, and is a little shorter, 0.93 of R against 0.97.
        const Path frond = Frond(Polar(C, 20, a), a, R * 0.97, R * 0.34, 9, 0.35);
        s.Shape(frond, i % 2 ? c : Tone(c, 1.1), Outline(c));
        s.Line(Curve(Polar(C, 20, a), a, R * 0.93, 0.35), Tone(c, 0.6));
    }
    s.Circle(C, 48, Wood, Outline(Wood));
    // A highlight moved toward the upper left, to give the flat heart of the palm a rounded look.
    s.FlatCircle({C.x - 12, C.y - 12}, 20, Tone(Wood, 1.3));
}

// --- Shrubs --------------------------------------------------------------------------------------

const Color ShrubGreen(0x5b, 0x8c, 0x34);

void RoundShrub(Sketch& s)
{
    s.Lit(Lobes(C, R, 9, 0.16, 0, 0.3, 20), C, R, ShrubGreen);
    // Nine balls of foliage at half steps from the crown's nine lobes. Their centres lie 273 from
    // the middle and so 186 apart, against a diameter of 188: they just touch. More balls, or
    // larger ones, would overlap.
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * Pi * (i + 0.5) / 9;
        s.LitCircle(Polar(C, R * 0.58, a), R * 0.2, ShrubGreen);
    }
    s.LitCircle(C, R * 0.3, ShrubGreen);
}

void MoundShrub(Sketch& s)
{
    const Color c(0x6e, 0x9a, 0x3a);
    s.Lit(Lobes(C, R, 12, 0.12, 0.1, 0.3, 21), C, R, c);
    s.Line(Lobes(C, R * 0.72, 10, 0.14, 0.3, 0.3, 22), Tone(c, 0.62));
    // The fill and the line after it share one set of Lobes arguments so that the contour follows
    // the patch's edge; the smaller patch is moved up and left to act as the highlight.
    s.Flat(Lobes(C, R * 0.46, 8, 0.16, 0.6, 0.3, 23), Tone(c, 1.12));
    s.Line(Lobes(C, R * 0.46, 8, 0.16, 0.6, 0.3, 23), Tone(c, 0.62));
    s.Flat(Lobes({C.x - 30, C.y - 30}, R * 0.2, 6, 0.18, 0.9, 0.3, 24), Tone(c, 1.28));
}

void SpreadingShrub(Sketch& s)
{
    const Color c(0x7a, 0xa3, 0x3f);
    s.Lit(Lobes(C, R, 8, 0.32, 0.1, 0.4, 25), C, R, c);
    for (int i = 0; i < 8; ++i) {
        const double a = 0.1 + 2 * Pi * (i + 0.5) / 8;
        // The branch ends near 20 + 0.62 * 470 = 311 from the centre, and the tuft is centred at
        // 0.66 * 470 = 310, so the tuft sits on the tip. The extra 0.05 in its angle allows for
        // the branch's slight bend.
        s.Line(Curve(Polar(C, 20, a), a, R * 0.62, 0.1), Trunk);
        const P end = Polar(C, R * 0.66, a + 0.05);
        s.Flat(Lobes(end, R * 0.18, 6, 0.25, a, 0.3, 30u + static_cast<std::uint32_t>(i)), Tone(c, 1.18));
    }
}

void ArchingShrub(Sketch& s)
{
    const Color c(0x68, 0x9c, 0x3e);
    s.Lit(Lobes(C, R * 0.98, 7, 0.2, 0.3, 0.4, 26), C, R, Tone(c, 1.15));
    for (int i = 0; i < 7; ++i) {
        const double a = 0.3 + 2 * Pi * i / 7;
        const Path arch = Curve(Polar(C, 15, a), a, R * 0.85, 0.9);
        s.Line(arch, Tone(c, 0.5));
        // Leaves are set at every fourth point of the stem, after a bare stretch of six at its
        // foot. The number of leaves therefore depends on how many points Curve returns, and a
        // stem of six points or fewer would have none.
        for (std::size_t k = 6; k < arch.size(); k += 4) {
            const P at = arch[k];
            // Estimates the stem's direction at point k by spreading its bend of 0.9 evenly over
            // the points. The factor must stay equal to the bend given to Curve above, or the leaf
            // pairs lean off the stem toward its tip.
            const double dir = a + 0.9 * double(k) / double(arch.size());
            s.Shape(LeafShape(at, dir + 0.9, R * 0.14, R * 0.07), c, Outline(c));
            s.Shape(LeafShape(at, dir - 0.9, R * 0.14, R * 0.07), c, Outline(c));
        }
    }
}

void NarrowConiferShrub(Sketch& s)
{
    const Color c(0x2d, 0x66, 0x44);
    s.Lit(Spikes(C, R, 10, 0.32, 0.2), C, R, c);
    s.Shape(Spikes(C, R * 0.6, 8, 0.34, 0.5), Tone(c, 1.12), Tone(c, 0.6));
    s.Shape(Spikes(C, R * 0.3, 6, 0.36, 0.1), Tone(c, 1.3), Tone(c, 0.6));
}

void ProstrateShrub(Sketch& s)
{
    const Color c(0x8a, 0xa6, 0x4a);
    // The same kind of outline as IrregularTree's: 6.5 gives 13 shallow arches in a turn, whose
    // notches go down to 0.88. The whole multiples 3 and 5 of the second wave keep the outline
    // closed.
    const Path mat = Radial(C, R, [](double a) {
        const double lobes = 1 - 0.12 * (1 - std::sqrt(std::abs(std::sin(a * 6.5))));
        return lobes * (0.9 + 0.07 * std::sin(3 * a + 1) + 0.04 * std::sin(5 * a));
    });
    s.Lit(mat, C, R, c);
    // The low mat's needles as short strokes all over it.
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * Pi * Noise(40, i);
        // The square root spreads the needles evenly over the area. A Noise of 0.25 gives half the
        // radius, and the disc inside that holds a quarter of the area; without the root the
        // strokes would crowd round the centre.
        const double r = R * 0.78 * std::sqrt(Noise(41, i));
        const P at = Polar(C, r, a);
        const double dir = 2 * Pi * Noise(42, i);
        s.Line({at, Polar(at, 46, dir)}, Tone(c, 0.6));
    }
}

void TrailingShrub(Sketch& s)
{
    const Color c(0x5f, 0x98, 0x3c);
    for (int i = 0; i < 7; ++i) {
        const double a = 0.5 + 2 * Pi * i / 7;
        // Odd stems curl one way and even ones the other. The sign used for the leaf direction
        // below has the same condition and must change with this one.
        const Path stem = Curve(Polar(C, 60, a), a, R * 0.88, i % 2 ? 1.2 : -1.2);
        s.Line(stem, Tone(c, 0.55));
        for (std::size_t k = 4; k < stem.size(); k += 4) {
            const double dir = a + 1.6 * double(k) / double(stem.size()) * (i % 2 ? 1 : -1);
            s.Shape(LeafShape(stem[k], dir + 1.2, R * 0.13, R * 0.09), Tone(c, 1.08), Outline(c));
        }
    }
    // The crown comes last here, unlike in the other shrubs: its radius of 169 covers the stems'
    // starts at 60, so they seem to creep out from under it.
    s.Lit(Lobes(C, R * 0.36, 8, 0.2, 0, 0.3, 27), C, R * 0.36, c);
}

void UprightVaseShrub(Sketch& s)
{
    const Color c(0x58, 0x90, 0x38);
    s.Shape(Lobes(C, R, 10, 0.28, 0, 0.3, 28), Tone(c, 1.35), Outline(c));
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * Pi * (i + 0.5) / 10;
        s.Line({Polar(C, 20, a), Polar(C, R * 0.66, a)}, Trunk);
        const P at = Polar(C, R * 0.7, a);
        // The tuft's centre at 0.7 of R lies just past the branch's end at 0.66, which it hides.
        // The tuft gets its own centre and radius for the lighting, not those of the shrub, so
        // that each reads as a separate ball.
        s.Lit(Lobes(at, R * 0.22, 7, 0.22, a, 0.3, 50u + static_cast<std::uint32_t>(i)), at, R * 0.22, c);
    }
}

// --- Ground cover and vines ----------------------------------------------------------------------

void GroundCover(Sketch& s)
{
    const Color c(0x7c, 0xa8, 0x48);
    s.Shape(Lobes(C, R, 9, 0.18, 0, 0.5, 33), Tone(c, 0.9), Outline(c));
    for (int i = 0; i < 11; ++i) {
        const double a = 2 * Pi * Noise(34, i);
        // The root gives an even spread over the area, as in ProstrateShrub. With a Noise of at
        // most 1 a patch reaches no further than about 0.62 + 0.24 = 0.86 of R, which keeps it on
        // the mat.
        const P at = Polar(C, R * 0.62 * std::sqrt(Noise(35, i)), a);
        const double size = R * (0.16 + 0.08 * Noise(36, i));
        s.Flat(Lobes(at, size, 6, 0.3, a, 0.3, 70u + static_cast<std::uint32_t>(i)), Tone(c, 1.15 + 0.1 * (i % 2)));
    }
    for (int i = 0; i < 9; ++i) {
        const P at = Polar(C, R * 0.7 * std::sqrt(Noise(37, i)), 2 * Pi * Noise(38, i));
        // Flowers 0, 3 and 6 are yellow and the other six white.
        s.Circle(at, 16, i % 3 ? White : Sun, Tone(Sun, 0.6));
    }
}

void Vine(Sketch& s)
{
    const Color c(0x4f, 0x8f, 0x2f);
    // A stem wandering across, with heart leaves on alternate sides and curling tendrils.
    Path stem;
    // The inclusive bound gives 41 points and lets t reach exactly 1. The stem runs from (90, 500)
    // to (910, 500) in one and a half waves, between y = 330 and y = 670.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        stem.push_back({90 + 820 * t, 500 + 170 * std::sin(t * 2 * Pi * 1.5)});
    }
    s.Line(stem, Trunk, 10);
    for (int i = 2; i < 40; i += 4) {
        const P at = stem[std::size_t(i)];
        // Here i / 4 counts the leaves 0 to 9, as i goes 2, 6, 10 up to 38. Even leaves get side
        // -1 and a direction of Pi / 2 + 0.3, down the picture; odd ones go up.
        const double side = (i / 4) % 2 ? 1 : -1;
        const double dir = -Pi / 2 * side + 0.3;
        // The leaf is centred 90 from the stem but measures about 94 back toward it, so it touches
        // the stem without a gap. The absolute sine pinches it at its left and right, to 0.75 of
        // its size.
        const Path leaf = Radial(Polar(at, 90, dir), 95, [](double a) { return 0.75 + 0.25 * std::abs(std::sin(a)); }, 40);
        s.Shape(leaf, (i / 4) % 3 ? c : Tone(c, 1.15), Outline(c));
        s.Line({at, Polar(at, 150, dir)}, Tone(c, 0.6));
    }
    // The tendrils start at points 4, 12, 20, 28 and 36, each midway between two leaves, and their
    // bend of 4 radians curls them more than half a turn.
    for (int i = 4; i < 40; i += 8)
        s.Line(Curve(stem[std::size_t(i)], Pi / 2, 120, 4), Tone(c, 0.55));
}

// --- Garden plants -------------------------------------------------------------------------------

void Flower5(Sketch& s, P at, double r, const Color& petals, const Color& eye)
{
    // Petals of radius 0.45 r centred at 0.55 r reach exactly r, so the parameter is the flower's
    // full radius. For r = 70 that is 31.5 at 38.5. The first petal points up.
    for (int i = 0; i < 5; ++i)
        s.Circle(Polar(at, r * 0.55, 2 * Pi * i / 5 - Pi / 2), r * 0.45, petals, Tone(petals, 0.6));
    // Drawn last, since it covers the petals' inner ends, which come within 0.1 r of the centre.
    s.Circle(at, r * 0.35, eye, Tone(eye, 0.6));
}

// Sets n leaves evenly round the centre, alternating two tones so that neighbours can be told
// apart. Each starts 30 from the centre, so a rosette reaches about 30 + length; callers have to
// allow for that when it must fit inside something, as FlowerPot does.
void LeafRosette(Sketch& s, int n, double length, double width, const Color& c, double phase = 0)
{
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * Pi * i / n;
        s.Shape(LeafShape(Polar(C, 30, a), a, length, width), i % 2 ? c : Tone(c, 1.1), Outline(c));
        s.Line({Polar(C, 30, a), Polar(C, 30 + length * 0.85, a)}, Tone(c, 0.62));
    }
}

void Perennial(Sketch& s)
{
    LeafRosette(s, 9, R * 0.95, R * 0.42, Leaf);
    const Color colours[] = {Bloom, Purple, Bloom, White, Purple};
    // The bound has to match the five entries of the colour list. The flower at the centre follows
    // the loop and so lies over the ring.
    for (int i = 0; i < 5; ++i)
        Flower5(s, Polar(C, R * 0.42, 0.6 + 2 * Pi * i / 5), 70, colours[i], Sun);
    Flower5(s, C, 70, Bloom, Sun);
}

void Biennial(Sketch& s)
{
    const Color c(0x6c, 0x9a, 0x4a);
    LeafRosette(s, 10, R * 0.95, R * 0.5, c, 0.3);
    // The flower spike seen from above: rings of bells round its top.
    for (int i = 0; i < 10; ++i)
        s.Circle(Polar(C, R * 0.3, 2 * Pi * i / 10), 52, Purple, Tone(Purple, 0.55));
    for (int i = 0; i < 6; ++i)
        s.Circle(Polar(C, R * 0.14, 2 * Pi * i / 6 + 0.5), 40, Tone(Purple, 1.2), Tone(Purple, 0.55));
    // The rings are drawn from the widest in, at 141, 66 and 0 from the centre, each lighter and
    // with smaller bells. The overlap of the later ones makes the spike seem to rise toward the
    // viewer.
    s.Circle(C, 26, Tone(Purple, 1.4), Tone(Purple, 0.55));
}

void Annual(Sketch& s)
{
    s.Lit(Lobes(C, R, 12, 0.15, 0, 0.4, 90), C, R, Leaf);
    const Color colours[] = {Red, Yellow, Bloom, Orange, Purple, White};
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * Noise(91, i);
        // The distance comes from the index, not from noise, so the flowers fill the bed evenly:
        // flower 0 lies 60 from the centre and flower 15 lies 333. Only the angle is scattered, so
        // some flowers may overlap.
        const P at = Polar(C, R * 0.72 * std::sqrt((i + 0.5) / 16.0), a);
        // Index 1 of the list is Yellow, and those flowers get an orange eye because a Sun eye
        // would hardly show on them. Keep the 1 in step with the list's order, and the 6 with its
        // length.
        Flower5(s, at, 62, colours[i % 6], i % 6 == 1 ? Orange : Sun);
    }
}

void Herb(Sketch& s)
{
    const Color c(0x84, 0xa8, 0x70);
    s.Flat(Lobes(C, R * 0.9, 9, 0.2, 0, 0.4, 92), Tone(c, 0.8));
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * Pi * i / 7;
        const Path stem = Curve(Polar(C, 20, a), a, R * 0.85, 0.3);
        s.Line(stem, Tone(c, 0.55));
        for (std::size_t k = 4; k < stem.size(); k += 5) {
            // The 0.3 is the bend of the stem above, spread over its points as in ArchingShrub, so
            // the leaf pairs stay square to the stem.
            const double dir = a + 0.3 * double(k) / double(stem.size());
            s.Shape(LeafShape(stem[k], dir + 1.1, R * 0.16, R * 0.1), c, Outline(c));
            s.Shape(LeafShape(stem[k], dir - 1.1, R * 0.16, R * 0.1), Tone(c, 1.1), Outline(c));
        }
    }
}

void OrnamentalGrass(Sketch& s)
{
    const Color green(0x8d, 0xa8, 0x4a), straw(0xcf, 0xb8, 0x6a);
    s.FlatCircle(C, R * 0.3, Tone(green, 0.7));
    for (int i = 0; i < 48; ++i) {
        // The blades stand 2 * Pi / 48 = 0.13 radians apart, and the jitter of up to 0.05 for a
        // Noise of 1 is smaller than that, so they look uneven but leave no wide gaps.
        const double a = 2 * Pi * i / 48 + 0.05 * Noise(93, i);
        const double len = R * (0.7 + 0.28 * Noise(94, i));
        // Subtracting 0.5 centres the bend on zero, so that blades lean to both sides instead of
        // swirling one way.
        const Path blade = Curve(Polar(C, 10, a), a, len, (Noise(95, i) - 0.5) * 1.0);
        s.Line(blade, i % 3 == 0 ? straw : (i % 3 == 1 ? green : Tone(green, 0.7)), 8);
    }
    // Plumes at the blade tips.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * Pi * i / 8 + 0.2;
        s.Shape(LeafShape(Polar(C, R * 0.45, a), a, R * 0.48, R * 0.12), Tone(straw, 1.1), Tone(straw, 0.6));
    }
}

void Fern(Sketch& s)
{
    const Color c(0x5f, 0xa8, 0x3f);
    for (int i = 0; i < 8; ++i) {
        const double a = 0.2 + 2 * Pi * i / 8;
        // The frond and its rib share start, angle and bend, as in Palm; change the 0.45 in both.
        s.Shape(Frond(Polar(C, 30, a), a, R * 0.95, R * 0.42, 11, 0.45), i % 2 ? c : Tone(c, 1.12), Outline(c));
        s.Line(Curve(Polar(C, 30, a), a, R * 0.92, 0.45), Tone(c, 0.55));
    }
    // An unrolling fiddlehead at the heart.
    Path spiral;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // Two turns inward, from radius 76 down to 6. The spiral stops short of zero so that the
        // thick line does not clot at the centre.
        spiral.push_back(Polar(C, 70 * (1 - t) + 6, t * 4 * Pi));
    }
    s.Line(spiral, Tone(c, 0.5), 10);
}

void Vegetable(Sketch& s)
{
    // A cabbage: wrapped leaves, each a lobed disc with its veins.
    const Color c(0x8c, 0xb8, 0x8a);
    for (int ring = 0; ring < 4; ++ring) {
        // The rings have radii 470, 367, 263 and 160, with 6, 5, 4 and 3 leaves. A leaf is centred
        // at 0.45 r with radius 0.55 r, so it reaches r. The inner rings come later and lighter
        // and lie over the outer ones.
        const double r = R * (1.0 - ring * 0.22);
        const int n = 6 - ring;
        for (int i = 0; i < n; ++i) {
            // Each ring is turned by half a radian more than the last, so that the gaps between
            // leaves are not stacked above each other.
            const double a = ring * 0.5 + 2 * Pi * i / n;
            const P at = Polar(C, r * 0.45, a);
            // The seed is made of ring and leaf, for example 100 + 2 * 10 + 3 = 123. It stays
            // unique as long as a ring has no more than ten leaves.
            const Path leaf = Lobes(at, r * 0.55, 9, 0.08, a, 0.2, 100u + static_cast<std::uint32_t>(ring * 10 + i));
            s.Shape(leaf, Tone(c, 0.9 + ring * 0.1), Tone(c, 0.5));
            s.Line({at, Polar(at, r * 0.45, a)}, Tone(c, 1.3));
        }
    }
    s.LitCircle(C, R * 0.18, Tone(c, 1.25));
}

void RoseBloom(Sketch& s, P at, double r, const Color& c)
{
    s.Circle(at, r, c, Tone(c, 0.5));
    Path spiral;
    for (int i = 0; i <= 36; ++i) {
        const double t = i / 36.0;
        // Two and a half turns from 0.9 r to the centre stand for the rolled petals; the line
        // starts inside the rim so as not to touch the outline.
        spiral.push_back(Polar(at, r * 0.9 * (1 - t), t * 5 * Pi));
    }
    s.Line(spiral, Tone(c, 0.55), 6);
}

void Rose(Sketch& s)
{
    const Color c(0x3f, 0x74, 0x34);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * Pi * i / 14;
        // Even leaves start at 0.2 of R and odd ones at 0.4. With a length of 0.55 their tips come
        // to about 0.75 and 0.95, which gives two layers from one loop.
        const P base = Polar(C, R * (0.2 + 0.2 * (i % 2)), a);
        s.Shape(LeafShape(base, a, R * 0.55, R * 0.3), i % 2 ? c : Tone(c, 1.15), Outline(c));
    }
    RoseBloom(s, Polar(C, R * 0.35, 0.8), 95, Red);
    RoseBloom(s, Polar(C, R * 0.38, 3.0), 85, Red);
    RoseBloom(s, Polar(C, R * 0.32, 4.9), 80, Tone(Red, 1.3));
    RoseBloom(s, C, 70, Tone(Red, 1.15));
}

void Cactus(Sketch& s)
{
    const Color c(0x5e, 0x8f, 0x56);
    s.Lit(Lobes(C, R * 0.9, 14, 0.08), C, R * 0.9, c);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * Pi * i / 14;
        s.Line({Polar(C, 60, a), Polar(C, R * 0.82, a)}, Tone(c, 0.6));
        for (int k = 1; k <= 3; ++k) {
            // The spines sit in the hollows, half a step of Pi / 14 from the ribs, at 0.45, 0.65
            // and 0.85 of R. Each is a small V that opens outward.
            const P at = Polar(C, R * (0.25 + 0.2 * k), a + Pi / 14);
            s.Line({Polar(at, 22, a + 0.9), at, Polar(at, 22, a - 0.9)}, Cream);
        }
    }
    Flower5(s, C, 60, Bloom, Yellow);
}

void Bulb(Sketch& s)
{
    const Color c(0x6a, 0x9e, 0x50);
    for (int i = 0; i < 7; ++i) {
        const double a = 0.4 + 2 * Pi * i / 7;
        s.Shape(LeafShape(Polar(C, 20, a), a, R * 0.95, R * 0.22), i % 2 ? c : Tone(c, 1.12), Outline(c));
    }
    // Tulip cups seen from above: six petals round a dark heart.
    const Color tulips[] = {Red, Yellow, Tone(Bloom, 0.9)};
    for (int k = 0; k < 3; ++k) {
        // The first tulip stands at the centre, the others at 0.35 of R at angles 3.6 and 6.0.
        // Adding k to the petal angle turns each cup differently.
        const P at = k == 0 ? C : Polar(C, R * 0.35, 1.2 + k * 2.4);
        for (int i = 0; i < 6; ++i)
            s.Shape(LeafShape(at, 2 * Pi * i / 6 + k, 85, 70), tulips[k], Tone(tulips[k], 0.55));
        s.Circle(at, 18, Charcoal, Charcoal);
    }
}

// --- Stones and water ----------------------------------------------------------------------------

void Boulder(Sketch& s, double rx, double ry, std::uint32_t seed, const Color& c, int contours)
{
    const Path outline = Stone(C, rx, ry, 9, 0.22, seed);
    s.Shape(outline, Tone(c, 0.72), Outline(c));
    // The top face is smaller and moved up and left, so the dark outline shape below it shows as a
    // wider shaded side at the lower right.
    s.Flat(Scaled(outline, C, 0.86, {-rx * 0.05, -ry * 0.05}), c);
    // With no contours the loop is skipped, and so are the divisions by `contours`.
    for (int k = 1; k <= contours; ++k) {
        // Steps the contours down to a size that stays above 0.2 whatever their number: with two
        // they are 0.73 and 0.47 of the outline, with four 0.84, 0.68, 0.52 and 0.36. The shift
        // grows with k, so the top of the stone leans toward the light.
        const double f = 1 - 0.8 * k / (contours + 1.0);
        const Path step = Scaled(outline, C, f, {-rx * 0.14 * k / contours, -ry * 0.14 * k / contours});
        s.Shape(step, Tone(c, 1 + 0.09 * k), Tone(c, 0.7));
    }
    // Cracks.
    s.Line({Polar(C, rx * 0.2, 0.5), Polar(C, rx * 0.55, 0.7), Polar(C, rx * 0.75, 0.55)}, Tone(c, 0.5));
}

// The number of contours conveys height, as on a map: two here, four for TallBoulder, and
// FlatBoulder has strata in place of them.
void MediumBoulder(Sketch& s) { Boulder(s, R, R * 0.9, 3, StoneGrey, 2); }
void FlatBoulder(Sketch& s)
{
    const Color c(0xb4, 0xa8, 0x92);
    const Path outline = Stone(C, R, R * 0.8, 11, 0.12, 5);
    s.Shape(outline, Tone(c, 0.75), Outline(c));
    s.Flat(Scaled(outline, C, 0.9, {-20, -20}), c);
    // Strata across the slab's top.
    for (int k = -2; k <= 2; ++k) {
        Path layer;
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            // The layers lie 85 apart and wave by 22 at most, so they cannot cross. Adding k to
            // the phase keeps them from being copies of one line.
            layer.push_back({C.x - R * 0.62 + R * 1.24 * t, C.y + k * 85 + 22 * std::sin(t * 5 + k)});
        }
        s.Line(layer, Tone(c, 0.66));
    }
}
void TallBoulder(Sketch& s) { Boulder(s, R * 0.86, R, 11, Tone(StoneGrey, 0.92), 4); }

void Fountain(Sketch& s)
{
    s.Shape(Regular(C, R, 12, Pi / 12), StoneGrey, Outline(StoneGrey));
    s.Circle(C, R * 0.84, Water, Tone(Water, 0.5));
    for (const double r : {0.7, 0.55, 0.4})
        s.Ring(C, R * r, WaterLight);
    // The jets fall in a ring round the centre pedestal.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * Pi * i / 12;
        // The jets start at the pedestal's edge and end just before the drops at 0.33 of R. The
        // pedestal is drawn after them and gives them a clean root.
        s.Line({Polar(C, R * 0.14, a), Polar(C, R * 0.3, a)}, White, 8);
        s.FlatCircle(Polar(C, R * 0.33, a), 12, White);
    }
    s.LitCircle(C, R * 0.14, StoneGrey);
}

void SculpturalFountain(Sketch& s)
{
    s.Box(C.x - R, C.y - R, C.x + R, C.y + R, StoneGrey, Outline(StoneGrey), 90);
    s.Box(C.x - R * 0.84, C.y - R * 0.84, C.x + R * 0.84, C.y + R * 0.84, Water, Tone(Water, 0.5), 60);
    s.Ring(C, R * 0.62, WaterLight);
    s.Ring(C, R * 0.75, WaterLight);
    // The upper basin and the figure on it.
    s.LitCircle(C, R * 0.42, StoneGrey);
    s.Circle(C, R * 0.32, Tone(Water, 1.1), Tone(Water, 0.5));
    s.Lit(Spikes(C, R * 0.2, 5, 0.5, -Pi / 2), C, R * 0.2, Tone(StoneGrey, 1.1));
    // The four spouts leave the basin's rim at 0.42 of R on the diagonals and fall into the pool,
    // so they are drawn after both.
    for (int i = 0; i < 4; ++i)
        s.Line(Curve(Polar(C, R * 0.42, Pi / 4 + i * Pi / 2), Pi / 4 + i * Pi / 2, R * 0.3, 0.6), White, 8);
}

void Spa(Sketch& s)
{
    s.Box(C.x - R, C.y - R, C.x + R, C.y + R, Wood, Outline(Wood), 120);
    // Seven lines part the deck into eight boards of 2 * 470 / 8 = 117.5. They cross the whole
    // deck, and the tub drawn next covers their middles.
    for (int i = 1; i < 8; ++i)
        s.Line({{C.x - R + 40, C.y - R + i * 2 * R / 8}, {C.x + R - 40, C.y - R + i * 2 * R / 8}}, Tone(Wood, 0.75));
    const Path tub = Regular(C, R * 0.82, 8, Pi / 8);
    s.Shape(tub, Tone(White, 0.92), Outline(StoneGrey));
    s.Shape(Regular(C, R * 0.62, 8, Pi / 8), Tone(Water, 1.15), Tone(Water, 0.5));
    // The bubbles stay within 0.45 of R, inside the water's octagon of 0.62, and the root spreads
    // them evenly over the surface.
    for (int i = 0; i < 14; ++i)
        s.Ring(Polar(C, R * 0.45 * std::sqrt(Noise(120, i)), 2 * Pi * Noise(121, i)), 14, White);
}

void SprinklerHead(Sketch& s)
{
    // The wetted circle, then the drops flying out over it.
    s.FlatCircle(C, R * 0.94, Tone(WaterLight, 1.1));
    s.FlatCircle(C, R * 0.6, WaterLight);
    for (int i = 0; i < 3; ++i) {
        const double r = R * (0.45 + 0.24 * i);
        s.d.SetPen(Pen(Water, 8, PenStyle::Dot));
        // The null brush leaves the circles unfilled; a filled one would cover the wetted discs
        // and the smaller circles drawn before it.
        s.d.SetFillInBrush(Brush(BrushStyle::Null));
        // The radii are 211.5, 324.3 and 437.1, the last just inside the wetted disc. The
        // conversion to int drops the fraction, so the first circle spans 288 to 711.
        s.d.DrawEllipse(Rectangle(Point(int(C.x - r), int(C.y - r)), Point(int(C.x + r), int(C.y + r))));
    }
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * Pi * i / 8 + Pi / 8;
        s.Line(Curve(Polar(C, R * 0.22, a), a, R * 0.35, 0.2), Tone(Water, 0.8), 8);
    }
    s.Circle(C, R * 0.22, Charcoal, Ink);
    s.Circle(C, R * 0.1, Tone(Metal, 1.3), Ink);
}

void WaterMeter(Sketch& s)
{
    s.Box(C.x - R * 0.9, C.y - R * 0.66, C.x + R * 0.9, C.y + R * 0.66, Tone(Metal, 0.8), Ink);
    s.Box(C.x - R * 0.8, C.y - R * 0.56, C.x + R * 0.8, C.y + R * 0.56, Metal, Tone(Metal, 0.5));
    s.Circle(C, R * 0.4, White, Ink);
    // The needle ends at 0.32 of R, among the marks that run from 0.3 to 0.38, all inside the
    // dial's 0.4. The marks are drawn over it.
    s.Line({C, Polar(C, R * 0.32, -0.9)}, Red, 12);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * Pi * i / 10;
        s.Line({Polar(C, R * 0.3, a), Polar(C, R * 0.38, a)}, Ink);
    }
    for (const double x : {-0.65, 0.65})
        s.Circle({C.x + x * R, C.y}, 22, Tone(Metal, 0.6), Ink);
}

void Drain(Sketch& s)
{
    s.Box(C.x - R * 0.8, C.y - R * 0.8, C.x + R * 0.8, C.y + R * 0.8, StoneGrey, Outline(StoneGrey));
    s.Box(C.x - R * 0.62, C.y - R * 0.62, C.x + R * 0.62, C.y + R * 0.62, Charcoal, Ink);
    for (int i = 0; i < 6; ++i) {
        // Six bars, 28 thick and 94 apart, with centres from 265 to 735. They are symmetric about
        // the centre only for this count: 5 * 0.2 equals twice the starting offset of 0.5.
        const double y = C.y - R * 0.5 + i * R * 0.2;
        s.Box(C.x - R * 0.5, y - 14, C.x + R * 0.5, y + 14, Ink, Ink);
    }
}

// --- Garden buildings and features ---------------------------------------------------------------

void Gazebo(Sketch& s)
{
    const Color roof(0x9a, 0x5a, 0x3a);
    const Path eaves = Regular(C, R, 8, Pi / 8);
    s.Shape(eaves, roof, Outline(roof));
    // Each facet of the roof lit by how it faces the light.
    for (int i = 0; i < 8; ++i) {
        const double a = Pi / 8 + 2 * Pi * i / 8;
        // The angle a + Pi / 8 is the middle of the facet, and 1.25 * Pi points to the upper left,
        // where the light is. Facet 4 has its middle at exactly 1.25 * Pi, so its cosine is 1 and
        // its tone 1.22; facet 0, opposite, gets -1 and 0.78.
        const double facing = std::cos(a + Pi / 8 - 1.25 * Pi);
        // The remainder joins the last facet to corner 0; without it i = 7 would read past the
        // eight corners.
        s.Shape({C, eaves[std::size_t(i)], eaves[std::size_t((i + 1) % 8)]}, Tone(roof, 1.0 + 0.22 * facing),
                Outline(roof));
        for (int k = 1; k < 4; ++k) {
            // Points at a quarter, a half and three quarters of the way down both edges of the
            // facet, so the roof's courses run parallel to the eaves.
            const P a1 = C + (eaves[std::size_t(i)] - C) * (k / 4.0);
            const P b1 = C + (eaves[std::size_t((i + 1) % 8)] - C) * (k / 4.0);
            s.Line({a1, b1}, Tone(roof, 0.7));
        }
    }
    s.LitCircle(C, 45, Sun);
}

void Lantern(Sketch& s)
{
    // A stone lantern's roof with upturned corners, its light chamber below.
    const Path roof = Radial(C, R, [](double a) { return 0.78 + 0.22 * std::pow(std::abs(std::cos(2 * (a - Pi / 4))), 4); }, 160);
    // The outline reaches R on the diagonals and falls to 0.78 of it along the axes; the fourth
    // power keeps the corners narrow. The ridges below run along the same diagonals, so their Pi /
    // 4 must follow the outline's.
    s.Lit(roof, C, R, StoneGrey);
    for (int i = 0; i < 4; ++i) {
        const double a = Pi / 4 + i * Pi / 2;
        s.Line({Polar(C, R * 0.22, a), Polar(C, R * 0.98, a)}, Tone(StoneGrey, 0.6));
    }
    s.Shape(Regular(C, R * 0.24, 4, Pi / 4), Tone(StoneGrey, 1.2), Outline(StoneGrey));
    s.LitCircle(C, R * 0.1, Tone(StoneGrey, 1.1));
}

void Whirligig(Sketch& s)
{
    const Color colours[] = {Red, Yellow, Water, Leaf};
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2 + 0.3;
        // The blade's two outer corners are unequal, at R and 0.92 of R, and turned unevenly about
        // its axis, which gives the wheel its sense of rotation. The inner corners at 40 disappear
        // under the hub of 60.
        const Path blade = {Polar(C, 40, a - 0.5), Polar(C, R, a - 0.12), Polar(C, R * 0.92, a + 0.22), Polar(C, 40, a + 0.5)};
        s.Shape(blade, colours[i], Tone(colours[i], 0.5));
        s.Line({C, Polar(C, R * 0.9, a + 0.05)}, Tone(colours[i], 0.6));
    }
    s.LitCircle(C, 60, Metal);
}

void Sundial(Sketch& s)
{
    s.LitCircle(C, R, StoneGrey);
    const Color bronze(0xb0, 0x86, 0x3c);
    s.Circle(C, R * 0.72, bronze, Outline(bronze));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * Pi * i / 12;
        // The marks 0, 3, 6 and 9 start further in, at 0.5 of R, and are 10 wide, to stand out as
        // the quarters.
        s.Line({Polar(C, R * (i % 3 ? 0.58 : 0.5), a), Polar(C, R * 0.68, a)}, Tone(bronze, 0.45), i % 3 ? 0 : 10);
    }
    // The gnomon and its shadow.
    s.Shape({{C.x - 24, C.y + 20}, {C.x, C.y - R * 0.62}, {C.x + 24, C.y + 20}}, Tone(bronze, 1.25), Tone(bronze, 0.45));
    // The shadow begins at the gnomon's own lower right corner and falls to the right, away from
    // the light. If the gnomon is moved, this corner has to move with it.
    s.Flat({{C.x + 24, C.y + 20}, {C.x + R * 0.42, C.y - R * 0.36}, {C.x + 6, C.y - R * 0.1}}, Tone(bronze, 0.7));
}

void BirdTable(Sketch& s)
{
    s.Box(C.x - R * 0.9, C.y - R * 0.9, C.x + R * 0.9, C.y + R * 0.9, Wood, Outline(Wood));
    for (int i = 0; i < 5; ++i) {
        // Five lines at sixths of the table's width, 846 / 6 = 141 apart, make six equal boards.
        const double x = C.x - R * 0.9 + (i + 1) * R * 1.8 / 6;
        s.Line({{x, C.y - R * 0.86}, {x, C.y + R * 0.86}}, Tone(Wood, 0.7));
    }
    // The pitched roof: two halves either side of the ridge, the lit one lighter.
    const Color roof(0x6e, 0x4a, 0x33);
    s.Box(C.x - R * 0.62, C.y - R * 0.7, C.x, C.y + R * 0.7, Tone(roof, 1.25), Outline(roof));
    s.Box(C.x, C.y - R * 0.7, C.x + R * 0.62, C.y + R * 0.7, roof, Outline(roof));
    s.Line({{C.x, C.y - R * 0.7}, {C.x, C.y + R * 0.7}}, Ink, 10);
    for (int i = 0; i < 3; ++i)
        s.Circle({C.x - R * 0.75 + i * 30, C.y + R * 0.78 - i * 40}, 14, Sand, Tone(Sand, 0.5));
}

void Column(Sketch& s)
{
    s.Shape(Lobes(C, R, 20, 0.06), Tone(Cream, 0.8), Outline(StoneGrey));
    // The same lobed outline again, smaller and moved up and left, so that the darker one below
    // shows as the fluted shaft's shaded side. Both calls need the same number and depth of lobes.
    s.Flat(Scaled(Lobes(C, R, 20, 0.06), C, 0.9, {-14, -14}), Cream);
    s.Circle(C, R * 0.72, Tone(Cream, 0.92), Tone(StoneGrey, 0.7));
    s.Circle(C, R * 0.56, Cream, Tone(StoneGrey, 0.7));
    s.FlatCircle({C.x - R * 0.15, C.y - R * 0.15}, R * 0.22, White);
}

void Sculpture(Sketch& s)
{
    s.Box(C.x - R * 0.9, C.y - R * 0.9, C.x + R * 0.9, C.y + R * 0.9, StoneGrey, Outline(StoneGrey));
    s.Box(C.x - R * 0.76, C.y - R * 0.76, C.x + R * 0.76, C.y + R * 0.76, Tone(StoneGrey, 1.15), Tone(StoneGrey, 0.6));
    const Color bronze(0x8a, 0x62, 0x34);
    // An abstract bronze swirl.
    Path swirl;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        swirl.push_back(Polar(C, R * (0.12 + 0.5 * t), t * 3 * Pi));
    }
    // The way back runs along a tighter spiral, turned by 0.3, from the outer end to the middle.
    // It has to go in reverse so that the two spirals join into one closed band; in the forward
    // order an edge would cut straight across the swirl.
    for (int i = 60; i >= 0; --i) {
        const double t = i / 60.0;
        swirl.push_back(Polar(C, R * (0.05 + 0.42 * t), t * 3 * Pi + 0.3));
    }
    s.Shape(swirl, bronze, Outline(bronze));
    s.LitCircle(C, R * 0.12, bronze);
}

void FlowerPot(Sketch& s)
{
    s.Circle(C, R, Terracotta, Outline(Terracotta));
    s.Circle(C, R * 0.82, Tone(Terracotta, 1.2), Outline(Terracotta));
    s.Circle(C, R * 0.72, SoilDark, Outline(SoilDark));
    // The leaves reach 30 + 0.62 * 470 = 321, inside the soil's radius of 338, so the pot's rim
    // stays visible.
    LeafRosette(s, 8, R * 0.62, R * 0.3, Leaf, 0.2);
    const Color colours[] = {Red, Bloom, Yellow, Purple};
    for (int i = 0; i < 4; ++i)
        Flower5(s, Polar(C, R * 0.34, 0.9 + i * Pi / 2), 60, colours[i], Sun);
    Flower5(s, C, 58, White, Sun);
}

void Umbrella(Sketch& s)
{
    const Path canopy = Regular(C, R, 8, Pi / 8);
    for (int i = 0; i < 8; ++i) {
        const Color c = i % 2 ? Cream : Terracotta;
        const double a = Pi / 8 + 2 * Pi * i / 8;
        // The same lighting by facet as in Gazebo, but with a weaker factor of 0.12, so that the
        // stripes' own contrast still dominates.
        const double facing = std::cos(a + Pi / 8 - 1.25 * Pi);
        s.Shape({C, canopy[std::size_t(i)], canopy[std::size_t((i + 1) % 8)]}, Tone(c, 1 + 0.12 * facing), Outline(Terracotta));
    }
    s.LitCircle(C, 40, Metal);
}

// --- Furniture and outdoor things ----------------------------------------------------------------

void Chair(Sketch& s, P at, double angle, const Color& c)
{
    // Two unit vectors at right angles let the seat be built in the chair's own directions and
    // turned to any angle. `along` points the way the chair's back faces.
    const P across{-std::sin(angle), std::cos(angle)};
    const P along{std::cos(angle), std::sin(angle)};
    const double w = 95, d = 85;
    const Path seat = {at + across * w + along * d, at - across * w + along * d, at - across * w - along * d,
                       at + across * w - along * d};
    s.Shape(seat, c, Outline(c));
    // The thick line is the backrest, on the edge furthest along `angle`. A caller who passes the
    // direction from the table to the chair gets a chair that faces the table.
    s.Line({at + across * w + along * d, at - across * w + along * d}, Tone(c, 0.5), 16);
}

void Furniture(Sketch& s)
{
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2 + Pi / 4;
        // The seat's inner edge lies at 0.72 * 470 - 85 = 253 from the centre, and the table's
        // radius is 235, so a gap of 18 remains between them.
        Chair(s, Polar(C, R * 0.72, a), a, Wood);
    }
    s.LitCircle(C, R * 0.5, Tone(Wood, 1.1));
    s.Ring(C, R * 0.42, Tone(Wood, 0.7));
}

void Barbecue(Sketch& s)
{
    s.Circle(C, R * 0.9, Charcoal, Ink);
    s.FlatCircle({C.x - R * 0.1, C.y - R * 0.1}, R * 0.7, Tone(Charcoal, 1.2));
    s.FlatCircle({C.x - R * 0.3, C.y - R * 0.3}, R * 0.22, Tone(Charcoal, 1.5));
    for (int i = 0; i < 3; ++i)
        s.Circle(Polar(C, R * 0.45, 0.5 + i * 2 * Pi / 3), 24, Ink, Ink);
    s.Box(C.x - R * 0.3, C.y - 30, C.x + R * 0.3, C.y + 30, Metal, Ink, 24);
    // Its handles either side and the side table.
    s.Box(C.x - R, C.y - 40, C.x - R * 0.86, C.y + 40, Wood, Outline(Wood));
    s.Box(C.x + R * 0.86, C.y - 40, C.x + R, C.y + 40, Wood, Outline(Wood));
}

void PlasticTable(Sketch& s)
{
    s.LitCircle(C, R, White);
    s.Ring(C, R * 0.86, Tone(White, 0.75));
    s.Circle(C, 34, Tone(White, 0.6), Tone(White, 0.4));
}

void MetalTable(Sketch& s)
{
    const Color c(0x4a, 0x52, 0x4e);
    s.Circle(C, R, c, Ink);
    for (const double r : {0.8, 0.55, 0.3})
        s.Ring(C, R * r, Tone(c, 1.5), 8);
    // The spokes start at the innermost ring and stop at 0.96 of R, short of the rim's outline.
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        s.Line({Polar(C, R * 0.3, a), Polar(C, R * 0.96, a)}, Tone(c, 1.5), 6);
    }
    s.Circle(C, R * 0.12, Tone(c, 1.3), Ink);
}

void Person(Sketch& s, double size, const Color& shirt, const Color& hair)
{
    // Shoulders and arms, then the head between them.
    s.Oval({C.x, C.y + size * 0.05}, size * 0.9, size * 0.36, shirt, Outline(shirt));
    s.Oval({C.x - size * 0.78, C.y + size * 0.22}, size * 0.16, size * 0.28, Tone(shirt, 0.85), Outline(shirt));
    s.Oval({C.x + size * 0.78, C.y + size * 0.22}, size * 0.16, size * 0.28, Tone(shirt, 0.85), Outline(shirt));
    s.Circle({C.x, C.y - size * 0.02}, size * 0.3, Tone(Sand, 1.05), Outline(Sand));
    // The hair is set lower than the face and covers all but a strip at its top, 0.09 of `size`
    // high, so the figure looks toward the top of the picture. It must come after the face.
    s.Oval({C.x, C.y + size * 0.04}, size * 0.3, size * 0.27, hair, Outline(hair));
}

void Child(Sketch& s) { Person(s, R * 0.72, Yellow, Tone(Sand, 0.8)); }
void Adult(Sketch& s) { Person(s, R * 0.98, Water, SoilDark); }

void Cat(Sketch& s)
{
    const Color c(0xd8, 0x8a, 0x3c);
    // The tail comes before the body, which hides its root: it starts at 0.5 of R below the centre
    // and the body reaches 0.57. Likewise the ears precede the head.
    s.Line(Curve({C.x, C.y + R * 0.5}, Pi / 2, R * 0.45, 1.6), Tone(c, 0.7), 40);
    s.Oval({C.x, C.y + R * 0.12}, R * 0.3, R * 0.45, c, Outline(c));
    s.Shape({{C.x - R * 0.22, C.y - R * 0.45}, {C.x - R * 0.2, C.y - R * 0.72}, {C.x - R * 0.04, C.y - R * 0.55}}, Tone(c, 0.8), Outline(c));
    s.Shape({{C.x + R * 0.22, C.y - R * 0.45}, {C.x + R * 0.2, C.y - R * 0.72}, {C.x + R * 0.04, C.y - R * 0.55}}, Tone(c, 0.8), Outline(c));
    s.Circle({C.x, C.y - R * 0.42}, R * 0.22, Tone(c, 1.1), Outline(c));
    for (int i = 0; i < 3; ++i)
        s.Line({{C.x - R * 0.18, C.y + R * (0.0 + 0.15 * i)}, {C.x + R * 0.18, C.y + R * (0.0 + 0.15 * i)}}, Tone(c, 0.7), 10);
}

void Dog(Sketch& s)
{
    const Color c(0x9a, 0x6a, 0x3c);
    // The tail starts at 0.62 of R and the body, drawn over it, ends at 0.7. The nose is last, as
    // it lies on the tip of the muzzle.
    s.Line(Curve({C.x, C.y + R * 0.62}, Pi / 2, R * 0.28, 0.6), Tone(c, 0.7), 36);
    s.Oval({C.x, C.y + R * 0.15}, R * 0.36, R * 0.55, c, Outline(c));
    s.Oval({C.x - R * 0.26, C.y - R * 0.46}, R * 0.1, R * 0.2, Tone(c, 0.65), Outline(c));
    s.Oval({C.x + R * 0.26, C.y - R * 0.46}, R * 0.1, R * 0.2, Tone(c, 0.65), Outline(c));
    s.Oval({C.x, C.y - R * 0.5}, R * 0.22, R * 0.3, Tone(c, 1.1), Outline(c));
    s.Circle({C.x, C.y - R * 0.78}, R * 0.07, Ink, Ink);
}

void Flamingo(Sketch& s)
{
    s.Oval({C.x + R * 0.1, C.y + R * 0.15}, R * 0.34, R * 0.5, Pink, Outline(Pink));
    s.Shape(LeafShape({C.x + R * 0.1, C.y + R * 0.3}, Pi / 2, R * 0.5, R * 0.3), Tone(Pink, 0.8), Outline(Pink));
    // The neck rises and curls over to the left by 2.2 radians. The head and beak below have fixed
    // positions of their own, so a change to the neck's length or bend means placing them again.
    s.Line(Curve({C.x + R * 0.05, C.y - R * 0.3}, -Pi / 2, R * 0.45, -2.2), Pink, 40);
    s.Circle({C.x - R * 0.3, C.y - R * 0.45}, R * 0.1, Tone(Pink, 1.1), Outline(Pink));
    s.Shape({{C.x - R * 0.36, C.y - R * 0.4}, {C.x - R * 0.4, C.y - R * 0.2}, {C.x - R * 0.3, C.y - R * 0.36}}, Charcoal, Ink);
}

void Mower(Sketch& s)
{
    s.Line({{C.x - R * 0.35, C.y - R * 0.2}, {C.x - R * 0.5, C.y - R}}, Charcoal, 20);
    s.Line({{C.x + R * 0.35, C.y - R * 0.2}, {C.x + R * 0.5, C.y - R}}, Charcoal, 20);
    s.Line({{C.x - R * 0.55, C.y - R * 0.96}, {C.x + R * 0.55, C.y - R * 0.96}}, Ink, 28);
    // The wheels precede the deck, which laps over them: their inner edges lie 251 from the middle
    // and the deck's side at 258.
    for (const double x : {-0.62, 0.62})
        for (const double y : {0.0, 0.8})
            s.Box(C.x + x * R - 40, C.y + y * R - 70, C.x + x * R + 40, C.y + y * R + 70, Charcoal, Ink, 20);
    s.Box(C.x - R * 0.55, C.y - R * 0.1, C.x + R * 0.55, C.y + R * 0.9, Red, Outline(Red), 60);
    s.Circle({C.x, C.y + R * 0.4}, R * 0.3, Tone(Red, 1.2), Outline(Red));
    s.Circle({C.x, C.y + R * 0.4}, R * 0.1, Metal, Ink);
}

void Dustbin(Sketch& s)
{
    const Color c(0x3e, 0x5a, 0x48);
    s.LitCircle(C, R * 0.85, c);
    s.Ring(C, R * 0.72, Tone(c, 0.6));
    s.Box(C.x - R * 0.35, C.y - 30, C.x + R * 0.35, C.y + 30, Tone(c, 0.7), Ink, 25);
}

// --- Lights --------------------------------------------------------------------------------------

void Glow(Sketch& s, P at, double r)
{
    // The discs are opaque and go from the largest and palest to the smallest; in another order
    // the large one would hide the rest. Callers draw the lamp on top afterwards.
    s.FlatCircle(at, r, Tone(Sun, 1.75));
    s.FlatCircle(at, r * 0.7, Tone(Sun, 1.5));
    s.FlatCircle(at, r * 0.45, Tone(Sun, 1.2));
}

void PathLight(Sketch& s)
{
    Glow(s, C, R);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * Pi * i / 8;
        s.Line({Polar(C, R * 0.34, a), Polar(C, R * 0.6, a)}, Tone(Sun, 0.8), 12);
    }
    s.Shape(Regular(C, R * 0.3, 6, 0), Charcoal, Ink);
    s.Circle(C, R * 0.16, Sun, Tone(Sun, 0.5));
}

void Floodlight(Sketch& s)
{
    s.Shape({{C.x - R * 0.16, C.y + R * 0.5}, {C.x - R, C.y - R * 0.9}, {C.x + R, C.y - R * 0.9}, {C.x + R * 0.16, C.y + R * 0.5}},
            Tone(Sun, 1.7), Tone(Sun, 1.3));
    s.Flat({{C.x - R * 0.12, C.y + R * 0.5}, {C.x - R * 0.55, C.y - R * 0.6}, {C.x + R * 0.55, C.y - R * 0.6}, {C.x + R * 0.12, C.y + R * 0.5}},
           Tone(Sun, 1.45));
    // The housing follows the beams and covers their narrow ends at 0.5 of R, so the light seems
    // to come out of the lamp.
    s.Box(C.x - R * 0.32, C.y + R * 0.42, C.x + R * 0.32, C.y + R * 0.8, Charcoal, Ink, 20);
    s.Box(C.x - R * 0.26, C.y + R * 0.42, C.x + R * 0.26, C.y + R * 0.52, Sun, Tone(Sun, 0.5));
}

void LampPost(Sketch& s)
{
    Glow(s, C, R);
    s.Shape(Regular(C, R * 0.42, 4, Pi / 4), Charcoal, Ink);
    s.Shape(Regular(C, R * 0.3, 4, Pi / 4), Sun, Tone(Sun, 0.5));
    // The two bars run along the diagonals, to the corners of the pane, whose phase of Pi / 4 they
    // share.
    s.Line({Polar(C, R * 0.3, Pi / 4), Polar(C, R * 0.3, 5 * Pi / 4)}, Charcoal, 10);
    s.Line({Polar(C, R * 0.3, 3 * Pi / 4), Polar(C, R * 0.3, 7 * Pi / 4)}, Charcoal, 10);
    s.Circle(C, R * 0.1, Charcoal, Ink);
}

void Trellis(Sketch& s)
{
    // A fan of slats crossing each other, widening from its foot.
    const P foot{C.x, C.y + R * 0.9};
    for (int i = -4; i <= 4; ++i) {
        // Nine slats 0.14 radians apart open to 0.56 on either side. From the foot at y = 923 a
        // length of 822.5 puts the middle tip at y = 100, and the outer tips reach 437 to the left
        // and right.
        const double a = -Pi / 2 + i * 0.14;
        s.Line({foot, Polar(foot, R * 1.75, a)}, Wood, 22);
    }
    for (int k = 1; k <= 5; ++k) {
        // The crossbars lie 141 apart, from 141 to 705 from the foot. Each has its points on the
        // slats' angles, so the 0.14 and the range of i must be the same in both loops.
        const double r = R * 0.3 * k;
        Path arc;
        for (int i = -4; i <= 4; ++i)
            arc.push_back(Polar(foot, r, -Pi / 2 + i * 0.14));
        s.Line(arc, Tone(Wood, 0.8), 18);
    }
    s.Line(Curve({C.x - R * 0.3, C.y + R * 0.6}, -Pi / 2, R * 1.2, 0.8), Leaf, 12);
}

using Drawing = void (*)(Sketch&);

// The table from symbol name to drawing, built once on the first call. Keys are matched exactly
// and in their case, so "Lantrn_e" is not found as "lantrn_e". Go by the entry and not by the
// name's sound: "o2_flood" draws PathLight, while Floodlight belongs to "Flodlt_l".
const std::map<std::string, Drawing>& Drawings()
{
    static const std::map<std::string, Drawing> drawings = {
        {"palm___e", Palm},         {"t2_colum", ColumnarTree},   {"t2_broad", BroadTree},
        {"t2_irreg", IrregularTree}, {"t2_oval", OvalTree},        {"t2_pyrmd", PyramidalTree},
        {"t2_round", RoundTree},     {"t2_vase", VaseTree},        {"t2_weep", WeepingTree},
        {"s2_archs", ArchingShrub},  {"s2_hsprd", SpreadingShrub}, {"s2_mound", MoundShrub},
        {"s2_pyrmd", NarrowConiferShrub}, {"s2_prost", ProstrateShrub}, {"s2_round", RoundShrub},
        {"s2_trail", TrailingShrub}, {"s2_vase", UprightVaseShrub}, {"o2_bould", MediumBoulder},
        {"o2_fount", Fountain},      {"gazebo_e", Gazebo},         {"o2_flood", PathLight},
        {"o2_head", SprinklerHead},  {"o2_wmet", WaterMeter},      {"o2_BBQ", Barbecue},
        {"o2_furn", Furniture},      {"o2_drain", Drain},          {"o2_vine", Vine},
        {"o2_cover", GroundCover},   {"huttub_e", Spa},            {"fountn2e", SculpturalFountain},
        {"flamgo_e", Flamingo},      {"Lantrn_e", Lantern},        {"Whrlgg_e", Whirligig},
        {"Sundal_e", Sundial},       {"Birdfd_e", BirdTable},      {"Mower__e", Mower},
        {"Flodlt_l", Floodlight},    {"Grbgcn_e", Dustbin},        {"Tablep_e", PlasticTable},
        {"Tablem_e", MetalTable},    {"Child__e", Child},          {"Adult__e", Adult},
        {"Cat____e", Cat},           {"Dog____e", Dog},            {"Sculpt_e", Sculpture},
        {"Flwrpt_e", FlowerPot},     {"umbrel_e", Umbrella},       {"columr_e", Column},
        {"bouldr3e", FlatBoulder},   {"bouldr2e", TallBoulder},    {"ppernl_e", Perennial},
        {"pbinnl_e", Biennial},      {"pannul_e", Annual},         {"pherb__e", Herb},
        {"pogrss_e", OrnamentalGrass}, {"pfern__e", Fern},         {"pvegie_e", Vegetable},
        {"prose__e", Rose},          {"cactus_e", Cactus},         {"pbulb__e", Bulb},
        {"lampst_e", LampPost},      {"trellv_l", Trellis},
    };
    return drawings;
}

} // namespace

// Looks the name up before a Sketch is made, so an unknown name returns false with nothing drawn.
// Drawing itself reports no failure: true means only that the name has a drawing.
bool Draw(const std::string& name, OutputDevice& device)
{
    const auto it = Drawings().find(name);
    if (it == Drawings().end())
        return false;
    Sketch s(device);
    it->second(s);
    return true;
}

// Decides from the name alone and does not consult Drawings, so a name without a drawing also
// yields Stream; use the result of Draw to learn whether a symbol exists.
SymbolFileForm FormOf(const std::string& name)
{
    // Plain shapes, so that the placeable form is drawn by the same records a Windows program writes.
    static const char* const placeable[] = {"o2_bould", "bouldr2e", "bouldr3e", "o2_drain", "o2_wmet"};
    // The comparison is by content and in the exact case, as the left side is a std::string. A
    // symbol renamed in Drawings has to be renamed in this list too, or it silently falls back to
    // Stream.
    for (const char* p : placeable)
        if (name == p)
            return SymbolFileForm::Placeable;
    return SymbolFileForm::Stream;
}

} // namespace SymbolArt
