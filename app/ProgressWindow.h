#pragma once

#include "FixedBitmap.h"
#include "FixedText.h"
#include "ModelessDialog.h"
#include "Timer.h"
#include "ZELProgressIndicator.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The small window shown while the program is busy for a noticeable time (the 3D scene build, the
// texture cache update): a one-line message, an animated picture and a percentage. The long work
// moves it on itself between its steps; a 200 ms timer also animates it whenever the event loop runs.
// A caller constructs it (hidden), shows it, calls Start, the work with NextFrame and SetPercent
// between steps, then Stop, and destroys it. The steps come by the thousand, far faster than a
// display shows them: each one keeps its picture and figure, and the window draws the latest at most
// every ShowMilliseconds.
class ProgressWindow : public ModelessDialog, public ZELProgressIndicator
{
public:
    // The pictures are bitmap resource ids that stay the caller's; null or empty shows no picture.
    ProgressWindow(Window* parent, const std::string& message, const std::vector<std::uint32_t>* pictures);
    ~ProgressWindow() override;

    // Shows the texts and the picture at once and starts the animation.
    void Start();
    // The next picture of the list, after the last the first.
    void NextFrame() override;
    // The percentage rounded half up, shown at the next paint.
    void SetPercent(float percent) override;
    // Ends the animation and closes the window.
    void Stop();

    // The percentage and the picture as the window has them, drawn or about to be.
    std::string GetPercentText() const { return std::to_string(mShownPercent) + "%"; }
    const Bitmap& GetPicture() const;
    bool IsAnimating() const { return mTimer.IsActive(); }

    // The pictures of the scene build: "artwork\build1.bmp" to "artwork\build6.bmp".
    static const std::vector<std::uint32_t> BuildPictures;
    static constexpr std::uint32_t FrameMilliseconds = 200;
    // The least time between two drawings of the steps' picture and figure.
    static constexpr int ShowMilliseconds = 15;

private:
    // Loads the picture of the list for the next drawing.
    void ShowPicture(std::size_t index);
    // Draws the picture and the figure when they changed and the last drawing is ShowMilliseconds old,
    // or at once when asked.
    void Draw(bool now);

    Timer mTimer;
    FixedText mMessage;
    FixedText mPercent;
    FixedBitmap mPicture;
    const std::vector<std::uint32_t>* mPictures;
    // Each picture of the list as first shown: a scene build shows the next one after every object.
    std::vector<Bitmap> mLoaded;
    std::size_t mCurrent = 0;
    long mShownPercent = 0;
    bool mPictureChanged = false;
    bool mPercentChanged = false;
    std::chrono::steady_clock::time_point mDrawn;
};

// The progress window made last, null when none exists.
extern ProgressWindow* TheProgressWindow;
