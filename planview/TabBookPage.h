#pragma once

#include "Bitmap.h"
#include "HintWindow.h"

// The binding strip down the left of a tab book: its ring picture repeated from top to bottom.
class TabBookPage : public HintWindow
{
public:
    static constexpr const char* BindingPicture = "binding.bmp";

    explicit TabBookPage(Window* parent);

    const Bitmap& GetBindingBitmap() const { return mBinding; }
    void Paint(const Rectangle& area) override;

private:
    Bitmap mBinding;
};
