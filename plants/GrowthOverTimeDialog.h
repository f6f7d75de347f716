#pragma once

#include "GrowthOverTimeDialogBase.h"

// The "Growth Over Time" dialog: the plants of the design shown grown by a number of years while it is
// open; closing it puts every plant back to the size it had when it opened.
class GrowthOverTimeDialog : public GrowthOverTimeDialogBase
{
public:
    explicit GrowthOverTimeDialog(Window* parent);
    ~GrowthOverTimeDialog() override;

    // Grows every plant from its size at opening by the years of the field, and draws the view again.
    void UpdatePlantAges();
};
