#pragma once

#include "Application.h"
#include "BookCommandTarget.h"
#include "Color.h"
#include "FixedBitmap.h"
#include "MainWindowBase.h"
#include "VirtualDevice.h"
#include "ZELStatusDisplay.h"
#include "ZELViewMode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Accelerator;
class AppMenuBar;
class Help;
class BookConversation;
class BookViewer;
class ButtonPalettePart;
class GroundPalettePart;
class MainStatusBar;
class MainWindowPart;
class Menu;
class PlanViewPart;
class ToolBookPart;
class View3DPanelPart;

// The program's frame window. It holds every window that lives beside the views for the whole run
// (the palettes, the tool book, the selection bar, the ground palette, the 3D panel, the sky strip,
// the status bar and the plan view), switches between the plan, slope and 3D views, lays its children
// out, carries out the application-wide commands and passes the others to the view shown, and asks to
// save a changed design before it closes.
class MainWindow : public MainWindowBase, public ZELViewMode, public ZELStatusDisplay, public BookCommandTarget
{
public:
    static constexpr std::uint32_t HelpId = 924;
    static constexpr std::int32_t StatusBarHeight = 20;
    // The plan and 3D views start below the sky strip.
    static constexpr std::int32_t ViewTop = 33;
    // Behind the palettes and panels.
    static constexpr Color BackgroundColour = Color(0xEE, 0xEA, 0xDC);

    // Stops the program with "Is CD Inserted?   Can't find palette" when "palette.bmp" cannot be
    // opened. The window stays hidden until start-up shows it.
    MainWindow();
    ~MainWindow() override;

    // A click on the window's own background cancels the tool.
    void MouseButtonDown(const MouseEvent& event) override;
    void Paint(const Rectangle& area) override;
    void Resize() override;
    void GetFocus() override;
    // Asks to save a changed design; true when the window closed (which ends the event loop).
    bool Close() override;

    int GetViewMode() const override { return mViewMode; }
    // 0 plan view, 1 slope view, 2 3D view; nothing when the mode is the current one.
    virtual void SetViewMode(int mode);
    virtual void ConnectPanelHandlers();
    virtual void AfterViewsCreated();

    // Carries out a command id: true when it was handled here, else the answer of the view it went to.
    bool Command(std::uint16_t id);

    // The How-To Guide.
    virtual void SetBookConversation(BookConversation* conversation);
    virtual void SendBookCommand(const std::string& text);
    void ShowBookCommand(const std::string& bookFile, const std::string& macro) override;
    // Opens the guide's viewer; the link calls it on first use.
    virtual void OpenBookViewer(const std::string& bookFile);
    void CloseBookViewer(const std::string& bookFile) override;
    BookViewer* GetBookViewer() const { return mBookViewer.get(); }
    // The quick-start card's help, once it has been shown.
    const Help* GetQuickStartHelp() const { return mQuickStart.get(); }

    // The menu bar's and the accelerator's handlers.
    bool OnMenuActivate(Menu& menu);
    bool OnMenuDeactivate(Menu& menu);
    bool OnMenuHighlight(Menu& menu);
    bool OnMenuSelect(Menu& menu);
    void OnAccelerator(Accelerator& accelerator);

    // The status fields and the size tip for the design model's drags.
    bool InsertField(std::uint16_t id, const std::string& templateText, std::uint16_t style) override;
    bool HasField(std::uint16_t id) const override;
    void RemoveField(std::uint16_t id) override;
    void SetFieldText(std::uint16_t id, const std::string& text) override;
    Bitmap SizeTipPicture(const std::string& text, const Size& size) override;

    // The windows of the main window, for the commands and the tests.
    PlanViewPart& GetTopView() const { return *mTopView; }
    MainStatusBar& GetStatusBar() const { return *mStatusBar; }
    Window& GetSelectionBar() const;
    const std::vector<Color>& GetColourPalette() const { return mColourPalette; }
    const FixedBitmap& GetTopStrip() const { return mTopStrip; }

    // The status-field template of the slope view's height readout.
    static constexpr std::uint16_t HeightFieldId = 6;

    // The Debug items' check marks from the flags they switch.
    void CheckDebugItems(AppMenuBar& menu) const;
    // The units item always names the other choice.
    static void ShowUnitsChoice(AppMenuBar& menu);

private:
    void LoadColourPalette();
    void PlaceMembers();
    void ShowPlanView();
    void ShowSlopeView();
    void Show3DView();
    void PressViewButton(std::uint16_t id);
    void ToggleHideShow(std::uint16_t id, std::uint32_t bit);
    void ToggleUnits();
    void ToggleQuickstart();
    void ToggleBalloonHelp();
    void ToggleSound();
    void PlaceDebugPolygon();
    void ShowMaxButton();
    void SetDebugSize(std::int32_t width, std::int32_t height);
    void StartHelp(std::uint32_t helpId);
    void ShowQuickStart();
    void FindPlant();
    void CustomisePlantDatabase();
    void RunShoppingList();
    void OpenShadowCaster();
    void PageScroll(bool up);

    std::unique_ptr<ButtonPalettePart> mViewPalette;
    std::unique_ptr<ButtonPalettePart> mFeaturePalette;
    std::unique_ptr<ToolBookPart> mToolBook;
    std::unique_ptr<ButtonPalettePart> mViewToolsPalette;
    std::unique_ptr<MainWindowPart> mSelectionBar;
    std::unique_ptr<GroundPalettePart> mGroundPalette;
    std::unique_ptr<View3DPanelPart> mView3DPanel;
    FixedBitmap mTopStrip;
    std::unique_ptr<MainStatusBar> mStatusBar;
    std::unique_ptr<PlanViewPart> mTopView;
    int mViewMode = 0;
    BookConversation* mBookConversation = nullptr;
    bool mConstructed = false;
    bool mTopStripLoaded = false;
    std::vector<Color> mColourPalette;
    // Where the length readouts of a resize are drawn, as white text on black, so that drawn in the
    // inverting mode a readout erases itself.
    VirtualDevice mSizeTip;
    std::unique_ptr<BookViewer> mBookViewer;
    std::unique_ptr<Help> mQuickStart;
};

// The application's hook for activation: balloon help pauses while another program is in front.
void OnSystemMessage(SystemMessage message);
// Invalidates every visible window of the program; the plan view redraws itself.
void RepaintAllWindows(bool full);
