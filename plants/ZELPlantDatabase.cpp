#include "ZELPlantDatabase.h"

#include "AppGlobals.h"
#include "ErrorBox.h"
#include "FilePaths.h"
#include "ShellGlobals.h"
#include "MainWindow.h"

#include <fstream>

ZELPlantDatabase::ZELPlantDatabase() = default;

ZELPlantDatabase::~ZELPlantDatabase()
{
    if (ThePlantRecords == this)
        ThePlantRecords = nullptr;
}

bool ZELPlantDatabase::ReadHeaderLine(std::istream& in, std::string& header)
{
    header.clear();
    std::streambuf* bytes = in.rdbuf();
    bool any = false;
    // One past the length that counts is kept, so that a CR ending a line of exactly that length
    // is still seen as the line's end; the rest of a longer line is passed over unkept.
    for (;;) {
        const int c = bytes ? bytes->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            if (!any)
                in.setstate(std::ios::eofbit | std::ios::failbit);
            break;
        }
        any = true;
        if (c == '\n')
            break;
        if (header.size() <= HeaderLength)
            header.push_back(static_cast<char>(c));
    }
    if (!any)
        return false;
    if (!header.empty() && header.back() == '\r')
        header.pop_back();
    if (header.size() > HeaderLength)
        header.resize(HeaderLength);
    return true;
}

bool ZELPlantDatabase::Open(const std::string& path)
{
    std::ifstream in(FilePaths::Resolve(path), std::ios::binary);
    if (!in) {
        ErrorBox(TheMainWindow, WB_OK, "Couldn't open database.  Is the CD inserted?").Execute();
        return false;
    }
    std::string header;
    if (!ReadHeaderLine(in, header)) {
        ErrorBox(TheMainWindow, WB_OK, "Reading of database aborted due to error in header").Execute();
        return false;
    }
    if (header != TheVersionHeader) {
        ErrorBox box(TheMainWindow, WB_OK_CANCEL, "Attempt to load obsolete (or corrupt) database.\nProceed anyway?");
        if (box.Execute() != RET_OK)
            return false;
    }
    mPath = path;
    mOpen = true;
    return true;
}

const ZELPlantRecord* ZELPlantDatabase::GetRecord(unsigned record) const
{
    return &mRecords[record];
}

int ZELPlantDatabase::MappedRecord(int plantIndex) const
{
    const long long position = (long long)plantIndex - mFirstIndex;
    if (position < 0 || position >= (long long)mIndexMap.size())
        return -1;
    return mIndexMap[std::size_t(position)];
}

std::uint32_t ZELPlantDatabase::FlowerColours(int record) const
{
    if (record < 0 || record >= RecordCount())
        return 0;
    return mRecords[std::size_t(record)].flowerColours;
}

const Metafile* ZELPlantDatabase::PlanSymbol(int)
{
    return nullptr;
}
