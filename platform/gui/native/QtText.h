#pragma once
// Inside this layer only: program text (Windows-1252 bytes) to Qt strings and back, and the value
// types to their Qt forms.
#include "native/LayerOnly.h"
#include "Color.h"
#include "Point.h"
#include "Rectangle.h"
#include "Size.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

namespace native {

// The letters of a name that travel whole in program text (PathToProgramText) are themselves.
QString ToQt(const std::string& text);
// Characters Windows-1252 cannot hold become "?": text that comes back from the toolkit is typed or
// pasted, and never carries a name's letters into the program's files.
std::string FromQt(const QString& text);
// True when every character of the text has a Windows-1252 byte.
bool IsRepresentable(QChar c);

// File paths are the system's bytes, never program text.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

inline QColor ToQt(const Color& c) { return QColor(c.GetRed(), c.GetGreen(), c.GetBlue()); }
inline Color FromQt(const QColor& c) { return Color(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())); }
inline QPoint ToQt(const Point& p) { return QPoint(p.X(), p.Y()); }
inline Point FromQt(const QPoint& p) { return Point(p.x(), p.y()); }
inline QSize ToQt(const Size& s) { return QSize(s.Width(), s.Height()); }
inline Size FromQt(const QSize& s) { return Size(s.width(), s.height()); }
// An empty rectangle gives a null QRect.
QRect ToQt(const Rectangle& r);
Rectangle FromQt(const QRect& r);

} // namespace native
