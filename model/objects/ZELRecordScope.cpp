#include "ZELRecordScope.h"

namespace {

ZELRecordScope* TheInnermostRecord = nullptr;

} // namespace

ZELRecordScope::ZELRecordScope(std::int32_t id, std::string_view typeName)
    : mOuter(TheInnermostRecord), mId(id), mTypeName(typeName)
{
    TheInnermostRecord = this;
}

ZELRecordScope::~ZELRecordScope()
{
    TheInnermostRecord = mOuter;
}

ZELRecordScope* ZELRecordScope::Current()
{
    return TheInnermostRecord;
}

bool ZELRecordScope::TakeFirstDamage()
{
    if (mTold)
        return false;
    mTold = true;
    return true;
}

std::string ZELRecordScope::DamageText(const std::string& token) const
{
    return "Bad field parsing landscape: " + token + "\nin the record of object ID " + std::to_string(mId) + " (" +
           std::string(mTypeName) + ")";
}
