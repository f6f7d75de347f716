#pragma once

#include "PrintProgressWindowBase.h"

// Shown while a print job runs: which page is printing, of how many. The job does not return to the
// event loop between its pages, so the window draws itself as it is told, and gives the windows
// behind it their paints.
class PrintProgressWindow : public PrintProgressWindowBase
{
public:
    explicit PrintProgressWindow(Window* parent);

    // Shows the window on the screen at once, before the job's first page.
    void Start();
    // "Printing page 2 of 5", on the screen at once.
    void SetPage(int page, int pageCount);
};
