#include "ScrollBar.h"

#include "native/ControlImpl.h"
#include "native/FocusKeys.h"
#include "native/Toolkit.h"
#include "native/WindowImpl.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace {

// A scroll bar that takes the focus (a bar of choices, such as the seasons) shows it on its thumb,
// the choice that its arrow keys move.
class MarkedScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    // The toolkit turns a bar's arrow keys round as a vertical bar needs them, so that Right moved a
    // bar across the page to the left: the arrows move the thumb the way they point.
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && orientation() == Qt::Horizontal && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
            triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
            return;
        }
        QScrollBar::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QScrollBar::paintEvent(e);
        if (!hasFocus())
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        native::DrawFocusMark(*this, thumb.adjusted(2, 2, -2, -2));
    }
};

} // namespace

ScrollBar::ScrollBar(Window* parent, WinBits style) : Control(ResourceKind::ScrollBar, parent, style)
{
    Build();
}

ScrollBar::ScrollBar(Window* parent, const ResId& id) : Control(ResourceKind::ScrollBar, parent, id)
{
    Build();
    if (const ResourceLayout::Control* e = GetLayoutEntry()) {
        if (e->hasMin || e->hasMax)
            SetRange(int32_t(e->min), int32_t(e->max));
        if (e->hasValue)
            SetThumbPos(int32_t(e->value));
    }
}

void ScrollBar::Build()
{
    bool horizontal = GetStyle() & WB_HSCROLL;
    if (const ResourceLayout::Control* e = GetLayoutEntry())
        horizontal = horizontal || (!(GetStyle() & WB_VSCROLL) && e->width > e->height);
    auto* bar = new MarkedScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical);
    // A bar that is a tab stop takes the focus from Tab and from a click, as a slider does; a view's
    // bars take none, the view has the keys.
    bar->setFocusPolicy(GetStyle() & WB_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
    GetWindowImpl().widget = GetWindowImpl().frame = bar;
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this](int action) {
        // Indexed by Qt's slider actions: none, step add, step sub, page add, page sub, to minimum,
        // to maximum, move.
        static constexpr ScrollType types[] = {ScrollType::DontKnow, ScrollType::LineDown, ScrollType::LineUp,
                                               ScrollType::PageDown, ScrollType::PageUp,   ScrollType::PageUp,
                                               ScrollType::PageDown, ScrollType::Drag};
        mType = action >= 0 && action < 8 ? types[action] : ScrollType::DontKnow;
    });
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar](int value) {
        if (mProgrammatic)
            return;
        mDelta = value - mLastPos;
        mLastPos = value;
        native::DispatchScope scope;
        native::Guard([this, bar] {
            Scroll();
            if (!bar->isSliderDown())
                EndScroll();
        });
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] {
        native::DispatchScope scope;
        native::Guard([this] { EndScroll(); });
    });
    Apply();
    FinishConstruction();
}

void ScrollBar::Apply()
{
    auto* bar = native::WidgetOf<QScrollBar>(*this);
    if (!bar)
        return;
    const bool old = mProgrammatic;
    mProgrammatic = true;
    bar->setRange(mMin, std::max(mMin, mMax - mVisibleSize));
    bar->setSingleStep(mLineSize);
    bar->setPageStep(std::max(1, mPageSize));
    mLastPos = bar->value();
    mProgrammatic = old;
}

void ScrollBar::SetRange(int32_t min, int32_t max)
{
    mMin = std::min(min, max);
    mMax = std::max(min, max);
    Apply();
}

void ScrollBar::SetThumbPos(int32_t pos)
{
    auto* bar = native::WidgetOf<QScrollBar>(*this);
    if (!bar)
        return;
    const bool old = mProgrammatic;
    mProgrammatic = true;
    bar->setValue(pos);
    mLastPos = bar->value();
    mProgrammatic = old;
}

int32_t ScrollBar::GetThumbPos() const
{
    auto* bar = native::WidgetOf<QScrollBar>(*this);
    return bar ? bar->value() : 0;
}

void ScrollBar::SetLineSize(int32_t size)
{
    mLineSize = std::max(1, size);
    Apply();
}

void ScrollBar::SetPageSize(int32_t size)
{
    mPageSize = std::max(1, size);
    Apply();
}

void ScrollBar::SetVisibleSize(int32_t size)
{
    mVisibleSize = std::max(0, size);
    Apply();
}

void ScrollBar::Wheel(const WheelEvent& event)
{
    auto* bar = native::WidgetOf<QScrollBar>(*this);
    if (!bar)
        return;
    const QPointF middle(bar->width() / 2.0, bar->height() / 2.0);
    const Point& angle = event.GetAngleDelta();
    const Point& pixels = event.GetPixelDelta();
    QWheelEvent wheel(middle, bar->mapToGlobal(middle), QPoint(pixels.X(), pixels.Y()), QPoint(angle.X(), angle.Y()),
                      Qt::NoButton, native::ModifierToQt(event.GetModifier()), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
}

void ScrollBar::Scroll()
{
    if (mScrollHdl)
        mScrollHdl(*this);
}

void ScrollBar::EndScroll()
{
    if (mEndScrollHdl)
        mEndScrollHdl(*this);
    mType = ScrollType::DontKnow;
}
