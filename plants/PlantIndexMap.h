#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The record number of each plant index of a loaded database: one flat table probed from the index's
// hash, filled once per load. A node per plant, as a standard map would make, costs a load more than
// reading the records; plant indices are sparse (custom ones negative), so they cannot index a vector
// directly.
class PlantIndexMap
{
public:
    // Room for about this many indices before the table grows.
    void Reserve(std::size_t count)
    {
        std::size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity > mSlots.size())
            Rehash(capacity);
    }

    // Maps the index to the record unless it is mapped already; false then, the first record kept.
    bool Insert(std::int32_t index, int record)
    {
        const std::size_t place = Place(index);
        if (PlaceRecord(place) >= 0)
            return false;
        Put(place, index, record);
        return true;
    }

    // The place of the index in the table, found once for a look whether it is mapped and, when it is
    // not, a mapping with Put; no other index may be mapped between the two. Makes room for one more
    // first.
    std::size_t Place(std::int32_t index)
    {
        if ((mCount + 1) * 2 > mSlots.size())
            Rehash(mSlots.empty() ? 16 : mSlots.size() * 2);
        return Find(index);
    }
    // The record of the place's index; below 0 when the place is free.
    int PlaceRecord(std::size_t place) const { return mSlots[place].record; }
    // Maps the index to the record at the free place Place gave for it.
    void Put(std::size_t place, std::int32_t index, int record)
    {
        mSlots[place] = {index, record};
        ++mCount;
    }

    bool Contains(std::int32_t index) const { return Record(index) >= 0; }
    // The record of the index; -1 when none has it.
    int Record(std::int32_t index) const
    {
        if (mSlots.empty())
            return -1;
        const int record = mSlots[Find(index)].record;
        return record >= 0 ? record : -1;
    }
    // The index has no record any more. Its slot stays taken, so that the indices placed after it
    // are still found, until the table is next rehashed.
    void Remove(std::int32_t index)
    {
        if (mSlots.empty())
            return;
        Slot& slot = mSlots[Find(index)];
        if (slot.record >= 0)
            slot.record = Removed;
    }

    void Clear()
    {
        mSlots.clear();
        mCount = 0;
        mShift = 64;
    }

private:
    // The record of a free slot, and of a slot whose index was removed.
    static constexpr int Free = -1;
    static constexpr int Removed = -2;

    struct Slot
    {
        std::int32_t index = 0;
        int record = Free;
    };

    // The slot holding the index, or the free one where it would go; a removed index's slot is
    // passed over, or found again for that index.
    std::size_t Find(std::int32_t index) const
    {
        const std::size_t mask = mSlots.size() - 1;
        // Fibonacci hashing: the top bits of the product, so that neighbouring indices land far apart.
        std::size_t at = std::size_t((std::uint64_t(std::uint32_t(index)) * 0x9E3779B97F4A7C15u) >> mShift);
        while (mSlots[at].record != Free && mSlots[at].index != index)
            at = (at + 1) & mask;
        return at;
    }

    void Rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(mSlots);
        mShift = 64;
        for (std::size_t c = capacity; c > 1; c /= 2)
            --mShift;
        for (const Slot& s : old)
            if (s.record >= 0)
                mSlots[Find(s.index)] = s;
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
    // 64 less the bits of the capacity.
    int mShift = 64;
};
