#pragma once

#include "Brush.h"
#include "HintWindow.h"
#include "TabBookMoreButton.h"
#include "TabBookPage.h"
#include "TabBookTabs.h"
#include "ToolBookPart.h"

#include <cstdint>
#include <string>
#include <vector>

class ButtonPalette;

// The highest page index that a tab click or the More and next buttons may reach.
extern std::int32_t TheLastToolPageIndex;

// A window drawn as a ring binder: the binding on the left, a stack of pages of buttons of which one
// is shown, and section tabs down the right, staggered like a real book's. A page named "page2" or
// "page3" continues the section before it: it has no tab, and is reached by the More, next and
// previous buttons under the page. The book also answers for all its pages at once. It does not own
// its pages.
class TabBook : public HintWindow, public ToolBookPart
{
public:
    static constexpr std::uint32_t HelpId = 6300;
    static constexpr const char* NoName = "*No Name*";

    TabBook(Window* parent, std::int16_t margin, std::int16_t tabStep);
    ~TabBook() override;

    Window& GetWindow() override { return *this; }

    virtual void DrawBorder();
    // A null brush leaves the page's and its tab's fills to the book's plain colours.
    virtual void AddPage(ButtonPalette* page, const Brush* tabBrush);
    void ReleaseAllButtons() override;
    void UnpinAllButtons() override;
    bool AnyButtonPinned() const override;

    std::size_t GetPageCount() const { return mPages.size(); }
    ButtonPalette* GetPage(std::size_t index) const { return mPages.at(index); }
    ButtonPalette* GetCurrentPage() const { return mCurrentPage; }
    std::size_t GetCurrentIndex() const { return mCurrentIndex; }
    // Bring a page to the front with the page sound, even the page shown; an index or id that no page
    // has does nothing.
    void ShowPageAt(std::size_t index);
    void ShowPage(std::uint16_t pageId) override;
    // Shows the first page holding a button of the tool and clicks that button.
    void SelectTool(std::uint16_t toolId) override;
    std::string GetToolTip(std::uint16_t toolId) const override;
    Size MaxButtonSize() const override;

    bool GetDebugFlag(DebugFlag flag) const override;
    void SetDebugFlag(DebugFlag flag, bool on) override;

    // The page's name as the tabs compare and measure it.
    const char* PageName(std::size_t index) const;
    bool IsContinuation(std::size_t index) const;
    // The index of the first page of the section the page belongs to.
    std::size_t TabIndexOf(std::size_t index) const;
    // The brush a page is filled with: its tab's brush while page colour is on, else the page brush.
    Brush PageFill(std::size_t index) const;
    const Brush& TabBrush(std::size_t index) const;
    const Brush& EdgeBrush() const { return mEdgeBrush; }

    // Makes a page current without sound or repaint of the strip (the tabs' clicks and buttons
    // repaint as they need).
    void MakeCurrent(std::size_t index);
    std::int16_t GetMargin() const { return mMargin; }
    std::int16_t GetTabStep() const { return mTabStep; }
    // Sets the current index alone, for measuring the tabs as if another page were in front.
    void SetCurrentIndexOnly(std::size_t index) { mCurrentIndex = index; }

    TabBookTabs& GetTabs() { return mTabs; }
    TabBookMoreButton& GetMoreButton() { return mMoreButton; }
    TabBookMoreButton& GetNextButton() { return mNextButton; }
    TabBookMoreButton& GetPreviousButton() { return mPreviousButton; }
    TabBookPage& GetBinding() { return mBinding; }

    void Paint(const Rectangle& area) override;

private:
    void BringToFront(std::size_t index);

    std::vector<ButtonPalette*> mPages;
    std::vector<Brush> mTabBrushes;
    TabBookTabs mTabs;
    TabBookMoreButton mMoreButton;
    TabBookMoreButton mNextButton;
    TabBookMoreButton mPreviousButton;
    TabBookPage mBinding;
    ButtonPalette* mCurrentPage = nullptr;
    std::size_t mCurrentIndex = 0;
    std::int16_t mTabStep;
    std::int16_t mMargin;
    bool mPageColour = true;
    bool mTabColour = true;
    bool mMatchTopTabColour = true;
    bool mCompressTabs = false;
    Brush mEdgeBrush;
    // The brush bitmaps the book fills with, or a plain colour while a picture is not installed.
public:
    static Brush BookBrush(int brushIndex, const Color& plain);
    static void PlayBookSound(const char* name);

private:
    Brush mPageBrush;
};
