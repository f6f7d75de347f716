#pragma once
#include "Point.h"
#include "Rectangle.h"

#include <vector>

// A shape of straight sides and elliptic arcs in logical coordinates, which a device fills and
// outlines as one: a shape drawn piece by piece (a rectangle, then an ellipse for a rounded end)
// rounds each piece to device pixels of its own on a scaled screen, and the pieces come apart.
class Figure
{
public:
    struct Piece
    {
        enum class Kind
        {
            Line,
            Arc,
        };
        Kind kind = Kind::Line;
        Point to;            // the end of a line
        Rectangle ellipse;   // an arc's ellipse, inscribed in it as DrawEllipse draws it
        int startDegrees = 0; // counter-clockwise from three o'clock
        int sweepDegrees = 0; // counter-clockwise when positive

        friend bool operator==(const Piece& a, const Piece& b) = default;
    };

    Figure() = default;
    explicit Figure(const Point& start) : mStart(start) {}

    // A straight side from the end of the last piece.
    void LineTo(const Point& to);
    // A straight side to where the arc begins, then the arc.
    void ArcTo(const Rectangle& ellipse, int startDegrees, int sweepDegrees);
    // The outline ends with a side back to the start. An outline left open leaves that side undrawn;
    // the fill covers the whole figure all the same.
    void Close() { mClosed = true; }

    const Point& GetStart() const { return mStart; }
    const std::vector<Piece>& GetPieces() const { return mPieces; }
    bool IsClosed() const { return mClosed; }
    bool IsEmpty() const { return mPieces.empty(); }
    // Holds every point of the figure: the lines' ends and the arcs' whole ellipses.
    Rectangle GetBoundRect() const;

    friend bool operator==(const Figure& a, const Figure& b) = default;

private:
    Point mStart;
    std::vector<Piece> mPieces;
    bool mClosed = false;
};
