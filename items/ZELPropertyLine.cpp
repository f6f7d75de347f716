#include "ZELPropertyLine.h"

#include "OutputDevice.h"
#include "ZELHowToSink.h"

ZELPropertyLine::ZELPropertyLine(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELBoundaryGrobj(9, 16, corner1, corner2, ZELVector2(30, 30), 8, view)
{
}

const char* ZELPropertyLine::TypeName() const
{
    return "Property Line";
}

ZELGrobj* ZELPropertyLine::Clone() const
{
    return new ZELPropertyLine(*this);
}

std::string ZELPropertyLine::DisplayName() const
{
    return TypeName();
}

void ZELPropertyLine::AddToScene(r3d::Scene*) {}

void ZELPropertyLine::AddMaterials(ZELEstimateSink*) {}

void ZELPropertyLine::DrawLabel(const Rectangle&, OutputDevice*) {}

void ZELPropertyLine::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const Pen previousPen = device->ChangePen(Pen(Color(ColorName::Gray), 0, PenStyle::DashDot));
    const Brush previousBrush = device->ChangeFillInBrush(Brush(BrushStyle::Null));
    ZELThickPolygonGrobj::DrawPlan(area, device);
    device->SetFillInBrush(previousBrush);
    device->SetPen(previousPen);
}

void ZELPropertyLine::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Recording Property Lines", "recording_property_lines");
    sink->AddGuideTopic("Marking Easements and Utility Lines", "marking_easements_and_utility_lines");
    sink->AddHelpTopic("Help", 5230);
}
