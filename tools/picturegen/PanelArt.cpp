#include "GardenStyle.h"
#include "PictureArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace GardenStyle;

namespace {

// A curved arrow round `c`, from `startDeg` sweeping `spanDeg` (positive: counter-clockwise on screen),
// with its head at the end.
void CurvedArrow(QPainter& p, QPointF c, qreal r, qreal startDeg, qreal spanDeg, const QColor& colour, qreal width)
{
    QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(QPen(colour.darker(160), width + 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
    qreal end = (startDeg + spanDeg) * M_PI / 180;
    QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
    // The head points along the tangent in the direction of the sweep.
    qreal dir = spanDeg > 0 ? 1 : -1;
    QPointF tangent(-std::sin(end) * dir, -std::cos(end) * dir);
    QPointF normal(tangent.y(), -tangent.x());
    qreal hs = width * 1.9;
    QPolygonF head;
    head << tip + tangent * hs * 1.1 << tip + normal * hs << tip - normal * hs;
    p.setPen(QPen(colour.darker(160), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(head);
}

void Horizon(QPainter& p, const QRectF& r, qreal y)
{
    p.setPen(QPen(QColor(0x6c, 0x8a, 0x58), 1));
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// An arrow that runs into the distance: wide near the viewer, narrow far away.
void PerspectiveArrow(QPainter& p, QPointF c, qreal len, bool forward, const QColor& colour)
{
    qreal nearHalf = len * 0.34, farHalf = len * 0.14;
    qreal nearY = c.y() + len * 0.45, farY = c.y() - len * 0.45;
    QPolygonF a;
    if (forward) {
        a << QPointF(c.x(), farY) << QPointF(c.x() + farHalf * 2.1, farY + len * 0.32)
          << QPointF(c.x() + farHalf * 0.9, farY + len * 0.32) << QPointF(c.x() + nearHalf * 0.62, nearY)
          << QPointF(c.x() - nearHalf * 0.62, nearY) << QPointF(c.x() - farHalf * 0.9, farY + len * 0.32)
          << QPointF(c.x() - farHalf * 2.1, farY + len * 0.32);
    } else {
        a << QPointF(c.x(), nearY) << QPointF(c.x() + nearHalf * 1.25, nearY - len * 0.38)
          << QPointF(c.x() + nearHalf * 0.55, nearY - len * 0.38) << QPointF(c.x() + farHalf * 0.7, farY)
          << QPointF(c.x() - farHalf * 0.7, farY) << QPointF(c.x() - nearHalf * 0.55, nearY - len * 0.38)
          << QPointF(c.x() - nearHalf * 1.25, nearY - len * 0.38);
    }
    QLinearGradient g(0, farY, 0, nearY);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(110));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(180), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(a);
}

} // namespace

namespace PictureArt {

void GlyphButton(QPainter& p, QSize size, Glyph glyph)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Paper);
    bool pressed = glyph == Glyph::SoundPressed;
    ButtonFace(p, r, pressed, 4);
    const QPointF c = r.center() + (pressed ? QPointF(0.5, 0.5) : QPointF(0, 0));
    const qreal s = std::min(r.width(), r.height());
    switch (glyph) {
    case Glyph::MoveUp:
    case Glyph::MoveDown: {
        // Height: a vertical arrow above or below the horizon line.
        bool up = glyph == Glyph::MoveUp;
        Horizon(p, r, up ? r.bottom() - s * 0.2 : r.top() + s * 0.2);
        Arrow(p, c + QPointF(0, up ? -s * 0.06 : s * 0.06), s * 0.6, up ? 90 : -90, Leaf);
        break;
    }
    case Glyph::MoveLeft:
        Arrow(p, c, s * 0.66, 180, Leaf);
        break;
    case Glyph::MoveRight:
        Arrow(p, c, s * 0.66, 0, Leaf);
        break;
    case Glyph::MoveForward:
    case Glyph::MoveBack: {
        // The arrow lies on the ground running into the distance, which tells it from up and down.
        QPolygonF ground;
        ground << c + QPointF(-s * 0.44, s * 0.38) << c + QPointF(s * 0.44, s * 0.38) << c + QPointF(s * 0.2, -s * 0.3)
               << c + QPointF(-s * 0.2, -s * 0.3);
        p.setPen(QPen(LeafLight.darker(130), 1));
        p.setBrush(LeafLight.lighter(125));
        p.drawPolygon(ground);
        PerspectiveArrow(p, c, s * 0.66, glyph == Glyph::MoveForward, Leaf);
        break;
    }
    case Glyph::TurnLeft:
        CurvedArrow(p, c + QPointF(0, s * 0.08), s * 0.26, -20, 200, Terracotta, s * 0.09);
        break;
    case Glyph::TurnRight:
        CurvedArrow(p, c + QPointF(0, s * 0.08), s * 0.26, 200, -200, Terracotta, s * 0.09);
        break;
    case Glyph::TiltUp:
    case Glyph::TiltDown: {
        // An eye near one corner, its line of sight swinging up or down round it.
        bool up = glyph == Glyph::TiltUp;
        QPointF eye(r.left() + s * 0.24, up ? r.bottom() - s * 0.28 : r.top() + s * 0.28);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye, s * 0.13, s * 0.09);
        p.setBrush(Ink);
        p.drawEllipse(eye + QPointF(s * 0.03, 0), s * 0.05, s * 0.05);
        CurvedArrow(p, eye, s * 0.5, up ? 4 : -4, up ? 68 : -68, Water, s * 0.09);
        break;
    }
    case Glyph::PrevPlant:
    case Glyph::NextPlant: {
        bool next = glyph == Glyph::NextPlant;
        qreal aw = r.height() * 0.75;
        QRectF text = next ? QRectF(2, 0, r.width() - aw - 6, r.height()) : QRectF(aw + 4, 0, r.width() - aw - 6, r.height());
        Arrow(p, QPointF(next ? r.right() - aw / 2 - 3 : aw / 2 + 3, c.y()), aw, next ? 0 : 180, Leaf);
        Caption(p, text, next ? "Next" : "Prev", CaptionFont(static_cast<int>(r.height() * 0.62)));
        break;
    }
    case Glyph::ShapeLeft:
        Arrow(p, c, s * 0.7, 180, Leaf);
        break;
    case Glyph::ShapeRight:
        Arrow(p, c, s * 0.7, 0, Leaf);
        break;
    case Glyph::Sound:
    case Glyph::SoundPressed: {
        // A loudspeaker with sound waves.
        QPointF o = c + QPointF(-s * 0.18, 0);
        QPolygonF cone;
        cone << o + QPointF(-s * 0.2, -s * 0.12) << o + QPointF(-s * 0.06, -s * 0.12) << o + QPointF(s * 0.12, -s * 0.3)
             << o + QPointF(s * 0.12, s * 0.3) << o + QPointF(-s * 0.06, s * 0.12) << o + QPointF(-s * 0.2, s * 0.12);
        p.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(pressed ? Terracotta : Leaf);
        p.drawPolygon(cone);
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= (pressed ? 3 : 2); ++i) {
            qreal rr = s * 0.13 * i;
            p.setPen(QPen(pressed ? Terracotta.darker(120) : LeafDark, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(o.x() + s * 0.14 - rr, o.y() - rr, 2 * rr, 2 * rr), -45 * 16, 90 * 16);
        }
        break;
    }
    }
}

void AerialView(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Paper);
    ButtonFace(p, r, false, 4);
    // The plot seen from high above, tilted into a diamond, with a bird over it.
    QPointF c = r.center() + QPointF(0, r.height() * 0.12);
    qreal hw = r.width() * 0.38, hh = r.height() * 0.24;
    QPolygonF plot;
    plot << c + QPointF(0, -hh) << c + QPointF(hw, 0) << c + QPointF(0, hh) << c + QPointF(-hw, 0);
    p.setPen(QPen(LeafDark, 1));
    p.setBrush(LeafLight);
    p.drawPolygon(plot);
    p.setPen(QPen(Sand.darker(115), 2));
    p.drawLine(c + QPointF(-hw * 0.5, hh * 0.5), c + QPointF(hw * 0.5, -hh * 0.5));
    p.setPen(QPen(Terracotta.darker(140), 1));
    p.setBrush(Terracotta);
    p.drawRect(QRectF(c.x() - hw * 0.42, c.y() - hh * 0.35, hw * 0.3, hh * 0.45));
    p.setPen(QPen(LeafDark, 1));
    p.setBrush(Leaf);
    p.drawEllipse(c + QPointF(hw * 0.35, hh * 0.1), hh * 0.32, hh * 0.28);
    p.drawEllipse(c + QPointF(hw * 0.05, hh * 0.5), hh * 0.22, hh * 0.2);
    // The bird.
    QPointF b(r.width() * 0.66, r.height() * 0.24);
    QPainterPath bird;
    bird.moveTo(b + QPointF(-7, -1));
    bird.quadTo(b + QPointF(-3, -5), b);
    bird.quadTo(b + QPointF(3, -5), b + QPointF(7, -1));
    p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
}

void EyeLevelView(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Paper);
    ButtonFace(p, r, false, 4);
    // The garden as someone standing in it sees it: sky, lawn, trees at the horizon.
    QRectF pane = r.adjusted(4, 4, -4, -4);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(pane, 2, 2);
    p.setClipPath(clip);
    QLinearGradient sky(pane.topLeft(), QPointF(pane.left(), pane.center().y()));
    sky.setColorAt(0, SkyTop.lighter(115));
    sky.setColorAt(1, SkyLow);
    p.fillRect(pane, sky);
    qreal horizon = pane.top() + pane.height() * 0.62;
    p.fillRect(QRectF(pane.left(), horizon, pane.width(), pane.bottom() - horizon), LeafLight.darker(105));
    QPainterPath path;
    path.moveTo(pane.center().x() - 2, horizon);
    path.lineTo(pane.center().x() + 2, horizon);
    path.lineTo(pane.center().x() + 10, pane.bottom());
    path.lineTo(pane.center().x() - 10, pane.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(Sand);
    p.drawPath(path);
    RoundTree(p, QPointF(pane.left() + pane.width() * 0.2, horizon + 3), pane.height() * 0.75, Leaf);
    ConiferTree(p, QPointF(pane.left() + pane.width() * 0.8, horizon + 2), pane.height() * 0.7, LeafDark.lighter(120));
    p.restore();
    p.setPen(QPen(LeafDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pane, 2, 2);
}

void Seasons(QPainter& p, QSize size)
{
    // Spring, summer, autumn and winter from left to right, as the season scroll bar runs beneath it
    // from early spring to late winter.
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(r.topLeft(), r.topRight());
    band.setColorAt(0.0, QColor(0xe3, 0xf2, 0xd2));
    band.setColorAt(0.33, QColor(0xfb, 0xf0, 0xc4));
    band.setColorAt(0.66, QColor(0xf6, 0xdc, 0xc0));
    band.setColorAt(1.0, QColor(0xe2, 0xec, 0xf6));
    p.setPen(QPen(LeafDark, 1));
    p.setBrush(band);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const qreal q = r.width() / 4, cy = r.center().y(), s = r.height() * 0.36;
    // Spring: blossom.
    Flower(p, QPointF(q * 0.5, cy), s, QColor(0xf2, 0x9c, 0xbd));
    // Summer: the sun.
    SunDisc(p, QPointF(q * 1.5, cy), s * 0.55, 10);
    // Autumn: a falling leaf.
    LeafShape(p, QPointF(q * 2.5 - s * 0.9, cy + s * 0.55), s * 2, 30, QColor(0xd7, 0x7a, 0x2e));
    // Winter: a snowflake.
    QPointF w(q * 3.5, cy);
    p.setPen(QPen(QColor(0x3d, 0x72, 0xb0), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        qreal a = i * M_PI / 3 + M_PI / 2;
        QPointF d(std::cos(a) * s, std::sin(a) * s);
        p.drawLine(w - d, w + d);
        for (int sgn : {-1, 1}) {
            QPointF tip = w + d * 0.6 * sgn;
            QPointF side(std::cos(a + 0.7) * s * 0.3, std::sin(a + 0.7) * s * 0.3);
            QPointF side2(std::cos(a - 0.7) * s * 0.3, std::sin(a - 0.7) * s * 0.3);
            p.drawLine(tip, tip + side * sgn);
            p.drawLine(tip, tip + side2 * sgn);
        }
    }
    p.setPen(QPen(QColor(0x8a, 0x9a, 0x7a), 1, Qt::DotLine));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(q * i, 3), QPointF(q * i, r.height() - 3));
}

void Draft(QPainter& p, QSize size)
{
    // A quick pencil sketch of a tree: what the view looks like when detail is given up for speed.
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Paper);
    p.setPen(QPen(QColor(0x6f, 0x6a, 0x60), 1));
    p.setBrush(Qt::NoBrush);
    QPointF g(r.width() * 0.32, r.height() - 4);
    p.drawLine(g, g - QPointF(0, r.height() * 0.35));
    QPolygonF crown;
    crown << g - QPointF(0, r.height() * 0.88) << g + QPointF(r.height() * 0.3, -r.height() * 0.35)
          << g - QPointF(r.height() * 0.3, r.height() * 0.35);
    p.drawPolygon(crown);
    p.drawLine(QPointF(3, g.y()), QPointF(r.width() * 0.6, g.y()));
    // Speed lines.
    p.setPen(QPen(Terracotta, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        qreal y = r.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(r.width() * 0.62, y), QPointF(r.width() - 3 - i * 2, y));
    }
}

void SlopeKnob(QPainter& p, QSize size)
{
    // The tilt buttons of the slope view stand on the picture of the plot at its four sides; the
    // same picture serves two sides, so it points nowhere: a round knob, smaller further away.
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Paper);
    QRectF ball = r.adjusted(1, 1, -1, -1);
    QRadialGradient g(ball.center() - QPointF(ball.width() * 0.18, ball.height() * 0.22), ball.width() * 0.7);
    g.setColorAt(0, QColor(0xf6, 0xc3, 0x9f));
    g.setColorAt(0.5, Terracotta);
    g.setColorAt(1, Terracotta.darker(150));
    p.setPen(QPen(SoilDark, 1));
    p.setBrush(g);
    p.drawEllipse(ball);
    // A small downhill mark in the middle.
    QPointF c = ball.center();
    qreal k = ball.width() * 0.2;
    QPolygonF slope;
    slope << c + QPointF(-k, -k * 0.5) << c + QPointF(k, k * 0.7) << c + QPointF(-k, k * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawPolygon(slope);
}

void CaptionButton(QPainter& p, QSize size, const QString& caption)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Paper);
    ButtonFace(p, r, false, 4);
    Caption(p, r, caption, CaptionFont(static_cast<int>(r.height() * 0.6)));
}

void PageTab(QPainter& p, QSize size, const QString& caption, bool front)
{
    // A folder tab over the page text: the page in front is cream and joins the page below it, the
    // one behind is sage and stands a little lower.
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Paper);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal drop = front ? 0.5 : 2.5;
    QPainterPath tab;
    tab.moveTo(0.5, r.bottom());
    tab.lineTo(6, drop);
    tab.lineTo(r.width() - 6, drop);
    tab.lineTo(r.width() - 0.5, r.bottom());
    p.setPen(QPen(front ? Ink : LeafDark, 1));
    p.setBrush(front ? Cream : Sage);
    p.drawPath(tab);
    if (!front) {
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(0, r.bottom() - 0.5), QPointF(r.width(), r.bottom() - 0.5));
    }
    Caption(p, r.adjusted(0, drop, 0, 0), caption, CaptionFont(static_cast<int>(r.height() * 0.6), front),
            front ? Ink : LeafDark);
}

void FlyMode(QPainter& p, QSize size)
{
    // Walk-about: a swallow gliding over a hill.
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, SkyLow);
    sky.setColorAt(1, QColor(0xf1, 0xf8, 0xfb));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(LeafLight);
    p.drawEllipse(QRectF(-r.width() * 0.2, r.height() * 0.7, r.width() * 1.4, r.height() * 0.8));
    QPointF b = r.center() - QPointF(0, r.height() * 0.08);
    qreal s = r.width() * 0.42;
    QPainterPath bird;
    bird.moveTo(b + QPointF(-s, -s * 0.15));
    bird.quadTo(b + QPointF(-s * 0.45, -s * 0.55), b);
    bird.quadTo(b + QPointF(s * 0.45, -s * 0.55), b + QPointF(s, -s * 0.15));
    bird.quadTo(b + QPointF(s * 0.4, -s * 0.2), b + QPointF(0, s * 0.22));
    bird.quadTo(b + QPointF(-s * 0.4, -s * 0.2), b + QPointF(-s, -s * 0.15));
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0x33, 0x45, 0x5e));
    p.drawPath(bird);
    p.setPen(QPen(LeafDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void EditMode(QPainter& p, QSize size)
{
    // Edit: a hand lifting a garden bench to move it.
    const QRectF r(0, 0, size.width(), size.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Cream);
    const qreal s = r.height();
    // The bench.
    QRectF seat(r.width() * 0.12, s * 0.52, r.width() * 0.6, s * 0.12);
    p.setPen(QPen(SoilDark, 1));
    p.setBrush(QColor(0xb7, 0x7b, 0x45));
    p.drawRect(seat);
    p.drawRect(QRectF(seat.left(), s * 0.32, seat.width(), s * 0.1));
    p.drawRect(QRectF(seat.left() + 2, seat.bottom(), 3, s * 0.22));
    p.drawRect(QRectF(seat.right() - 5, seat.bottom(), 3, s * 0.22));
    // Lift arrows.
    Arrow(p, QPointF(r.width() * 0.84, s * 0.45), s * 0.55, 90, Terracotta);
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x5a), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(seat.left(), s * 0.92), QPointF(seat.right(), s * 0.92));
    p.setPen(QPen(LeafDark, 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace PictureArt
