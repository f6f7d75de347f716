#pragma once

#include "Bitmap.h"
#include "ButtonWindow.h"

#include <cstdint>
#include <string>

class ButtonPalette;

// The picture button every palette is made of. It shows one of four images (up, down, and the two
// shown while the mouse is held on it), keeps a down state, can be pinned by a double click so that its
// tool stays for repeated use, and, with the tear-off flag, can be dragged onto the plan. Its owner
// palette decides what a click means.
class PaletteButton : public ButtonWindow
{
public:
    static constexpr std::uint32_t DropPointerId = 257;
    // What a button shows over its picture while pinned, from the button pictures.
    static constexpr const char* PushpinPicture = "pushpin.bmp";

    // Without a size the button takes its up image's size; with another size than the image's, the
    // label is composed under each picture. An image that is empty (its file missing or no BMP)
    // becomes a plain face with the label on it, so that the button never shows nothing.
    PaletteButton(Window* parent, const Bitmap& up, const Bitmap& down, const Bitmap& pressingUp,
                  const Bitmap& pressingDown, const char* label, bool tearOff, bool doubleClick,
                  std::uint16_t toolId, const std::string& tip, const Size* size = nullptr, WinBits style = 0);
    ~PaletteButton() override;

    virtual Bitmap AddCaption(const char* label, const Bitmap& image);
    virtual std::uint16_t GetToolId() const { return mToolId; }
    void Click() override;
    virtual void TogglePin();
    virtual void BeginDrag();
    virtual void EndDrag(const MouseEvent& event);
    virtual void ShowPressing();
    virtual void EndPressing();
    virtual void Release();
    virtual void Press();
    virtual void Disable();
    virtual void Enable();
    virtual bool IsEnabled() const { return mEnabled; }
    virtual bool IsPinned() const { return mPinned; }
    virtual void Unpin();
    virtual void SetAutoPin(bool on) { mAutoPin = on; }
    // The picture of the button pictures' file of that name becomes the down image; a missing one
    // leaves the down image as it was.
    virtual void SetDownImage(const std::string& pictureName);

    std::string GetTipText() const { return mTipText; }
    const std::string& GetStatusText() const { return mStatusText; }
    const std::string& GetDropText() const { return mDropText; }
    Bitmap ChangeImage(const Bitmap& image);
    const Bitmap& GetCurrentImage() const { return mCurrentImage; }
    bool IsPressed() const { return mPressed; }
    bool IsPressing() const { return mPressing; }
    bool IsTracking() const { return mTracking; }
    bool IsDropPointerShown() const { return mDropPointerShown; }
    bool IsTearOff() const { return mTearOff; }
    bool IsDoubleClick() const { return mDoubleClick; }
    ButtonPalette* GetOwner() const { return mOwner; }
    void SetOwner(ButtonPalette* owner) { mOwner = owner; }

    // A picture of artwork/buttons/ by name; when it cannot be read, a plain face of the given size
    // with the label on it (the down face darker).
    static Bitmap LoadPicture(const std::string& name, const Size& size, const char* label, bool down);
    static Bitmap PlainFace(const Size& size, const char* label, bool down);

    void Paint(const Rectangle& area) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseButtonDown(const MouseEvent& event) override;
    void MouseButtonUp(const MouseEvent& event) override;

protected:
    bool IsInsideButton(const Point& p) const;
    void ShowStatusText(const std::string& text);
    // Fields 1 and 2 of the status bar show where the pointer is over the plan.
    void ShowPlanPosition(const Point& buttonPos);
    // The gesture ends without a click, its pointer back to the arrow.
    void AbandonTracking();

private:
    bool mPinned = false;
    bool mAutoPin = false;
    bool mTearOff;
    bool mDoubleClick;
    bool mPressed = false;
    bool mEnabled = true;
    std::string mStatusText;
    std::string mDropText;
    std::string mTipText;
    bool mDropPointerShown = false;
    ButtonPalette* mOwner = nullptr;
    std::uint16_t mToolId;
    bool mTracking = false;
    Bitmap mUpImage;
    Bitmap mDownImage;
    bool mPressing = false;
    Bitmap mCurrentImage;
    Bitmap mPressingUpImage;
    Bitmap mPressingDownImage;
};
