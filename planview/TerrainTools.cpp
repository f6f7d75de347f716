// The ground tools: each press and each drag move lowers, raises, smooths or sets the one ground-grid
// point nearest the pointer, and repaints only that point's cell of the slope view.
#include "ToolGestures.h"
#include "TopView.h"
#include "UnitText.h"
#include "ZELGroundGrid.h"
#include "ZELLandscape.h"
#include "ZELSceneLink.h"
#include "ZELStatusDisplay.h"

namespace {

constexpr std::uint16_t LowerGroundTool = 1782;
constexpr std::uint16_t RaiseGroundTool = 1783;
constexpr std::uint16_t SmoothGroundTool = 1784;
// 1791 sets -5 ft, each next id a foot higher, up to 1801 at +5 ft.
constexpr std::uint16_t FirstSetHeightTool = 1791;
constexpr std::uint16_t LastSetHeightTool = 1801;
constexpr int LowestSetHeight = -5;

bool IsOnPlot(const ZELGroundGrid& grid, const ZELVector2& p)
{
    const ZELVector2 low = grid.Origin(), high = grid.FarCorner();
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
}

// The tool's edit at p, and the repaint of the edited cell. Off the plot nothing is edited: a stroke
// that strays past the edge must not pile its edits onto the border points.
void EditGroundAt(TopView& view, std::uint16_t tool, const ZELVector2& p)
{
    if (TheLandscape == nullptr)
        return;
    ZELGroundGrid& grid = TheLandscape->Grid();
    if (!IsOnPlot(grid, p))
        return;
    if (tool == LowerGroundTool)
        grid.LowerNear(p);
    else if (tool == RaiseGroundTool)
        grid.RaiseNear(p);
    else if (tool == SmoothGroundTool)
        grid.SmoothNear(p);
    else if (tool >= FirstSetHeightTool && tool <= LastSetHeightTool)
        grid.SetHeightNear(p, float(LowestSetHeight + int(tool - FirstSetHeightTool)));
    else
        return;
    // The 3D scene stood on the old ground: it is built again when the 3D view is next shown.
    if (TheSceneLink)
        TheSceneLink->DropScene();
    view.InvalidateRect(view.WorldToDeviceRect(grid.CellRectNear(p)));
}

} // namespace

void TerrainBrushPress(TopView& view, std::uint16_t tool, const ZELVector2& p)
{
    view.GetGesture().dragging = true;
    EditGroundAt(view, tool, p);
    if (TheLandscape && TheStatusDisplay && TheStatusDisplay->HasField(TopView::HeightField))
        TheStatusDisplay->SetFieldText(TopView::HeightField,
                                       "Height: " + FormatLength(TheLandscape->Grid().HeightAt(p)));
    view.CaptureMouse();
}

void TerrainBrushMove(TopView& view, std::uint16_t tool, const ZELVector2& p)
{
    if (view.GetGesture().dragging)
        EditGroundAt(view, tool, p);
}

void TerrainBrushRelease(TopView& view)
{
    TopView::Gesture& g = view.GetGesture();
    if (!g.dragging)
        return;
    g.dragging = false;
    view.ReleaseMouse();
}
