#include "MainWindow.h"

#include "AboutBox.h"
#include "Accelerator.h"
#include "AppGlobals.h"
#include "AppMenuBar.h"
#include "Application.h"
#include "BookConversation.h"
#include "BookViewer.h"
#include "EditCommands.h"
#include "FilePaths.h"
#include "Folders.h"
#include "Help.h"
#include "InfoBox.h"
#include "KeyCode.h"
#include "MainStatusBar.h"
#include "ObjectSelection.h"
#include "PaintMask.h"
#include "ProgramParts.h"
#include "Printer.h"
#include "ProgramPrinter.h"
#include "PopupMenu.h"
#include "ScrollBar.h"
#include "Settings.h"
#include "ShellGlobals.h"
#include "ShoppingListWindow.h"
#include "SystemServices.h"
#include "Timer.h"
#include "UnitText.h"
#include "ZELGrobj.h"
#include "ZELLandscape.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// The design-file commands, which the plan view carries out whatever view is shown.
constexpr std::uint16_t FileCommands[] = {1101, 1102, 1103, 1104, 1107, 1109, 1110};
constexpr std::uint16_t NewCommand = 1101;
// The program's own icon, also the desktop entry's.
constexpr std::uint32_t ProgramIcon = 1000;
// The smallest drawing area in which the palettes, the views and the status bar all stand whole: the
// smallest screen the program was made for, less its menu bar.
const Size MinimumSize(640, 440);

// The Hide/Show items and the bit of the mask each switches.
struct HideShowItem
{
    std::uint16_t id;
    std::uint32_t bit;
};
constexpr HideShowItem HideShowItems[] = {
    {1308, FoliageBit},          {1309, UtilitiesBit}, {1310, ToolsBit},       {1314, ShadowsBit},
    {1315, LabelsBit},           {1316, SprinklerCoverageBit}, {1318, CompassRoseBit}, {1319, CameraBit},
};
constexpr std::uint16_t SprinklerCoverageItem = 1316;

// The How-To Guide's chapters by menu item.
struct BookTopic
{
    std::uint16_t id;
    const char* key;
};
constexpr BookTopic BookTopics[] = {
    {1502, "contents"},          {1504, "gallery_of_ideas"}, {1505, "designing_your_landscape"},
    {1506, "preparing_the_site"}, {1507, "building_projects"}, {1508, "selecting_plants"},
    {1509, "planting_techniques"}, {1510, "tools"},            {1511, "how_to_buy_materials"},
    {1522, "five_minute_tour"},
};

// The Debug items that switch the tool book's tab flags.
struct ToolBookFlagItem
{
    std::uint16_t id;
    ToolBookPart::DebugFlag flag;
};
constexpr ToolBookFlagItem ToolBookFlagItems[] = {
    {1602, ToolBookPart::DebugFlag::TabColour},
    {1603, ToolBookPart::DebugFlag::MatchTopTabColour},
    {1604, ToolBookPart::DebugFlag::PageColour},
    {1605, ToolBookPart::DebugFlag::CompressTabs},
};

// The Debug items that switch one of the program's flags.
struct FlagItem
{
    std::uint16_t id;
    bool* flag;
};
constexpr FlagItem FlagItems[] = {
    {1606, &TheRevertPointerFlag},
    {1610, &TheWarpPointerFlag},
    {1611, &TheOutlineBillboardsFlag},
};

// The view items, their buttons on the view palette, and the mode each shows.
struct ViewItem
{
    std::uint16_t id;
    int mode;
};
constexpr ViewItem ViewItems[] = {{1306, ZELViewMode::PlanView}, {1312, ZELViewMode::SlopeView}, {1307, ZELViewMode::View3D}};

// Enabled unless the 3D view is shown (the Hide/Show items only in the plan view).
constexpr std::uint16_t Not3DItems[] = {1311, 1404, 1407, 1403, 1406};
constexpr std::uint16_t EditPopup = 1200;

// The accelerator's keys.
constexpr std::uint16_t PageUpKey = 256;
constexpr std::uint16_t PageDownKey = 257;
constexpr std::uint16_t BackspaceKey = 258;
constexpr std::uint16_t EscapeKey = 259;
constexpr std::uint16_t ReturnKey = 262;

constexpr std::uint16_t MetricItem = 1410;
constexpr const char* UseMetricText = "Use Metric Units";
constexpr const char* UseImperialText = "Use Imperial Units";
constexpr const char* PreviousTopicMacro = "Back()";

template <typename Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], std::uint16_t id)
{
    for (const Entry& e : table)
        if (e.id == id)
            return &e;
    return nullptr;
}

template <std::size_t N>
bool Contains(const std::uint16_t (&ids)[N], std::uint16_t id)
{
    for (std::uint16_t i : ids)
        if (i == id)
            return true;
    return false;
}

// A window that a library above the shell could not make stops the program.
template <typename Part>
std::unique_ptr<Part> MakePart(const ProgramParts::Maker<Part>& maker, Window& parent)
{
    std::unique_ptr<Part> part = maker ? maker(parent) : nullptr;
    if (!part)
        if (Application* app = Application::Get())
            app->RaiseException(EXC_SYSOBJNOTCREATED);
    return part;
}

void ShowIfMade(MainWindowPart* part, bool visible)
{
    if (part)
        part->GetWindow().Show(visible);
}

void Menus(const std::function<void(AppMenuBar&)>& change)
{
    if (TheMenuBar)
        change(*TheMenuBar);
}

} // namespace

MainWindow::MainWindow() : MainWindowBase(nullptr), mTopStrip(this), mSizeTip(Size(200, 20), Color(ColorName::Black))
{
    SetBackground(BackgroundColour);
    SetIcon(ProgramIcon);
    SetMinOutputSizePixel(MinimumSize);
    // The sky strip is made first, so that the palettes that stand on it stay above it.
    mViewPalette = MakePart(TheProgramParts.makeViewPalette, *this);
    mFeaturePalette = MakePart(TheProgramParts.makeFeaturePalette, *this);
    mToolBook = MakePart(TheProgramParts.makeToolBook, *this);
    mViewToolsPalette = MakePart(TheProgramParts.makeViewToolsPalette, *this);
    mSelectionBar = MakePart(TheProgramParts.makeSelectionBar, *this);
    mGroundPalette = MakePart(TheProgramParts.makeGroundPalette, *this);
    mView3DPanel = MakePart(TheProgramParts.makeView3DPanel, *this);
    mStatusBar = std::make_unique<MainStatusBar>(this);
    mStatusBar->Show();
    mTopView = MakePart(TheProgramParts.makeTopView, *this);

    if (TheMenuBar) {
        TheMenuBar->SetActivateHdl([this](Menu& m) { return OnMenuActivate(m); });
        TheMenuBar->SetHighlightHdl([this](Menu& m) { return OnMenuHighlight(m); });
        TheMenuBar->SetSelectHdl([this](Menu& m) { return OnMenuSelect(m); });
        TheMenuBar->SetDeactivateHdl([this](Menu& m) { return OnMenuDeactivate(m); });
    }

    TheViewPalette = mViewPalette.get();
    TheFeaturePalette = mFeaturePalette.get();
    TheViewToolsPalette = mViewToolsPalette.get();
    TheToolBook = mToolBook.get();
    TheTopView = mTopView.get();
    TheGroundPalette = mGroundPalette.get();
    TheView3DPanel = mView3DPanel.get();
    TheStatusDisplay = this;
    TheViewMode = this;
    TheBookCommandTarget = this;

    LoadColourPalette();

    // The size tip draws in the plan view's font, white, so that its readouts invert the plan.
    Font tipFont = mTopView ? mTopView->GetViewFont() : Font("Arial", Size(0, 11));
    tipFont.SetColor(Color(ColorName::White));
    tipFont.SetTransparent(true);
    mSizeTip.SetFont(tipFont);

    PlaceMembers();
    mTopStrip.Show();
    mTopStrip.Update();
    for (MainWindowPart* part : {static_cast<MainWindowPart*>(mSelectionBar.get()), static_cast<MainWindowPart*>(mViewPalette.get()),
                                 static_cast<MainWindowPart*>(mFeaturePalette.get()), static_cast<MainWindowPart*>(mViewToolsPalette.get()),
                                 static_cast<MainWindowPart*>(mToolBook.get())})
        ShowIfMade(part, true);
    ShowIfMade(mGroundPalette.get(), false);
    ShowIfMade(mView3DPanel.get(), false);
    if (mTopView) {
        mTopView->ShowView();
        // The plan's keys are its own from the start: the focus waits there for the window to open.
        mTopView->GetWindow().GrabFocus();
    }

    TheStatusBar = mStatusBar.get();
    Font statusFont = mStatusBar->GetFont();
    statusFont.SetColor(Color(ColorName::LightRed));
    mStatusBar->SetFont(statusFont);

    SetText(TheAppTitle);
    SetHelpId(HelpId);
    mConstructed = true;
}

MainWindow::~MainWindow()
{
    Hide();
    CloseBookViewer(TheBookFileName);
    delete ThePrinter;
    ThePrinter = nullptr;
    if (TheStatusDisplay == this)
        TheStatusDisplay = nullptr;
    if (TheViewMode == this)
        TheViewMode = nullptr;
    if (TheBookCommandTarget == this)
        TheBookCommandTarget = nullptr;
    // The members end in the reverse order of their making.
    mTopView.reset();
    TheTopView = nullptr;
    TheStatusBar = nullptr;
    mStatusBar.reset();
    mView3DPanel.reset();
    TheView3DPanel = nullptr;
    mGroundPalette.reset();
    TheGroundPalette = nullptr;
    mSelectionBar.reset();
    mViewToolsPalette.reset();
    TheViewToolsPalette = nullptr;
    mToolBook.reset();
    TheToolBook = nullptr;
    mFeaturePalette.reset();
    TheFeaturePalette = nullptr;
    mViewPalette.reset();
    TheViewPalette = nullptr;
}

void MainWindow::LoadColourPalette()
{
    const std::optional<std::string> path = FilePaths::Find(GetBitmapDir() + "palette.bmp");
    if (!path) {
        if (Application* app = Application::Get())
            app->Abort("Is CD Inserted?   Can't find palette");
        return;
    }
    // The display shows true colour, so the palette only has to be kept, not realised.
    Bitmap picture;
    if (picture.Load(*path))
        mColourPalette = picture.GetPalette();
}

void MainWindow::PlaceMembers()
{
    Window& viewPalette = mViewPalette->GetWindow();
    Window& toolBook = mToolBook->GetWindow();
    viewPalette.SetPosPixel(Point(5, 5));
    const std::int32_t bookTop = 5 + viewPalette.GetSizePixel().Height() + 5;
    toolBook.SetPosPixel(Point(5, bookTop));
    const std::int32_t toolsTop = bookTop + toolBook.GetSizePixel().Height() + 15;
    mViewToolsPalette->GetWindow().SetPosPixel(Point(5, toolsTop));
    mGroundPalette->GetWindow().SetPosPixel(Point(5, bookTop));
    mView3DPanel->GetWindow().SetPosPixel(Point(5, bookTop));
    mTopStrip.SetPosSizePixel(Point(0, 0), Size(1600, 34));
}

Window& MainWindow::GetSelectionBar() const
{
    return mSelectionBar->GetWindow();
}

void MainWindow::MouseButtonDown(const MouseEvent& event)
{
    if (mTopView)
        mTopView->CancelTool(true);
    MainWindowBase::MouseButtonDown(event);
}

void MainWindow::Paint(const Rectangle& area)
{
    MainWindowBase::Paint(area);
    // The strip's picture never changes while the program runs: it is read once.
    if (!mTopStripLoaded) {
        mTopStripLoaded = true;
        Bitmap sky;
        if (const std::optional<std::string> path = FilePaths::Find(GetBitmapDir() + "sky_bkgd.bmp"))
            if (sky.Load(*path))
                mTopStrip.SetBitmap(sky);
    }
}

void MainWindow::Resize()
{
    if (!mConstructed)
        return;
    const Size out = GetOutputSizePixel();
    const std::int32_t w = out.Width();
    const std::int32_t h = out.Height();
    Window& toolBook = mToolBook->GetWindow();
    const std::int32_t left = toolBook.GetPosPixel().X() + toolBook.GetSizePixel().Width() + 10;
    const std::int32_t scrollWidth = mTopView->VerticalScrollBar().GetSizePixel().Width();
    const std::int32_t scrollHeight = mTopView->HorizontalScrollBar().GetSizePixel().Height();
    const Size viewSize(w - scrollWidth - left, h - StatusBarHeight - scrollHeight - ViewTop);
    mTopView->GetWindow().SetPosSizePixel(Point(left, ViewTop), viewSize);
    if (TheView3D)
        TheView3D->GetWindow().SetPosSizePixel(Point(left, ViewTop), viewSize);
    mStatusBar->SetPosSizePixel(Point(2, h - StatusBarHeight), Size(w, StatusBarHeight));
    mFeaturePalette->GetWindow().SetPosPixel(Point(w - scrollWidth - 230, 3));
    Window& selectionBar = mSelectionBar->GetWindow();
    const std::int32_t barTop = h - selectionBar.GetSizePixel().Height() - StatusBarHeight;
    selectionBar.SetPosPixel(Point(5, barTop));
    const Window& viewTools = mViewToolsPalette->GetWindow();
    const bool room = viewTools.GetPosPixel().Y() + viewTools.GetSizePixel().Height() < barTop;
    selectionBar.Show(room && mViewMode == ZELViewMode::PlanView);
    Invalidate();
}

void MainWindow::GetFocus() {}

bool MainWindow::Close()
{
    if (!mTopView->CloseQuery())
        return false;
    mStatusBar->SetText("Updating Texture Cache ...");
    // The update does not return to the event loop: the text is drawn before it starts.
    mStatusBar->Update();
    if (TheProgramParts.updateTextureCache)
        TheProgramParts.updateTextureCache();
    mStatusBar->SetText(std::string());
    return MainWindowBase::Close();
}

void MainWindow::SetViewMode(int mode)
{
    if (mode == mViewMode)
        return;
    mViewMode = mode;
    Menus([mode](AppMenuBar& menu) {
        for (const ViewItem& v : ViewItems)
            menu.CheckCommand(v.id, v.mode == mode);
        for (const HideShowItem& item : HideShowItems)
            menu.EnableCommand(item.id, mode == ZELViewMode::PlanView);
        for (std::uint16_t id : Not3DItems)
            menu.EnableCommand(id, mode != ZELViewMode::View3D);
        menu.EnableItem(EditPopup, mode != ZELViewMode::View3D);
    });
    mTopView->CancelTool(true);
    mStatusBar->RemoveItem(HeightFieldId);
    switch (mode) {
    case ZELViewMode::PlanView: ShowPlanView(); break;
    case ZELViewMode::SlopeView: ShowSlopeView(); break;
    case ZELViewMode::View3D: Show3DView(); break;
    }
    // The view shown takes the keys, wherever the focus was (a view button pressed by Space).
    Window* shown = mode == ZELViewMode::View3D ? (TheView3D ? &TheView3D->GetWindow() : nullptr) : &mTopView->GetWindow();
    if (shown)
        shown->GrabFocus();
    Invalidate();
}

void MainWindow::PressViewButton(std::uint16_t id)
{
    for (const ViewItem& v : ViewItems) {
        if (v.id == id)
            mViewPalette->PressButton(v.id);
        else
            mViewPalette->ReleaseButton(v.id);
    }
}

void MainWindow::ShowPlanView()
{
    mTopView->RedrawAll();
    mTopView->ShowView();
    mToolBook->GetWindow().Show();
    mViewToolsPalette->GetWindow().Show();
    mSelectionBar->GetWindow().Show();
    if (TheView3D)
        TheView3D->GetWindow().Hide();
    mGroundPalette->GetWindow().Hide();
    mView3DPanel->GetWindow().Hide();
    PressViewButton(1306);
    UpdateSelectionBar();
    Resize();
}

void MainWindow::ShowSlopeView()
{
    mTopView->RedrawAll();
    mTopView->ShowView();
    mGroundPalette->GetWindow().Show();
    mGroundPalette->SelectFirstTool();
    mGroundPalette->ShowGroundQuality();
    mSelectionBar->GetWindow().Hide();
    if (TheView3D)
        TheView3D->GetWindow().Hide();
    mToolBook->GetWindow().Hide();
    mViewToolsPalette->GetWindow().Hide();
    mView3DPanel->GetWindow().Hide();
    PressViewButton(1312);
    InsertField(HeightFieldId, LengthReadoutTemplate("Height: "), 1);
}

void MainWindow::Show3DView()
{
    Application* app = Application::Get();
    if (app)
        app->EnterWait();
    Window& plan = mTopView->GetWindow();
    plan.SetUpdateMode(false);
    if (TheView3D) {
        TheView3D->ClearSelection();
        TheView3D->Rebuild(true);
        TheView3D->SetMouseMode(0, true);
        TheView3D->GetWindow().Show();
        TheView3D->GetWindow().Update();
    }
    mView3DPanel->ShowGroundQuality();
    mView3DPanel->GetWindow().Show();
    plan.SetUpdateMode(true);
    mTopView->HideView();
    mSelectionBar->GetWindow().Hide();
    mToolBook->GetWindow().Hide();
    mGroundPalette->GetWindow().Hide();
    mViewToolsPalette->GetWindow().Hide();
    PressViewButton(1307);
    if (app)
        app->LeaveWait();
}

void MainWindow::ConnectPanelHandlers()
{
    mView3DPanel->ConnectHandlers();
}

void MainWindow::AfterViewsCreated() {}

bool MainWindow::Command(std::uint16_t id)
{
    if (Contains(FileCommands, id)) {
        if (id == NewCommand)
            TheWalkSound = TheDefaultWalkSound;
        mTopView->Command(id);
        UpdateSelectionBar();
        return true;
    }
    if (const HideShowItem* item = FindEntry(HideShowItems, id)) {
        ToggleHideShow(item->id, item->bit);
        return true;
    }
    if (const BookTopic* topic = FindEntry(BookTopics, id)) {
        TheHelpViewerLink.ShowTopic(topic->key);
        return true;
    }
    if (const ToolBookFlagItem* item = FindEntry(ToolBookFlagItems, id)) {
        const bool on = !mToolBook->GetDebugFlag(item->flag);
        mToolBook->SetDebugFlag(item->flag, on);
        mToolBook->GetWindow().Invalidate();
        Menus([&](AppMenuBar& menu) { menu.CheckCommand(id, on); });
        return true;
    }
    if (const FlagItem* item = FindEntry(FlagItems, id)) {
        *item->flag = !*item->flag;
        Menus([&](AppMenuBar& menu) { menu.CheckCommand(id, *item->flag); });
        return true;
    }
    if (const ViewItem* view = FindEntry(ViewItems, id)) {
        SetViewMode(view->mode);
        return true;
    }
    switch (id) {
    case 1108: Close(); return true;
    case 1313: RunShoppingList(); return true;
    case 1404:
        if (TheProgramParts.runLandscapeSizeDialog)
            TheProgramParts.runLandscapeSizeDialog(*this);
        return true;
    case 1405: ToggleSound(); return true;
    case 1408: ToggleQuickstart(); return true;
    case 1409:
        if (TheProgramParts.runTextureCacheDialog)
            TheProgramParts.runTextureCacheDialog(*this);
        return true;
    case MetricItem: ToggleUnits(); return true;
    case 1501:
        // The guide's viewer goes back to the page read before (or opens on its contents).
        if (!TheHelpViewerLink.GetBookFile().empty())
            ShowBookCommand(TheHelpViewerLink.GetBookFile(), PreviousTopicMacro);
        return true;
    case 1518: ShowAboutBox(); return true;
    case 1519: ToggleBalloonHelp(); return true;
    case 1520: StartHelp(HelpId); return true;
    case 1524: StartHelp(7000); return true;
    case 1523: ShowQuickStart(); return true;
    case 1904:
    case 1905: mToolBook->ShowPage(id); return true;
    case 1908: FindPlant(); return true;
    case 2001: OpenShadowCaster(); return true;
    case 2002:
        if (TheProgramParts.runGrowthOverTimeDialog)
            TheProgramParts.runGrowthOverTimeDialog(*this);
        return true;
    case 2003: CustomisePlantDatabase(); return true;
    case 1601: SetDebugSize(640, 480); return true;
    case 1607: SetDebugSize(800, 600); return true;
    case 1608: ShowMaxButton(); return true;
    case 1612: PlaceDebugPolygon(); return true;
    case 1613:
        if (TheProgramParts.setTessellate3DView && TheLandscape)
            TheProgramParts.setTessellate3DView(!TheLandscape->Grid().IsTessellated());
        return true;
    case 1614:
        if (TheProgramParts.checkPlantTextures)
            TheProgramParts.checkPlantTextures();
        return true;
    // The developers' texture listing shows nothing.
    case 1615: return true;
    case 1616:
        if (TheProgramParts.packageModelsAndTextures)
            TheProgramParts.packageModelsAndTextures();
        return true;
    case 1617:
        if (TheProgramParts.measureMaskBounds)
            TheProgramParts.measureMaskBounds();
        return true;
    default: break;
    }
    if (mViewMode == ZELViewMode::View3D)
        return TheView3D != nullptr && TheView3D->Command(id);
    return mTopView->Command(id);
}

void MainWindow::ToggleHideShow(std::uint16_t id, std::uint32_t bit)
{
    // The mask itself says what is shown: a real click has already flipped the item's check mark,
    // so the mark cannot be trusted to hold the state before the click.
    const bool on = (ThePaintMask & bit) == 0;
    SetPaintMaskBits(bit, on);
    Menus([&](AppMenuBar& menu) { menu.CheckCommand(id, on); });
    mTopView->RedrawAll();
    if (id == SprinklerCoverageItem && on)
        PlaySoundFile("sprinklr.wav");
    // The mask is saved with the design.
    mTopView->SetModified(true);
}

void MainWindow::ToggleUnits()
{
    const bool toImperial = TheMetricFlag == 1;
    WriteUnitsSetting(toImperial);
    TheMetricFlag = toImperial ? 0 : 1;
    Menus(ShowUnitsChoice);
}

void MainWindow::ShowUnitsChoice(AppMenuBar& menu)
{
    menu.SetCommandText(MetricItem, TheMetricFlag == 1 ? UseImperialText : UseMetricText);
}

void MainWindow::CheckDebugItems(AppMenuBar& menu) const
{
    if (mToolBook)
        for (const ToolBookFlagItem& item : ToolBookFlagItems)
            menu.CheckCommand(item.id, mToolBook->GetDebugFlag(item.flag));
    for (const FlagItem& item : FlagItems)
        menu.CheckCommand(item.id, *item.flag);
    menu.CheckCommand(1615, TheOld3DFlag);
    menu.CheckCommand(1613, TheLandscape != nullptr && TheLandscape->Grid().IsTessellated());
}

void MainWindow::ToggleQuickstart()
{
    WriteQuickstartSetting(!QuickstartShownSetting());
    const bool shown = QuickstartShownSetting();
    Menus([&](AppMenuBar& menu) { menu.CheckCommand(1408, shown); });
}

void MainWindow::ToggleBalloonHelp()
{
    const bool on = !TheBalloonHelpOn;
    Menus([&](AppMenuBar& menu) { menu.CheckCommand(1519, on); });
    if (Application* app = Application::Get())
        app->SetBalloonMode(on);
    WriteBalloonHelpSetting(on);
    TheBalloonHelpOn = on;
}

void MainWindow::ToggleSound()
{
    SetSoundOn(!IsSoundOn());
    Menus([](AppMenuBar& menu) { menu.CheckCommand(1405, IsSoundOn()); });
}

void MainWindow::PlaceDebugPolygon()
{
    if (!TheProgramParts.makeDebugPolygon)
        return;
    ZELGrobj* square = TheProgramParts.makeDebugPolygon(*mTopView);
    if (!square)
        return;
    square->Invalidate(&mTopView->GetWindow());
    PlaySoundFile("dig.wav");
    square->Select(&mTopView->GetWindow());
    mTopView->SetModified(true);
    UpdateSelectionBar();
}

void MainWindow::ShowMaxButton()
{
    const Size size = mToolBook->MaxButtonSize();
    InfoBox(this, "Width: " + std::to_string(size.Width()) + "  Height: " + std::to_string(size.Height())).Execute();
}

void MainWindow::SetDebugSize(std::int32_t width, std::int32_t height)
{
    SetPosSizePixel(Point(0, 0), Size(width, height));
    Resize();
}

void MainWindow::StartHelp(std::uint32_t helpId)
{
    if (Application* app = Application::Get())
        if (Help* help = app->GetHelp())
            help->Start(helpId);
}

void MainWindow::ShowQuickStart()
{
    if (!mQuickStart)
        mQuickStart = std::make_unique<Help>(GetBinCDDir() + "quikhelp.hlp");
    mQuickStart->Start(0);
}

void MainWindow::FindPlant()
{
    if (!TheProgramParts.runFindPlantsDialog)
        return;
    int record = -1;
    // The busy pointer covers the change of tool, not the dialog: it would stand over the whole of
    // Find Plants while the user chooses.
    if (TheProgramParts.runFindPlantsDialog(*this, 0x3f, record) == 1 && TheProgramParts.setDefaultPlant) {
        Application* app = Application::Get();
        if (app)
            app->EnterWait();
        TheProgramParts.setDefaultPlant(record, true);
        if (app)
            app->LeaveWait();
    }
}

void MainWindow::CustomisePlantDatabase()
{
    if (!TheProgramParts.runMyPlantDialog)
        return;
    const int plantIndex = TheProgramParts.runMyPlantDialog(*this);
    if (plantIndex != -1 && TheProgramParts.setDefaultPlant && TheProgramParts.recordOfPlantIndex)
        TheProgramParts.setDefaultPlant(TheProgramParts.recordOfPlantIndex(plantIndex), true);
}

void MainWindow::RunShoppingList()
{
    ShoppingListWindow list(this, nullptr);
    list.Execute();
}

void MainWindow::OpenShadowCaster()
{
    SetViewMode(ZELViewMode::PlanView);
    if (TheProgramParts.runShadowCasterDialog)
        TheProgramParts.runShadowCasterDialog(*this);
}

void MainWindow::SetBookConversation(BookConversation* conversation)
{
    mBookConversation = conversation;
}

void MainWindow::SendBookCommand(const std::string& text)
{
    if (mBookConversation)
        mBookConversation->Execute(text);
}

void MainWindow::ShowBookCommand(const std::string& bookFile, const std::string& macro)
{
    const std::string text = "Command=" + bookFile + "!" + macro;
    // The guide's viewer is the program's own window, opened the first time a page is asked for.
    if (!mBookConversation)
        OpenBookViewer(bookFile);
    SendBookCommand(text);
}

void MainWindow::OpenBookViewer(const std::string& bookFile)
{
    if (mBookViewer)
        return;
    mBookViewer = std::make_unique<BookViewer>(this, ProgramDir() + bookFile);
    SetBookConversation(mBookViewer.get());
}

void MainWindow::CloseBookViewer(const std::string&)
{
    if (mBookConversation == mBookViewer.get())
        mBookConversation = nullptr;
    mBookViewer.reset();
}

bool MainWindow::OnMenuActivate(Menu& menu)
{
    if (&menu == TheMenuBar) {
        mStatusBar->SetTextMode(true);
        return true;
    }
    if (TheMenuBar && &menu == static_cast<Menu*>(TheMenuBar->GetPopupMenu(EditPopup))) {
        TheMenuBar->EnableSelectionCommands(IsAnyObjectSelected());
        TheMenuBar->EnablePaste(ClipboardHoldsObjects());
    }
    return true;
}

bool MainWindow::OnMenuDeactivate(Menu& menu)
{
    if (&menu == TheMenuBar) {
        mStatusBar->SetText(std::string());
        mStatusBar->SetTextMode(false);
    }
    return true;
}

bool MainWindow::OnMenuHighlight(Menu& menu)
{
    mStatusBar->SetText(menu.GetHelpText(menu.GetCurItemId()));
    MenuItemHighlighted(menu);
    return true;
}

bool MainWindow::OnMenuSelect(Menu& menu)
{
    return Command(menu.GetCurItemId());
}

void MainWindow::OnAccelerator(Accelerator& accelerator)
{
    if (mViewMode == ZELViewMode::View3D)
        return;
    switch (accelerator.GetCurItemId()) {
    case PageUpKey: PageScroll(true); break;
    case PageDownKey: PageScroll(false); break;
    case BackspaceKey: Command(1204); break;
    case EscapeKey: mTopView->CancelTool(true); break;
    case ReturnKey: Command(1208); break;
    default: break;
    }
}

void MainWindow::PageScroll(bool up)
{
    ScrollBar& bar = mTopView->VerticalScrollBar();
    bar.Scroll();
    const std::int32_t page = bar.GetPageSize();
    bar.SetThumbPos(bar.GetThumbPos() + (up ? -page : page));
    bar.EndScroll();
}

bool MainWindow::InsertField(std::uint16_t id, const std::string& templateText, std::uint16_t style)
{
    return mStatusBar->InsertField(id, templateText, style);
}

bool MainWindow::HasField(std::uint16_t id) const
{
    return mStatusBar->IsItemId(id);
}

void MainWindow::RemoveField(std::uint16_t id)
{
    mStatusBar->RemoveItem(id);
}

void MainWindow::SetFieldText(std::uint16_t id, const std::string& text)
{
    mStatusBar->SetItemText(id, text);
}

Bitmap MainWindow::SizeTipPicture(const std::string& text, const Size& size)
{
    mSizeTip.Erase();
    mSizeTip.DrawText(Point(0, 0), text);
    return mSizeTip.GetBitmap(Point(0, 0), size);
}

void OnSystemMessage(SystemMessage message)
{
    switch (message) {
    case SystemMessage::Activated:
        if (TheHoverTimer)
            TheHoverTimer->Start();
        break;
    case SystemMessage::Deactivated:
        if (TheHoverTimer)
            TheHoverTimer->Stop();
        if (Application* app = Application::Get())
            app->SetBalloonMode(false);
        break;
    // Every display shows true colour: there is no palette to realise or follow.
    case SystemMessage::QueryNewPalette:
    case SystemMessage::PaletteChanged: break;
    }
}

void RepaintAllWindows(bool)
{
    if (!TheMainWindow)
        return;
    const auto invalidate = [](Window& w) {
        if (w.IsVisible())
            w.Invalidate();
    };
    invalidate(*TheMainWindow);
    if (TheView3D)
        invalidate(TheView3D->GetWindow());
    if (TheTopView && TheTopView->GetWindow().IsVisible())
        TheTopView->RedrawAll();
    for (MainWindowPart* part : {static_cast<MainWindowPart*>(TheToolBook), static_cast<MainWindowPart*>(TheViewPalette),
                                 static_cast<MainWindowPart*>(TheFeaturePalette), static_cast<MainWindowPart*>(TheViewToolsPalette),
                                 static_cast<MainWindowPart*>(TheGroundPalette), static_cast<MainWindowPart*>(TheView3DPanel)})
        if (part)
            invalidate(part->GetWindow());
    invalidate(TheMainWindow->GetSelectionBar());
}
