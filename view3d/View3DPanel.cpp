#include "View3DPanel.h"

#include "GroundQualityButtons.h"
#include "MinimumDetail.h"
#include "ShellGlobals.h"
#include "SystemServices.h"
#include "View3D.h"
#include "ZELPlanView.h"

namespace {

// The panel's buttons work on the one 3D view, when there is one.
void OnView3D(void (View3D::*step)())
{
    if (auto* view = dynamic_cast<View3D*>(TheView3D))
        (view->*step)();
}

// The season bar's twelve positions, from early spring round to late winter.
struct SeasonPosition
{
    const char* name;
    int season;
    int monthBit;
};
constexpr SeasonPosition SeasonPositions[] = {
    {"Early Spring", 1, 0x1},   {"Mid-Spring", 1, 0x2},     {"Late Spring", 1, 0x4},
    {"Early Summer", 2, 0x8},   {"Mid-Summer", 2, 0x10},    {"Late Summer", 2, 0x20},
    {"Early Autumn", 3, 0x40},  {"Mid-Autumn", 3, 0x80},    {"Late Autumn", 3, 0x100},
    {"Early Winter", 0, 0x200}, {"Mid-Winter", 0, 0x400},   {"Late Winter", 0, 0x800},
};
constexpr int SeasonPositionCount = int(sizeof SeasonPositions / sizeof SeasonPositions[0]);
constexpr std::uint32_t SeasonRestMs = 550;

// The detail list's entries and the reduced-detail flags each sets: models, ground, plants.
struct PanelDetailLevel
{
    const char* name;
    bool minModels;
    bool minGround;
    bool minPlants;
};
constexpr PanelDetailLevel PanelDetailLevels[] = {
    {"All Details", false, false, false},     {"No Details", true, true, true},
    {"Min Plants", false, false, true},       {"Min Models", true, false, false},
    {"Min Ground", false, true, false},       {"Min Ground/Model", true, true, false},
    {"Min Plants/Model", true, false, true},
};

void RebuildView3D()
{
    if (TheView3D != nullptr)
        TheView3D->Rebuild(false);
}

} // namespace

View3DPanel::View3DPanel(Window* parent) : View3DPanelBase(parent)
{
    seasonBar.SetRange(0, SeasonPositionCount - 1);
    seasonBar.SetLineSize(1);
    seasonBar.SetPageSize(1);
    seasonBar.SetThumbPos(5);
    mSeasonTimer.SetTimeout(SeasonRestMs);
    mSeasonTimer.SetTimeoutHdl([this](Timer&) { SeasonTimerElapsed(); });
}

const char* View3DPanel::SeasonName(int monthBit)
{
    for (const SeasonPosition& p : SeasonPositions)
        if (p.monthBit == monthBit)
            return p.name;
    return "";
}

void View3DPanel::SeasonChanged()
{
    const int p = seasonBar.GetThumbPos();
    if (p >= 0 && p < SeasonPositionCount) {
        seasonText.SetText(SeasonPositions[p].name);
        TheSeason = SeasonPositions[p].season;
        TheSeasonMonthBit = SeasonPositions[p].monthBit;
    }
    seasonText.Update();
    mSeasonTimer.Stop();
    mSeasonTimer.Start();
    if (!mSeasonTimer.IsActive()) {
        // Without a running timer the change would never reach the scene.
        mSeasonTimer.Stop();
        RebuildView3D();
    }
}

void View3DPanel::SeasonScrollEnd()
{
    if (mInSeasonScrollEnd)
        return;
    mInSeasonScrollEnd = true;
    // The bar moved by its arrow keys keeps the keys: disabled, it would hand the focus on.
    const bool focused = seasonBar.HasFocus();
    seasonBar.Disable();
    SeasonChanged();
    seasonBar.Enable();
    if (focused)
        seasonBar.GrabFocus();
    mInSeasonScrollEnd = false;
}

void View3DPanel::SeasonTimerElapsed()
{
    mSeasonTimer.Stop();
    RebuildView3D();
}

void View3DPanel::ConnectHandlers()
{
    struct Link
    {
        HintBitmapButton& button;
        void (View3D::*step)();
    };
    const Link links[] = {
        {moveForwardButton, &View3D::MoveForward}, {moveBackButton, &View3D::MoveBackward},
        {moveRightButton, &View3D::MoveRight},     {moveLeftButton, &View3D::MoveLeft},
        {turnRightButton, &View3D::RotateRight},   {turnLeftButton, &View3D::RotateLeft},
        {tiltUpButton, &View3D::TiltUp},           {tiltDownButton, &View3D::TiltDown},
        {moveUpButton, &View3D::MoveUp},           {moveDownButton, &View3D::MoveDown},
    };
    for (const Link& link : links)
        link.button.SetClickHdl([step = link.step](Button&) { OnView3D(step); });
    birdViewButton.SetClickHdl([](Button&) {
        OnView3D(&View3D::SetFlyMode);
        TheWalkSound = "chopper.wav";
    });
    groundViewButton.SetClickHdl([](Button&) {
        OnView3D(&View3D::SetWalkMode);
        TheWalkSound = "footstep.wav";
    });
    seasonText.SetText(SeasonName(TheSeasonMonthBit));
    seasonBar.SetScrollHdl([this](ScrollBar&) { SeasonChanged(); });
    seasonBar.SetEndScrollHdl([this](ScrollBar&) { SeasonScrollEnd(); });
    for (RadioButton* b : {&lowButton, &mediumButton, &highButton})
        b->SetClickHdl([this](Button&) { GroundQualityClicked(); });
    detailList.SetSelectHdl([this](ListBox&) { DetailSelected(); });
    ShowDetailLevel();
    draftBox.SetClickHdl([this](Button&) { SpeedBoxClicked(); });
    ShowGroundQuality();
    draftBox.Check(IsConservingMemory());
    mConnected = true;
}

void View3DPanel::GroundQualityClicked()
{
    ApplyGroundQualityButtons(lowButton, mediumButton, highButton, *this);
    RebuildView3D();
    if (ThePlanView != nullptr)
        ThePlanView->SetModified(true);
    ShowGroundQuality();
}

void View3DPanel::DetailSelected()
{
    const std::string entry = detailList.GetSelectEntry();
    for (const PanelDetailLevel& level : PanelDetailLevels) {
        if (entry != level.name)
            continue;
        bool changed = false;
        for (auto [flag, value] : {std::pair{&TheMinModelsFlag, level.minModels},
                                   std::pair{&TheMinGroundFlag, level.minGround},
                                   std::pair{&TheMinPlantsFlag, level.minPlants}}) {
            if (*flag != value) {
                *flag = value;
                changed = true;
            }
        }
        if (changed) {
            FreeRendererMemory();
            RebuildView3D();
        }
        return;
    }
}

void View3DPanel::ShowDetailLevel()
{
    // The list shows the level the flags give from the start, not an empty box until it is opened.
    for (const PanelDetailLevel& level : PanelDetailLevels)
        if (level.minModels == TheMinModelsFlag && level.minGround == TheMinGroundFlag &&
            level.minPlants == TheMinPlantsFlag) {
            detailList.SelectEntry(level.name);
            return;
        }
}

void View3DPanel::SpeedBoxClicked()
{
    SetConserveMemory(draftBox.IsChecked());
    FreeRendererMemory();
    RebuildView3D();
}

void View3DPanel::Paint(const Rectangle&) {}

void View3DPanel::ShowGroundQuality()
{
    ShowGroundQualityButtons(lowButton, mediumButton, highButton);
}
