// The plan view's globals, defined in one place.
#include "ZELCamera.h"
#include "ZELCompassRose.h"

ZELCompassRose* TheCompassRose = nullptr;
ZELCamera* TheCamera = nullptr;

#include "TabBook.h"

std::int32_t TheLastToolPageIndex = 0;
