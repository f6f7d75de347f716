#pragma once

#include "FixedBitmap.h"
#include "FixedText.h"
#include "ModelessDialog.h"
#include "Timer.h"
#include "ZELProgressIndicator.h"

#include <cstdint>
#include <string>
#include <vector>

// The small window shown while the program is busy for a noticeable time (the 3D scene build, the
// texture cache update): a one-line message, an animated picture and a percentage. The long work
// moves it on itself between its steps; a 200 ms timer also animates it whenever the event loop runs.
// A caller constructs it (hidden), shows it, calls Start, the work with NextFrame and SetPercent
// between steps, then Stop, and destroys it.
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

    std::string GetPercentText() const { return mPercent.GetText(); }
    const Bitmap& GetPicture() const { return mPicture.GetBitmap(); }
    bool IsAnimating() const { return mTimer.IsActive(); }

    // The pictures of the scene build: "artwork\build1.bmp" to "artwork\build6.bmp".
    static const std::vector<std::uint32_t> BuildPictures;
    static constexpr std::uint32_t FrameMilliseconds = 200;

private:
    void ShowPicture(std::size_t index);

    Timer mTimer;
    FixedText mMessage;
    FixedText mPercent;
    FixedBitmap mPicture;
    const std::vector<std::uint32_t>* mPictures;
    // Each picture of the list as first shown: a scene build shows the next one after every object.
    std::vector<Bitmap> mLoaded;
    std::size_t mCurrent = 0;
};

// The progress window made last, null when none exists.
extern ProgressWindow* TheProgressWindow;
