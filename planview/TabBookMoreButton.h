#pragma once

#include "Bitmap.h"
#include "HintWindow.h"

#include <cstdint>

class TabBook;

// One of the three buttons under a tab book's page: More (from a section's first page to its next),
// next (from its second page to its third) and previous (back one page).
class TabBookMoreButton : public HintWindow
{
public:
    enum Kind : std::int32_t
    {
        More = 0,
        Next = 1,
        Previous = 2,
    };

    TabBookMoreButton(TabBook& book, Kind kind);

    Kind GetKind() const { return mKind; }
    // Where the button stands alone under the page, and where it stands beside its partner.
    Point centredPosition;
    Point pairedPosition;
    bool IsPressed() const { return mPressed; }
    // What a click does: a page further on or back, never outside the book.
    void Clicked();

    void MouseButtonDown(const MouseEvent& event) override;
    void MouseButtonUp(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void KeyInput(const KeyEvent& event) override;
    void Paint(const Rectangle& area) override;

private:
    bool IsInside(const Point& p) const;

    TabBook& mBook;
    Kind mKind;
    Bitmap mNormal;
    Bitmap mPressedPicture;
    bool mPressed = false;
    bool mTracking = false;
};
