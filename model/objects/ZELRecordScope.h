#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One record of a design file while its fields are read, from its first line to its closing one: a
// record whose lines do not match its fields (a line too many, a line missing, a field of another
// kind) or whose stream fails is told once, naming the record and the first bad line, however many
// fields are out of step after it. Scopes nest as the records do (a house's attachments inside the
// house); without one, as for the landscape record, each mismatched field is told.
class ZELRecordScope
{
public:
    // The record of that id and the type name its first line gives; the name outlives the scope.
    ZELRecordScope(std::int32_t id, std::string_view typeName);
    ~ZELRecordScope();
    ZELRecordScope(const ZELRecordScope&) = delete;
    ZELRecordScope& operator=(const ZELRecordScope&) = delete;

    // The record being read, or null outside every record.
    static ZELRecordScope* Current();

    // Whether the record's message is still to come: true the first time only.
    bool TakeFirstDamage();
    // The message of a bad field whose keyword token is the given one.
    std::string DamageText(const std::string& token) const;

private:
    ZELRecordScope* mOuter;
    std::int32_t mId;
    std::string_view mTypeName;
    bool mTold = false;
};
