#include "ListBox.h"

#include "native/ControlImpl.h"
#include "native/Toolkit.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Keeps handlers quiet while the program itself changes the list.
class Quiet
{
public:
    explicit Quiet(bool& flag) : mFlag(flag), mOld(flag) { mFlag = true; }
    ~Quiet() { mFlag = mOld; }

private:
    bool& mFlag;
    bool mOld;
};

} // namespace

ListBox::ListBox(Window* parent, WinBits style) : Control(ResourceKind::ListBox, parent, style)
{
    Build();
}

ListBox::ListBox(Window* parent, const ResId& id) : Control(ResourceKind::ListBox, parent, id)
{
    Build();
    if (const ResourceLayout::Control* e = GetLayoutEntry())
        for (const std::string& entry : e->entries)
            InsertEntry(entry);
}

void ListBox::Build()
{
    if (GetStyle() & WB_DROPDOWN) {
        auto* c = new QComboBox;
        c->setInsertPolicy(QComboBox::NoInsert);
        GetWindowImpl().widget = GetWindowImpl().frame = c;
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [this](int) {
            if (mProgrammatic)
                return;
            native::DispatchScope scope;
            native::Guard([this] { Select(); });
        });
    } else {
        auto* l = new QListWidget;
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        GetWindowImpl().widget = GetWindowImpl().frame = l;
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] {
            if (mProgrammatic)
                return;
            native::DispatchScope scope;
            native::Guard([this] { Select(); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this](QListWidgetItem*) {
            native::DispatchScope scope;
            native::Guard([this] { DoubleClick(); });
        });
    }
    FinishConstruction();
}

bool ListBox::IsDropDown() const
{
    return native::WidgetOf<QComboBox>(*this) != nullptr;
}

uint16_t ListBox::InsertEntry(const std::string& text, uint16_t pos)
{
    Quiet quiet(mProgrammatic);
    const QString q = native::ToQt(text);
    int count = GetEntryCount();
    int at = pos == LISTBOX_APPEND || pos > count ? count : pos;
    if (GetStyle() & WB_SORT) {
        at = 0;
        while (at < count && QString::compare(native::ToQt(GetEntry(uint16_t(at))), q, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    if (auto* c = native::WidgetOf<QComboBox>(*this)) {
        const int selected = c->currentIndex();
        c->insertItem(at, q);
        // A combo box selects its first entry by itself; the list has no selection until one is made.
        if (selected < 0)
            c->setCurrentIndex(-1);
    } else if (auto* l = native::WidgetOf<QListWidget>(*this)) {
        l->insertItem(at, q);
    }
    return uint16_t(at);
}

void ListBox::RemoveEntry(uint16_t pos)
{
    Quiet quiet(mProgrammatic);
    if (pos >= GetEntryCount())
        return;
    const bool wasChosen = GetSelectEntryPos() == pos;
    if (auto* c = native::WidgetOf<QComboBox>(*this))
        c->removeItem(pos);
    else if (auto* l = native::WidgetOf<QListWidget>(*this))
        delete l->takeItem(pos);
    // The toolkit moves the choice to a neighbour; the list has none until the user makes one.
    if (wasChosen)
        SetNoSelection();
}

void ListBox::RemoveEntry(const std::string& text)
{
    const uint16_t pos = GetEntryPos(text);
    if (pos != LISTBOX_ENTRY_NOTFOUND)
        RemoveEntry(pos);
}

void ListBox::Clear()
{
    Quiet quiet(mProgrammatic);
    if (auto* c = native::WidgetOf<QComboBox>(*this)) {
        c->clear();
        c->setCurrentIndex(-1);
    } else if (auto* l = native::WidgetOf<QListWidget>(*this)) {
        l->clear();
    }
}

uint16_t ListBox::GetEntryCount() const
{
    if (auto* c = native::WidgetOf<QComboBox>(*this))
        return uint16_t(c->count());
    if (auto* l = native::WidgetOf<QListWidget>(*this))
        return uint16_t(l->count());
    return 0;
}

std::string ListBox::GetEntry(uint16_t pos) const
{
    if (pos >= GetEntryCount())
        return std::string();
    if (auto* c = native::WidgetOf<QComboBox>(*this))
        return native::FromQt(c->itemText(pos));
    if (auto* l = native::WidgetOf<QListWidget>(*this))
        return native::FromQt(l->item(pos)->text());
    return std::string();
}

uint16_t ListBox::GetEntryPos(const std::string& text) const
{
    for (uint16_t i = 0; i < GetEntryCount(); ++i)
        if (GetEntry(i) == text)
            return i;
    return LISTBOX_ENTRY_NOTFOUND;
}

void ListBox::SelectEntryPos(uint16_t pos, bool select)
{
    Quiet quiet(mProgrammatic);
    if (pos >= GetEntryCount())
        return;
    if (auto* c = native::WidgetOf<QComboBox>(*this)) {
        if (select)
            c->setCurrentIndex(pos);
        else if (c->currentIndex() == pos)
            c->setCurrentIndex(-1);
    } else if (auto* l = native::WidgetOf<QListWidget>(*this)) {
        if (select) {
            l->setCurrentRow(pos);
            l->scrollToItem(l->item(pos));
        } else {
            l->item(pos)->setSelected(false);
        }
    }
}

void ListBox::SelectEntry(const std::string& text, bool select)
{
    const uint16_t pos = GetEntryPos(text);
    if (pos != LISTBOX_ENTRY_NOTFOUND)
        SelectEntryPos(pos, select);
}

void ListBox::SetNoSelection()
{
    Quiet quiet(mProgrammatic);
    if (auto* c = native::WidgetOf<QComboBox>(*this))
        c->setCurrentIndex(-1);
    else if (auto* l = native::WidgetOf<QListWidget>(*this))
        l->clearSelection();
}

uint16_t ListBox::GetSelectEntryPos() const
{
    if (auto* c = native::WidgetOf<QComboBox>(*this))
        return c->currentIndex() < 0 ? LISTBOX_ENTRY_NOTFOUND : uint16_t(c->currentIndex());
    if (auto* l = native::WidgetOf<QListWidget>(*this)) {
        const QList<QListWidgetItem*> items = l->selectedItems();
        return items.isEmpty() ? LISTBOX_ENTRY_NOTFOUND : uint16_t(l->row(items.front()));
    }
    return LISTBOX_ENTRY_NOTFOUND;
}

uint16_t ListBox::GetEntryPosAt(const Point& pos) const
{
    auto* l = native::WidgetOf<QListWidget>(*this);
    if (l == nullptr)
        return LISTBOX_ENTRY_NOTFOUND;
    const QModelIndex index = l->indexAt(l->viewport()->mapFrom(l, QPoint(pos.X(), pos.Y())));
    return index.isValid() ? uint16_t(index.row()) : LISTBOX_ENTRY_NOTFOUND;
}

std::string ListBox::GetSelectEntry() const
{
    const uint16_t pos = GetSelectEntryPos();
    return pos == LISTBOX_ENTRY_NOTFOUND ? std::string() : GetEntry(pos);
}

bool ListBox::IsEntryPosSelected(uint16_t pos) const
{
    return pos != LISTBOX_ENTRY_NOTFOUND && GetSelectEntryPos() == pos;
}

void ListBox::Select()
{
    if (mSelectHdl)
        mSelectHdl(*this);
}

void ListBox::DoubleClick()
{
    if (mDoubleClickHdl)
        mDoubleClickHdl(*this);
}
