#pragma once
#include "Control.h"
#include "WheelEvent.h"

#include <cstdint>
#include <functional>

enum class ScrollType
{
    DontKnow,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Drag,
};

// A scroll bar over a range; the thumb covers the visible size, so it moves from the range's minimum
// to its maximum less the visible size. Horizontal when WB_HSCROLL is given (or it is wider than high).
// Scroll runs while the user moves it, EndScroll when a move is over. It takes the keyboard focus
// only with WB_TABSTOP: then it shows it on its thumb, and its arrow keys move it.
class ScrollBar : public Control
{
public:
    explicit ScrollBar(Window* parent, WinBits style = WB_VSCROLL);
    ScrollBar(Window* parent, const ResId& id);

    void SetRange(int32_t min, int32_t max);
    int32_t GetRangeMin() const { return mMin; }
    int32_t GetRangeMax() const { return mMax; }
    void SetThumbPos(int32_t pos);
    int32_t GetThumbPos() const;
    void SetLineSize(int32_t size);
    int32_t GetLineSize() const { return mLineSize; }
    void SetPageSize(int32_t size);
    int32_t GetPageSize() const { return mPageSize; }
    void SetVisibleSize(int32_t size);
    int32_t GetVisibleSize() const { return mVisibleSize; }
    // What the current move is, and how far the thumb went with it.
    ScrollType GetType() const { return mType; }
    int32_t GetDelta() const { return mDelta; }

    void SetScrollHdl(std::function<void(ScrollBar&)> handler) { mScrollHdl = std::move(handler); }
    void SetEndScrollHdl(std::function<void(ScrollBar&)> handler) { mEndScrollHdl = std::move(handler); }
    // Turns the bar as the same wheel turned over the bar itself does (the desktop's lines a notch,
    // a page with Ctrl or Shift), with Scroll and EndScroll told: the wheel of the window the bar
    // scrolls.
    void Wheel(const WheelEvent& event);
    // The two notifications; the program may call them around a change it makes itself.
    virtual void Scroll();
    virtual void EndScroll();

private:
    void Build();
    void Apply();
    int32_t mMin = 0, mMax = 100, mLineSize = 1, mPageSize = 10, mVisibleSize = 0;
    ScrollType mType = ScrollType::DontKnow;
    int32_t mDelta = 0;
    int32_t mLastPos = 0;
    bool mProgrammatic = false;
    std::function<void(ScrollBar&)> mScrollHdl;
    std::function<void(ScrollBar&)> mEndScrollHdl;
};
