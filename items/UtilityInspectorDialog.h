#pragma once

#include "LengthInspectorDialog.h"

class ZELGrobj;

// The inspector of a utility line: the length inspector without the shopping-list box. A line is
// part of the yard already, so OK makes it EXISTING when it was not.
class UtilityInspectorDialog : public LengthInspectorDialog
{
public:
    explicit UtilityInspectorDialog(ZELGrobj* object);
};
