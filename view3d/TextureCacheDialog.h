#pragma once

#include "TextureCacheDialogBase.h"

// The "Texture Cache Optimisation" dialog: whether the cache on disk is on, how many textures it
// keeps, or whether it holds every texture of the CD. OK writes the settings; they take effect at the
// next update of the cache (the next start or close of the program).
class TextureCacheDialog : public TextureCacheDialogBase
{
public:
    // The number the dialog shows when "cacheSize" is not set.
    static constexpr int DefaultCacheSize = 50;

    explicit TextureCacheDialog(Window* parent);

    void OnOffClicked();
    void AllTexturesClicked();
    void Accept();

private:
    void EnableCount(bool on);
};
