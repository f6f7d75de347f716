#pragma once

#include "MouseModePanelBase.h"

// The choice under the 3D image of what dragging the mouse does: walk about or move items.
class MouseModePanel : public MouseModePanelBase
{
public:
    explicit MouseModePanel(Window* parent);

    // The buttons as the mode is: edit checked in edit mode, walk otherwise.
    void ShowMode(bool edit);

private:
    void WalkClicked();
    void EditClicked();
};
