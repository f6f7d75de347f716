#include "AnnotationRules.h"

#include "MessBox.h"
#include "PlanViewPart.h"
#include "ShellGlobals.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>

namespace {

constexpr std::uint32_t SpinPointerId = 269;

} // namespace

bool WriteAnnotationText(std::ostream& out, const std::string& text)
{
    ZELRecordWriter writer(out);
    writer.TextField("STRING:", text);
    return writer.Good();
}

void ReadAnnotationText(std::istream& in, ZELGrobj& object, std::string& text)
{
    ZELRecordReader(in, &object).TextField("STRING:", text);
    if (text.size() > MaxAnnotationText)
        text.resize(MaxAnnotationText);
}

std::string CutAnnotationText(const std::string& text)
{
    return text.substr(0, MaxAnnotationText);
}

ZELTransform2 PointingFrame(const ZELVector2& start, const ZELVector2& stop, const ZELVector2& fallback)
{
    ZELVector2 ahead = stop - start;
    ZELScalar length = ahead.Length();
    if (!(length > 0.0f) || !std::isfinite(ToFloat(length))) {
        ahead = fallback;
        length = ahead.Length();
    }
    // The rotation that takes (1, 0) to the unit vector of (ahead.y, -ahead.x), so that (0, 1)
    // goes to the unit vector of ahead.
    const ZELVector2 u(ahead.y / length, -ahead.x / length);
    return ZELTransform2(ZELMatrix2(u.x, -u.y, u.y, u.x), start);
}

Pointer SpinPointer()
{
    // Asked for at every mouse move over the handle: loaded once it loads.
    static std::optional<Pointer> loaded;
    if (!loaded) {
        const Pointer pointer = Pointer::FromResource(SpinPointerId);
        if (pointer.GetStyle() != PointerStyle::Custom)
            return pointer;
        loaded = pointer;
    }
    return *loaded;
}

void ShowNoInspector()
{
    Window* parent = TheTopView != nullptr ? &TheTopView->GetWindow() : nullptr;
    MessBox(parent, WB_OK, "No Inspector Available",
            "Thanks for trying to inspect this object, but there is really nothing interesting to say about "
            "this item.")
        .Execute();
}
