#include "LandscapeSizeDialog.h"

#include "ShellGlobals.h"
#include "TopView.h"
#include "View3DPart.h"
#include "ZELLandscape.h"
#include "ZELSceneLink.h"

namespace {

ZELVector2 PlotSize()
{
    return TheLandscape != nullptr ? TheLandscape->GetBounds().Size() : ZELVector2();
}

} // namespace

LandscapeSizeDialog::LandscapeSizeDialog(Window* parent)
    : LandscapeSizeDialogBase(parent),
      mLength(lengthField, PlotSize().y.ToFloat()),
      mWidth(widthField, PlotSize().x.ToFloat())
{
    okButton.SetClickHdl([this](Button&) { OnOK(); });
}

void LandscapeSizeDialog::OnOK()
{
    if (TheLandscape != nullptr)
        TheLandscape->SetSize(ZELVector2(float(mWidth.Feet()), float(mLength.Feet())));
    TopView* view = dynamic_cast<TopView*>(TheTopView);
    if (view != nullptr) {
        view->UpdateScrollBars();
        view->Redraw();
    }
    if (TheSceneLink != nullptr)
        TheSceneLink->LandscapeResized();
    if (TheView3D != nullptr)
        TheView3D->GetWindow().Invalidate();
    if (view != nullptr)
        view->SetModified(true);
    EndDialog(1);
}
