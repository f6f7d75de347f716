#include "ProgressWindow.h"

#include "Application.h"

#include <cmath>
#include <string>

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
    if (mPictureChanged) {
        mPictureChanged = false;
        mPicture.SetBitmap(mLoaded[0]);
    }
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
    // The work that follows does not return to the event loop: the window reaches the screen first.
    if (IsVisible())
        if (Application* app = Application::Get())
            app->SettleWindows();
    Draw(true);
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
    Draw(false);
}

void ProgressWindow::SetPercent(float percent)
{
    // A figure that is not a number, or beyond any percentage, shows as its nearest end.
    const float held = std::isnan(percent) ? 0.0f : std::fmax(-1e6f, std::fmin(1e6f, percent));
    const long shown = static_cast<long>(held + 0.5f);
    if (shown != mShownPercent) {
        mShownPercent = shown;
        mPercentChanged = true;
    }
    Draw(false);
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
    mPictureChanged = true;
}

const Bitmap& ProgressWindow::GetPicture() const
{
    if (mPictures == nullptr || mCurrent >= mLoaded.size())
        return mPicture.GetBitmap();
    return mLoaded[mCurrent];
}

void ProgressWindow::Draw(bool now)
{
    if (!mPictureChanged && !mPercentChanged && !now)
        return;
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - mDrawn < std::chrono::milliseconds(ShowMilliseconds))
        return;
    mDrawn = time;
    if (mPictureChanged) {
        mPictureChanged = false;
        mPicture.SetBitmap(mLoaded[mCurrent]);
        mPicture.Invalidate();
        // The work does not return to the event loop meanwhile: the picture is drawn here.
        mPicture.Update();
    }
    if (mPercentChanged || now) {
        mPercentChanged = false;
        mPercent.SetText(GetPercentText());
        mPercent.Invalidate();
    }
}
