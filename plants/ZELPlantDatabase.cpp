#include "ZELPlantDatabase.h"

#include "AppGlobals.h"
#include "ErrorBox.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "MessBox.h"
#include "PlantColumns.h"
#include "PlantFileText.h"
#include "Settings.h"
#include "ShellGlobals.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Only the first 255 characters of a first line count.
constexpr std::size_t HeaderLength = 255;
// The first line of the user's own database, whose third line holds its lowest plant index.
constexpr std::string_view CustomHeader = "Custom Plants";
// The add-on's file in its folder; the folder's text is the path without it.
constexpr std::string_view AddOnFileName = "newplant.db";
// Damaged lines named in one message; more are counted.
constexpr std::size_t DamagedLinesNamed = 20;

constexpr const char* MissingPlantText = "The data for a plant in this file\n"
                                         "is missing, possibly from a missing\n"
                                         "add-on database, or a user-added\n"
                                         "plant record.\n"
                                         "\n"
                                         "This missing plant (and any others) will\n"
                                         "be replaced with generic round trees.";

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(FilePaths::Resolve(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        text.resize(std::size_t(size));
        in.read(text.data(), size);
        text.resize(std::size_t(in.gcount()));
    }
    // Whatever the size said, the rest of a file that is still growing, or one of no size.
    in.clear();
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

// The whole number at the start of a line, as the custom database's third line holds it; 0 when
// there is none.
int LeadingWholeNumber(std::string_view line)
{
    PlantFileText text(line);
    std::int32_t value = 0;
    return text.TakeWholeNumber(value) ? value : 0;
}

} // namespace

struct ZELPlantDatabase::Tables
{
    // The files' texts and the add-on folders, which the records' texts point into.
    std::vector<std::unique_ptr<std::string>> strings;
    int firstIndex = 0;
    int maxIndex = 0;
    std::vector<ZELPlantRecord> records;
    std::unordered_map<std::int32_t, int> indexMap;
    std::vector<std::string> folders;
};

ZELPlantDatabase::ZELPlantDatabase() = default;

ZELPlantDatabase::~ZELPlantDatabase()
{
    if (ThePlantRecords == this)
        ThePlantRecords = nullptr;
}

bool ZELPlantDatabase::Open(const std::string& path)
{
    const std::optional<std::string> mainText = ReadWholeFile(path);
    if (!mainText) {
        ErrorBox(TheMainWindow, WB_OK, "Couldn't open database.  Is the CD inserted?").Execute();
        return false;
    }
    std::string_view header;
    PlantFileText mainFile(*mainText);
    if (!mainFile.TakeLine(header, HeaderLength)) {
        ErrorBox(TheMainWindow, WB_OK, "Reading of database aborted due to error in header").Execute();
        return false;
    }
    if (header != TheVersionHeader) {
        ErrorBox box(TheMainWindow, WB_OK_CANCEL, "Attempt to load obsolete (or corrupt) database.\nProceed anyway?");
        if (box.Execute() != RET_OK)
            return false;
    }

    // The group holds the add-on count and one key per add-on.
    const int keys = SettingsKeyCount(AddOnDatabaseSettingsGroup);
    const int addOns = keys > 0 ? keys - 1 : 0;
    if (keys > 0)
        TheCustomDatabaseFlag = true;

    Tables tables;
    tables.folders.push_back(path);
    std::vector<std::string_view> texts;
    const auto keep = [&tables](std::string text) -> std::string_view {
        tables.strings.push_back(std::make_unique<std::string>(std::move(text)));
        return *tables.strings.back();
    };
    texts.push_back(keep(std::move(*mainText)));
    for (int p = 1; p <= addOns; ++p) {
        const std::string folder = ReadSetting(AddOnDatabaseSettingsGroup, "addon" + std::to_string(p));
        tables.folders.push_back(folder + "/" + std::string(AddOnFileName));
        texts.push_back(keep(ReadWholeFile(tables.folders.back()).value_or(std::string())));
        PlantFileText text(texts.back());
        std::string_view line;
        if (text.TakeLine(line, HeaderLength) && line == CustomHeader) {
            std::string_view count;
            std::string_view lowest;
            text.TakeLine(count, std::string_view::npos);
            text.TakeLine(lowest, std::string_view::npos);
            // The main database's indices start at 0, so a custom database can only add lower ones.
            tables.firstIndex = std::min(LeadingWholeNumber(lowest), 0);
        }
    }

    const int highest = HighestPlantIndex(texts);
    tables.maxIndex = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
    std::vector<std::vector<int>> damaged(texts.size());
    ReadRecords(texts, tables, damaged);
    ShowDamagedLines(tables.folders, damaged);
    if (tables.records.empty())
        return false;

    mFirstIndex = tables.firstIndex;
    mMaxIndex = tables.maxIndex;
    mStrings = std::move(tables.strings);
    mRecords = std::move(tables.records);
    mIndexMap = std::move(tables.indexMap);
    mFolders = std::move(tables.folders);
    mPath = path;
    mOpen = true;
    InitGenericPlants();
    return true;
}

bool ZELPlantDatabase::Reload()
{
    return Open(mPath);
}

int ZELPlantDatabase::HighestPlantIndex(const std::vector<std::string_view>& texts)
{
    int best = -1;
    for (const std::string_view fileText : texts) {
        PlantFileText text(fileText);
        text.SkipLine();
        text.SkipLine();
        while (!text.AtEnd()) {
            const int line = text.Line();
            std::string_view column;
            text.TakeColumn(column);
            std::int32_t index = 0;
            if (PlantIndexValue(column, index) && index > best)
                best = index;
            if (text.Line() == line)
                text.SkipLine();
        }
    }
    return best;
}

void ZELPlantDatabase::ReadRecords(const std::vector<std::string_view>& texts, Tables& tables,
                                   std::vector<std::vector<int>>& damaged)
{
    std::size_t lines = 0;
    for (const std::string_view t : texts)
        for (const char* at = t.data(), *end = t.data() + t.size();
             (at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)))) != nullptr; ++at)
            ++lines;
    tables.records.reserve(lines);
    tables.indexMap.reserve(lines);
    for (std::size_t p = 0; p < texts.size(); ++p) {
        PlantFileText text(texts[p]);
        text.SkipLine();
        // The second line must start with a whole number; without one the file gives no records.
        std::int32_t count = 0;
        if (!text.TakeWholeNumber(count))
            continue;
        text.SkipLine();
        text.SkipLine();
        const std::string& path = tables.folders[p];
        std::string_view folder;
        if (p > 0) {
            tables.strings.push_back(std::make_unique<std::string>(path.substr(0, path.size() - AddOnFileName.size())));
            folder = *tables.strings.back();
        }
        while (!text.AtEnd()) {
            const int line = text.Line();
            std::string_view first;
            if (!text.TakeColumn(first))
                break;
            const bool lineEnded = text.Line() != line;
            std::int32_t index = 0;
            // A line with nothing on it, or an index the table was not sized for (below the custom
            // database's lowest, or from a line that the scan for the highest read otherwise).
            if ((first.empty() && lineEnded) || !PlantIndexValue(first, index) || index < tables.firstIndex ||
                index > tables.maxIndex) {
                damaged[p].push_back(line);
                if (!lineEnded)
                    text.SkipLine();
                continue;
            }
            // An index read before wins over a later line of any file.
            if (tables.indexMap.count(index) != 0) {
                if (!lineEnded)
                    text.SkipLine();
                continue;
            }
            ZELPlantRecord& record = tables.records.emplace_back();
            record.plantIndex = index;
            bool tooLong = false;
            ReadRecordLine(text, record, folder, tooLong);
            if (tooLong) {
                tables.records.pop_back();
                damaged[p].push_back(line);
                continue;
            }
            tables.indexMap.emplace(index, int(tables.records.size()) - 1);
        }
    }
}

bool ZELPlantDatabase::ReadRecordLine(PlantFileText& text, ZELPlantRecord& record, std::string_view folder,
                                      bool& tooLong)
{
    return ReadPlantRecordColumns(text, record, folder, tooLong);
}

void ZELPlantDatabase::ShowDamagedLines(const std::vector<std::string>& paths,
                                        const std::vector<std::vector<int>>& damaged)
{
    for (std::size_t p = 0; p < damaged.size(); ++p) {
        const std::vector<int>& lines = damaged[p];
        if (lines.empty())
            continue;
        std::string text = "Damaged records in the plant database " + paths[p] + " were left out: line";
        if (lines.size() > 1)
            text += 's';
        for (std::size_t i = 0; i < lines.size() && i < DamagedLinesNamed; ++i)
            text += (i == 0 ? " " : ", ") + std::to_string(lines[i]);
        if (lines.size() > DamagedLinesNamed)
            text += " and " + std::to_string(lines.size() - DamagedLinesNamed) + " more";
        ErrorBox(TheMainWindow, WB_OK, text + ".").Execute();
    }
}

const ZELPlantRecord* ZELPlantDatabase::GetRecord(unsigned record) const
{
    return &mRecords[record];
}

int ZELPlantDatabase::MappedRecord(int plantIndex) const
{
    if (plantIndex < mFirstIndex || plantIndex > mMaxIndex)
        return -1;
    const auto found = mIndexMap.find(plantIndex);
    return found != mIndexMap.end() ? found->second : -1;
}

int ZELPlantDatabase::RecordOfPlantIndex(int plantIndex)
{
    const int record = MappedRecord(plantIndex);
    if (record >= 0)
        return record;
    if (!mMissingShown) {
        mMissingShown = true;
        MessBox(TheMainWindow, WB_OK, "Missing plant with index " + std::to_string(plantIndex), MissingPlantText)
            .Execute();
    }
    // A main database without the replacement plant still gives a record that exists.
    const int replacement = MappedRecord(ReplacementPlantIndex);
    return replacement >= 0 ? replacement : 0;
}

void ZELPlantDatabase::InitGenericPlants() {}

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
