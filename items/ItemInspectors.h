#pragma once

#include "ZELInspectors.h"

class ZELGrobj;

// Which inspector a kind's Inspect opens. The object bases of the design model reach the first
// rows through TheInspectors; the kinds of this folder name their row in their own Inspect.
enum class InspectorKind
{
    Item,                     // the box's size and height above the ground
    Model,                    // a model of its own size: height above the ground only
    Area,                     // area and perimeter
    AreaWithHeight,           // area and perimeter, and the height to edit
    Length,                   // a run's length
    Utility,                  // a utility line's length; OK makes it existing
    Perimeter,                // an outline's perimeter; OK makes it existing
    ConstructionRun,          // type, height, width and length
    ConstructionRunNoWidth,   // type, height and length
    ConstructionArea,         // type, height and area
    ConstructionAreaNoHeight, // type and area
    Sprinkler,                // a sprinkler head's place and range
};

// Opens the kind's inspector on the object, runs it modally and deletes it; true after OK.
bool OpenInspector(InspectorKind kind, ZELGrobj& object);

// The inspectors of the object bases, through the table: the item inspector for the root, the
// length, area and perimeter inspectors for runs, outlines and bands. Start-up points TheInspectors
// at TheItemInspectors.
class ItemInspectors : public ZELInspectors
{
public:
    ~ItemInspectors() override;

    void InspectItem(ZELGrobj& object) override;
    void InspectLength(ZELGrobj& object) override;
    void InspectArea(ZELGrobj& object) override;
    void InspectPerimeter(ZELGrobj& object) override;
};

extern ItemInspectors TheItemInspectors;
