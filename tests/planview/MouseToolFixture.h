#pragma once

// A plan view at 10 pixels a foot with world (0, 0) at window (50, 350), so that every window pixel
// is a tenth of a foot, driven by real mouse events; the status bar, the status line and the
// inspectors recorded.
#include "PlanViewFixture.h"

#include "DialogTestSupport.h"
#include "ModelTestDoubles.h"
#include "MouseEvent.h"
#include "PaintMask.h"
#include "ShellGlobals.h"
#include "TopView.h"
#include "ZELInspectors.h"

#include <memory>
#include <string>

namespace plantest {

class MouseToolFixture : public PlanViewFixture
{
protected:
    MouseToolFixture()
    {
        GuiScript::SetTestMode(true);
        ThePaintMask = InitialPaintMask;
        TheStatusDisplay = &status;
        TheStatusLine = &statusLine;
        TheInspectors = &inspectors;
        TheRevertPointerFlag = false;
        frame.Show();
        view = std::make_unique<TopView>(&frame);
        view->SetPosSizePixel(Point(0, TopView::ViewTop), Size(500, 400));
        view->SetScale(10.0f);
        view->SetOffset(ZELVector2(50, 350));
        NotifyViewChanged(view.get());
        view->UpdateScrollBars();
        Painted();
    }
    ~MouseToolFixture() override
    {
        DeleteAllObjects();
        view.reset();
        TheInspectors = nullptr;
        TheStatusLine = nullptr;
        TheStatusDisplay = nullptr;
        TheRevertPointerFlag = true;
        ThePaintMask = InitialPaintMask;
    }

    Point At(float x, float y) const { return view->WorldToDevice(ZELVector2(x, y)); }

    void Press(const Point& p, std::uint16_t modifier = 0)
    {
        GuiScript::SendMouse(*view, GuiScript::MouseAction::Press, p, MOUSE_LEFT, modifier);
    }
    void Drag(const Point& p, std::uint16_t modifier = 0)
    {
        GuiScript::SendMouse(*view, GuiScript::MouseAction::Move, p, MOUSE_LEFT, modifier);
    }
    void Hover(const Point& p) { GuiScript::SendMouse(*view, GuiScript::MouseAction::Move, p, 0); }
    void Release(const Point& p, std::uint16_t modifier = 0)
    {
        GuiScript::SendMouse(*view, GuiScript::MouseAction::Release, p, MOUSE_LEFT, modifier);
    }
    void Click(const Point& p, std::uint16_t modifier = 0)
    {
        Press(p, modifier);
        Release(p, modifier);
    }
    void DoubleClick(const Point& p, std::uint16_t modifier = 0)
    {
        Click(p, modifier);
        GuiScript::SendMouse(*view, GuiScript::MouseAction::DoublePress, p, MOUSE_LEFT, modifier);
        Release(p, modifier);
    }

    // The view painted afresh, as a repaint after the gesture would show it.
    Bitmap Painted()
    {
        view->Invalidate();
        view->Update();
        return view->GetBackingBitmap();
    }
    // What the window shows now, with the repaints the gesture asked for carried out.
    Bitmap Shown()
    {
        view->Update();
        return view->GetBackingBitmap();
    }

    // An object of the design, the box running w feet east and l feet south of (x, y).
    modeltest::TestItem* Add(const std::string& name, float x, float y, float w, float l, std::int32_t layer = 20,
                             std::uint32_t mask = 1)
    {
        auto* item = new modeltest::TestItem(layer, mask, ZELVector2(x, y), ZELVector3(w, l, 1), view.get(), name);
        item->ComputeScreenBounds();
        return item;
    }

    static ZELVector2 Position(const ZELGrobj* object) { return object->GetPosition(); }

    modeltest::RecordingStatusDisplay status;
    RecordingStatusLine statusLine;
    modeltest::RecordingInspectors inspectors;
    std::unique_ptr<TopView> view;
};

} // namespace plantest
