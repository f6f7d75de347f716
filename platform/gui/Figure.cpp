#include "Figure.h"

void Figure::LineTo(const Point& to)
{
    Piece p;
    p.to = to;
    mPieces.push_back(p);
}

void Figure::ArcTo(const Rectangle& ellipse, int startDegrees, int sweepDegrees)
{
    Piece p;
    p.kind = Piece::Kind::Arc;
    p.ellipse = ellipse;
    p.startDegrees = startDegrees;
    p.sweepDegrees = sweepDegrees;
    mPieces.push_back(p);
}

Rectangle Figure::GetBoundRect() const
{
    Rectangle bounds(mStart, mStart);
    for (const Piece& p : mPieces)
        bounds = bounds.GetUnion(p.kind == Piece::Kind::Arc ? p.ellipse : Rectangle(p.to, p.to));
    return bounds;
}
