#pragma once
#include "ResId.h"
#include "ResourceKind.h"
#include "ResourceLayout.h"
#include "Font.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The base of every control. A control is made in code (parent and style bits) or from its entry in
// the parent's layout (parent and id), which gives its position, size, text, help text and the data
// of its kind. An entry that the layout lacks is "Resource not loaded". Controls report through
// std::function handlers; mouse moves, focus and help requests reach the Window handlers as for any
// window, so help-aware classes can derive from any control.
class Control : public Window
{
public:
    ~Control() override;

    ResourceKind GetKind() const { return mKind; }
    // The id in the parent's layout, 0 for a control made in code.
    uint32_t GetResourceId() const { return mResourceId; }
    // The entry it was built from, or null.
    const ResourceLayout::Control* GetLayoutEntry() const { return mEntry; }

    void SetText(const std::string& text) override;
    std::string GetText() const override;

    // The font and text colour the control shows its text in; the application font in the window
    // text colour until one is set.
    void SetControlFont(const Font& font);
    Font GetControlFont() const;

    // Called whenever the control receives the keyboard focus, by a click or by the keyboard.
    void SetGetFocusHdl(std::function<void(Control&)> handler) { mGetFocusHdl = std::move(handler); }
    void GetFocus() override;

    // Any control of the layout's kinds, for Window::CreateControls.
    static std::unique_ptr<Control> Create(ResourceKind kind, Window* parent, const ResId& id);

protected:
    // `drawn` controls (pictures) paint themselves like windows; the others wrap a toolkit control.
    Control(ResourceKind kind, Window* parent, WinBits style, bool drawn = false);
    Control(ResourceKind kind, Window* parent, const ResId& id, bool drawn = false);

    // Called by each control class once its toolkit widget exists: places the control and applies the
    // entry's texts (through the class's own SetText).
    void FinishConstruction();
    // Where the control's text lands in its toolkit widget.
    virtual void ApplyText(const std::string& text);
    // The picture the layout entry names, read from the tree; false when there is none or it cannot
    // be read.
    bool LoadEntryPicture(Bitmap& into) const;

private:
    ResourceKind mKind;
    uint32_t mResourceId = 0;
    const ResourceLayout::Control* mEntry = nullptr;
    std::string mText;
    std::optional<Font> mControlFont;
    std::function<void(Control&)> mGetFocusHdl;
};
