#include "TabBookPage.h"

#include "Brush.h"
#include "Pen.h"
#include "ResourceRegistry.h"
#include "TabBook.h"
#include "VirtualDevice.h"

namespace {

// A ring of the binding, drawn while the binding picture is not installed.
Bitmap PlainBindingRing()
{
    const Size size(13, 10);
    VirtualDevice device(size, Color(0x6E, 0x52, 0x36));
    device.SetPen(Pen(Color(0x3A, 0x2A, 0x1A)));
    device.SetFillInBrush(Brush(Color(0x2A, 0x1E, 0x12)));
    device.DrawEllipse(Rectangle(Point(8, 3), Size(4, 4)));
    device.SetPen(Pen(Color(0xD8, 0xD8, 0xD0), 2));
    device.DrawLine(Point(1, 5), Point(9, 5));
    return device.GetBitmap(Point(0, 0), size);
}

} // namespace

TabBookPage::TabBookPage(Window* parent) : HintWindow(parent)
{
    SetHelpId(TabBook::HelpId);
    if (!mBinding.Load(ResourceRegistry::PicturePath(BindingPicture)) || mBinding.GetSizePixel().Height() <= 0)
        mBinding = PlainBindingRing();
}

void TabBookPage::Paint(const Rectangle&)
{
    const Size out = GetOutputSizePixel();
    const std::int32_t bh = mBinding.GetSizePixel().Height();
    for (std::int32_t y = 0; y < out.Height() - 1; y += bh)
        DrawBitmap(Point(0, y), mBinding);
    SetPen(Pen(Color(ColorName::Black)));
    DrawLine(Point(4, 0), Point(out.Width() - 1, 0));
    DrawLine(Point(4, out.Height() - 1), Point(out.Width() - 1, out.Height() - 1));
}
