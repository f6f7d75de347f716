#pragma once

#include "HintWindow.h"

#include <cstdint>

class TabBook;

// The section tabs of a tab book, beside its pages: one tab per section, each set off from the tab in
// front by its distance after it. The strip is one stop of the Tab key: it marks the current section's
// tab, and the arrow keys show the section before or after it, as a click on its tab does.
class TabBookTabs : public HintWindow
{
public:
    explicit TabBookTabs(TabBook& book);

    // The page index whose tab holds the point, in page order; -1 for none.
    virtual int HitTest(const Point& p);
    // The tab of the page at index k; measuring grows the common tab size to the page's name.
    virtual Rectangle TabRect(std::size_t k, bool measure);
    // The size the tabs need, whichever page is in front.
    Size NeededSize();

    std::int16_t GetTabWidth() const { return mTabWidth; }
    std::int16_t GetTabHeight() const { return mTabHeight; }
    void SetTabWidth(std::int16_t w) { mTabWidth = w; }
    // Which of the book's More, next and previous buttons the page in front needs, shown at their
    // places; the tab paint sets them.
    void ShowPageButtons();

    void MouseButtonDown(const MouseEvent& event) override;
    void KeyInput(const KeyEvent& event) override;
    void Paint(const Rectangle& area) override;
    // Inside the current section's tab.
    Rectangle GetFocusMarkArea() override;

private:
    // The first page of the section `step` tabs after the current one (before it, for a negative
    // step) among the pages a tab may reach; -1 where there is none.
    int NeighbourSection(int step) const;
    // The page a tab leads to comes to the front, as a click on its tab shows it.
    void ShowSection(std::size_t page);

    TabBook& mBook;
    std::int16_t mTabWidth = 0;
    std::int16_t mTabHeight = 0;
};
