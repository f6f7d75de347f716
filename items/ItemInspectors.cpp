#include "ItemInspectors.h"

#include "AreaInspectorDialog.h"
#include "ConstructionInspectorDialog.h"
#include "ItemInspectorDialog.h"
#include "LengthInspectorDialog.h"
#include "ModelInspectorDialog.h"
#include "PerimeterInspectorDialog.h"
#include "SprinklerInspectorDialog.h"
#include "UtilityInspectorDialog.h"
#include "ZELGrobj.h"

#include <memory>

ItemInspectors TheItemInspectors;

namespace {

// What an opener does between making the dialog and running it.
enum class OpenerStep
{
    None,
    ShowHeight,
    HideWidth,
    HideHeight,
};

enum class InspectorDialog
{
    Item,
    Model,
    Area,
    Length,
    Utility,
    Perimeter,
    ConstructionRun,
    ConstructionArea,
    Sprinkler,
};

struct InspectorRow
{
    InspectorKind kind;
    InspectorDialog dialog;
    OpenerStep step;
};

// Kind of inspector, the dialog it is, and the opener's call before the run.
constexpr InspectorRow InspectorTable[] = {
    {InspectorKind::Item, InspectorDialog::Item, OpenerStep::None},
    {InspectorKind::Model, InspectorDialog::Model, OpenerStep::None},
    {InspectorKind::Area, InspectorDialog::Area, OpenerStep::None},
    {InspectorKind::AreaWithHeight, InspectorDialog::Area, OpenerStep::ShowHeight},
    {InspectorKind::Length, InspectorDialog::Length, OpenerStep::None},
    {InspectorKind::Utility, InspectorDialog::Utility, OpenerStep::None},
    {InspectorKind::Perimeter, InspectorDialog::Perimeter, OpenerStep::None},
    {InspectorKind::ConstructionRun, InspectorDialog::ConstructionRun, OpenerStep::None},
    {InspectorKind::ConstructionRunNoWidth, InspectorDialog::ConstructionRun, OpenerStep::HideWidth},
    {InspectorKind::ConstructionArea, InspectorDialog::ConstructionArea, OpenerStep::None},
    {InspectorKind::ConstructionAreaNoHeight, InspectorDialog::ConstructionArea, OpenerStep::HideHeight},
    {InspectorKind::Sprinkler, InspectorDialog::Sprinkler, OpenerStep::None},
};

std::unique_ptr<ModalDialog> MakeInspector(InspectorDialog dialog, ZELGrobj& object)
{
    switch (dialog) {
    case InspectorDialog::Item: return std::make_unique<ItemInspectorDialog>(&object);
    case InspectorDialog::Model: return std::make_unique<ModelInspectorDialog>(&object);
    case InspectorDialog::Area: return std::make_unique<AreaInspectorDialog>(&object);
    case InspectorDialog::Length: return std::make_unique<LengthInspectorDialog>(&object);
    case InspectorDialog::Utility: return std::make_unique<UtilityInspectorDialog>(&object);
    case InspectorDialog::Perimeter: return std::make_unique<PerimeterInspectorDialog>(&object);
    case InspectorDialog::ConstructionRun: return std::make_unique<ConstructionInspectorDialog>(&object, false);
    case InspectorDialog::ConstructionArea: return std::make_unique<ConstructionInspectorDialog>(&object, true);
    case InspectorDialog::Sprinkler: return std::make_unique<SprinklerInspectorDialog>(&object);
    }
    return nullptr;
}

void TakeOpenerStep(OpenerStep step, ModalDialog& dialog)
{
    switch (step) {
    case OpenerStep::None: break;
    case OpenerStep::ShowHeight: static_cast<AreaInspectorDialog&>(dialog).ShowHeight(); break;
    case OpenerStep::HideWidth: static_cast<ConstructionInspectorDialog&>(dialog).HideWidth(); break;
    case OpenerStep::HideHeight: static_cast<ConstructionInspectorDialog&>(dialog).HideHeight(); break;
    }
}

} // namespace

bool OpenInspector(InspectorKind kind, ZELGrobj& object)
{
    for (const InspectorRow& row : InspectorTable) {
        if (row.kind != kind)
            continue;
        std::unique_ptr<ModalDialog> dialog = MakeInspector(row.dialog, object);
        if (!dialog)
            return false;
        TakeOpenerStep(row.step, *dialog);
        return dialog->Execute() == 1;
    }
    return false;
}

ItemInspectors::~ItemInspectors()
{
    if (TheInspectors == this)
        TheInspectors = nullptr;
}

void ItemInspectors::InspectItem(ZELGrobj& object)
{
    OpenInspector(InspectorKind::Item, object);
}

void ItemInspectors::InspectLength(ZELGrobj& object)
{
    OpenInspector(InspectorKind::Length, object);
}

void ItemInspectors::InspectArea(ZELGrobj& object)
{
    OpenInspector(InspectorKind::Area, object);
}

void ItemInspectors::InspectPerimeter(ZELGrobj& object)
{
    OpenInspector(InspectorKind::Perimeter, object);
}
