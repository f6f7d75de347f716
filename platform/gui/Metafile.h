#pragma once
#include "MapMode.h"
#include "MetaAction.h"
#include "Point.h"
#include "Size.h"

#include <cstdint>
#include <memory>
#include <vector>

class OutputDevice;

// A recorded picture: drawing actions in order, with the size and map mode the picture prefers.
// Played into a rectangle of any device, its extent (the preferred size in the preferred map mode) is
// scaled to fill the rectangle. A picture read from a Windows metafile may instead carry that
// metafile's bytes, for a player that understands them.
class Metafile
{
public:
    Metafile() = default;

    void AddAction(const MetaAction& action)
    {
        mActions.push_back(action);
        mSprites.reset();
    }
    std::size_t GetActionCount() const { return mActions.size(); }
    const MetaAction& GetAction(std::size_t i) const { return mActions[i]; }
    const std::vector<MetaAction>& GetActions() const { return mActions; }
    void Clear();
    bool IsEmpty() const { return mActions.empty() && mWindowsBits.empty(); }

    const Size& GetPrefSize() const { return mPrefSize; }
    void SetPrefSize(const Size& s)
    {
        mPrefSize = s;
        mSprites.reset();
    }
    const MapMode& GetPrefMapMode() const { return mPrefMapMode; }
    void SetPrefMapMode(const MapMode& m)
    {
        mPrefMapMode = m;
        mSprites.reset();
    }

    void SetWindowsMetafileBits(std::vector<uint8_t> bits) { mWindowsBits = std::move(bits); }
    const std::vector<uint8_t>& GetWindowsMetafileBits() const { return mWindowsBits; }

    // The actions as they are, in the device's current coordinates; the device state is saved before
    // and restored after.
    void Play(OutputDevice& device) const;
    // Scaled into the rectangle at `pos` of `size`, logical units of the device. Nothing is drawn when
    // the preferred size has a zero side. A picture played again at a size it was played at before
    // is drawn from the pixels it made there (the plan repeats each symbol at one size), when its
    // actions make the same pixels wherever they land.
    void Play(OutputDevice& device, const Point& pos, const Size& size) const;

private:
    struct Sprites;
    Sprites* SpritesFor() const;

    std::vector<MetaAction> mActions;
    Size mPrefSize;
    MapMode mPrefMapMode;
    std::vector<uint8_t> mWindowsBits;
    // The pixels of earlier plays; a copy shares them until either changes its actions.
    mutable std::shared_ptr<Sprites> mSprites;
};
