#include "WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `length` moved as little as can be into [low, low + room); a span longer
// than the room starts at its start.
int32_t IntoSpan(int32_t start, int32_t length, int32_t low, int32_t room)
{
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

Point WindowPlacement::Centred(const Size& frame, const Rectangle& owner, const Rectangle& screen)
{
    const Point centre = owner.Center();
    const Point corner(centre.X() - (frame.Width() - 1) / 2, centre.Y() - (frame.Height() - 1) / 2);
    return OnScreen(Rectangle(corner, frame), screen);
}

Point WindowPlacement::OnScreen(const Rectangle& frame, const Rectangle& screen)
{
    return Point(IntoSpan(frame.Left(), frame.GetWidth(), screen.Left(), screen.GetWidth()),
                 IntoSpan(frame.Top(), frame.GetHeight(), screen.Top(), screen.GetHeight()));
}

Size WindowPlacement::Fitted(const Size& frame, const Size& smallest, const Rectangle& screen)
{
    return Size(std::max(smallest.Width(), std::min(frame.Width(), screen.GetWidth())),
                std::max(smallest.Height(), std::min(frame.Height(), screen.GetHeight())));
}

bool WindowPlacement::IsPlausibleFrame(const Rectangle& frame, const Rectangle& window)
{
    const int32_t left = window.Left() - frame.Left();
    const int32_t top = window.Top() - frame.Top();
    const int32_t right = frame.RightOrLeft() - window.RightOrLeft();
    const int32_t bottom = frame.BottomOrTop() - window.BottomOrTop();
    return left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && 2 * (left + right) < window.GetWidth() &&
           2 * (top + bottom) < window.GetHeight();
}
