#pragma once

#include "AppMenuBar.h"
#include "TopView.h"
#include "Window.h"
#include "ZELLandscape.h"

#include <string>

// What building a design needs of the program, set up as start-up sets it: the kinds registered as
// main registers them, the resources, the menu bar, a landscape, the material catalogue, the plant
// encyclopedia of the tree's database folder and a plan view in a frame. One at a time.
class SampleWorkshop
{
public:
    SampleWorkshop();
    ~SampleWorkshop();
    SampleWorkshop(const SampleWorkshop&) = delete;
    SampleWorkshop& operator=(const SampleWorkshop&) = delete;

    // The encyclopedia of the program's database folder; false, with the reason, when it cannot be read.
    bool OpenPlants(std::string& error);
    TopView& View() { return mView; }
    // The plan view's parent, which carries the design's title.
    Window& Frame() { return mFrame; }

private:
    // Registers the program's parts and resources before the windows below are made from them.
    struct Registration
    {
        Registration();
    };

    Registration mRegistration;
    AppMenuBar mMenuBar;
    ZELLandscape mLandscape;
    Window mFrame{nullptr};
    TopView mView{&mFrame};
};
