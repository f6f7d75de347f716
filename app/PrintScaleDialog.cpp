#include "PrintScaleDialog.h"

#include "MapMode.h"
#include "PrintScale.h"
#include "Printer.h"
#include "PrinterChoice.h"
#include "ProgramPrinter.h"
#include "ZELLandscape.h"

PrintScaleDialog::PrintScaleDialog(Window* parent, bool* toScale, int* scaleIndex)
    : PrintScaleDialogBase(parent), mToScale(toScale), mScaleIndex(scaleIndex)
{
    PrinterChoice::Connect(printerText, setupButton, this, [this] { UpdatePageCount(); });
    const bool scaled = mToScale != nullptr && *mToScale;
    toScaleButton.Check(scaled);
    fitPageButton.Check(!scaled);
    for (int i = 0; i < PrintScale::Count; ++i)
        scaleList.InsertEntry(PrintScale::Name(i));
    const int index = mScaleIndex != nullptr ? *mScaleIndex : 0;
    scaleList.SelectEntryPos(std::uint16_t(index >= 0 && index < PrintScale::Count ? index : 0));
    // Going into the scale list means printing to a scale; choosing one counts its pages.
    scaleList.SetGetFocusHdl([this](Control&) { ChooseToScale(); });
    scaleList.SetSelectHdl([this](ListBox&) {
        ChooseToScale();
        UpdatePageCount();
    });
    okButton.SetClickHdl([this](Button&) {
        if (mToScale != nullptr)
            *mToScale = toScaleButton.IsChecked();
        if (mScaleIndex != nullptr)
            *mScaleIndex = scaleList.GetSelectEntryPos() < PrintScale::Count ? scaleList.GetSelectEntryPos() : 0;
        EndDialog(1);
    });
    UpdatePageCount();
}

void PrintScaleDialog::ChooseToScale()
{
    toScaleButton.Check(true);
    fitPageButton.Check(false);
}

void PrintScaleDialog::UpdatePageCount()
{
    printerText.SetText(PrinterChoice::PrinterName());
    if (ThePrinter == nullptr || TheLandscape == nullptr) {
        pageCountText.SetText("");
        return;
    }
    const ZELVector2 size = TheLandscape->GetBounds().Size();
    const Size pixelsPerInch = ThePrinter->LogicToPixel(Size(1, 1), MapMode(MapUnit::Inch));
    const PrintScale::Pages pages = PrintScale::PageCount(size.x.ToFloat(), size.y.ToFloat(),
                                                          scaleList.GetSelectEntryPos(), pixelsPerInch,
                                                          ThePrinter->GetOutputSizePixel());
    pageCountText.SetText(PrintScale::PageCountText(pages));
}
