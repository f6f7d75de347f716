#include "AccentArt.h"

#include "PictureAccentRows.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace AccentArt {
namespace {

// Each figure is drawn in feet, from the top-left corner of its rectangle, y downward.
using Figure = std::function<void(QPainter&, double width, double height)>;

// A shape lit from the upper left: lighter there, darker toward the lower right, with a darker rim.
void Lit(QPainter& p, const QPainterPath& shape, const QColor& base, double rim = 0.025)
{
    const QRectF b = shape.boundingRect();
    QLinearGradient light(b.topLeft(), b.bottomRight());
    light.setColorAt(0.0, base.lighter(132));
    light.setColorAt(0.45, base);
    light.setColorAt(1.0, base.darker(150));
    p.setBrush(light);
    p.setPen(rim > 0 ? QPen(base.darker(190), rim) : QPen(Qt::NoPen));
    p.drawPath(shape);
}

// A round part lit from the upper left.
void LitBall(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& base, double rim = 0.025)
{
    QRadialGradient light(centre + QPointF(-rx * 0.4, -ry * 0.4), std::max(rx, ry) * 1.5);
    light.setColorAt(0.0, base.lighter(135));
    light.setColorAt(0.55, base);
    light.setColorAt(1.0, base.darker(160));
    p.setBrush(light);
    p.setPen(rim > 0 ? QPen(base.darker(190), rim) : QPen(Qt::NoPen));
    p.drawEllipse(centre, rx, ry);
}

QPainterPath Box(double x0, double y0, double x1, double y1, double round = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), round, round);
    return path;
}

// A limb from a to b, `thick` wide, with round ends.
QPainterPath Limb(const QPointF& a, const QPointF& b, double thick)
{
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(thick);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath Stroke(const QPainterPath& line, double thick)
{
    QPainterPathStroker stroker;
    stroker.setWidth(thick);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

void Eye(QPainter& p, const QPointF& at, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x1c, 0x18));
    p.drawEllipse(at, r, r);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.35, r * 0.35);
}

struct PersonLook
{
    QColor skin, hair, top, legs, shoes;
    bool shorts;
};

// A person standing, facing the viewer, arms a little away from the body.
void Person(QPainter& p, double w, double h, const PersonLook& look)
{
    const double cx = w / 2;
    const double head = h * (look.shorts ? 0.17 : 0.13); // the head's height
    const double shoulderY = head * 1.18;
    const double shoulder = w * (look.shorts ? 0.25 : 0.29); // half the shoulders' width
    const double waist = h * (look.shorts ? 0.56 : 0.52);
    const double hip = h * (look.shorts ? 0.7 : 0.56);
    const double leg = w * (look.shorts ? 0.095 : 0.1);
    const double foot = h * 0.955;
    const double arm = w * 0.085;

    // Legs, then the shoes over their ends.
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * shoulder * 0.46;
        Lit(p, Limb({x, hip - leg}, {x + side * w * 0.02, foot}, leg * 2), look.shorts ? look.skin : look.legs);
        Lit(p, Box(x - leg * 1.2 + side * leg * 0.5, foot - leg * 0.6, x + leg * 1.2 + side * leg * 0.5, h, leg * 0.8),
            look.shoes);
    }
    // Shorts or trousers over the top of the legs.
    QPainterPath lower;
    lower.moveTo(cx - shoulder * 0.86, waist);
    lower.lineTo(cx + shoulder * 0.86, waist);
    lower.lineTo(cx + shoulder * 0.95, hip + (look.shorts ? 0.0 : h * 0.08));
    lower.lineTo(cx + w * 0.012, hip + (look.shorts ? 0.0 : h * 0.08));
    lower.lineTo(cx, hip - h * 0.03);
    lower.lineTo(cx - w * 0.012, hip + (look.shorts ? 0.0 : h * 0.08));
    lower.lineTo(cx - shoulder * 0.95, hip + (look.shorts ? 0.0 : h * 0.08));
    lower.closeSubpath();
    Lit(p, lower, look.legs);
    // Arms: the sleeve from the shoulder, then the bare forearm and the hand.
    for (double side : {-1.0, 1.0}) {
        const QPointF from(cx + side * shoulder * 0.9, shoulderY + arm);
        const QPointF hand(cx + side * (w / 2 - arm * 0.75), waist + h * 0.05);
        const QPointF elbow = from + (hand - from) * 0.45;
        Lit(p, Limb(elbow, hand, arm * 1.7), look.skin);
        LitBall(p, hand, arm * 0.95, arm * 1.05, look.skin);
        Lit(p, Limb(from, elbow, arm * 2.1), look.top);
    }
    // The shirt.
    QPainterPath top;
    top.moveTo(cx - shoulder, shoulderY + arm * 0.4);
    top.quadTo(cx, shoulderY - arm * 0.5, cx + shoulder, shoulderY + arm * 0.4);
    top.lineTo(cx + shoulder * 0.86, waist + h * 0.02);
    top.lineTo(cx - shoulder * 0.86, waist + h * 0.02);
    top.closeSubpath();
    Lit(p, top, look.top);
    // Neck and head, the hair over the top of it.
    Lit(p, Box(cx - head * 0.16, head * 0.8, cx + head * 0.16, shoulderY + arm * 0.2), look.skin, 0);
    const QPointF face(cx, head * 0.5);
    const double rx = head * 0.36;
    LitBall(p, face, rx, head * 0.5, look.skin);
    QPainterPath hair;
    hair.moveTo(face.x() - rx * 1.04, face.y() + head * 0.05);
    hair.cubicTo(face.x() - rx * 1.15, -head * 0.08, face.x() + rx * 1.15, -head * 0.08, face.x() + rx * 1.04,
                 face.y() + head * 0.05);
    hair.quadTo(face.x() + rx * 0.5, face.y() - head * 0.3, face.x() - rx * 0.2, face.y() - head * 0.22);
    hair.quadTo(face.x() - rx * 0.7, face.y() - head * 0.15, face.x() - rx * 1.04, face.y() + head * 0.05);
    Lit(p, hair, look.hair);
    Eye(p, {face.x() - rx * 0.38, face.y() + head * 0.02}, rx * 0.12);
    Eye(p, {face.x() + rx * 0.38, face.y() + head * 0.02}, rx * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.skin.darker(170), rx * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(face.x() - rx * 0.35, face.y() + head * 0.1, rx * 0.7, head * 0.2), 200 * 16, 140 * 16);
}

void Child(QPainter& p, double w, double h)
{
    Person(p, w, h,
           {QColor(0xf0, 0xc4, 0x9c), QColor(0x8a, 0x52, 0x2a), QColor(0xe8, 0x4a, 0x3a), QColor(0x3a, 0x6c, 0xc0),
            QColor(0xf4, 0xf0, 0xe6), true});
}

void Adult(QPainter& p, double w, double h)
{
    Person(p, w, h,
           {QColor(0xd8, 0xa8, 0x80), QColor(0x3a, 0x2a, 0x1e), QColor(0x4f, 0x8f, 0x5a), QColor(0x4a, 0x50, 0x6a),
            QColor(0x4a, 0x32, 0x22), false});
}

// A dog sitting, seen from the front.
void Dog(QPainter& p, double w, double h)
{
    const QColor coat(0xc8, 0x8e, 0x4c);
    const double cx = w / 2;
    // The tail curled round the haunches, then the haunches and the chest.
    Lit(p, Limb({cx + w * 0.32, h * 0.9}, {w * 0.97, h * 0.76}, w * 0.1), coat.darker(110));
    LitBall(p, {cx, h * 0.83}, w * 0.45, h * 0.15, coat);
    LitBall(p, {cx, h * 0.6}, w * 0.3, h * 0.25, coat);
    // A pale chest under the chin.
    LitBall(p, {cx, h * 0.52}, w * 0.16, h * 0.14, coat.lighter(135), 0);
    // Front legs and paws.
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * w * 0.12;
        Lit(p, Limb({x, h * 0.62}, {x, h * 0.94}, w * 0.14), coat);
        LitBall(p, {x + side * w * 0.01, h * 0.955}, w * 0.1, h * 0.04, coat.lighter(115));
    }
    // The head: floppy ears behind, a pale muzzle, the nose and eyes.
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(cx + side * w * 0.17, h * 0.07);
        ear.cubicTo(cx + side * w * 0.46, h * 0.05, cx + side * w * 0.48, h * 0.3, cx + side * w * 0.38, h * 0.37);
        ear.cubicTo(cx + side * w * 0.3, h * 0.4, cx + side * w * 0.22, h * 0.3, cx + side * w * 0.2, h * 0.2);
        ear.closeSubpath();
        Lit(p, ear, coat.darker(145));
    }
    LitBall(p, {cx, h * 0.2}, w * 0.26, h * 0.17, coat);
    LitBall(p, {cx, h * 0.29}, w * 0.14, h * 0.08, coat.lighter(140), 0.015);
    LitBall(p, {cx, h * 0.255}, w * 0.055, h * 0.028, QColor(0x22, 0x1a, 0x16), 0);
    Eye(p, {cx - w * 0.1, h * 0.17}, w * 0.032);
    Eye(p, {cx + w * 0.1, h * 0.17}, w * 0.032);
    p.setPen(QPen(QColor(0x3a, 0x24, 0x18), w * 0.015, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, h * 0.285), QPointF(cx, h * 0.31));
}

// A cat walking, seen from its left side, its head toward the left and its tail up.
void Cat(QPainter& p, double w, double h)
{
    const QColor fur(0x8c, 0x86, 0x7c);
    // The far legs, darker, behind the body.
    for (double x : {w * 0.3, w * 0.7})
        Lit(p, Limb({x + w * 0.04, h * 0.55}, {x + w * 0.06, h * 0.96}, w * 0.05), fur.darker(135));
    QPainterPath tail(QPointF(w * 0.8, h * 0.45));
    tail.cubicTo(w * 0.95, h * 0.42, w * 0.9, h * 0.12, w * 0.97, h * 0.05);
    Lit(p, Stroke(tail, w * 0.055), fur.darker(110));
    QPainterPath body;
    body.addEllipse(QPointF(w * 0.53, h * 0.53), w * 0.31, h * 0.22);
    Lit(p, body, fur);
    // Tabby stripes across the back.
    p.setPen(QPen(fur.darker(165), w * 0.018, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.36 + i * 0.08);
        p.drawLine(QPointF(x, h * 0.34), QPointF(x + w * 0.02, h * 0.5));
    }
    for (double x : {w * 0.26, w * 0.66})
        Lit(p, Limb({x, h * 0.58}, {x - w * 0.01, h * 0.96}, w * 0.055), fur);
    // The head with its ears, eye and nose.
    const QPointF head(w * 0.16, h * 0.37);
    for (double dx : {-0.07, 0.05}) {
        QPainterPath ear;
        ear.moveTo(head.x() + w * (dx - 0.04), head.y() - h * 0.12);
        ear.lineTo(head.x() + w * (dx + 0.005), head.y() - h * 0.36);
        ear.lineTo(head.x() + w * (dx + 0.05), head.y() - h * 0.1);
        ear.closeSubpath();
        Lit(p, ear, fur.darker(115));
    }
    LitBall(p, head, w * 0.12, h * 0.19, fur);
    LitBall(p, head + QPointF(-w * 0.08, h * 0.06), w * 0.05, h * 0.07, fur.lighter(140), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xc4, 0x3c));
    p.drawEllipse(head + QPointF(-w * 0.045, -h * 0.04), w * 0.02, h * 0.035);
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    p.drawEllipse(head + QPointF(-w * 0.045, -h * 0.04), w * 0.006, h * 0.03);
    p.setBrush(QColor(0xd0, 0x80, 0x8a));
    p.drawEllipse(head + QPointF(-w * 0.115, h * 0.03), w * 0.012, h * 0.02);
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xe8), w * 0.004));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(head + QPointF(-w * 0.1, h * 0.07), head + QPointF(-w * 0.16, h * (0.05 + 0.04 * i)));
}

// A pink lawn flamingo seen from its side, on two thin legs.
void Flamingo(QPainter& p, double w, double h)
{
    const QColor pink(0xf0, 0x78, 0xa4);
    const QColor leg(0xd0, 0x58, 0x80);
    // One leg straight, one bent at the knee.
    Lit(p, Limb({w * 0.58, h * 0.5}, {w * 0.56, h * 0.985}, w * 0.035), leg, 0.01);
    QPainterPath bent(QPointF(w * 0.64, h * 0.5));
    bent.lineTo(w * 0.72, h * 0.7);
    bent.lineTo(w * 0.6, h * 0.78);
    Lit(p, Stroke(bent, w * 0.035), leg.darker(110), 0.01);
    Lit(p, Limb({w * 0.48, h * 0.985}, {w * 0.64, h * 0.985}, w * 0.03), leg, 0);
    // The body, its tail feathers to the right, a wing over it.
    QPainterPath body;
    body.moveTo(w * 0.3, h * 0.36);
    body.cubicTo(w * 0.35, h * 0.22, w * 0.8, h * 0.24, w * 1.0, h * 0.3);
    body.cubicTo(w * 0.85, h * 0.36, w * 0.85, h * 0.5, w * 0.62, h * 0.53);
    body.cubicTo(w * 0.42, h * 0.55, w * 0.27, h * 0.47, w * 0.3, h * 0.36);
    Lit(p, body, pink);
    QPainterPath wing;
    wing.moveTo(w * 0.45, h * 0.33);
    wing.cubicTo(w * 0.6, h * 0.27, w * 0.85, h * 0.3, w * 0.93, h * 0.32);
    wing.cubicTo(w * 0.8, h * 0.4, w * 0.6, h * 0.45, w * 0.45, h * 0.33);
    Lit(p, wing, pink.darker(120), 0.012);
    // The neck in an S up to the head, and the bent beak with its black tip.
    QPainterPath neck(QPointF(w * 0.36, h * 0.38));
    neck.cubicTo(w * 0.1, h * 0.32, w * 0.5, h * 0.16, w * 0.3, h * 0.08);
    Lit(p, Stroke(neck, w * 0.09), pink);
    LitBall(p, {w * 0.28, h * 0.07}, w * 0.085, h * 0.05, pink);
    QPainterPath beak;
    beak.moveTo(w * 0.21, h * 0.055);
    beak.lineTo(w * 0.07, h * 0.1);
    beak.lineTo(w * 0.04, h * 0.16);
    beak.lineTo(w * 0.1, h * 0.13);
    beak.lineTo(w * 0.22, h * 0.09);
    beak.closeSubpath();
    Lit(p, beak, QColor(0xf2, 0xe8, 0xd8), 0.01);
    QPainterPath tip;
    tip.moveTo(w * 0.09, h * 0.095);
    tip.lineTo(w * 0.04, h * 0.16);
    tip.lineTo(w * 0.12, h * 0.123);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x1e, 0x1e));
    p.drawPath(tip);
    Eye(p, {w * 0.27, h * 0.06}, w * 0.018);
}

// A modern bronze figure rising from a stone plinth.
void Sculpture(QPainter& p, double w, double h)
{
    const QColor stone(0xc8, 0xc2, 0xb4);
    const QColor bronze(0x9a, 0x6a, 0x3a);
    Lit(p, Box(w * 0.04, h * 0.84, w * 0.96, h, w * 0.02), stone);
    Lit(p, Box(0, h * 0.82, w, h * 0.86, w * 0.02), stone.lighter(108));
    // A tall flame of bronze turning about itself, with an opening through its middle.
    QPainterPath form;
    form.moveTo(w * 0.3, h * 0.82);
    form.cubicTo(w * 0.05, h * 0.6, w * 0.45, h * 0.45, w * 0.2, h * 0.25);
    form.cubicTo(w * 0.1, h * 0.15, w * 0.35, h * 0.06, w * 0.55, 0);
    form.cubicTo(w * 0.5, h * 0.12, w * 0.85, h * 0.2, w * 0.8, h * 0.38);
    form.cubicTo(w * 0.75, h * 0.55, w * 0.98, h * 0.65, w * 0.7, h * 0.82);
    form.closeSubpath();
    QPainterPath opening;
    opening.addEllipse(QPointF(w * 0.52, h * 0.47), w * 0.13, h * 0.07);
    form = form.subtracted(opening);
    Lit(p, form, bronze);
    // Verdigris in the folds.
    p.setPen(QPen(QColor(0x5a, 0x9a, 0x80, 150), w * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath fold(QPointF(w * 0.62, h * 0.78));
    fold.cubicTo(w * 0.8, h * 0.6, w * 0.55, h * 0.4, w * 0.7, h * 0.25);
    p.drawPath(fold);
}

// A pinwheel of four coloured blades on a garden stake.
void Whirligig(QPainter& p, double w, double h)
{
    const QPointF hub(w / 2, w / 2);
    Lit(p, Box(hub.x() - w * 0.035, hub.y(), hub.x() + w * 0.035, h, w * 0.02), QColor(0x8a, 0x6a, 0x46), 0.01);
    const QColor blades[4] = {QColor(0xe0, 0x3c, 0x30), QColor(0xf4, 0xc4, 0x2c), QColor(0x2e, 0x6c, 0xd0),
                              QColor(0x3c, 0xa0, 0x4a)};
    const double r = w * 0.5;
    for (int i = 0; i < 4; ++i) {
        const double a = (i * 90.0 + 20.0) * M_PI / 180.0;
        const double b = a + 80.0 * M_PI / 180.0;
        QPainterPath blade(hub);
        const QPointF tip(hub.x() + r * std::cos(a), hub.y() - r * std::sin(a));
        const QPointF back(hub.x() + r * 0.7 * std::cos(b), hub.y() - r * 0.7 * std::sin(b));
        blade.quadTo(hub + (tip - hub) * 0.6 + QPointF(std::sin(a), std::cos(a)) * r * 0.15, tip);
        blade.quadTo(hub + (back - hub) * 1.2, back);
        blade.closeSubpath();
        Lit(p, blade, blades[i], 0.012);
    }
    LitBall(p, hub, w * 0.07, w * 0.07, QColor(0xe8, 0xe4, 0xd8), 0.01);
}

const std::map<QString, Figure>& Figures()
{
    static const std::map<QString, Figure> figures = {
        {"child__t", Child}, {"dog____t", Dog},     {"flamgo_t", Flamingo},   {"scpltr1t", Sculpture},
        {"adult__t", Adult}, {"cat____t", Cat},     {"whrlgg_t", Whirligig},
    };
    return figures;
}

} // namespace

AccentPicture Draw(const QString& texture)
{
    const PictureAccentRow* row = nullptr;
    for (const PictureAccentRow& r : PictureAccentRows)
        if (texture == QLatin1String(r.texture))
            row = &r;
    const auto figure = Figures().find(texture);
    if (row == nullptr || figure == Figures().end())
        return {};

    constexpr int n = PictureAccentTextureSize;
    const double edge = n - 1; // the rectangles are whole 127ths
    const QRectF box(QPointF(row->left * edge, row->top * edge), QPointF(row->right * edge + 1, row->bottom * edge + 1));
    QImage drawn(n, n, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(box);
        p.translate(box.topLeft());
        p.scale(box.width() / double(row->width), box.height() / double(row->height));
        figure->second(p, row->width, row->height);
    }

    // Cut out where less than half covers; under the cut-out parts the picture keeps the figure's
    // own edge colours, so no dark fringe shows where the 3D view's texels blend.
    AccentPicture picture{QImage(n, n, QImage::Format_RGB32), QImage(n, n, QImage::Format_RGB32)};
    const QColor ground(0x6e, 0x6a, 0x5e);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb c = drawn.pixel(x, y);
            const int a = qAlpha(c);
            const bool shows = a >= 128;
            picture.mask.setPixel(x, y, shows ? 0xffffffffu : 0xff000000u);
            if (a == 0) {
                picture.texture.setPixel(x, y, ground.rgb());
            } else {
                // Laid on the ground colour by its cover.
                const auto mix = [a](int v, int g) { return (v * a + g * (255 - a)) / 255; };
                picture.texture.setPixel(x, y, qRgb(mix(qRed(c), ground.red()), mix(qGreen(c), ground.green()),
                                                    mix(qBlue(c), ground.blue())));
            }
        }
    return picture;
}

} // namespace AccentArt
