#include "ProgressWindow.h"

#include <cmath>

ProgressWindow* TheProgressWindow = nullptr;

const std::vector<std::uint32_t> ProgressWindow::BuildPictures = {676, 677, 678, 679, 680, 681};

ProgressWindow::ProgressWindow(Window* parent, const std::string& message, const std::vector<std::uint32_t>* pictures)
    : ModelessDialog(parent, WB_BORDER | WB_MOVEABLE),
      mMessage(this, WB_LEFT),
      mPercent(this, WB_LEFT),
      mPicture(this),
      mPictures(pictures)
{
    SetOutputSizePixel(Size(220, 150));
    mMessage.SetPosSizePixel(Point(5, 5), Size(150, 16));
    mMessage.SetText(message);
    mMessage.Show();
    mPicture.SetPosSizePixel(Point(5, 25), Size(192, 72));
    ShowPicture(0);
    mPicture.Show();
    mPercent.SetPosSizePixel(Point(100, 110), Size(100, 16));
    mPercent.SetText("0%");
    mPercent.Show();

    mTimer.SetTimeout(FrameMilliseconds);
    mTimer.SetTimeoutHdl([this](Timer& timer) {
        NextFrame();
        timer.Start();
    });
    TheProgressWindow = this;
    TheProgressIndicator = this;
}

ProgressWindow::~ProgressWindow()
{
    mTimer.Stop();
    Hide();
    if (TheProgressWindow == this)
        TheProgressWindow = nullptr;
    if (TheProgressIndicator == this)
        TheProgressIndicator = nullptr;
}

void ProgressWindow::Start()
{
    mMessage.Update();
    mPercent.Update();
    mPicture.Update();
    mTimer.Start();
}

void ProgressWindow::NextFrame()
{
    if (mPictures == nullptr || mPictures->empty())
        return;
    const std::size_t next = mCurrent + 1 < mPictures->size() ? mCurrent + 1 : 0;
    ShowPicture(next);
    mPicture.Update();
}

void ProgressWindow::SetPercent(float percent)
{
    // A figure that is not a number, or beyond any percentage, shows as its nearest end.
    const float held = std::isnan(percent) ? 0.0f : std::fmax(-1e6f, std::fmin(1e6f, percent));
    const long shown = static_cast<long>(held + 0.5f);
    mPercent.SetText(std::to_string(shown) + "%");
    mPercent.Invalidate();
}

void ProgressWindow::Stop()
{
    mTimer.Stop();
    Hide();
}

void ProgressWindow::ShowPicture(std::size_t index)
{
    if (mPictures == nullptr || index >= mPictures->size())
        return;
    mCurrent = index;
    mLoaded.resize(mPictures->size());
    if (mLoaded[index].IsEmpty())
        mLoaded[index] = Bitmap::FromResource((*mPictures)[index]);
    mPicture.SetBitmap(mLoaded[index]);
    mPicture.Invalidate();
}
