#pragma once
#include "Bitmap.h"
#include "Window.h"

#include <cstdint>

class MenuBar;

// A frame window of its own, with a title, a menu bar and a drawing area. The first one made is the
// application's main window; closing that one ends the event loop.
class WorkWindow : public Window
{
public:
    explicit WorkWindow(Window* parent, WinBits style = WB_MOVEABLE | WB_SIZEABLE | WB_CLOSEABLE);
    ~WorkWindow() override;

    bool Close() override;

    void SetMenuBar(MenuBar* menu);
    MenuBar* GetMenuBar() const { return mMenuBar; }

    // The icon of the window's frame (the title bar, the task bar, the window switcher), from an icon
    // resource; false, leaving the icon as it was, when the icon file cannot be read. The application
    // window's icon is also the application's.
    bool SetIcon(std::uint32_t iconId);
    std::uint32_t GetIcon() const { return mIconId; }
    // The frame's icon at a size, as the window system is handed it; empty without an icon.
    Bitmap GetIconPicture(int32_t size) const;

private:
    MenuBar* mMenuBar = nullptr;
    std::uint32_t mIconId = 0;
};
