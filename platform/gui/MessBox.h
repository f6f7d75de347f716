#pragma once
#include "Size.h"
#include "WinBits.h"

#include <cstdint>
#include <string>

class Window;

// What a message box's Execute answers: the button pressed.
enum MessBoxResult : short
{
    RET_CANCEL = 0,
    RET_OK = 1,
    RET_YES = 2,
    RET_NO = 3,
    RET_RETRY = 4,
};

// A modal message with buttons (WB_OK, WB_OK_CANCEL, WB_YES_NO, WB_YES_NO_CANCEL, WB_RETRY_CANCEL) and
// a default button (WB_DEF_...). Without a parent it belongs to the application's main window.
class MessBox
{
public:
    MessBox(Window* parent, WinBits style, const std::string& title, const std::string& text);
    virtual ~MessBox();

    short Execute();

    // Room the window manager's frame takes beside a title: its icon and its buttons.
    static constexpr int32_t TitleFrameRoom = 140;
    // The size the box takes on the screen, in pixels; never narrower than its title needs.
    Size GetLayoutSize() const;
    // The title's width in the window manager's title font.
    int32_t GetTitleWidth() const;

    const std::string& GetMessText() const { return mText; }
    void SetMessText(const std::string& text) { mText = text; }
    const std::string& GetTitle() const { return mTitle; }
    void SetTitle(const std::string& title) { mTitle = title; }
    WinBits GetStyle() const { return mStyle; }

protected:
    enum class Kind
    {
        Message,
        Error,
        Info,
        Warning,
        Query,
    };
    MessBox(Kind kind, Window* parent, WinBits style, const std::string& title, const std::string& text);

private:
    Kind mKind;
    Window* mParent;
    WinBits mStyle;
    std::string mTitle;
    std::string mText;
};
