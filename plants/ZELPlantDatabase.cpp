#include "ZELPlantDatabase.h"

#include "AppGlobals.h"
#include "ErrorBox.h"
#include "FileBytes.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "MessBox.h"
#include "PlantColumns.h"
#include "PlantFileText.h"
#include "PlantKindRules.h"
#include "PlantNameMatch.h"
#include "PlantNames.h"
#include "Settings.h"
#include "ShellGlobals.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace {

// Only the first 255 characters of a first line count.
constexpr std::size_t HeaderLength = 255;
// The first line of the user's own database, whose third line holds its lowest plant index.
constexpr std::string_view CustomHeader = "Custom Plants";
// The add-on's file in its folder; the folder's text is the path without it.
constexpr std::string_view AddOnFileName = "newplant.db";
// Every generic name holds this word, so the main database's records that do are the only ones the
// default plants are looked for among.
constexpr std::string_view GenericWord = "GENERIC ";
// The length that record lines rarely fall short of, for the first size of the tables.
constexpr std::size_t ShortRecordLine = 160;
// Damaged lines named in one message; more are counted.
constexpr std::size_t DamagedLinesNamed = 20;

constexpr const char* MissingPlantText = "The data for a plant in this file\n"
                                         "is missing, possibly from a missing\n"
                                         "add-on database, or a user-added\n"
                                         "plant record.\n"
                                         "\n"
                                         "This missing plant (and any others) will\n"
                                         "be replaced with generic round trees.";

// A plant database is a few megabytes: one of hundreds is damaged, not plants, and is not read.
constexpr std::uint64_t DatabaseSizeLimit = std::uint64_t{64} << 20;

// The whole file, false when it cannot be opened or read or is larger than a database can be. Read
// into an array that is not set first: the file is written into it once, by the system.
bool ReadWholeFile(const std::string& path, std::unique_ptr<char[]>& bytes, std::size_t& size)
{
    return FileBytes::Read(FilePaths::Resolve(path), bytes, size, DatabaseSizeLimit);
}

// A copy of the text among the texts the tables keep.
std::string_view KeepTextCopy(std::vector<std::unique_ptr<char[]>>& strings, std::string_view text)
{
    strings.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
    if (!text.empty())
        std::memcpy(strings.back().get(), text.data(), text.size());
    return {strings.back().get(), text.size()};
}

// The whole number at the start of a line, as the custom database's third line holds it; 0 when
// there is none.
int LeadingWholeNumber(std::string_view line)
{
    PlantFileText text(line);
    std::int32_t value = 0;
    return text.TakeWholeNumber(value) ? value : 0;
}

// Whether a record just read has the generic word in one of its four names. Those are columns 2 to 5 of
// its line, one after another in the file's text with only delimiters (TAB, line feed, a CR before
// it) between them, and the word holds none: one search of the text from the first name present to
// the end of the last finds what four searches of the names would.
bool ReadNamesHoldGenericWord(const ZELPlantRecord& record, const char* textEnd)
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
    return PlantNameIn(std::string_view(begin, std::size_t(end - begin)), GenericWord, textEnd);
}

// The highest plant index in the first column of the text's lines from line 3 on, -1 for none.
int HighestIndexOfLines(std::string_view fileText)
{
    int best = -1;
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
    return best;
}

} // namespace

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

ZELPlantDatabase::ZELPlantDatabase() = default;

ZELPlantDatabase::~ZELPlantDatabase()
{
    if (ThePlantRecords == this)
        ThePlantRecords = nullptr;
}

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
    for (int p = 1; p <= addOns; ++p) {
        const std::string folder = ReadSetting(AddOnDatabaseSettingsGroup, "addon" + std::to_string(p));
        tables.folders.push_back(folder + "/" + std::string(AddOnFileName));
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        // A file that cannot be read holds no records.
        if (!ReadWholeFile(tables.folders.back(), bytes, size)) {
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
            // The main database's indices start at 0, so a custom database can only add lower ones.
            tables.firstIndex = std::min(LeadingWholeNumber(lowest), 0);
        }
    }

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
    mGenericCandidates = std::move(tables.genericCandidates);
    mPath = path;
    mOpen = true;
    InitGenericPlants();
    return true;
}

bool ZELPlantDatabase::Reload()
{
    return Open(mPath);
}

void ZELPlantDatabase::ReadRecords(const std::vector<std::string_view>& texts, Tables& tables,
                                   std::vector<std::vector<int>>& damaged)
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
    const int held = ReadRecordLines(texts, tables, damaged, false, highest);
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
    for (std::vector<int>& lineNumbers : damaged)
        lineNumbers.clear();
    ReadRecordLines(texts, tables, damaged, true, highest);
}

int ZELPlantDatabase::ReadRecordLines(const std::vector<std::string_view>& texts, Tables& tables,
                                      std::vector<std::vector<int>>& damaged, bool bounded, int& scanHighest)
{
    int held = std::numeric_limits<int>::min();
    for (std::size_t p = 0; p < texts.size(); ++p) {
        PlantFileText text(texts[p]);
        text.SkipLine();
        // The second line must start with a whole number; without one the file gives no records.
        std::int32_t count = 0;
        if (!text.TakeWholeNumber(count)) {
            if (!bounded)
                scanHighest = std::max(scanHighest, HighestIndexOfLines(texts[p]));
            continue;
        }
        // Whether this pass begins every line from line 3 on, so that it reads the first column of
        // each as HighestIndexOfLines does and finds the same highest index.
        bool lineStarts = text.Line() == 2;
        text.SkipLine();
        int fileHighest = -1;
        std::int32_t index = 0;
        if (!bounded && lineStarts && !text.AtEnd()) {
            PlantFileText title = text;
            std::string_view column;
            title.TakeColumn(column);
            if (PlantIndexValue(column, index))
                fileHighest = index;
        }
        text.SkipLine();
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
            if (!delimited)
                break;
            const bool lineEnded = text.Line() != line;
            // A line with nothing on it, or an index the table was not sized for (below the custom
            // database's lowest, or from a line that the scan for the highest read otherwise).
            if ((first.empty() && lineEnded) || !isIndex || index < tables.firstIndex ||
                (bounded && index > tables.maxIndex)) {
                damaged[p].push_back(line);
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
            ReadRecordLine(text, record, folder, tooLong);
            // The record ended with its own line, or with the text.
            lineStarts = lineStarts && ((text.Line() == line + 1 && text.AtLineStart()) ||
                                        (text.AtEnd() && text.Line() == line));
            if (tooLong) {
                tables.records.pop_back();
                damaged[p].push_back(line);
                continue;
            }
            tables.indexMap.Put(place, index, int(tables.records.size()) - 1);
            // Looked at while the record is at hand: a walk over the whole table afterwards waits on
            // memory for every record.
            if (p == 0 && ReadNamesHoldGenericWord(record, text.End()))
                tables.genericCandidates.push_back(int(tables.records.size()) - 1);
        }
        if (!bounded)
            scanHighest = std::max(scanHighest, lineStarts ? fileHighest : HighestIndexOfLines(texts[p]));
    }
    return held;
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
    return mIndexMap.Record(plantIndex);
}

int ZELPlantDatabase::RecordOfPlantIndex(int plantIndex)
{
    const int record = MappedRecord(plantIndex);
    if (record >= 0)
        return record;
    TellMissingPlant(plantIndex);
    // A main database without the replacement plant still gives a record that exists.
    const int replacement = MappedRecord(ReplacementPlantIndex);
    return replacement >= 0 ? replacement : 0;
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

int ZELPlantDatabase::FixPlantIndex(int plantIndex)
{
    // Without loaded records there is nothing to check against: the design keeps its plants as written.
    if (mRecords.empty() || MappedRecord(plantIndex) >= 0)
        return plantIndex;
    TellMissingPlant(plantIndex);
    return ReplacementPlantIndex;
}

void ZELPlantDatabase::TellMissingPlant(int plantIndex)
{
    if (mMissingShown)
        return;
    mMissingShown = true;
    MessBox(TheMainWindow, WB_OK, "Missing plant with index " + std::to_string(plantIndex), MissingPlantText).Execute();
}

const std::array<const char*, ZELPlantDatabase::DefaultPlantCount>& ZELPlantDatabase::GenericPlantNames()
{
    static const std::array<const char*, DefaultPlantCount> names = {
        "Generic Broad Spreading Shaped Tree",  "Generic Columnar Shaped Tree",
        "Generic Irregular Shaped Tree",        "Generic Oval Shaped Tree",
        "Generic Pyramidal Shaped Tree",        "Generic Round Shaped Tree",
        "Generic Vase Shaped Tree",             "Generic Weeping Shaped Tree",
        "Generic Palm Shaped Tree",             "Generic Arching Spreading Shaped Shrub",
        "Generic Horizontal Spreading Shaped Shrub", "Generic Mounded Shaped Shrub",
        "Generic Narrow Pyramidal Shaped Shrub", "Generic Prostrate Shaped Shrub",
        "Generic Round Shaped Shrub",           "Generic Trailing Shaped Shrub",
        "Generic Upright Vase Shaped Shrub",    "Generic Palm Shaped Shrub",
        "Generic Vine",                         "Generic Ground Cover",
        "Generic Hedge",                        "Generic Cactus",
        "Generic Annual",                       "Generic Biennial",
        "Generic Bulb",                         "Generic Fern",
        "Generic Herb",                         "Generic Ornamental Grass",
        "Generic Perennial",                    "Generic Rose",
        "Generic Vegetable",
    };
    return names;
}

const std::array<std::uint16_t, ZELPlantDatabase::DefaultPlantCount>& ZELPlantDatabase::DefaultPlantTools()
{
    static const std::array<std::uint16_t, DefaultPlantCount> tools = {
        1701, 1700, 1702, 1703, 1704, 1705, 1706, 1707, 1719, 1708, 1709, 1710, 1711, 1712, 1713, 1714,
        1715, 1720, 1716, 1718, 1717, 1724, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811,
    };
    return tools;
}

ZELPlantRecord* ZELPlantDatabase::EmptyCriteria(ZELPlantRecord* criteria) const
{
    *criteria = ZELPlantRecord();
    criteria->plantIndex = -1;
    return criteria;
}

bool ZELPlantDatabase::NamesHold(const ZELPlantRecord& r, std::string_view upperName)
{
    const auto text = [](const PlantText& t) { return t.value_or(std::string_view()); };
    return FindPlantName(upperName, text(r.genus), text(r.variety), text(r.species), text(r.commonName)) !=
           PlantNameField::None;
}

bool ZELPlantDatabase::MatchesCriteria(const ZELPlantRecord& r, const ZELPlantRecord& c, std::string_view upperName)
{
    if (!upperName.empty() && !NamesHold(r, upperName))
        return false;
    // Both zeros of a real criterion count as none.
    const auto within = [](float value, float low, float high) {
        return (low == 0.0f || low <= value) && (high == 0.0f || value <= high);
    };
    if (!within(r.matureHeight, c.defaultHeight, c.matureHeight) || !within(r.matureWidth, c.defaultWidth, c.matureWidth))
        return false;
    const auto equal = [](float value, float wanted) { return wanted == 0.0f || value == wanted; };
    if (!equal(r.defaultAge, c.defaultAge) || !equal(r.matureAge, c.matureAge) || !equal(r.spacing, c.spacing))
        return false;
    const auto shares = [](std::uint32_t value, std::uint32_t wanted) { return wanted == 0 || (value & wanted) != 0; };
    if (!shares(r.kind, c.kind) || !shares(r.sun, c.sun) || !shares(r.foliage, c.foliage))
        return false;
    // Whole numbers of the marks; a mark no int holds counts as none.
    const auto whole = [](float mark) {
        return mark > -2147483648.0f && mark < 2147483648.0f ? std::uint32_t(std::int32_t(mark)) : 0u;
    };
    if (!shares(whole(r.customMark), whole(c.customMark)))
        return false;
    return shares(r.zones, c.zones) && shares(r.soil, c.soil) && shares(r.noFlowers, c.noFlowers) &&
           shares(r.flowerColours, c.flowerColours) && shares(r.bloomSeason, c.bloomSeason) &&
           shares(r.column21Bits, c.column21Bits) && shares(r.use, c.use) && shares(r.shape, c.shape) &&
           shares(r.features, c.features) && shares(r.column25Bits, c.column25Bits) &&
           shares(r.column29Bits, c.column29Bits) && shares(r.gardenType, c.gardenType) &&
           shares(r.landscapeColour, c.landscapeColour);
}

ZELPlantIndexList* ZELPlantDatabase::Search(ZELPlantIndexList* result, const ZELPlantRecord* criteria) const
{
    const std::string upperName = criteria->genus ? UpperPlantName(*criteria->genus) : std::string();
    std::vector<std::uint32_t> found;
    for (std::size_t r = 0; r < mRecords.size(); ++r)
        if (MatchesCriteria(mRecords[r], *criteria, upperName))
            found.push_back(std::uint32_t(r));
    ZELPlantIndexList list(std::uint32_t(found.size()));
    std::copy(found.begin(), found.end(), list.begin());
    *result = std::move(list);
    return result;
}

std::vector<int> ZELPlantDatabase::MainRecordsNaming(const std::string& upperName) const
{
    ZELPlantRecord criteria;
    EmptyCriteria(&criteria);
    std::vector<int> found;
    // Only the main database's records, which come first: a plant of an add-on or the user's own
    // whose name holds a generic name must not take the tool's default away.
    for (std::size_t r = 0; r < mRecords.size() && mRecords[r].folder.empty(); ++r)
        if (MatchesCriteria(mRecords[r], criteria, upperName))
            found.push_back(int(r));
    return found;
}

int ZELPlantDatabase::GenericRecordAmong(const std::string& name, const std::vector<int>& candidates) const
{
    const std::string upperName = UpperPlantName(name);
    int found = -1;
    int matches = 0;
    // What a search with no criterion but the name finds; its other tests all pass.
    for (int r : candidates)
        if ((upperName.empty() || NamesHold(mRecords[std::size_t(r)], upperName)) && matches++ == 0)
            found = r;
    return OnlyGenericRecord(upperName, found, matches);
}

int ZELPlantDatabase::OnlyGenericRecord(const std::string& upperName, int found, int matches)
{
    if (matches == 0) {
        ErrorBox(TheMainWindow, WB_OK, "Couldn't find generic record named: " + upperName).Execute();
        return 0;
    }
    if (matches > 1) {
        ErrorBox(TheMainWindow, WB_OK, "Non-unique generic record named: " + upperName).Execute();
        return 0;
    }
    return found;
}

int ZELPlantDatabase::FindGenericRecord(const std::string& name) const
{
    return GenericRecordAmong(name, MainRecordsNaming(UpperPlantName(name)));
}

void ZELPlantDatabase::InitGenericPlants()
{
    // The main database's records whose names hold the generic word, as the load found them; the
    // same as MainRecordsNaming(GenericWord) gives.
    const std::vector<int>& candidates = mGenericCandidates;
    // A generic name begins with the generic word, so a candidate's names hold it only where the word
    // begins in them: the names are compared there, not searched whole for each of the generic names.
    struct Place
    {
        int record;
        std::string_view from;
    };
    std::vector<Place> places;
    for (int r : candidates) {
        const ZELPlantRecord& record = mRecords[std::size_t(r)];
        for (const PlantText* name : {&record.genus, &record.species, &record.variety, &record.commonName})
            if (name->has_value())
                for (std::size_t at = 0; at + GenericWord.size() <= (*name)->size(); ++at)
                    if (((**name)[at] == 'G' || (**name)[at] == 'g') && PlantNameAt((*name)->substr(at), GenericWord))
                        places.push_back({r, (*name)->substr(at)});
    }
    // This order only decides the order of the messages.
    static constexpr int order[DefaultPlantCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  21, 22, 23, 24, 25, 26, 27,
                                                     28, 29, 30, 17, 9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
    for (int position : order) {
        const std::string name = GenericPlantNames()[std::size_t(position)];
        const std::string upperName = UpperPlantName(name);
        if (!PlantNameAt(upperName, GenericWord)) {
            mDefaultPlants[std::size_t(position)] = GenericRecordAmong(name, candidates);
            continue;
        }
        int found = -1;
        int matches = 0;
        // A record is counted once, however many of its places hold the name; its places follow one another.
        int counted = -1;
        // The names differ mostly in the first character after the word, which is compared first.
        const char next = upperName.size() > GenericWord.size() ? upperName[GenericWord.size()] : '\0';
        for (const Place& place : places)
            if (place.record != counted &&
                (next == '\0' || (place.from.size() > GenericWord.size() &&
                                   UpperPlantCharacter(place.from[GenericWord.size()]) == next)) &&
                PlantNameAt(place.from, upperName)) {
                counted = place.record;
                if (matches++ == 0)
                    found = place.record;
            }
        mDefaultPlants[std::size_t(position)] = OnlyGenericRecord(upperName, found, matches);
    }
    constexpr int hedge = 20;
    constexpr int vine = 18;
    if (mRecords[std::size_t(mDefaultPlants[hedge])].spacing < 0.001f)
        ErrorBox(TheMainWindow, WB_OK, "Default hedge plant has invalid spacing").Execute();
    if (mRecords[std::size_t(mDefaultPlants[vine])].spacing < 0.001f)
        ErrorBox(TheMainWindow, WB_OK, "Default vine plant has invalid spacing").Execute();
}

namespace {

// The planting tool whose default a record of a kind becomes: trees and shrubs by shape, garden
// plants by garden type, the other kinds whatever their shape.
struct DefaultPlantChoice
{
    std::uint32_t kind;
    std::uint32_t value; // of the shape, or of the garden type; 0: any
    int position;
};
constexpr DefaultPlantChoice DefaultPlantChoices[] = {
    {1, 0x1, 0},     {1, 0x2, 1},     {1, 0x4, 2},     {1, 0x8, 3},     {1, 0x10, 4},    {1, 0x20, 5},
    {1, 0x40, 6},    {1, 0x80, 7},    {1, 0x4000, 8},  {2, 0x100, 9},   {2, 0x200, 10},  {2, 0x800, 11},
    {2, 0x10, 12},   {2, 0x1000, 13}, {2, 0x20, 14},   {2, 0x2000, 15}, {2, 0x40, 16},   {2, 0x4000, 17},
    {4, 0, 19},      {8, 0, 18},      {16, 0, 21},     {32, 0x1, 22},   {32, 0x2, 23},   {32, 0x4, 28},
    {32, 0x8, 24},   {32, 0x10, 29},  {32, 0x20, 30},  {32, 0x40, 26},  {32, 0x80, 25},  {32, 0x100, 27},
};

constexpr std::uint32_t GardenPlantKindBit = 32;

} // namespace

void ZELPlantDatabase::SetDefaultPlant(unsigned record, bool selectTool)
{
    if (record >= mRecords.size())
        return;
    const ZELPlantRecord& r = mRecords[record];
    for (const DefaultPlantChoice& c : DefaultPlantChoices) {
        if (c.kind != r.kind)
            continue;
        const std::uint32_t value = c.kind == GardenPlantKindBit ? r.gardenType : r.shape;
        if (c.value != 0 && c.value != value)
            continue;
        mDefaultPlants[std::size_t(c.position)] = int(record);
        if (selectTool)
            SelectPlantTool(DefaultPlantTools()[std::size_t(c.position)]);
        return;
    }
}

void ZELPlantDatabase::RestoreGenericDefault(unsigned record, std::uint32_t newShape)
{
    if (record >= mRecords.size())
        return;
    const std::uint32_t kind = mRecords[record].kind;
    // Only trees, shrubs and garden plants have a tool for each shape.
    if (kind != 1 && kind != 2 && kind != GardenPlantKindBit)
        return;
    for (const DefaultPlantChoice& c : DefaultPlantChoices) {
        const std::size_t position = std::size_t(c.position);
        if (c.kind != kind || mDefaultPlants[position] != int(record) || c.value == newShape)
            continue;
        mDefaultPlants[position] = FindGenericRecord(GenericPlantNames()[position]);
        return;
    }
}

PlantText ZELPlantDatabase::KeepText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return KeepTextCopy(mStrings, text);
}

std::string ZELPlantDatabase::FullName(unsigned record, bool reorder) const
{
    return RecordFullName(mRecords[record], reorder);
}

std::string ZELPlantDatabase::DisplayName(unsigned record) const
{
    return RecordDisplayName(mRecords[record]);
}

std::string ZELPlantDatabase::BotanicalName(unsigned record) const
{
    return RecordBotanicalName(mRecords[record]);
}

std::string ZELPlantDatabase::NotesText(unsigned record) const
{
    // The main database's notes lie beside its file.
    const std::string& main = mPath;
    return RecordNotesText(mRecords[record], main.substr(0, main.find_last_of('/') + 1));
}

std::uint32_t ZELPlantDatabase::FlowerColours(int record) const
{
    if (record < 0 || record >= RecordCount())
        return 0;
    return mRecords[std::size_t(record)].flowerColours;
}

const Metafile* ZELPlantDatabase::PlanSymbol(int record)
{
    if (record < 0 || record >= RecordCount())
        return nullptr;
    const ZELPlantRecord& r = mRecords[std::size_t(record)];
    return ShapeToMeta2DStatic(KindTypeIndex(r.kind), r.shape, r.gardenType);
}
