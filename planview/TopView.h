#pragma once

#include "Font.h"
#include "HintWindow.h"
#include "PlanViewPart.h"
#include "ScrollBar.h"
#include "ZELPlanGrid.h"
#include "ZELVector2.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The plan view: the plot seen from above, with the transform between plan feet and window pixels
// that every conversion of the design model reads (x to the east, north up), its grid and the
// objects of the design drawn over it. Its two scroll bars stand beside it on the main window.
class TopView : public HintWindow, public PlanViewPart, public ZELPlanGrid
{
public:
    static constexpr std::uint32_t HelpId = 924;
    static constexpr std::uint16_t SelectTool = 1748;
    static constexpr std::int32_t ScrollBarSize = 16;
    // Pixels left free around the plot when it is fitted to the window.
    static constexpr std::int32_t FitMargin = 20;

    explicit TopView(Window* parent);
    ~TopView() override;

    Window& GetWindow() override { return *this; }

    bool Command(std::uint16_t id) override;
    void CancelTool(bool releaseButtons) override;
    bool CloseQuery() override;
    bool OpenDesign(const std::string& path, bool askSave) override;
    bool OpenLastDesign() override;
    void ZoomToFitPage() override;
    bool IsModified() const override { return mModified; }
    void ShowView() override;
    void HideView() override;
    ScrollBar& VerticalScrollBar() override { return mVerticalBar; }
    ScrollBar& HorizontalScrollBar() override { return mHorizontalBar; }
    const Font& GetViewFont() const override { return mFont; }

    Window* PlanWindow() override { return this; }
    void SetModified(bool modified) override { mModified = modified; }
    void InvalidateRect(const Rectangle& area) override;
    void RedrawAll() override;
    ZELVector2 GetOffset() const override { return mOffset; }
    ZELVector2 GetScale() const override { return mScale; }
    // Stores s and -s, so that north is up.
    void SetScale(float s);
    void SetOffset(const ZELVector2& offset);

    ZELScalar GetGridSpacing() const override { return mGridSpacing; }
    void SetGridSpacing(ZELScalar spacing) override;

    // The tool the mouse acts with.
    void setacttool(std::uint16_t tool) { mTool = tool; }
    std::uint16_t GetTool() const { return mTool; }
    bool IsGridOn() const { return mGridOn; }

    void Paint(const Rectangle& area) override;
    void Move() override;
    void Resize() override;

    // The design file and its commands (TopViewFiles.cpp). Each true when it did what it was asked.
    static constexpr const char* UntitledName = "Untitled";
    // New, Open..., Save, Save As..., Revert to Saved and Open Sample File..., with the result of
    // the command; false for any other id.
    static bool IsFileCommand(std::uint16_t id);
    bool FileCommand(std::uint16_t id);
    // The header line, the key block, the landscape and the objects: true when the whole file was read.
    bool ReadDesign(std::istream& in);
    // The header line, the key block, the landscape, the objects and the changed materials.
    bool WriteDesign(std::ostream& out);
    // An empty 100 by 80 ft plot named "Untitled", not modified.
    void ClearDesign();
    bool NewDesign();
    bool OpenDesignDialog();
    bool OpenSampleDialog();
    bool SaveDesign();
    bool SaveDesignAs();
    bool RevertDesign();
    // The main window's title: the program's name, " - " and the name.
    void SetTitle(const std::string& name);
    void UpdateTitle();
    std::string GetFileName() const { return mFileName; }

private:
    // The save-changes question of New and Open: false when the command is not to go on.
    bool AskToSaveChanges();
    void ShowSaveError();
    // The compass rose and the camera that every design has, added when it has none; the rose
    // points north, or along the landscape's north.
    void AddMissingRoseAndCamera(bool alongTheNorth);

    std::string mFileName = UntitledName;
    // The file a design was read from only in part: saving over it asks first.
    std::string mPartlyReadFile;

    void PlaceScrollBars();
    void Scrolled();

    Font mFont;
    ScrollBar mVerticalBar;
    ScrollBar mHorizontalBar;
    ZELVector2 mOffset;
    ZELVector2 mScale;
    // The offset the scroll bars move away from: the fitted one.
    ZELVector2 mFittedOffset;
    ZELScalar mGridSpacing = 6.0f;
    bool mGridOn = false;
    std::uint16_t mTool = SelectTool;
    bool mModified = false;
};
