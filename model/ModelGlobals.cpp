// The design model's globals, defined in one place; each is declared beside the type it holds.
// The object list comes before the clipboard, so the clipboard's clones, deleted when it ends, still
// find the list they would leave.
#include "ModelMemory.h"
#include "ObjectSelection.h"
#include "PaintMask.h"
#include "UnitText.h"
#include "ZELEditMenu.h"
#include "ZELGrobj.h"
#include "ZELFillStyles.h"
#include "ZELGroundMesh.h"
#include "ZELGroundSurface.h"
#include "ZELInspectors.h"
#include "ZELLandscape.h"
#include "ZELMaterial.h"
#include "ZELNoteEditor.h"
#include "ZELObjectList.h"
#include "ZELPlanGrid.h"
#include "ZELPlanView.h"
#include "ZELPlantRecords.h"
#include "ZELProgressIndicator.h"
#include "ZELRecordWriter.h"
#include "ZELSceneLink.h"
#include "ZELSelectionBar.h"
#include "ZELSoundEffects.h"
#include "ZELStatusDisplay.h"
#include "ZELSurfaceLooks.h"
#include "ZELViewMode.h"

ZELObjectList TheObjectList;
ZELObjectList TheClipboardList(true);
Size TheHandleSize(8, 8);
std::uint32_t ThePaintMask = InitialPaintMask;
std::int32_t TheRecordCounter = 0;
bool TheWarpPointerFlag = false;
int TheMetricFlag = 0;
ZELLandscape* TheLandscape = nullptr;
std::array<ZELMaterial*, ZELMaterial::MaterialCount> MaterialRegistry{};

ZELPlanView* ThePlanView = nullptr;
ZELPlanGrid* ThePlanGrid = nullptr;
ZELScalar TheGridSpacing = 6.0f;
ZELScalar TheSnapSpacing = 6.0f;
ZELStatusDisplay* TheStatusDisplay = nullptr;
ZELEditMenu* TheEditMenu = nullptr;
ZELViewMode* TheViewMode = nullptr;
ZELSelectionBar* TheSelectionBar = nullptr;
ZELProgressIndicator* TheProgressIndicator = nullptr;
ZELNoteEditor* TheNoteEditor = nullptr;
ZELInspectors* TheInspectors = nullptr;
ZELSoundEffects* TheSoundEffects = nullptr;
ZELSceneLink* TheSceneLink = nullptr;
const ZELGroundSurface* TheGroundSurface = nullptr;
ZELSurfaceLooks* TheSurfaceLooks = nullptr;
ZELPlantRecords* ThePlantRecords = nullptr;
ZELFillStyles* TheFillStyles = nullptr;

const Brush* ZELFillStyles::Bitmap(int)
{
    return nullptr;
}
bool TheMinGroundFlag = false;
bool (*TheNoFreeMem3DHook)() = nullptr;
