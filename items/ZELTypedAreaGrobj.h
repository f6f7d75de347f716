#pragma once

#include "ZELAreaGrobj.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The base of the area kinds built in a material chosen from a short list of the kind: patios,
// paths, stairs and raised beds. TYPE, the material's index in the kind's list, chooses the plan
// fill and the ground's surface in 3D (the kind's BrushIndex), the name in the inspector and the
// estimate, and the estimate's lines.
class ZELTypedAreaGrobj : public ZELAreaGrobj
{
public:
    // A tool's area from a drag, MASK 1; the kind sets its material.
    ZELTypedAreaGrobj(float height, std::int32_t layer, const ZELVector2& corner1, const ZELVector2& corner2,
                      const ZELVector2& defaultSize, Window* view)
        : ZELAreaGrobj(height, layer, 1, corner1, corner2, defaultSize, view, false)
    {
    }
    ZELTypedAreaGrobj() : ZELAreaGrobj(false) {}
    ZELTypedAreaGrobj(const ZELTypedAreaGrobj& other) = default;

    // The area's record with TYPE after HEIGHT. A TYPE outside the kind's list is read as the
    // first type, which the reader says once per design.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // The construction inspector in its area form.
    void Inspect() override;
    int GetType() const override;
    // Stores the index as it is: the inspector redraws and marks the design around the call.
    void SetType(int type) override;
    // The kind's list of materials, and the plan fill and ground surface of TYPE, from its table.
    int GetTypeCount() const override;
    std::string GetTypeName(int index) const override;
    int BrushIndex() const override;

    // A material as the base reads it: its name, and its plan fill and ground surface.
    struct AreaMaterial
    {
        const char* name;
        int brush;
    };
    // A kind's materials by TYPE: how many it lists, the row of a listed TYPE, and the fill and
    // surface of a TYPE outside the list.
    struct TypeTable
    {
        int count;
        AreaMaterial (*row)(int type);
        int unlistedBrush;
    };

    // A line of a kind's estimate. A note has no material; a material's quantity is its factor
    // times the measure, rounded up to a whole number where the line says so.
    enum class Measure
    {
        ScaledArea,      // the kind's area measure a
        ScaledPerimeter, // the kind's perimeter measure p
        Area,            // the area in square feet
        One,
        Corners,         // the kind's corner measure c
    };
    static constexpr int AnyType = -1;
    static constexpr int NoMaterial = -1;
    struct EstimateLine
    {
        int type; // AnyType: a line of every type of the list
        const char* note;
        int material;
        double factor;
        Measure measure;
        const char* qualifier;
        bool roundUp;
    };

protected:
    // The kind's table of materials.
    virtual const TypeTable& Types() const = 0;
    bool HasListedType() const { return mType >= 0 && mType < GetTypeCount(); }
    // "<area> <type name> <kind>", the heading of the patio's and path's entries.
    std::string AreaHeading() const;
    // The entry: the heading, the lead note when there is one, then the lines of TYPE in order,
    // each quantity from the measures a, p and c. A TYPE outside the list gives the heading alone.
    // An outline that crosses itself or holds no area prices nothing, and its entry says why.
    void AddEstimate(ZELEstimateSink* sink, const std::string& heading, const EstimateLine* lines, std::size_t count,
                     double areaMeasure, double perimeterMeasure, double cornerMeasure = 0.0,
                     const std::string& leadNote = {});

private:
    std::int32_t mType = 0;
};
