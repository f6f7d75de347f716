#include "ZELObjectList.h"

#include "ZELGrobj.h"

#include <algorithm>

ZELObjectList::Cursor::Cursor(ZELObjectList& list) : mList(list)
{
    mList.mCursors.push_back(this);
}

ZELObjectList::Cursor::~Cursor()
{
    auto& cursors = mList.mCursors;
    cursors.erase(std::remove(cursors.begin(), cursors.end(), this), cursors.end());
}

ZELGrobj* ZELObjectList::Cursor::Current() const
{
    return ObjectOf(mAt);
}

ZELGrobj* ZELObjectList::Cursor::First()
{
    mAt = mList.mFirst;
    return Current();
}

ZELGrobj* ZELObjectList::Cursor::Last()
{
    mAt = mList.mLast;
    return Current();
}

ZELGrobj* ZELObjectList::Cursor::Next()
{
    if (mAt != nullptr)
        mAt = mAt->mNext;
    return Current();
}

// Before the first object the cursor goes past the end, as it does after the last.
ZELGrobj* ZELObjectList::Cursor::Prev()
{
    if (mAt != nullptr)
        mAt = mAt->mPrev;
    return Current();
}

ZELGrobj* ZELObjectList::Cursor::Seek(const ZELGrobj* object)
{
    mAt = mList.Contains(object) ? &LinkOf(object) : nullptr;
    return Current();
}

ZELGrobj* ZELObjectList::Cursor::Advance(const ZELGrobj* visited)
{
    return Current() == visited ? Next() : Current();
}

ZELObjectList::ZELObjectList(bool ownsObjects) : mOwnsObjects(ownsObjects) {}

// Objects that outlive a list that does not own them must not reach back into it.
ZELObjectList::~ZELObjectList()
{
    if (mOwnsObjects) {
        Clear();
        return;
    }
    for (Link* link = mFirst; link != nullptr;) {
        Link* next = link->mNext;
        link->mList = nullptr;
        link->mPrev = link->mNext = nullptr;
        link = next;
    }
}

ZELObjectListLink& ZELObjectList::LinkOf(const ZELGrobj* object)
{
    return const_cast<ZELGrobj*>(object)->mListLink;
}

ZELObjectList* ZELObjectList::Holding(const ZELGrobj* object)
{
    return object == nullptr ? nullptr : LinkOf(object).mList;
}

bool ZELObjectList::Contains(const ZELGrobj* object) const
{
    return Holding(object) == this;
}

bool ZELObjectList::CanEnter(const ZELGrobj* object) const
{
    return object != nullptr && Holding(object) == nullptr;
}

ZELGrobj* ZELObjectList::First() const
{
    return ObjectOf(mFirst);
}

ZELGrobj* ZELObjectList::Last() const
{
    return ObjectOf(mLast);
}

ZELGrobj* ZELObjectList::Next(const ZELGrobj* object) const
{
    return Contains(object) ? ObjectOf(LinkOf(object).mNext) : nullptr;
}

ZELGrobj* ZELObjectList::Prev(const ZELGrobj* object) const
{
    return Contains(object) ? ObjectOf(LinkOf(object).mPrev) : nullptr;
}

long ZELObjectList::IndexOf(const ZELGrobj* object) const
{
    if (!Contains(object))
        return -1;
    long index = 0;
    for (const Link* link = mFirst; link->mObject != object; link = link->mNext)
        ++index;
    return index;
}

void ZELObjectList::LinkIn(ZELGrobj* object, Link* before)
{
    Link& link = LinkOf(object);
    link.mObject = object;
    link.mList = this;
    link.mNext = before;
    link.mPrev = before == nullptr ? mLast : before->mPrev;
    (link.mPrev == nullptr ? mFirst : link.mPrev->mNext) = &link;
    (before == nullptr ? mLast : before->mPrev) = &link;
    ++mCount;
}

void ZELObjectList::Unlink(Link& link)
{
    (link.mPrev == nullptr ? mFirst : link.mPrev->mNext) = link.mNext;
    (link.mNext == nullptr ? mLast : link.mNext->mPrev) = link.mPrev;
    link.mPrev = link.mNext = nullptr;
    link.mList = nullptr;
    --mCount;
}

bool ZELObjectList::Insert(ZELGrobj* object, const ZELGrobj* before)
{
    if (!CanEnter(object))
        return false;
    LinkIn(object, Contains(before) ? &LinkOf(before) : nullptr);
    return true;
}

bool ZELObjectList::Remove(const ZELGrobj* object)
{
    if (!Contains(object))
        return false;
    Link& link = LinkOf(object);
    for (Cursor* cursor : mCursors)
        if (cursor->mAt == &link)
            cursor->mAt = link.mNext;
    Unlink(link);
    return true;
}

// Relinking the objects themselves keeps every cursor with its object.
void ZELObjectList::Swap(const ZELGrobj* a, const ZELGrobj* b)
{
    if (a == b || !Contains(a) || !Contains(b))
        return;
    Link& linkA = LinkOf(a);
    Link& linkB = LinkOf(b);
    if (linkA.mNext == &linkB) {
        Unlink(linkB);
        LinkIn(linkB.mObject, &linkA);
        return;
    }
    if (linkB.mNext == &linkA) {
        Unlink(linkA);
        LinkIn(linkA.mObject, &linkB);
        return;
    }
    Link* afterA = linkA.mNext;
    Link* afterB = linkB.mNext;
    Unlink(linkA);
    LinkIn(linkA.mObject, afterB);
    Unlink(linkB);
    LinkIn(linkB.mObject, afterA);
}

void ZELObjectList::Clear()
{
    while (mFirst != nullptr) {
        ZELGrobj* object = mFirst->mObject;
        Remove(object);
        if (mOwnsObjects)
            delete object;
    }
}
