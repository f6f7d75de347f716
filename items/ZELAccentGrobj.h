#pragma once

#include "ZELMetafileGrobj.h"

#include <string>

struct AccentKind;

// The base of the accent kinds: pictures placed by their centre with a click, drawn in the plan by
// their kind's symbol, never turned, shown in 3D by their kind's model stretched to their size or,
// for the picture accents, by an upright masked picture standing on the ground. Their records carry
// the root's fields only.
class ZELAccentGrobj : public ZELMetafileGrobj
{
public:
    ZELAccentGrobj() = default;
    ZELAccentGrobj(const ZELAccentGrobj& other) = default;

    // The root's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    void AddToScene(r3d::Scene* scene) override;
    // One priced row, "each".
    void AddMaterials(ZELEstimateSink* sink) override;
    // Only an accent that may be resized has its size in its inspector.
    void Inspect() override;
    bool AllowsHeightOffGround() const override;

    const char* ModelTag() const override = 0;
    // True when the model tag names the texture of a masked picture rather than a 3D model.
    virtual bool IsPictureAccent() const = 0;

protected:
    // A tool's accent: the kind's default size centred on the click, its symbols, flags and limits.
    ZELAccentGrobj(const AccentKind& kind, const ZELVector2& centre, Window* view);
    // The reader's: the kind's symbols, which the record does not hold.
    explicit ZELAccentGrobj(const AccentKind& kind);

    // The root's fields, the kind's symbols again, and the record end.
    bool ReadAccentRecord(std::istream& in, const AccentKind& kind);
};

// The mask and the texture rectangle (fractions of the texture) of a picture accent's texture. A name
// that is no picture accent's beeps and gives the mask "invalidm" and the whole texture. Always true.
bool PictureMaskFor(const std::string& texture, std::string& mask, float& left, float& top, float& right,
                    float& bottom);

// The How-To topic every accent offers.
void AddAccentHelp(ZELHowToSink* sink);
