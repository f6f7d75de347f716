// Loading the plant database: the main file and the registered add-ons read whole, their record lines
// into the record table and the index map, and what could not be read told, naming its file.
#include "ZELPlantDatabase.h"

#include "AppGlobals.h"
#include "ErrorBox.h"
#include "FileBytes.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "PlantColumns.h"
#include "PlantFileText.h"
#include "PlantNameMatch.h"
#include "PlantingWalks.h"
#include "ProgramText.h"
#include "Settings.h"
#include "ShellGlobals.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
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
// The length that record lines rarely fall short of, for the first size of the tables.
constexpr std::size_t ShortRecordLine = 160;
// Damaged lines named in one message; more are counted.
constexpr std::size_t DamagedLinesNamed = 20;

// A plant database is a few megabytes: one of hundreds is damaged, not plants, and is not read.
constexpr std::uint64_t DatabaseSizeLimit = std::uint64_t{64} << 20;

// The whole file, false when it cannot be opened or read or is larger than a database can be. Read
// into an array that is not set first: the file is written into it once, by the system.
bool ReadWholeFile(const std::string& path, std::unique_ptr<char[]>& bytes, std::size_t& size,
                   std::string* error = nullptr)
{
    return FileBytes::Read(FilePaths::Resolve(path), bytes, size, DatabaseSizeLimit, error);
}

// A copy of the text among the texts the tables keep.
std::string_view KeepTextCopy(std::vector<std::unique_ptr<char[]>>& strings, std::string_view text)
{
    strings.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
    if (!text.empty())
        std::memcpy(strings.back().get(), text.data(), text.size());
    return {strings.back().get(), text.size()};
}

// The whole number at the start of a line, as the custom database's third line holds it; none when
// there is none.
std::optional<int> LeadingWholeNumber(std::string_view line)
{
    PlantFileText text(line);
    std::int32_t value = 0;
    if (!text.TakeWholeNumber(value))
        return std::nullopt;
    return value;
}

// Whether a record just read has the word in one of its four names. Those are columns 2 to 5 of
// its line, one after another in the file's text with only delimiters (TAB, line feed, a CR before
// it) between them, and the word holds none: one search of the text from the first name present to
// the end of the last finds what four searches of the names would.
bool ReadNamesHold(const ZELPlantRecord& record, std::string_view word, const char* textEnd)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    for (const PlantText* name : {&record.genus, &record.species, &record.variety, &record.commonName})
        if (name->has_value()) {
            if (begin == nullptr)
                begin = (*name)->data();
            end = (*name)->data() + (*name)->size();
        }
    if (begin == nullptr)
        return false;
    return PlantNameIn(std::string_view(begin, std::size_t(end - begin)), word, textEnd);
}

// The lowest and the highest plant index in the first column of the text's lines from line 3 on.
struct IndexRange
{
    int lowest = std::numeric_limits<int>::max();
    int highest = -1; // -1 for none
};
IndexRange IndexRangeOfLines(std::string_view fileText)
{
    IndexRange range;
    PlantFileText text(fileText);
    text.SkipLine();
    text.SkipLine();
    while (!text.AtEnd()) {
        const int line = text.Line();
        std::string_view column;
        text.TakeColumn(column);
        std::int32_t index = 0;
        if (PlantIndexValue(column, index)) {
            range.highest = std::max(range.highest, index);
            range.lowest = std::min(range.lowest, index);
        }
        if (text.Line() == line)
            text.SkipLine();
    }
    return range;
}

} // namespace

struct ZELPlantDatabase::FileFaults
{
    // Why the file could not be read; empty when it could (or was not there).
    std::string unreadable;
    // The file ends before its third line does: it holds no records.
    bool headerCut = false;
    // Line 2 does not hold the number of records; the records are read all the same.
    bool countDamaged = false;
    // Line 3 of a custom database does not hold its lowest plant index.
    bool lowestDamaged = false;
    // The record line the file ends inside, 0 for none: the record holds the columns before the end.
    int cutLine = 0;
    // The damaged lines left out.
    std::vector<int> refused;
    // A record line short of columns, which took its last ones from the lines after it: the line it
    // begins on, and the records left out with it (its own and those it took columns from).
    struct RunOn
    {
        int line;
        int records;
    };
    std::vector<RunOn> runOns;
};

struct ZELPlantDatabase::Tables
{
    // The files' texts and the add-on folders, which the records' texts point into.
    std::vector<std::unique_ptr<char[]>> strings;
    int firstIndex = 0;
    int maxIndex = 0;
    std::vector<ZELPlantRecord> records;
    PlantIndexMap indexMap;
    std::vector<std::string> folders;
    std::vector<int> genericCandidates;
};

bool ZELPlantDatabase::Open(const std::string& path)
{
    // The text moves into the tables.
    std::unique_ptr<char[]> mainBytes;
    std::size_t mainSize = 0;
    if (!ReadWholeFile(path, mainBytes, mainSize)) {
        ErrorBox(TheMainWindow, WB_OK, "Couldn't open database.  Is the CD inserted?").Execute();
        return false;
    }
    std::string_view header;
    PlantFileText mainFile(std::string_view(mainBytes.get(), mainSize));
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
    const auto keep = [&tables](std::unique_ptr<char[]> bytes, std::size_t size) -> std::string_view {
        tables.strings.push_back(std::move(bytes));
        return {tables.strings.back().get(), size};
    };
    texts.push_back(keep(std::move(mainBytes), mainSize));
    std::vector<FileFaults> faults(1);
    for (int p = 1; p <= addOns; ++p) {
        const std::string folder = ReadSetting(AddOnDatabaseSettingsGroup, "addon" + std::to_string(p));
        tables.folders.push_back(folder + "/" + std::string(AddOnFileName));
        FileFaults& fileFaults = faults.emplace_back();
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        // A file that cannot be read holds no records. One that is not there is an add-on taken away,
        // of which the designs that use its plants tell; one that is there and cannot be read is told.
        std::string error;
        if (!ReadWholeFile(tables.folders.back(), bytes, size, &error)) {
            std::error_code ec;
            if (std::filesystem::exists(FilePaths::Resolve(tables.folders.back()), ec))
                fileFaults.unreadable = error;
            bytes = std::make_unique<char[]>(0);
            size = 0;
        }
        texts.push_back(keep(std::move(bytes), size));
        PlantFileText text(texts.back());
        std::string_view line;
        if (text.TakeLine(line, HeaderLength) && line == CustomHeader) {
            std::string_view count;
            std::string_view lowest;
            text.TakeLine(count, std::string_view::npos);
            text.TakeLine(lowest, std::string_view::npos);
            // The main database's indices start at 0, so a custom database can only add lower ones;
            // a record below the lowest its header gives still counts, and with a header that gives
            // none the lowest of the records is the lowest.
            const std::optional<int> headerLowest = LeadingWholeNumber(lowest);
            fileFaults.lowestDamaged = !headerLowest && !text.AtEnd();
            const IndexRange range = IndexRangeOfLines(texts.back());
            tables.firstIndex = std::min({tables.firstIndex, headerLowest.value_or(0), range.lowest, 0});
        }
    }

    ReadRecords(texts, tables, faults);
    ShowFileFaults(tables.folders, faults);
    if (tables.records.empty())
        return false;

    mFirstIndex = tables.firstIndex;
    mMaxIndex = tables.maxIndex;
    mStrings = std::move(tables.strings);
    mRecords = std::move(tables.records);
    mIndexMap = std::move(tables.indexMap);
    mFolders = std::move(tables.folders);
    mGenericCandidates = std::move(tables.genericCandidates);
    mPath = path;
    mOpen = true;
    InitGenericPlants();
    return true;
}

bool ZELPlantDatabase::Reload()
{
    const bool loaded = Open(mPath);
    RefreshPlantings();
    return loaded;
}

void ZELPlantDatabase::ReadRecords(const std::vector<std::string_view>& texts, Tables& tables,
                                   std::vector<FileFaults>& faults)
{
    // A record a line, as the files are written, and lines of about this length at the least: a file of
    // shorter lines only makes the tables grow. A count of the lines would be a pass of its own.
    std::size_t bytes = 0;
    for (const std::string_view text : texts)
        bytes += text.size();
    const std::size_t lines = bytes / ShortRecordLine + 1;
    tables.records.reserve(lines);
    tables.indexMap.Reserve(lines);
    const std::size_t strings = tables.strings.size();
    int highest = -1;
    const int held = ReadRecordLines(texts, tables, faults, false, highest);
    tables.maxIndex = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
    if (held <= tables.maxIndex)
        return;
    // A line that does not begin where a line of the file does holds an index above the highest of
    // the files' lines: the files are read again, to refuse it as the bound does.
    tables.records.clear();
    tables.indexMap.Clear();
    tables.indexMap.Reserve(lines);
    tables.genericCandidates.clear();
    tables.strings.resize(strings);
    for (FileFaults& f : faults) {
        f.refused.clear();
        f.runOns.clear();
        f.cutLine = 0;
    }
    ReadRecordLines(texts, tables, faults, true, highest);
}

int ZELPlantDatabase::ReadRecordLines(const std::vector<std::string_view>& texts, Tables& tables,
                                      std::vector<FileFaults>& faults, bool bounded, int& scanHighest)
{
    int held = std::numeric_limits<int>::min();
    for (std::size_t p = 0; p < texts.size(); ++p) {
        FileFaults& fileFaults = faults[p];
        PlantFileText text(texts[p]);
        text.SkipLine();
        // The second line holds the number of records. Without it there, the file is damaged, but its
        // records are read all the same: the count is only what the writer said, the records are the
        // user's plants.
        const PlantFileText countLine = text;
        std::int32_t count = 0;
        if (!text.TakeWholeNumber(count) || text.Line() != 2) {
            text = countLine;
            fileFaults.countDamaged = !text.AtEnd() && texts[p].size() > 0;
        }
        // Whether this pass begins every line from line 3 on, so that it reads the first column of
        // each as IndexRangeOfLines does and finds the same highest index.
        bool lineStarts = true;
        text.SkipLine();
        int fileHighest = -1;
        std::int32_t index = 0;
        if (!bounded && !text.AtEnd()) {
            PlantFileText title = text;
            std::string_view column;
            title.TakeColumn(column);
            if (PlantIndexValue(column, index))
                fileHighest = index;
        }
        text.SkipLine();
        fileFaults.headerCut = !texts[p].empty() && text.Line() <= 3;
        if (fileFaults.headerCut)
            fileFaults.countDamaged = false;
        const std::string& path = tables.folders[p];
        std::string_view folder;
        if (p > 0) {
            folder = KeepTextCopy(tables.strings, std::string_view(path).substr(0, path.size() - AddOnFileName.size()));
        }
        while (!text.AtEnd()) {
            const int line = text.Line();
            std::string_view first;
            const bool delimited = text.TakeColumn(first);
            const bool isIndex = PlantIndexValue(first, text.End(), index);
            if (isIndex && index > fileHighest)
                fileHighest = index;
            if (!delimited) {
                // The text ends in the first column: what there was of the record is lost.
                if (!first.empty())
                    fileFaults.cutLine = line;
                break;
            }
            const bool lineEnded = text.Line() != line;
            // A line of one column is no record (a line with nothing on it, or a damaged one: taken as
            // a record it would take its columns from the lines after it, and their records would be
            // lost), and an index the table was not sized for is none (below the custom database's
            // lowest, or from a line that the scan for the highest read otherwise).
            if (lineEnded || !isIndex || index < tables.firstIndex ||
                (bounded && index > tables.maxIndex)) {
                fileFaults.refused.push_back(line);
                if (!lineEnded)
                    text.SkipLine();
                continue;
            }
            held = std::max(held, index);
            // An index read before wins over a later line of any file.
            const std::size_t place = tables.indexMap.Place(index);
            if (tables.indexMap.PlaceRecord(place) >= 0) {
                if (!lineEnded)
                    text.SkipLine();
                continue;
            }
            ZELPlantRecord& record = tables.records.emplace_back();
            record.plantIndex = index;
            bool tooLong = false;
            const bool whole = ReadRecordLine(text, record, folder, tooLong);
            // The record ended with its own line, or with the text.
            lineStarts = lineStarts && ((text.Line() == line + 1 && text.AtLineStart()) ||
                                        (text.AtEnd() && text.Line() == line));
            // A line short of columns takes the rest from the lines after it, as the columns are read:
            // the record made of them is no plant, and the records it took its columns from are lost.
            // Reading goes on at the next line, where the next whole record begins.
            const int lastLine = text.AtLineStart() ? text.Line() - 1 : text.Line();
            if (lastLine > line) {
                tables.records.pop_back();
                fileFaults.runOns.push_back({line, lastLine - line + 1});
                if (!text.AtLineStart())
                    text.SkipLine();
                continue;
            }
            if (!whole)
                fileFaults.cutLine = line;
            if (tooLong) {
                tables.records.pop_back();
                fileFaults.refused.push_back(line);
                continue;
            }
            tables.indexMap.Put(place, index, int(tables.records.size()) - 1);
            // Looked at while the record is at hand: a walk over the whole table afterwards waits on
            // memory for every record.
            if (p == 0 && ReadNamesHold(record, GenericWord, text.End()))
                tables.genericCandidates.push_back(int(tables.records.size()) - 1);
        }
        if (!bounded)
            scanHighest = std::max(scanHighest, lineStarts ? fileHighest : IndexRangeOfLines(texts[p]).highest);
    }
    return held;
}

bool ZELPlantDatabase::ReadRecordLine(PlantFileText& text, ZELPlantRecord& record, std::string_view folder,
                                      bool& tooLong)
{
    return ReadPlantRecordColumns(text, record, folder, tooLong);
}

void ZELPlantDatabase::ShowFileFaults(const std::vector<std::string>& paths, const std::vector<FileFaults>& faults)
{
    for (std::size_t p = 0; p < faults.size(); ++p) {
        const FileFaults& f = faults[p];
        const std::string path = PathToProgramText(paths[p]);
        // One box a file, a sentence a fault, each naming the file.
        std::vector<std::string> told;
        if (!f.unreadable.empty())
            told.push_back("The plant database " + path + " could not be read: " + f.unreadable + ".");
        if (f.headerCut)
            told.push_back("The plant database " + path + " ends within its first three lines: it holds no records.");
        if (f.countDamaged)
            told.push_back("Line 2 of the plant database " + path +
                           " does not hold the number of its records; its records were read all the same.");
        if (f.lowestDamaged)
            told.push_back("Line 3 of the plant database " + path +
                           " does not hold the lowest plant index; the lowest index of its records was taken.");
        if (f.cutLine > 0)
            told.push_back("The plant database " + path + " ends inside the record of line " +
                           std::to_string(f.cutLine) + ": that record was read as far as it goes.");
        for (std::size_t i = 0; i < f.runOns.size() && i < DamagedLinesNamed; ++i) {
            const FileFaults::RunOn& r = f.runOns[i];
            const int taken = r.records - 1;
            told.push_back("The record that begins on line " + std::to_string(r.line) + " of the plant database " +
                           path + " is cut short and takes its last columns from the next " +
                           (taken == 1 ? std::string("line") : std::to_string(taken) + " lines") + ": " +
                           std::to_string(r.records) + " records were left out.");
        }
        if (f.runOns.size() > DamagedLinesNamed)
            told.push_back("More records of the plant database " + path + " are cut short: " +
                           std::to_string(f.runOns.size() - DamagedLinesNamed) + " more were left out with the records after them.");
        if (!f.refused.empty()) {
            std::string text = "Damaged records in the plant database " + path + " were left out: line";
            if (f.refused.size() > 1)
                text += 's';
            for (std::size_t i = 0; i < f.refused.size() && i < DamagedLinesNamed; ++i)
                text += (i == 0 ? " " : ", ") + std::to_string(f.refused[i]);
            if (f.refused.size() > DamagedLinesNamed)
                text += " and " + std::to_string(f.refused.size() - DamagedLinesNamed) + " more";
            told.push_back(text + ".");
        }
        if (told.empty())
            continue;
        std::string text = told.front();
        for (std::size_t i = 1; i < told.size(); ++i)
            text += "\n" + told[i];
        ErrorBox(TheMainWindow, WB_OK, text).Execute();
    }
}

void ZELPlantDatabase::Close()
{
    mRecords.clear();
    mIndexMap.Clear();
    mGenericCandidates.clear();
    mFolders.clear();
    mStrings.clear();
    mDefaultPlants.fill(0);
    mFirstIndex = 0;
    mMaxIndex = 0;
    mOpen = false;
}

PlantText ZELPlantDatabase::KeepText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return KeepTextCopy(mStrings, text);
}
