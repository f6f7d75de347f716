#include "DialogTestSupport.h"
#include "GuiScript.h"
#include "MapMode.h"
#include "Print3DDialog.h"
#include "PrintListDialog.h"
#include "PrintProgressWindow.h"
#include "PrintScale.h"
#include "PrintScaleDialog.h"
#include "Printer.h"
#include "ProgramPrinter.h"
#include "ZELLandscape.h"

#include <gtest/gtest.h>

TEST(PrintScale, PagesAcrossAndDownForTheScales)
{
    struct Case
    {
        int index;
        const char* name;
        const char* text;
    };
    // A 100 by 60 ft landscape on a 300 dpi printer with a printable page of 2400 by 3000 pixels.
    const Case cases[] = {
        {0, "1 Inch", "= 1 Foot (13x6 pages)"},
        {1, "1/2 Inch", "= 1 Foot (7x3 pages)"},
        {3, "1/8 Inch", "= 1 Foot (2x1 pages)"},
        {6, "1/64 Inch", "= 1 Foot (1x1 pages)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintScale::Name(c.index), c.name);
        EXPECT_EQ(PrintScale::PageCountText(PrintScale::PageCount(100, 60, c.index, Size(300, 300), Size(2400, 3000))),
                  c.text);
    }
    EXPECT_EQ(PrintScale::Name(7), "");
    const PrintScale::Pages none = PrintScale::PageCount(100, 60, 0, Size(300, 300), Size(0, 0));
    EXPECT_EQ(none.across, 0) << "a printer without a page";
    EXPECT_EQ(none.down, 0);
}

namespace {

// The PDF printer as the program's printer, and a landscape of 100 by 60 ft.
class PrintDialogsFixture : public DialogTest
{
protected:
    PrintDialogsFixture()
    {
        ThePrinter = &printer;
        landscape.SetBounds(ZELRect2(ZELVector2(0, 0), ZELVector2(100, 60)));
        TheLandscape = &landscape;
    }
    ~PrintDialogsFixture() override
    {
        ThePrinter = nullptr;
        TheLandscape = nullptr;
    }
    std::string ExpectedPages(int index) const
    {
        return PrintScale::PageCountText(PrintScale::PageCount(
            100, 60, index, printer.LogicToPixel(Size(1, 1), MapMode(MapUnit::Inch)), printer.GetOutputSizePixel()));
    }

    Printer printer;
    ZELLandscape landscape;
};

} // namespace

TEST_F(PrintDialogsFixture, ScaleDialogCountsPagesForThePrinterAndTheChosenScale)
{
    bool toScale = false;
    int index = 2;
    PrintScaleDialog dialog(nullptr, &toScale, &index);
    EXPECT_EQ(dialog.printerText.GetText(), printer.GetName());
    EXPECT_TRUE(dialog.fitPageButton.IsChecked());
    EXPECT_EQ(dialog.scaleList.GetEntryCount(), 7);
    EXPECT_EQ(dialog.scaleList.GetSelectEntry(), "1/4 Inch");
    EXPECT_EQ(dialog.pageCountText.GetText(), ExpectedPages(2));

    // Choosing a scale switches to printing to scale.
    dialog.scaleList.SelectEntryPos(0);
    dialog.scaleList.Select();
    EXPECT_TRUE(dialog.toScaleButton.IsChecked());
    EXPECT_EQ(dialog.pageCountText.GetText(), ExpectedPages(0));

    // A new paper orientation counts again at once.
    const std::string portrait = dialog.pageCountText.GetText();
    GuiScript::AnswerPrinterSetup(true, [](Printer& p) { p.SetOrientation(PrinterOrientation::Landscape); });
    dialog.setupButton.Click();
    EXPECT_EQ(dialog.pageCountText.GetText(), ExpectedPages(0));
    EXPECT_NE(dialog.pageCountText.GetText(), portrait);

    GuiScript::AnswerDialog(0, [&](ModalDialog&) { dialog.okButton.Click(); });
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_TRUE(toScale);
    EXPECT_EQ(index, 0);
}

// Every way into the scale list chooses "Print To Scale:", not only a new selection; fails if the
// focus alone leaves "Scale To Fit Page" checked.
TEST_F(PrintDialogsFixture, ScaleListTakenByFocusOrSelectionChoosesPrintingToScale)
{
    struct Case
    {
        const char* how;
        void (*enter)(PrintScaleDialog&);
    };
    const Case cases[] = {
        {"focus from the keyboard", [](PrintScaleDialog& d) { d.scaleList.GrabFocus(); }},
        {"the focus handler", [](PrintScaleDialog& d) { d.scaleList.GetFocus(); }},
        {"a new selection", [](PrintScaleDialog& d) { d.scaleList.Select(); }},
    };
    for (const Case& c : cases) {
        bool toScale = false;
        int index = 3;
        PrintScaleDialog dialog(nullptr, &toScale, &index);
        dialog.Show();
        dialog.okButton.GrabFocus();
        Application::Get()->Reschedule();
        ASSERT_TRUE(dialog.fitPageButton.IsChecked()) << c.how;
        c.enter(dialog);
        Application::Get()->Reschedule();
        EXPECT_TRUE(dialog.toScaleButton.IsChecked()) << c.how;
        EXPECT_FALSE(dialog.fitPageButton.IsChecked()) << c.how;
        EXPECT_EQ(dialog.scaleList.GetSelectEntry(), "1/8 Inch") << c.how << ": the scale stays as chosen";
    }
}

TEST_F(PrintDialogsFixture, ThreeDDialogAndListDialogEndWithTheirChoice)
{
    bool entire = false;
    {
        Print3DDialog dialog(nullptr, &entire);
        EXPECT_TRUE(dialog.currentViewButton.IsChecked());
        GuiScript::AnswerDialog(0, [&](ModalDialog&) {
            dialog.entireLandscapeButton.Check(true);
            dialog.currentViewButton.Check(false);
            dialog.okButton.Click();
        });
        EXPECT_EQ(dialog.Execute(), 1);
        EXPECT_TRUE(entire);
    }
    {
        Print3DDialog dialog(nullptr, &entire);
        EXPECT_TRUE(dialog.entireLandscapeButton.IsChecked());
        GuiScript::AnswerDialog(0, [&](ModalDialog&) {
            dialog.currentViewButton.Check(true);
            dialog.cancelButton.Click();
        });
        EXPECT_EQ(dialog.Execute(), 0);
        EXPECT_TRUE(entire) << "Cancel leaves the choice as it was";
    }
    PrintListDialog list(nullptr);
    EXPECT_EQ(list.printerText.GetText(), printer.GetName());
    GuiScript::AnswerDialog(1);
    EXPECT_EQ(list.Execute(), 1);
}

TEST_F(PrintDialogsFixture, ProgressWindowTellsThePageBeingPrinted)
{
    PrintProgressWindow window(nullptr);
    EXPECT_EQ(window.GetText(), "Printing...");
    window.SetPage(2, 5);
    EXPECT_EQ(window.pageText.GetText(), "Printing page 2 of 5");
}
