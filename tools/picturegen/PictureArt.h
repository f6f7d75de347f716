#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// The drawing of each picture of the install tree. Every function paints the whole picture of the
// given size onto a painter whose device is exactly that size.
namespace PictureArt {

// The welcome screen: its background and its three picture buttons.
void WelcomeBackground(QPainter& p, QSize size);
void TourButton(QPainter& p, QSize size);
void SampleButton(QPainter& p, QSize size);
void StartButton(QPainter& p, QSize size);

// Frame `frame` (1 to 6) of the garden that grows while the program builds the 3D view.
void ProgressFrame(QPainter& p, QSize size, int frame);

// The strip along the top of the main window.
void SkyStrip(QPainter& p, QSize size);

// The program's icon, drawn at any size.
void AppIcon(QPainter& p, QSize size);

// Picture buttons of the 3D panel, the ground palette, the mouse-mode panel and the plant dialogs.
enum class Glyph {
    MoveUp, MoveDown, MoveLeft, MoveRight, MoveForward, MoveBack, TurnLeft, TurnRight, TiltUp, TiltDown,
    PrevPlant, NextPlant, ShapeLeft, ShapeRight, Sound, SoundPressed
};
void GlyphButton(QPainter& p, QSize size, Glyph glyph);
void AerialView(QPainter& p, QSize size);
void EyeLevelView(QPainter& p, QSize size);
void Seasons(QPainter& p, QSize size);
void Draft(QPainter& p, QSize size);
void SlopeKnob(QPainter& p, QSize size);
void CaptionButton(QPainter& p, QSize size, const QString& caption);
// The tab of a page of the plant inspectors, in front or behind.
void PageTab(QPainter& p, QSize size, const QString& caption, bool front);
void FlyMode(QPainter& p, QSize size);
void EditMode(QPainter& p, QSize size);

// "height.bmp", whose colour table gives the slope view's eleven height bands.
QImage HeightBands();

} // namespace PictureArt
