#pragma once

#include "PrintScaleDialogBase.h"

// Asked before the plan prints: fitted to one page, or to a scale with the number of pages it takes
// on the chosen printer. On OK the choice goes to the caller's variables and the dialog ends with 1.
class PrintScaleDialog : public PrintScaleDialogBase
{
public:
    PrintScaleDialog(Window* parent, bool* toScale, int* scaleIndex);

    // The printer's name and the pages the landscape takes at the chosen scale.
    void UpdatePageCount();

private:
    void ChooseToScale();

    bool* mToScale;
    int* mScaleIndex;
};
