#include "DrawResources.h"

#include "BrushBitmap.h"
#include "QueuedMessageBoxes.h"
#include "Shadings.h"
#include "SymbolMetafile.h"

void FreeDrawResources()
{
    // The shadings hold copies of the brushes, so they go first.
    FreeShadings();
    FreeBrushBitmaps();
    FreeSymbolMetafiles();
    QueuedMessageBoxes::Discard();
}
