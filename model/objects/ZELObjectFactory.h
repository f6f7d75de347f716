#pragma once

#include "ZELVector2.h"

#include <cstdint>
#include <string>
#include <vector>

class Window;
class ZELGrobj;

// What a placing tool of the plan view hands the kind it makes: the points of its gesture (a click
// gives its point as both), the plan view, and the tool's id (the houses take their footprint from
// it, the plants their default plant).
struct ZELPlacement
{
    ZELVector2 first;
    ZELVector2 second;
    Window* view = nullptr;
    std::uint16_t tool = 0;
    // The attachment tools' wall: the house or garage, the wall's number and the fraction along it.
    ZELGrobj* house = nullptr;
    int side = 0;
    float location = 0.0f;
};

// Turns the type name of a design-file record into a new object of its kind. The table of names
// lives here, the only place that maps names to kinds; a few older names are read as their
// present kinds, which write themselves back under their own names. The kinds themselves live in
// the libraries above the model, and each of those registers its kinds' makers once at start-up.
class ZELObjectFactory
{
public:
    using Maker = ZELGrobj* (*)();
    // A kind's tool constructor, entering the new object into TheObjectList; null when the kind
    // refuses the placement (after saying why). May throw std::bad_alloc.
    using Placer = ZELGrobj* (*)(const ZELPlacement& placement);

    // Gives the kind of that class name its maker; a second registration replaces the first.
    static void Register(const char* className, Maker maker);
    // A new object of the kind the name stands for, made by its reader's constructor and so
    // outside TheObjectList; null for a name that is not in the table (the match is exact) or
    // whose kind has not been registered. May throw std::bad_alloc.
    static ZELGrobj* Create(const std::string& typeName);

    // The names of the table in its order, and the class each builds.
    static std::vector<std::string> TypeNames();
    static const char* ClassOf(const std::string& typeName);
    static bool IsRegistered(const char* className);

    // The placing tools' side: the kind of that class name gets the constructor its tool calls.
    static void RegisterPlacer(const char* className, Placer placer);
    // A new object of that class placed as the tool says; null when the class has no placer or it
    // refused. May throw std::bad_alloc.
    static ZELGrobj* Place(const char* className, const ZELPlacement& placement);
    // Takes every placer away again, so that a test's registrations do not reach the next one.
    static void ForgetPlacers();
};

// The maker of a kind, for the registration tables of the kind libraries.
template <typename Kind>
ZELGrobj* MakeObjectKind()
{
    return new Kind;
}

// The tool constructors of the kinds placed by a click: (point, view).
template <typename Kind>
ZELGrobj* PlaceKindAtPoint(const ZELPlacement& p)
{
    return new Kind(p.first, p.view);
}

// The tool constructors of the kinds drawn by a drag: (press point, release point, view).
template <typename Kind>
ZELGrobj* PlaceKindByDrag(const ZELPlacement& p)
{
    return new Kind(p.first, p.second, p.view);
}
