#pragma once

#include "ZELArrow.h"

// The viewpoint of the 3D view shown on the plan: START is the eye, STOP a point AheadLength feet
// ahead of it in the viewing direction, HEIGHTOFFGROUND the eye height and the tilt the angle of
// the line of sight above the horizontal. The 3D view takes its viewpoint from the design's camera
// (TheCamera) and writes its walk back into it. It can be neither copied nor deleted, and moving
// or turning it is no change of the design.
class ZELCamera : public ZELArrow
{
public:
    static constexpr float AheadLength = 2.15f;
    static constexpr int TurnHandle = StopHandle;

    // At a looking toward b (north-east when they meet), 6 ft above the ground, tilt 0.
    ZELCamera(const ZELVector2& a, const ZELVector2& b, Window* view);
    // The reader's camera becomes the design's.
    ZELCamera();
    // A copy leaves the design's camera as it was.
    ZELCamera(const ZELCamera& other) = default;
    ~ZELCamera() override;

    const char* TypeName() const override;
    void DrawHandles(Window* window) override;
    // The line's record, the tilt and an empty text.
    bool WriteRecord(std::ostream& out) override;
    // The tilt line is optional; the text is dropped and the MASK is always the camera's.
    bool ReadRecord(std::istream& in) override;
    bool MarksModified() const override;
    // Shared by every camera, rewritten at each call.
    const Rectangle& ScreenRect() const override;
    Rectangle ScreenExtent() const override;
    ZELGrobj* Clone() const override;
    void DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device) override;
    int HandleHit(const Point& p) const override;
    void ResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, ZELPlanView* view) override;
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // The viewing direction in radians counter-clockwise from plan south: south 0, east pi/2,
    // north pi, west 3 pi/2.
    float GetRotation() const override;
    // Only a camera other than the design's, as a file with two of them gives, is an ordinary object.
    bool AllowsCopyAndDelete() const override;
    Pointer UpdatePointer(const Point& p) override;
    void RecalcOutline() override;

    // The camera's outline, sixteen vertices, for that eye and point ahead.
    static ZELPolygon2 BuildOutline(const ZELVector2& start, const ZELVector2& stop);
    // Looks along plan north turned counter-clockwise by the angle: not the inverse of
    // GetRotation, which counts from south. Nothing is redrawn.
    virtual void SetRotation(float angle);
    virtual void SetTilt(float tilt) { mTilt = tilt; }
    virtual float GetTilt() const { return mTilt; }

private:
    float mTilt = 0.0f;
};

// The design's camera; null when there is none.
extern ZELCamera* TheCamera;
