#pragma once
#include "Color.h"
#include "HelpEvent.h"
#include "KeyEvent.h"
#include "MouseEvent.h"
#include "OutputDevice.h"
#include "Pointer.h"
#include "Rectangle.h"
#include "ResId.h"
#include "ResourceLayout.h"
#include "WheelEvent.h"
#include "WinBits.h"

#include <cstdint>
#include <memory>
#include <string>

// A window of the program. Every window keeps an image of its pixels: drawing, from Paint or at any
// other time (rubber bands, handles), goes into that image and the touched part is shown, so a figure
// drawn twice in the inverting raster operation leaves every pixel as it was.
//
// Handlers are virtual methods; they run from the event loop, and nothing they throw leaves it.
class Control;

class Window : public OutputDevice
{
public:
    explicit Window(Window* parent, WinBits style = 0);
    // Built from a window layout: title, help text, help id and size; its controls are made by the
    // class that derives from it, one member per control in layout order, or by CreateControls.
    Window(Window* parent, const ResId& id);
    ~Window() override;

    // The layout the window was built from; null for one made in code.
    const ResourceLayout* GetResourceLayout() const { return mLayout; }
    // Its controls, found by kind and id together.
    Control* FindControl(ResourceKind kind, uint32_t id) const;
    // Makes every control of the layout that does not exist yet, in layout order; the window owns them.
    void CreateControls();

    Window* GetParent() const { return mParent; }
    WinBits GetStyle() const { return mStyle; }

    virtual void Paint(const Rectangle& area);
    virtual void Resize();
    virtual void Move();
    virtual void MouseMove(const MouseEvent& event);
    virtual void MouseButtonDown(const MouseEvent& event);
    virtual void MouseButtonUp(const MouseEvent& event);
    // A child window that does not take the wheel leaves it to the window it lies on, so that the
    // wheel over a list reaches the window that holds its scroll bar.
    virtual void MouseWheel(const WheelEvent& event);
    virtual void KeyInput(const KeyEvent& event);
    virtual void GetFocus();
    virtual void LoseFocus();
    // Balloon mode shows the help text at the pointer; F1 starts help at the help id.
    virtual void RequestHelp(const HelpEvent& event);
    // A frame window asked to close; true when it closed.
    virtual bool Close();

    void Show(bool visible = true);
    void Hide() { Show(false); }
    bool IsVisible() const;
    void Enable(bool enabled = true);
    void Disable() { Enable(false); }
    bool IsEnabled() const;
    void ToTop();
    void GrabFocus();
    bool HasFocus() const;
    // How a window the program draws takes the keyboard focus, and the mark it shows while it has it.
    // A window's surface or a picture takes none; a button takes it from the Tab key, shows a dotted
    // mark and is pressed by Space and Return (its KeyInput); a view that takes keys takes it from Tab
    // and from a click and shows a frame just inside its edge, over its drawing; a strip of choices
    // (section tabs) takes it from Tab, shows the dotted mark on its choice (GetFocusMarkArea) and
    // moves the choice with the arrow keys (its KeyInput).
    enum class KeyFocus
    {
        None,
        Button,
        View,
        Choice,
    };
    void SetKeyFocus(KeyFocus focus);
    KeyFocus GetKeyFocus() const;
    // Where a button or a strip of choices shows its focus mark: the window a little inside its edge,
    // unless the window says otherwise (the choice that the arrows move).
    virtual Rectangle GetFocusMarkArea();
    // The program's window that holds the keyboard focus (a control or a window), or null.
    static Window* GetFocusWindow();

    // Position relative to the parent's output area; size of the whole window.
    void SetPosPixel(const Point& p);
    Point GetPosPixel() const;
    void SetSizePixel(const Size& s);
    Size GetSizePixel() const;
    void SetPosSizePixel(const Point& p, const Size& s);
    // The area the program draws on (without frame and menu bar).
    void SetOutputSizePixel(const Size& s);
    // The smallest drawing area a frame window or dialog may be sized to by the user, so that what
    // it holds is never cut. A dialog is its layout's size until it is given one: then the user may
    // make it larger.
    void SetMinOutputSizePixel(const Size& s);
    Size GetMinOutputSizePixel() const;
    // Whether the window manager is asked to offer minimising and maximising: frame windows only,
    // never dialogs.
    bool HasMinMaxButtons() const;
    Size GetOutputSizePixel() const override;

    virtual void SetText(const std::string& text);
    virtual std::string GetText() const;
    void SetHelpText(const std::string& text) { mHelpText = text; }
    const std::string& GetHelpText() const { return mHelpText; }
    void SetHelpId(uint32_t id) { mHelpId = id; }
    uint32_t GetHelpId() const { return mHelpId; }

    // Painting: an invalidated area is painted by Paint at the next chance, or at once by Update.
    void Invalidate();
    void Invalidate(const Rectangle& r);
    void Validate();
    void Update();
    // Suspended painting collects invalidations until it is resumed.
    void SetUpdateMode(bool on);
    bool IsUpdateMode() const;
    // The colour the invalid area is cleared to before Paint; without one Paint must cover every pixel.
    void SetBackground(const Color& c);
    void SetBackground();
    bool HasBackground() const;

    void SetPointer(const Pointer& pointer);
    const Pointer& GetPointer() const { return mPointer; }
    void CaptureMouse();
    void ReleaseMouse();
    bool IsMouseCaptured() const;
    // The pointer position in this window's pixels; setting it moves (warps) the pointer.
    Point GetPointerPosPixel() const;
    void SetPointerPosPixel(const Point& p);
    Point OutputToScreenPixel(const Point& p) const;
    Point ScreenToOutputPixel(const Point& p) const;

    // The pixel image the window shows, for tests and screenshots.
    Bitmap GetBackingBitmap() const;

    struct Impl;
    Impl& GetWindowImpl() const { return *mWindowImpl; }

protected:
    enum class Kind
    {
        Child,
        Work,
        Floating,
        ModalDialog,
        ModelessDialog,
        Control,
    };
    Window(Kind kind, Window* parent, WinBits style);
    // Built from the layout of that kind and id; a missing one is "Resource not loaded".
    Window(Kind kind, Window* parent, ResourceKind layoutKind, const ResId& id);
    void ApplyLayout(const ResourceLayout& layout);

private:
    friend class Control;
    void Construct(Kind kind);

    Window* mParent;
    WinBits mStyle;
    std::string mHelpText;
    uint32_t mHelpId = 0;
    Pointer mPointer;
    const ResourceLayout* mLayout = nullptr;
    std::unique_ptr<Impl> mWindowImpl;
};
