#include "PlantDialogArt.h"

#include "GardenStyle.h"
#include "PlantArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace GardenStyle;

namespace {

constexpr int ZoneMapWidth = 460;
constexpr int ZoneMapHeight = 312;

// The zones' colours, from the coldest (2) to the warmest (10).
const QRgb ZoneMapColours[9] = {
    qRgb(0x8e, 0x6c, 0xc8), qRgb(0x5a, 0x7c, 0xd8), qRgb(0x6c, 0xb4, 0xe4), qRgb(0x4c, 0xb8, 0xa0),
    qRgb(0x7c, 0xc4, 0x5c), qRgb(0xc4, 0xd8, 0x48), qRgb(0xf0, 0xd0, 0x48), qRgb(0xf0, 0x9c, 0x40),
    qRgb(0xe0, 0x5c, 0x38),
};

// The outline of the 48 states, by longitude and latitude, round from the north-west corner.
const QPointF ZoneMapMainland[] = {
    {-124.7, 48.4}, {-123.2, 48.2}, {-122.8, 49.0}, {-95.2, 49.0},  {-95.2, 49.4},  {-94.6, 48.7},
    {-93.0, 48.6},  {-89.5, 48.0},  {-88.4, 48.3},  {-84.8, 46.9},  {-84.5, 46.5},  {-83.6, 46.1},
    {-82.4, 45.3},  {-82.4, 43.0},  {-83.1, 42.0},  {-82.6, 41.7},  {-79.8, 42.3},  {-79.0, 42.8},
    {-79.2, 43.4},  {-76.8, 43.6},  {-76.2, 44.2},  {-74.7, 45.0},  {-71.5, 45.0},  {-70.8, 45.5},
    {-70.0, 46.7},  {-69.2, 47.45}, {-67.8, 47.1},  {-67.8, 45.7},  {-67.0, 44.8},  {-68.8, 44.3},
    {-70.2, 43.6},  {-70.7, 42.6},  {-70.0, 41.8},  {-71.5, 41.3},  {-73.9, 40.5},  {-74.0, 39.7},
    {-74.9, 38.9},  {-75.5, 38.4},  {-75.9, 37.1},  {-76.0, 36.9},  {-75.5, 35.2},  {-76.5, 34.7},
    {-77.9, 33.9},  {-79.2, 33.2},  {-80.9, 32.0},  {-81.4, 30.4},  {-80.6, 28.4},  {-80.0, 26.7},
    {-80.4, 25.2},  {-81.1, 25.1},  {-81.8, 26.1},  {-82.6, 27.8},  {-82.8, 29.1},  {-83.7, 29.9},
    {-84.4, 29.9},  {-85.4, 29.7},  {-86.5, 30.4},  {-88.0, 30.7},  {-89.4, 30.3},  {-89.4, 29.0},
    {-90.5, 29.1},  {-92.0, 29.6},  {-93.8, 29.7},  {-94.8, 29.3},  {-96.6, 28.3},  {-97.2, 27.6},
    {-97.2, 25.9},  {-99.5, 27.5},  {-100.3, 28.7}, {-101.4, 29.8}, {-103.0, 29.0}, {-104.5, 29.7},
    {-106.5, 31.8}, {-108.2, 31.8}, {-108.2, 31.33}, {-111.1, 31.33}, {-114.8, 32.5}, {-117.1, 32.5},
    {-118.4, 33.8}, {-119.6, 34.4}, {-120.6, 34.6}, {-121.9, 36.6}, {-122.5, 37.8}, {-123.8, 39.5},
    {-124.4, 40.4}, {-124.2, 41.8}, {-124.5, 42.8}, {-124.0, 46.2}, {-124.7, 48.4},
};

// Alaska, drawn smaller in a box of its own.
const QPointF ZoneMapAlaska[] = {
    {-141.0, 69.6}, {-156.8, 71.3}, {-166.0, 68.9}, {-163.0, 67.1}, {-165.0, 64.6}, {-166.0, 61.5},
    {-164.8, 60.3}, {-162.0, 58.6}, {-157.5, 58.9}, {-153.5, 57.0}, {-151.7, 59.2}, {-149.5, 60.5},
    {-146.0, 61.0}, {-141.0, 60.0}, {-137.5, 58.5}, {-135.0, 56.5}, {-130.0, 55.0}, {-130.0, 56.1},
    {-134.0, 59.5}, {-137.5, 59.2}, {-141.0, 60.3},
};

// Where the oceans' coasts run, by latitude: west coast and east coast longitudes.
const QPointF ZoneMapWestCoast[] = {
    {32.5, -117.1}, {34.0, -118.5}, {34.5, -120.6}, {36.6, -121.9}, {37.8, -122.5},
    {40.4, -124.4}, {42.8, -124.5}, {46.2, -124.0}, {48.4, -124.7},
};
const QPointF ZoneMapEastCoast[] = {
    {25.2, -80.4}, {26.7, -80.0}, {28.4, -80.6}, {30.4, -81.4}, {32.0, -80.9}, {33.9, -77.9}, {35.2, -75.5},
    {36.9, -76.0}, {38.9, -74.9}, {40.5, -73.9}, {41.8, -70.0}, {43.6, -70.2}, {44.8, -67.0}, {47.5, -67.8},
};

double ZoneMapRamp(double v, double from, double to)
{
    return std::clamp((v - from) / (to - from), 0.0, 1.0);
}

template <std::size_t N>
double ZoneMapCoastAt(const QPointF (&coast)[N], double lat)
{
    if (lat <= coast[0].x())
        return coast[0].y();
    for (std::size_t i = 1; i < N; ++i)
        if (lat <= coast[i].x()) {
            const double t = (lat - coast[i - 1].x()) / (coast[i].x() - coast[i - 1].x());
            return coast[i - 1].y() + t * (coast[i].y() - coast[i - 1].y());
        }
    return coast[N - 1].y();
}

// A broad picture of the coldest winter night in degrees Fahrenheit: colder to the north and inland,
// milder along the coasts, the Gulf and in the desert south-west, colder on the high plateaus.
double ZoneMapWinterLow(double lon, double lat)
{
    double t = 38.0 - 3.1 * (lat - 25.0);
    const double west = 1.0 - ZoneMapRamp(lon, -106.0, -101.0);
    t -= 4.0 * ZoneMapRamp(lon, -108.0, -100.0) * (1.0 - ZoneMapRamp(lon, -90.0, -84.0)) * ZoneMapRamp(lat, 33.0, 37.0);
    t -= 6.0 * west * ZoneMapRamp(lat, 34.0, 37.0);
    t += 12.0 * west * (1.0 - ZoneMapRamp(lat, 34.5, 37.5)) * ZoneMapRamp(lon, -118.5, -115.5);
    t += 5.0 * west * ZoneMapRamp(lat, 42.0, 45.0);
    t -= 4.0 * ZoneMapRamp(lon, -85.0, -82.0) * (1.0 - ZoneMapRamp(lon, -79.0, -77.0)) * ZoneMapRamp(lat, 35.0, 36.5) *
         (1.0 - ZoneMapRamp(lat, 41.0, 42.5));
    t += 2.0 * ZoneMapRamp(lon, -98.0, -96.0) * (1.0 - ZoneMapRamp(lat, 29.5, 31.5));
    // The Rockies.
    t -= 6.0 * ZoneMapRamp(lon, -113.0, -110.0) * (1.0 - ZoneMapRamp(lon, -106.0, -104.0)) * ZoneMapRamp(lat, 36.0, 38.0) *
         (1.0 - ZoneMapRamp(lat, 45.0, 47.0));
    const double fromEast = ZoneMapCoastAt(ZoneMapEastCoast, lat) - lon;
    t += 6.0 * (1.0 - ZoneMapRamp(fromEast, 1.0, 3.5)) * ZoneMapRamp(lon, -85.0, -82.0);
    const double fromWest = lon - ZoneMapCoastAt(ZoneMapWestCoast, lat);
    const double pacific = 38.0 - 1.6 * (lat - 32.0);
    const double mild = 1.0 - ZoneMapRamp(fromWest, 2.0, 3.5);
    return t + (pacific - t) * mild;
}

double ZoneMapAlaskaLow(double lon, double lat)
{
    const double coast = 1.0 - ZoneMapRamp(lat, 58.0, 61.0);
    return -15.0 - 3.0 * (lat - 58.0) + 18.0 * coast * ZoneMapRamp(lon, -160.0, -150.0);
}

int ZoneMapZoneOfLow(double fahrenheit)
{
    return std::clamp(int(std::floor((fahrenheit + 70.0) / 10.0)), 2, 10);
}

struct ZoneMapProjection
{
    double lon0, lat0, xScale, yScale, left, top;
    QPointF At(const QPointF& lonLat) const
    {
        return {left + (lonLat.x() - lon0) * xScale, top + (lat0 - lonLat.y()) * yScale};
    }
    QPointF LonLat(double x, double y) const { return {lon0 + (x - left) / xScale, lat0 - (y - top) / yScale}; }
};

template <std::size_t N>
QPolygonF ZoneMapProjected(const QPointF (&outline)[N], const ZoneMapProjection& projection)
{
    QPolygonF polygon;
    for (const QPointF& p : outline)
        polygon << projection.At(p);
    return polygon;
}

// Fills the land of an outline pixel by pixel, each pixel in the colour of its zone, and draws the
// coast round it.
template <typename Low>
void ZoneMapFillZones(QImage& image, const QPolygonF& land, const ZoneMapProjection& projection, Low low)
{
    const QRect box = land.boundingRect().toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (land.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) {
                const QPointF lonLat = projection.LonLat(x + 0.5, y + 0.5);
                image.setPixel(x, y, ZoneMapColours[ZoneMapZoneOfLow(low(lonLat.x(), lonLat.y())) - 2]);
            }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x4a, 0x4a, 0x44), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(land);
}

std::uint32_t PlantPhotoSeed(const QString& code)
{
    std::uint32_t h = 2166136261u;
    for (const QChar c : code)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

void PlantPhotoBackdrop(QPainter& p, int side, std::uint32_t seed)
{
    const double horizon = side * 0.58;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, SkyTop);
    sky.setColorAt(1, SkyLow);
    p.fillRect(QRectF(0, 0, side, horizon + 1), sky);
    // A line of distant shrubs along the horizon, its waves set by the plant.
    const double phase = (seed % 628) / 100.0;
    QPainterPath hedge;
    hedge.moveTo(0, horizon + 2);
    for (int x = 0; x <= side; x += 2) {
        const double wave = std::sin(x * 0.045 + phase) * 0.02 + std::sin(x * 0.11 + phase * 2.0) * 0.012;
        hedge.lineTo(x, horizon - side * (0.05 + wave));
    }
    hedge.lineTo(side, horizon + 2);
    hedge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5c, 0x80, 0x4c));
    p.drawPath(hedge);
    QLinearGradient lawn(0, horizon, 0, side);
    lawn.setColorAt(0, QColor(0x8c, 0xb8, 0x5a));
    lawn.setColorAt(1, QColor(0x5a, 0x8e, 0x36));
    p.fillRect(QRectF(0, horizon, side, side - horizon), lawn);
}

struct PhotoColourBox
{
    std::vector<std::uint32_t> colours; // 5-bit-per-channel keys, each with its count in the histogram
    int lo[3], hi[3];
    std::uint64_t weight = 0;
};

int PhotoColourChannel(std::uint32_t key, int c)
{
    return int((key >> (10 - 5 * c)) & 31);
}

void PhotoMeasureBox(PhotoColourBox& box, const std::vector<std::uint32_t>& histogram)
{
    for (int c = 0; c < 3; ++c) {
        box.lo[c] = 31;
        box.hi[c] = 0;
    }
    box.weight = 0;
    for (std::uint32_t key : box.colours) {
        for (int c = 0; c < 3; ++c) {
            box.lo[c] = std::min(box.lo[c], PhotoColourChannel(key, c));
            box.hi[c] = std::max(box.hi[c], PhotoColourChannel(key, c));
        }
        box.weight += histogram[key];
    }
}

} // namespace

namespace PlantDialogArt {

void NoPhoto(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, r.height());
    ground.setColorAt(0, Cream);
    ground.setColorAt(1, Sage);
    p.fillRect(r, ground);
    // A camera.
    const QPointF c = r.center() - QPointF(0, r.height() * 0.08);
    const qreal w = r.width() * 0.42, h = w * 0.62;
    p.setPen(QPen(LeafDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), 6, 6);
    p.drawRect(QRectF(c.x() - w * 0.18, c.y() - h / 2 - h * 0.2, w * 0.36, h * 0.2));
    p.drawEllipse(c, h * 0.3, h * 0.3);
    Caption(p, QRectF(0, r.height() * 0.7, r.width(), r.height() * 0.2), "No Photo",
            CaptionFont(int(r.height() * 0.11)), LeafDark);
}

QImage PlantPhoto(const QString& code, int side)
{
    // Drawn at least twice as fine as it is shown, then brought down smoothly.
    const int scale = std::max(2, (side * 2 + PlantArt::PictureSize - 1) / PlantArt::PictureSize);
    const QImage art = PlantArt::Art(code, scale);
    if (art.isNull())
        return {};
    const QRect family = PlantArt::FamilyRect(code);
    const QRect cut(family.left() * scale, family.top() * scale, family.width() * scale, family.height() * scale);
    const QImage plant = art.copy(cut);

    QImage photo(side, side, QImage::Format_RGB32);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    PlantPhotoBackdrop(p, side, PlantPhotoSeed(code));
    const double fit = std::min(side * 0.84 / plant.width(), side * 0.8 / plant.height());
    const QSizeF shown(plant.width() * fit, plant.height() * fit);
    const double base = side * 0.93;
    const QRectF place((side - shown.width()) / 2, base - shown.height(), shown.width(), shown.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x44, 0x20, 90));
    p.drawEllipse(QPointF(place.center().x(), base - side * 0.01), shown.width() * 0.5, side * 0.035);
    p.drawImage(place, plant);
    p.end();
    return photo;
}

QImage HardinessMap()
{
    QImage map(ZoneMapWidth, ZoneMapHeight, QImage::Format_RGB32);
    map.fill(QColor(0xf4, 0xf1, 0xe6));
    {
        QPainter p(&map);
        p.setRenderHint(QPainter::Antialiasing);
        Caption(p, QRectF(0, 2, 390, 20), "USDA Plant Hardiness Zones", TitleFont(16, false));
        p.setPen(QPen(Stone, 1));
        p.setBrush(QColor(0xe6, 0xef, 0xf2));
        p.drawRect(QRectF(6.5, 232.5, 98, 74));
        Caption(p, QRectF(70, 234, 34, 12), "Alaska", CaptionFont(10, false), QColor(0x4a, 0x4a, 0x44));
    }
    const ZoneMapProjection mainland{-125.0, 49.6, 6.45, 8.1, 8.0, 26.0};
    ZoneMapFillZones(map, ZoneMapProjected(ZoneMapMainland, mainland), mainland, ZoneMapWinterLow);
    const ZoneMapProjection alaska{-168.0, 72.0, 2.3, 3.9, 10.0, 236.0};
    ZoneMapFillZones(map, ZoneMapProjected(ZoneMapAlaska, alaska), alaska, ZoneMapAlaskaLow);

    // The legend: one swatch per zone, each round the pixel the dialog reads its colour from.
    QPainter p(&map);
    Caption(p, QRectF(390, 134, 70, 16), "Zone", CaptionFont(12));
    for (int zone = 2; zone <= 10; ++zone) {
        const int y = HardinessSwatchY + HardinessSwatchStep * (zone - 2);
        const QRect swatch(HardinessSwatchX - 8, y - 7, 17, 15);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(swatch, QColor(ZoneMapColours[zone - 2]));
        p.setPen(QPen(QColor(0x4a, 0x4a, 0x44), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(swatch.adjusted(-1, -1, 0, 0));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Ink);
        p.setFont(CaptionFont(11, false));
        p.drawText(QRectF(HardinessSwatchX + 13, y - 7, 40, 15), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(zone));
    }
    return map;
}

QImage Indexed(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    const auto keyOf = [](QRgb c) { return std::uint32_t(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)); };
    std::vector<std::uint32_t> histogram(32768, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ++histogram[keyOf(rgb.pixel(x, y))];

    // Median cut: the heaviest box of the widest spread is split at its median until there are 256.
    std::vector<PhotoColourBox> boxes(1);
    for (std::uint32_t key = 0; key < histogram.size(); ++key)
        if (histogram[key] != 0)
            boxes[0].colours.push_back(key);
    PhotoMeasureBox(boxes[0], histogram);
    while (boxes.size() < 256) {
        std::size_t best = boxes.size();
        std::uint64_t bestScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            const int spread = std::max({boxes[i].hi[0] - boxes[i].lo[0], boxes[i].hi[1] - boxes[i].lo[1],
                                         boxes[i].hi[2] - boxes[i].lo[2]});
            const std::uint64_t score = boxes[i].weight * std::uint64_t(spread + 1);
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best == boxes.size())
            break;
        PhotoColourBox& box = boxes[best];
        int axis = 0;
        for (int c = 1; c < 3; ++c)
            if (box.hi[c] - box.lo[c] > box.hi[axis] - box.lo[axis])
                axis = c;
        std::stable_sort(box.colours.begin(), box.colours.end(),
                         [axis](std::uint32_t a, std::uint32_t b) { return PhotoColourChannel(a, axis) < PhotoColourChannel(b, axis); });
        std::uint64_t half = 0;
        std::size_t cut = 0;
        while (cut + 1 < box.colours.size() && half + histogram[box.colours[cut]] <= box.weight / 2)
            half += histogram[box.colours[cut++]];
        cut = std::max<std::size_t>(cut, 1);
        PhotoColourBox upper;
        upper.colours.assign(box.colours.begin() + std::ptrdiff_t(cut), box.colours.end());
        box.colours.resize(cut);
        PhotoMeasureBox(box, histogram);
        PhotoMeasureBox(upper, histogram);
        boxes.push_back(std::move(upper));
    }

    // Each box's colour is the mean of the picture's pixels in it.
    std::vector<std::array<double, 4>> sums(boxes.size(), {0, 0, 0, 0});
    std::vector<int> boxOf(32768, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t key : boxes[i].colours)
            boxOf[key] = int(i);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = rgb.pixel(x, y);
            auto& s = sums[std::size_t(boxOf[keyOf(c)])];
            s[0] += qRed(c);
            s[1] += qGreen(c);
            s[2] += qBlue(c);
            s[3] += 1;
        }
    QVector<QRgb> table;
    for (const auto& s : sums)
        table.push_back(s[3] > 0 ? qRgb(int(s[0] / s[3] + 0.5), int(s[1] / s[3] + 0.5), int(s[2] / s[3] + 0.5))
                                 : qRgb(0, 0, 0));
    const auto nearest = [&table](int r, int g, int b) {
        int best = 0;
        int bestDistance = 1 << 30;
        for (int i = 0; i < table.size(); ++i) {
            const int dr = qRed(table[i]) - r, dg = qGreen(table[i]) - g, db = qBlue(table[i]) - b;
            const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    };

    // Floyd-Steinberg error diffusion, row by row from the top.
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    std::vector<std::array<double, 3>> error(std::size_t(w + 2), {0, 0, 0}), next(std::size_t(w + 2), {0, 0, 0});
    std::vector<int> cache(32768, -1);
    for (int y = 0; y < h; ++y) {
        std::fill(next.begin(), next.end(), std::array<double, 3>{0, 0, 0});
        for (int x = 0; x < w; ++x) {
            const QRgb c = rgb.pixel(x, y);
            const auto& e = error[std::size_t(x + 1)];
            const int r = std::clamp(int(qRed(c) + e[0]), 0, 255), g = std::clamp(int(qGreen(c) + e[1]), 0, 255),
                      b = std::clamp(int(qBlue(c) + e[2]), 0, 255);
            const std::uint32_t key = keyOf(qRgb(r, g, b));
            if (cache[key] < 0)
                cache[key] = nearest((r & ~7) + 4, (g & ~7) + 4, (b & ~7) + 4);
            const int index = cache[key];
            out.setPixel(x, y, uint(index));
            const double err[3] = {double(r - qRed(table[index])), double(g - qGreen(table[index])),
                                   double(b - qBlue(table[index]))};
            for (int k = 0; k < 3; ++k) {
                error[std::size_t(x + 2)][k] += err[k] * 7 / 16;
                next[std::size_t(x)][k] += err[k] * 3 / 16;
                next[std::size_t(x + 1)][k] += err[k] * 5 / 16;
                next[std::size_t(x + 2)][k] += err[k] * 1 / 16;
            }
        }
        std::swap(error, next);
    }
    return out;
}

} // namespace PlantDialogArt
