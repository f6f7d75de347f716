#pragma once
// Inside the renderer only: a texture's texels as the fills read them, nearest or filtered from its
// levels, one pixel at a time and four side by side (the eight-pixel form is TextureSamplingEight.h). Every
// form gives the same texel for the same pixel; the golden images of both fills hold them to it.
#include "RasterFrame.h"
#include "Rasterizer.h"
#include "Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace r3d::raster {

// Texel coordinates repeat with the texture, so they step modulo 2^32: a pixel outside its span (a lane
// masked off) may step past the range without harm to the others.
inline std::int32_t Stepped(std::int32_t start, int count, std::int32_t step)
{
    return std::int32_t(std::uint32_t(start) + std::uint32_t(count) * std::uint32_t(step));
}

#if defined(__SSE2__)
// The lanes' offsets (0, 1, 2, 3) times a step.
inline __m128i LaneSteps(std::int32_t step)
{
    return _mm_setr_epi32(0, step, Stepped(0, 2, step), Stepped(0, 3, step));
}
#endif

inline int WrapTexelIndex(int a, int n)
{
    int m = a % n;
    return m < 0 ? m + n : m;
}

// Filtered sampling. The levels hold their colours multiplied by alpha, so texels mix plainly, with weights
// in 1/256 steps: a cut-out texel adds nothing to the colour along an edge (no fringe of the colour under
// the mask), while the mixed alpha, tested against one half, runs smoothly across the edge. A kept pixel's
// colour is divided by its alpha again.
constexpr std::uint32_t FilteredAlphaKept = 128;

[[gnu::always_inline]] inline std::uint32_t MixFourTexels(const std::uint32_t (&t)[4], const std::uint32_t (&w)[4])
{
    std::uint32_t rb = 0, ag = 0; // two channels at a time
    for (int k = 0; k < 4; ++k) {
        rb += (t[k] & 0x00FF00FFu) * w[k];
        ag += ((t[k] >> 8) & 0x00FF00FFu) * w[k];
    }
    return ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// A filtered texel's colour divided by its alpha (a kept one: at least half).
[[gnu::always_inline]] inline std::uint32_t Unpremultiplied(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    if (a == 0xFFu || a == 0)
        return p;
    const float k = 255.0f / float(a);
    auto channel = [&](int shift) { return std::min(255u, std::uint32_t(float((p >> shift) & 0xFFu) * k + 0.5f)); };
    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

struct TexelEdges
{
    bool clampU, clampV;
};

[[gnu::always_inline]] inline void NeighbourTexels(int i, int n, bool clamp, int& i0, int& i1)
{
    if (clamp) {
        i0 = std::clamp(i, 0, n - 1);
        i1 = std::clamp(i + 1, 0, n - 1);
    } else if ((n & (n - 1)) == 0) {
        i0 = i & (n - 1);
        i1 = (i + 1) & (n - 1);
    } else {
        i0 = WrapTexelIndex(i, n);
        i1 = i0 + 1 == n ? 0 : i0 + 1;
    }
}

// Four texels (00, 01, 10 and 11) mixed for a place fx and fy (in 1/256) of the way from the first column
// and row to the second.
[[gnu::always_inline]] inline std::uint32_t MixedTaps(const std::uint32_t (&t)[4], std::uint32_t fx, std::uint32_t fy)
{
    const std::uint32_t w11 = (fx * fy) >> 8;
    const std::uint32_t w[4] = {256 - fx - fy + w11, fx - w11, fy - w11, w11};
    return MixFourTexels(t, w);
}

// The four texels of rows row0 and row1 at columns x0 and x1 mixed so.
[[gnu::always_inline]] inline std::uint32_t MixedTexel(const std::uint32_t* row0, const std::uint32_t* row1, int x0, int x1,
                                                       std::uint32_t fx, std::uint32_t fy)
{
    return MixedTaps({row0[x0], row0[x1], row1[x0], row1[x1]}, fx, fy);
}

[[gnu::always_inline]] inline std::uint32_t BilinearTexel(const Texture::Level& l, int ix, int iy, std::uint32_t fx, std::uint32_t fy, TexelEdges e)
{
    int x0, x1, y0, y1;
    NeighbourTexels(ix, l.width, e.clampU, x0, x1);
    NeighbourTexels(iy, l.height, e.clampV, y0, y1);
    const std::uint32_t* row0 = l.texels + std::size_t(y0) * std::size_t(l.width);
    const std::uint32_t* row1 = l.texels + std::size_t(y1) * std::size_t(l.width);
    return MixedTexel(row0, row1, x0, x1, fx, fy);
}

// Level l sampled at (u, v), level 0's texel coordinates in 16.16 (power-of-two textures only).
[[gnu::always_inline]] inline std::uint32_t SampleLevelShifted(const Texture& tex, int l, std::int32_t u, std::int32_t v, TexelEdges e)
{
    const Texture::Level& level = tex.GetLevel(l);
    const std::int32_t lu = (u >> level.shiftU) - 0x8000, lv = (v >> level.shiftV) - 0x8000; // from texel centres
    return BilinearTexel(level, lu >> 16, lv >> 16, std::uint32_t(lu >> 8) & 0xFFu, std::uint32_t(lv >> 8) & 0xFFu, e);
}

// The same for any size: u and v lie within one repeat of level 0, in 16.16.
[[gnu::always_inline]] inline std::uint32_t SampleLevelScaled(const Texture& tex, int l, std::int32_t u, std::int32_t v, TexelEdges e)
{
    const Texture::Level& level = tex.GetLevel(l);
    const std::int32_t lu = std::int32_t(std::int64_t(u) * level.width / tex.Width()) - 0x8000;
    const std::int32_t lv = std::int32_t(std::int64_t(v) * level.height / tex.Height()) - 0x8000;
    return BilinearTexel(level, lu >> 16, lv >> 16, std::uint32_t(lu >> 8) & 0xFFu, std::uint32_t(lv >> 8) & 0xFFu, e);
}

// Two levels' samples mixed, f in 1/256 toward the second.
[[gnu::always_inline]] inline std::uint32_t MixLevelSamples(std::uint32_t s0, std::uint32_t s1, std::uint32_t f)
{
    const std::uint32_t rb = (s0 & 0x00FF00FFu) * (256 - f) + (s1 & 0x00FF00FFu) * f;
    const std::uint32_t ag = ((s0 >> 8) & 0x00FF00FFu) * (256 - f) + ((s1 >> 8) & 0x00FF00FFu) * f;
    return ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// The filtered texel at (u, v), level 0's texel coordinates in 16.16, for a pixel whose footprint is 2^lod
// texels of level 0 (lod in 8.8): at or below one texel, the picture itself; above, the level (Mipmapped)
// or the two levels (Trilinear) nearest that size. Its colour is still multiplied by its alpha.
template <TextureFiltering Filter, bool Shifted>
[[gnu::always_inline]] inline std::uint32_t SampleFiltered(const Texture& tex, std::int32_t u, std::int32_t v, int lod, TexelEdges e)
{
    auto level = [&](int l) { return Shifted ? SampleLevelShifted(tex, l, u, v, e) : SampleLevelScaled(tex, l, u, v, e); };
    const int last = tex.LevelCount() - 1;
    if (lod <= 0 || last == 0)
        return level(0);
    if (Filter == TextureFiltering::Mipmapped)
        return level(std::min((lod + 128) >> 8, last));
    const int l = lod >> 8;
    if (l >= last)
        return level(last);
    const std::uint32_t f = std::uint32_t(lod) & 0xFFu;
    const std::uint32_t s0 = level(l);
    return f == 0 ? s0 : MixLevelSamples(s0, level(l + 1), f);
}

#if defined(__SSE2__)
// The four lanes' values each spread over the four channels of their pixel: lanes 0 and 1, and 2 and 3,
// as 16-bit words beside texels unpacked to words.
inline void SpreadLaneWeights(__m128i w, __m128i& lo, __m128i& hi)
{
    const __m128i p = _mm_packs_epi32(w, w);
    const __m128i w2 = _mm_unpacklo_epi16(p, p);
    lo = _mm_unpacklo_epi32(w2, w2);
    hi = _mm_unpackhi_epi32(w2, w2);
}

inline void AddWeightedTexels(__m128i texels, __m128i w, __m128i& lo, __m128i& hi)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i wLo, wHi;
    SpreadLaneWeights(w, wLo, wHi);
    lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(texels, zero), wLo));
    hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(texels, zero), wHi));
}

// Unpremultiplied for four pixels, with the same arithmetic lane by lane (a lane whose alpha is 0 is left
// to be cut out).
inline __m128i UnpremultipliedFour(__m128i texel, __m128i alpha)
{
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128 k = _mm_div_ps(_mm_set1_ps(255.0f), _mm_cvtepi32_ps(_mm_or_si128(alpha, _mm_cmpeq_epi32(alpha, _mm_setzero_si128()))));
    auto channel = [&](int shift) {
        const __m128 c = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(texel, shift), byte));
        const __m128 scaled = _mm_add_ps(_mm_mul_ps(c, k), _mm_set1_ps(0.5f));
        return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(scaled, _mm_setzero_ps()), _mm_set1_ps(255.0f)));
    };
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi32(alpha, 24), _mm_slli_epi32(channel(16), 16)),
                        _mm_or_si128(_mm_slli_epi32(channel(8), 8), channel(0)));
}

// Lane by lane, i held within 0 to top.
inline __m128i ClampLanes(__m128i i, __m128i top)
{
    i = _mm_andnot_si128(_mm_cmpgt_epi32(_mm_setzero_si128(), i), i);
    const __m128i over = _mm_cmpgt_epi32(i, top);
    return _mm_or_si128(_mm_and_si128(over, top), _mm_andnot_si128(over, i));
}

// Four pixels side by side of a power-of-two texture, at (u, v) and lod (8.8) plus a step per pixel,
// sampled as SampleFiltered does but at once where the four take the same levels (else each alone). The
// two levels' weights are folded into one set, so the sums differ from the single pixel's only in rounding.
template <TextureFiltering Filter>
__m128i SampleFilteredFour(const Texture& tex, std::int32_t u, std::int32_t v, std::int32_t lod, std::int32_t stepU,
                           std::int32_t stepV, std::int32_t stepLod, TexelEdges e)
{
    // Each lane's level and share of the next level, as SampleFiltered chooses them.
    const int last = tex.LevelCount() - 1;
    const __m128i l8 = _mm_srai_epi32(_mm_add_epi32(_mm_set1_epi32(lod), LaneSteps(stepLod)), 8);
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(last);
    const __m128i above = last > 0 ? _mm_cmpgt_epi32(l8, zero) : zero; // beyond level 0's own texels
    const __m128i nearest = _mm_srai_epi32(Filter == TextureFiltering::Mipmapped ? _mm_add_epi32(l8, _mm_set1_epi32(128)) : l8, 8);
    const __m128i beyond = _mm_cmpgt_epi32(Filter == TextureFiltering::Mipmapped ? nearest : _mm_add_epi32(nearest, _mm_set1_epi32(1)), top);
    const __m128i levelOf = _mm_and_si128(above, _mm_or_si128(_mm_and_si128(beyond, top), _mm_andnot_si128(beyond, nearest)));
    const __m128i fraction = Filter == TextureFiltering::Mipmapped
                                 ? zero
                                 : _mm_and_si128(_mm_andnot_si128(beyond, above), _mm_and_si128(l8, _mm_set1_epi32(0xFF)));
    const bool together = _mm_movemask_epi8(_mm_cmpeq_epi32(levelOf, _mm_shuffle_epi32(levelOf, 0))) == 0xFFFF;
    const int level = _mm_cvtsi128_si32(levelOf);
    if (!together) {
        alignas(16) std::uint32_t out[4];
        for (int k = 0; k < 4; ++k)
            out[k] = SampleFiltered<Filter, true>(tex, Stepped(u, k, stepU), Stepped(v, k, stepV), Stepped(lod, k, stepLod) >> 8, e);
        return _mm_load_si128(reinterpret_cast<const __m128i*>(out));
    }
    const int levels = _mm_movemask_epi8(_mm_cmpeq_epi32(fraction, zero)) == 0xFFFF ? 1 : 2;
    __m128i taps[2][4], weights[2][4];
    const __m128i pu = _mm_add_epi32(_mm_set1_epi32(u), LaneSteps(stepU));
    const __m128i pv = _mm_add_epi32(_mm_set1_epi32(v), LaneSteps(stepV));
    const __m128i half = _mm_set1_epi32(0x8000), one = _mm_set1_epi32(1), byte = _mm_set1_epi32(0xFF);
    alignas(16) std::int32_t tapsAt[2][4][4];
    bool faint = true; // every lane's taps too faint for any of them to be kept
    for (int j = 0; j < levels; ++j) {
        const Texture::Level& lv = tex.GetLevel(level + j);
        const __m128i lu = _mm_sub_epi32(_mm_sra_epi32(pu, _mm_cvtsi32_si128(lv.shiftU)), half);
        const __m128i lw = _mm_sub_epi32(_mm_sra_epi32(pv, _mm_cvtsi32_si128(lv.shiftV)), half);
        const __m128i ix = _mm_srai_epi32(lu, 16), iy = _mm_srai_epi32(lw, 16);
        __m128i x0, x1, y0, y1;
        const __m128i right = _mm_set1_epi32(lv.width - 1), bottom = _mm_set1_epi32(lv.height - 1);
        if (e.clampU) {
            x0 = ClampLanes(ix, right);
            x1 = ClampLanes(_mm_add_epi32(ix, one), right);
        } else {
            x0 = _mm_and_si128(ix, right);
            x1 = _mm_and_si128(_mm_add_epi32(ix, one), right);
        }
        if (e.clampV) {
            y0 = ClampLanes(iy, bottom);
            y1 = ClampLanes(_mm_add_epi32(iy, one), bottom);
        } else {
            y0 = _mm_and_si128(iy, bottom);
            y1 = _mm_and_si128(_mm_add_epi32(iy, one), bottom);
        }
        const __m128i rowShift = _mm_cvtsi32_si128(__builtin_ctz(unsigned(lv.width)));
        y0 = _mm_sll_epi32(y0, rowShift);
        y1 = _mm_sll_epi32(y1, rowShift);
        std::int32_t (&at)[4][4] = tapsAt[j];
        _mm_store_si128(reinterpret_cast<__m128i*>(at[0]), _mm_or_si128(y0, x0));
        _mm_store_si128(reinterpret_cast<__m128i*>(at[1]), _mm_or_si128(y0, x1));
        _mm_store_si128(reinterpret_cast<__m128i*>(at[2]), _mm_or_si128(y1, x0));
        _mm_store_si128(reinterpret_cast<__m128i*>(at[3]), _mm_or_si128(y1, x1));
        const std::uint8_t* c = lv.strongest;
        faint = faint && c && (c[at[0][0]] | c[at[0][1]] | c[at[0][2]] | c[at[0][3]]) < FilteredAlphaKept;
        const __m128i fx = _mm_and_si128(_mm_srai_epi32(lu, 8), byte), fy = _mm_and_si128(_mm_srai_epi32(lw, 8), byte);
        const __m128i w11 = _mm_srli_epi32(_mm_mullo_epi16(fx, fy), 8); // products below 2^16
        __m128i w[4] = {_mm_add_epi32(_mm_sub_epi32(_mm_sub_epi32(_mm_set1_epi32(256), fx), fy), w11),
                        _mm_sub_epi32(fx, w11), _mm_sub_epi32(fy, w11), w11};
        if (levels == 2) {
            const __m128i share = j == 0 ? _mm_sub_epi32(_mm_set1_epi32(256), fraction) : fraction;
            for (__m128i& x : w)
                x = _mm_srli_epi32(_mm_madd_epi16(x, share), 8); // 16-bit factors, at most 256 each
        }
        for (int q = 0; q < 4; ++q)
            weights[j][q] = w[q];
    }
    if (faint) // the mixed alpha is no more than its strongest tap's: each lane is cut out whatever the weights
        return _mm_setzero_si128();
    for (int j = 0; j < levels; ++j) {
        const std::uint32_t* t = tex.GetLevel(level + j).texels;
        for (int q = 0; q < 4; ++q) {
            const std::int32_t* at = tapsAt[j][q];
            taps[j][q] = _mm_setr_epi32(int(t[at[0]]), int(t[at[1]]), int(t[at[2]]), int(t[at[3]]));
        }
    }
    __m128i lo = _mm_setzero_si128(), hi = _mm_setzero_si128();
    __m128i used = _mm_setzero_si128();
    for (int j = 0; j < levels; ++j)
        for (int q = 0; q < 4; ++q) {
            AddWeightedTexels(taps[j][q], weights[j][q], lo, hi);
            used = _mm_add_epi32(used, weights[j][q]);
        }
    if (levels == 2) // what the folding's rounding took off goes to the first texel
        AddWeightedTexels(taps[0][0], _mm_sub_epi32(_mm_set1_epi32(256), used), lo, hi);
    return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}
#endif

// log2 of a pixel's footprint in texels of level 0, in 8.8, from the texture's coordinates over depth
// (planes U, V and W at the pixel, in repeats, and z = 1 / W); the longer of the steps to the next pixel
// across and down decides. The float's bits read as a piecewise-linear log2 are close enough to choose levels by.
inline int TextureLod(const ScreenTriangle& t, float U, float V, float z, float tw, float th)
{
    const float u = U * z, v = V * z;
    const float uxs = (t.uw[1] - u * t.w[1]) * z * tw, vxs = (t.vw[1] - v * t.w[1]) * z * th;
    const float uys = (t.uw[2] - u * t.w[2]) * z * tw, vys = (t.vw[2] - v * t.w[2]) * z * th;
    const float rho2 = std::min(std::max(uxs * uxs + vxs * vxs, uys * uys + vys * vys), 1.0e30f);
    if (!(rho2 > 1.0e-30f))
        return -0x8000;
    std::int32_t bits;
    std::memcpy(&bits, &rho2, sizeof bits);
    return (bits - 0x3F800000) >> 16; // half of log2(rho2) in 8.8
}

#if defined(__SSE2__)
// TextureLod at two pixels at once (lanes 0 and 1 of U, V and z), lane by lane the same arithmetic.
inline void TextureLodTwo(const ScreenTriangle& t, __m128 U, __m128 V, __m128 z, float tw, float th, int& first, int& second)
{
    const __m128 u = _mm_mul_ps(U, z), v = _mm_mul_ps(V, z);
    auto step = [&](const __m128& c, int k, float scale) {
        const __m128 d = _mm_sub_ps(_mm_set1_ps(k == 0 ? t.uw[1] : k == 1 ? t.vw[1] : k == 2 ? t.uw[2] : t.vw[2]),
                                    _mm_mul_ps(c, _mm_set1_ps(k < 2 ? t.w[1] : t.w[2])));
        return _mm_mul_ps(_mm_mul_ps(d, z), _mm_set1_ps(scale));
    };
    const __m128 uxs = step(u, 0, tw), vxs = step(v, 1, th), uys = step(u, 2, tw), vys = step(v, 3, th);
    const __m128 across = _mm_add_ps(_mm_mul_ps(uxs, uxs), _mm_mul_ps(vxs, vxs));
    const __m128 down = _mm_add_ps(_mm_mul_ps(uys, uys), _mm_mul_ps(vys, vys));
    // std::max and std::min as they treat a NaN: it stays, and fails the test below.
    const __m128 less = _mm_cmplt_ps(across, down);
    const __m128 longer = _mm_or_ps(_mm_and_ps(less, down), _mm_andnot_ps(less, across));
    const __m128 top = _mm_set1_ps(1.0e30f), over = _mm_cmplt_ps(top, longer);
    const __m128 rho2 = _mm_or_ps(_mm_and_ps(over, top), _mm_andnot_ps(over, longer));
    const __m128i fine = _mm_castps_si128(_mm_cmpgt_ps(rho2, _mm_set1_ps(1.0e-30f)));
    const __m128i lod = _mm_srai_epi32(_mm_sub_epi32(_mm_castps_si128(rho2), _mm_set1_epi32(0x3F800000)), 16);
    const __m128i out = _mm_or_si128(_mm_and_si128(fine, lod), _mm_andnot_si128(fine, _mm_set1_epi32(-0x8000)));
    first = _mm_cvtsi128_si32(out);
    second = _mm_cvtsi128_si32(_mm_shuffle_epi32(out, 1));
}
#endif

} // namespace r3d::raster
