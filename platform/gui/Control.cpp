#include "Control.h"

#include "Application.h"
#include "BitmapButton.h"
#include "CancelButton.h"
#include "CheckBox.h"
#include "CurrencyField.h"
#include "DateField.h"
#include "DialogUnits.h"
#include "Edit.h"
#include "FixedBitmap.h"
#include "FixedIcon.h"
#include "FixedText.h"
#include "GroupBox.h"
#include "HelpButton.h"
#include "ListBox.h"
#include "MenuButton.h"
#include "MetricField.h"
#include "MultiLineEdit.h"
#include "NumericField.h"
#include "OKButton.h"
#include "PatternField.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ResourceRegistry.h"
#include "ScrollBar.h"
#include "TimeField.h"
#include "native/ControlImpl.h"
#include "native/DeviceImpl.h"
#include "native/QtText.h"

#include <algorithm>

namespace native {

QString MnemonicToQt(const std::string& text)
{
    QString out;
    const QString q = ToQt(text);
    for (QChar c : q) {
        if (c == QLatin1Char('~'))
            out += QLatin1Char('&');
        else if (c == QLatin1Char('&'))
            out += QStringLiteral("&&");
        else
            out += c;
    }
    return out;
}

QLineEdit* LineEditOf(const Window& w)
{
    QWidget* widget = w.GetWindowImpl().widget.data();
    if (auto* e = qobject_cast<QLineEdit*>(widget))
        return e;
    if (auto* s = dynamic_cast<FieldSpinBox*>(widget))
        return s->Line();
    return nullptr;
}

void KeepTextRepresentable(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        QString fixed = text;
        bool changed = false;
        for (QChar& c : fixed)
            if (!IsRepresentable(c)) {
                c = QLatin1Char('?');
                changed = true;
            }
        if (changed) {
            const int pos = edit->cursorPosition();
            edit->setText(fixed);
            edit->setCursorPosition(pos);
        }
    });
}

} // namespace native

namespace {

using Maker = std::unique_ptr<Control> (*)(Window*, const ResId&);

template <class T>
std::unique_ptr<Control> Make(Window* parent, const ResId& id)
{
    return std::make_unique<T>(parent, id);
}

struct KindMaker
{
    ResourceKind kind;
    Maker make;
};

const KindMaker Makers[] = {
    {ResourceKind::PushButton, Make<PushButton>},       {ResourceKind::OKButton, Make<OKButton>},
    {ResourceKind::CancelButton, Make<CancelButton>},   {ResourceKind::HelpButton, Make<HelpButton>},
    {ResourceKind::MenuButton, Make<MenuButton>},       {ResourceKind::BitmapButton, Make<BitmapButton>},
    {ResourceKind::RadioButton, Make<RadioButton>},     {ResourceKind::CheckBox, Make<CheckBox>},
    {ResourceKind::Edit, Make<Edit>},                   {ResourceKind::MultiLineEdit, Make<MultiLineEdit>},
    {ResourceKind::ListBox, Make<ListBox>},             {ResourceKind::FixedText, Make<FixedText>},
    {ResourceKind::FixedBitmap, Make<FixedBitmap>},     {ResourceKind::FixedIcon, Make<FixedIcon>},
    {ResourceKind::GroupBox, Make<GroupBox>},           {ResourceKind::ScrollBar, Make<ScrollBar>},
    {ResourceKind::PatternField, Make<PatternField>},   {ResourceKind::NumericField, Make<NumericField>},
    {ResourceKind::MetricField, Make<MetricField>},     {ResourceKind::CurrencyField, Make<CurrencyField>},
    {ResourceKind::DateField, Make<DateField>},         {ResourceKind::TimeField, Make<TimeField>},
};

const ResourceLayout::Control* FindEntry(Window* parent, ResourceKind kind, uint32_t id)
{
    const ResourceLayout* layout = parent ? parent->GetResourceLayout() : nullptr;
    return layout ? layout->Find(kind, id) : nullptr;
}

WinBits EntryStyle(Window* parent, ResourceKind kind, uint32_t id)
{
    const ResourceLayout::Control* entry = FindEntry(parent, kind, id);
    return entry ? entry->style : 0;
}

} // namespace

Control::Control(ResourceKind kind, Window* parent, WinBits style, bool drawn)
    : Window(drawn ? Kind::Child : Kind::Control, parent, style), mKind(kind)
{
    if (parent)
        parent->GetWindowImpl().controls.push_back(this);
}

Control::Control(ResourceKind kind, Window* parent, const ResId& id, bool drawn)
    : Window(drawn ? Kind::Child : Kind::Control, parent, EntryStyle(parent, kind, id.GetId())), mKind(kind),
      mResourceId(id.GetId())
{
    mEntry = FindEntry(parent, kind, id.GetId());
    if (!mEntry)
        ResourceRegistry::ReportMissing(kind, id.GetId());
    if (parent)
        parent->GetWindowImpl().controls.push_back(this);
}

Control::~Control()
{
    if (Window* parent = GetParent()) {
        auto& list = parent->GetWindowImpl().controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Control::FinishConstruction()
{
    Impl& impl = GetWindowImpl();
    if (impl.widget && impl.kind == Kind::Control) {
        if (Window* parent = GetParent())
            if (QWidget* container = native::ContainerWidget(*parent))
                impl.widget->setParent(container);
        native::AttachControlWidget(*this, impl.widget);
    }
    if (mEntry) {
        const ResourceLayout* layout = GetParent()->GetResourceLayout();
        const Point pos(mEntry->x, mEntry->y);
        const Size size(mEntry->width, mEntry->height);
        SetPosPixel(layout->pixels ? pos : DialogUnits::ToPixel(pos));
        SetSizePixel(layout->pixels ? size : DialogUnits::ToPixel(size));
        SetHelpText(mEntry->help);
        SetHelpId(mEntry->helpId);
        if (!mEntry->font.empty() && impl.widget) {
            Font f(mEntry->font, Size(0, 11));
            if (Application* app = Application::Get())
                f.SetHeight(app->GetAppFont().GetHeight());
            impl.widget->setFont(native::ToQtFont(f));
        }
        SetText(mEntry->text);
    }
    // Like every window, a control shows when the program (or its parent's Show) says so; controls of
    // a layout are shown with their dialog. A hidden one is hidden explicitly, or Qt would show it with
    // its parent.
    if (impl.frame)
        impl.frame->setVisible((GetStyle() & WB_HIDE) == 0);
}

void Control::SetControlFont(const Font& font)
{
    mControlFont = font;
    QWidget* w = GetWindowImpl().widget;
    if (!w)
        return;
    w->setFont(native::ToQtFont(font));
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, native::ToQt(font.GetColor()));
    palette.setColor(QPalette::Text, native::ToQt(font.GetColor()));
    w->setPalette(palette);
}

Font Control::GetControlFont() const
{
    if (mControlFont)
        return *mControlFont;
    Font font = Application::Get() ? Application::Get()->GetAppFont() : Font();
    if (const QWidget* w = GetWindowImpl().widget)
        font.SetColor(native::FromQt(w->palette().color(QPalette::WindowText)));
    return font;
}

void Control::SetText(const std::string& text)
{
    mText = text;
    ApplyText(text);
}

std::string Control::GetText() const
{
    return mText;
}

void Control::GetFocus()
{
    Window::GetFocus();
    if (mGetFocusHdl)
        mGetFocusHdl(*this);
}

void Control::ApplyText(const std::string&) {}

bool Control::LoadEntryPicture(Bitmap& into) const
{
    return mEntry && !mEntry->picture.empty() && into.Load(ResourceRegistry::PicturePath(mEntry->picture));
}

std::unique_ptr<Control> Control::Create(ResourceKind kind, Window* parent, const ResId& id)
{
    for (const KindMaker& m : Makers)
        if (m.kind == kind)
            return m.make(parent, id);
    return nullptr;
}
