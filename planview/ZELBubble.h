#pragma once

#include "ZELGrobj.h"

#include <string>

class ZELPlanView;

// A bubble on the plan: the ellipse inscribed in its box, ringing part of the plan. Its text is
// kept and saved, never shown.
class ZELBubble : public ZELGrobj
{
public:
    // The bubble tool's, from two opposite corners in any order: LAYER 50, MASK 16, circular.
    ZELBubble(const ZELVector2& a, const ZELVector2& b, Window* view);
    ZELBubble() = default;
    ZELBubble(const ZELBubble& other) = default;

    const char* TypeName() const override;
    // The root's record, then the text line.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void Inspect() override;

    const std::string& GetText() const { return mText; }
    // Cut to the longest text a record keeps; a changed text marks the design modified, so that it
    // is not lost without the save question.
    void SetText(const std::string& text, ZELPlanView* view);

private:
    std::string mText;
};
