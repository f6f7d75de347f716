#pragma once
// Stand-ins for the windows and services that the libraries above the shell give the main window:
// each records what the shell asked of it in one shared log, so a test can read where a command
// went and in which order start-up and shutdown ran.

#include "ButtonPalettePart.h"
#include "GroundPalettePart.h"
#include "HintWindow.h"
#include "PlanViewPart.h"
#include "ProgramParts.h"
#include "ScrollBar.h"
#include "ToolBookPart.h"
#include "View3DPanelPart.h"
#include "View3DPart.h"
#include "Window.h"
#include "ZELPolygonGrobj.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

inline std::vector<std::string>& PartsLog()
{
    static std::vector<std::string> log;
    return log;
}

inline void Log(const std::string& entry)
{
    PartsLog().push_back(entry);
}

// Whether the log holds the entry, and where.
inline std::ptrdiff_t LogIndex(const std::string& entry)
{
    const auto& log = PartsLog();
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i] == entry)
            return std::ptrdiff_t(i);
    return -1;
}

class FakeTopView : public HintWindow, public PlanViewPart
{
public:
    explicit FakeTopView(Window* parent) : HintWindow(parent), vertical(parent, WB_VSCROLL), horizontal(parent, WB_HSCROLL)
    {
        vertical.SetSizePixel(Size(16, 100));
        horizontal.SetSizePixel(Size(100, 16));
        vertical.SetRange(0, 1000);
        vertical.SetVisibleSize(100);
        vertical.SetPageSize(100);
        vertical.SetThumbPos(300);
        vertical.SetScrollHdl([](ScrollBar&) { Log("top:Scroll"); });
        vertical.SetEndScrollHdl([](ScrollBar&) { Log("top:EndScroll"); });
        ThePlanView = this;
    }
    ~FakeTopView() override
    {
        ThePlanView = nullptr;
        Log("~TopView");
    }
    Window& GetWindow() override { return *this; }
    bool Command(std::uint16_t id) override
    {
        Log("top:" + std::to_string(id));
        return true;
    }
    void CancelTool(bool) override { Log("top:CancelTool"); }
    bool CloseQuery() override
    {
        Log("top:CloseQuery");
        return closeAnswer;
    }
    bool OpenDesign(const std::string& path, bool askSave) override
    {
        Log("top:OpenDesign " + path + (askSave ? " asking" : ""));
        return true;
    }
    bool OpenLastDesign() override
    {
        Log("top:OpenLastDesign");
        return true;
    }
    void ZoomToFit() override { Log("top:ZoomToFit"); }
    bool IsModified() const override { return modified; }
    std::string TitleName() const override { return "Untitled"; }
    void ShowView() override
    {
        Show();
        vertical.Show();
        horizontal.Show();
    }
    void HideView() override
    {
        Hide();
        vertical.Hide();
        horizontal.Hide();
    }
    ScrollBar& VerticalScrollBar() override { return vertical; }
    ScrollBar& HorizontalScrollBar() override { return horizontal; }
    const Font& GetViewFont() const override { return font; }
    Window* PlanWindow() override { return this; }
    void SetModified(bool on) override { modified = on; }
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override { Log("top:Redraw"); }
    ZELVector2 GetOffset() const override { return ZELVector2(0, 0); }
    ZELVector2 GetScale() const override { return ZELVector2(4, -4); }

    ScrollBar vertical;
    ScrollBar horizontal;
    Font font = Font("Arial", Size(0, 11));
    bool modified = false;
    bool closeAnswer = true;
};

class FakeView3D : public Window, public View3DPart
{
public:
    explicit FakeView3D(Window* parent) : Window(parent) { Hide(); }
    ~FakeView3D() override { Log("~View3D"); }
    Window& GetWindow() override { return *this; }
    bool Command(std::uint16_t id) override
    {
        Log("3d:" + std::to_string(id));
        return id < 9000; // the test's unknown ids
    }
    void ClearSelection() override { Log("3d:ClearSelection"); }
    void Rebuild(bool fromCamera) override { Log(fromCamera ? "3d:Rebuild from camera" : "3d:Rebuild"); }
    void SetMouseMode(int mode, bool) override { Log("3d:MouseMode " + std::to_string(mode)); }
};

class FakePalette : public Window, public ButtonPalettePart
{
public:
    FakePalette(Window* parent, std::string name, const Size& size) : Window(parent), name(std::move(name))
    {
        SetSizePixel(size);
    }
    ~FakePalette() override { Log("~" + name); }
    Window& GetWindow() override { return *this; }
    void PressButton(std::uint16_t id) override { pressed.insert(id); }
    void ReleaseButton(std::uint16_t id) override { pressed.erase(id); }
    bool IsButtonPressed(std::uint16_t id) const override { return pressed.count(id) != 0; }

    std::string name;
    std::set<std::uint16_t> pressed;
};

class FakeToolBook : public Window, public ToolBookPart
{
public:
    explicit FakeToolBook(Window* parent) : Window(parent) { SetSizePixel(Size(191, 246)); }
    ~FakeToolBook() override { Log("~ToolBook"); }
    Window& GetWindow() override { return *this; }
    bool GetDebugFlag(DebugFlag f) const override { return flags.count(f) != 0; }
    void SetDebugFlag(DebugFlag f, bool on) override
    {
        if (on)
            flags.insert(f);
        else
            flags.erase(f);
    }
    void ShowPage(std::uint16_t pageId) override { Log("book:ShowPage " + std::to_string(pageId)); }
    void SelectTool(std::uint16_t toolId) override { Log("book:SelectTool " + std::to_string(toolId)); }
    Size MaxButtonSize() const override { return Size(41, 37); }
    void ReleaseAllButtons() override { Log("book:ReleaseAll"); }
    void UnpinAllButtons() override {}
    bool AnyButtonPinned() const override { return false; }
    std::string GetToolTip(std::uint16_t) const override { return {}; }

    std::set<DebugFlag> flags;
};

class FakeWindowPart : public Window, public MainWindowPart
{
public:
    FakeWindowPart(Window* parent, std::string name, const Size& size) : Window(parent), name(std::move(name))
    {
        SetSizePixel(size);
    }
    ~FakeWindowPart() override { Log("~" + name); }
    Window& GetWindow() override { return *this; }
    std::string name;
};

class FakeGroundPalette : public FakeWindowPart, public GroundPalettePart
{
public:
    explicit FakeGroundPalette(Window* parent) : FakeWindowPart(parent, "GroundPalette", Size(174, 309)) {}
    Window& GetWindow() override { return *this; }
    void SelectFirstTool() override { Log("ground:SelectFirstTool"); }
    void ShowGroundQuality() override { Log("ground:ShowGroundQuality"); }
    void ReleaseAll() override {}
    bool AnyButtonPinned() const override { return false; }
    std::string GetToolTip(std::uint16_t) const override { return std::string(); }
};

class FakePanel : public FakeWindowPart, public View3DPanelPart
{
public:
    explicit FakePanel(Window* parent) : FakeWindowPart(parent, "View3DPanel", Size(174, 357)) {}
    Window& GetWindow() override { return *this; }
    void ConnectHandlers() override { Log("panel:ConnectHandlers"); }
    void ShowGroundQuality() override { Log("panel:ShowGroundQuality"); }
};

// The developers' square: an outline object of the test's own kind, 10 feet square at (50, 50).
class FakeSquare : public ZELPolygonGrobj
{
public:
    explicit FakeSquare(Window* view) : ZELPolygonGrobj(53, 0x10, ZELVector2(50, 50), ZELVector2(50, 50), ZELVector2(10, 10), view) {}
    const char* TypeName() const override { return "DebugPolygon"; }
    std::string DisplayName() const override { return TypeName(); }
    ZELGrobj* Clone() const override { return new FakeSquare(*this); }
    void AddToScene(r3d::Scene*) override {}
    void AddMaterials(ZELEstimateSink*) override {}
};

// What the tests choose for the dialogs and services.
struct FakeAnswers
{
    bool plantDatabaseOpens = true;
    short findPlantsResult = 0;
    int findPlantsRecord = -1;
    int myPlantIndex = -1;
};

inline FakeAnswers& Answers()
{
    static FakeAnswers answers;
    return answers;
}

// Fills TheProgramParts with the stand-ins above and starts a fresh log.
inline void InstallFakeParts()
{
    PartsLog().clear();
    Answers() = FakeAnswers();
    ProgramParts& p = TheProgramParts;
    p = ProgramParts();
    p.makeTopView = [](Window& w) { return std::make_unique<FakeTopView>(&w); };
    p.makeSelectionBar = [](Window& w) { return std::make_unique<FakeWindowPart>(&w, "SelectionBar", Size(185, 80)); };
    p.makeViewPalette = [](Window& w) { return std::make_unique<FakePalette>(&w, "ViewPalette", Size(169, 29)); };
    p.makeFeaturePalette = [](Window& w) { return std::make_unique<FakePalette>(&w, "FeaturePalette", Size(221, 26)); };
    p.makeViewToolsPalette = [](Window& w) { return std::make_unique<FakePalette>(&w, "ViewToolsPalette", Size(141, 34)); };
    p.makeToolBook = [](Window& w) { return std::make_unique<FakeToolBook>(&w); };
    p.makeGroundPalette = [](Window& w) { return std::make_unique<FakeGroundPalette>(&w); };
    p.makeView3DPanel = [](Window& w) { return std::make_unique<FakePanel>(&w); };
    p.makeView3D = [](Window& w) { return std::make_unique<FakeView3D>(&w); };
    p.freeDrawResources = [] { Log("freeDrawResources"); };
    p.runLandscapeSizeDialog = [](Window&) { Log("dialog:LandscapeSize"); };
    p.runShadowCasterDialog = [](Window&) { Log("dialog:ShadowCaster"); };
    p.openRenderer = [] { Log("openRenderer"); };
    p.closeRenderer = [] { Log("closeRenderer"); };
    p.updateTextureCache = [] { Log("updateTextureCache"); };
    p.runTextureCacheDialog = [](Window&) { Log("dialog:TextureCache"); };
    p.setTessellate3DView = [](bool on) { Log(on ? "tessellate on" : "tessellate off"); };
    p.packageModelsAndTextures = [] { Log("packageModelsAndTextures"); };
    p.measureMaskBounds = [] { Log("measureMaskBounds"); };
    p.openPlantDatabase = [](const std::string& path) {
        Log("openPlantDatabase " + path.substr(path.find_last_of('/') + 1));
        return Answers().plantDatabaseOpens;
    };
    p.runFindPlantsDialog = [](Window&, int mask, int& record) {
        Log("dialog:FindPlants " + std::to_string(mask) + " from " + std::to_string(record));
        record = Answers().findPlantsRecord;
        return Answers().findPlantsResult;
    };
    p.setDefaultPlant = [](int record, bool select) {
        Log("setDefaultPlant " + std::to_string(record) + (select ? " selecting" : ""));
    };
    p.recordOfPlantIndex = [](int index) { return index + 1000; };
    p.runGrowthOverTimeDialog = [](Window&) { Log("dialog:GrowthOverTime"); };
    p.runMyPlantDialog = [](Window&) {
        Log("dialog:MyPlant");
        return Answers().myPlantIndex;
    };
    p.checkPlantTextures = [] { Log("checkPlantTextures"); };
    p.makeDebugPolygon = [](ZELPlanView& view) -> ZELGrobj* {
        Log("debugPolygon");
        return new FakeSquare(view.PlanWindow());
    };
}
