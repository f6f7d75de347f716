#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Mailbox", a box placed by its centre and direction.
class ZELMailbox : public ZELBoxGrobj
{
public:
    ZELMailbox(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Mailbox), centre, direction, view)
    {
    }
    ZELMailbox() : ZELBoxGrobj(FurnitureKindOf(Furniture::Mailbox)) {}
    ZELMailbox(const ZELMailbox& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
