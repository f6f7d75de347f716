// Reads the built plants.db, pnotes.db and gnotes.db of the tree back with a reader of its own and
// checks them against the source tables.
#include "PlantCodePage.h"
#include "PlantDbBuilder.h"
#include "PlantSetValidator.h"
#include "PlantTestFiles.h"
#include "PlantWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

float Real(const std::string& s) {
    float v = -12345;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::uint32_t Bits(const std::string& s) { return static_cast<std::uint32_t>(std::stoul(s)); }

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The columns of plants.db by position, counted from 1.
using Record = std::vector<std::string>;

struct Database {
    std::vector<std::string> header;
    std::vector<Record> records;
    std::vector<std::string> plantNotes;
    std::vector<std::string> genusNotes;
};

const Database& Built() {
    static const Database db = [] {
        Database d;
        const fs::path dir = PLANT_DB_DIR;
        const std::vector<std::string> lines = Lines(dir / "plants.db");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i < 3)
                d.header.push_back(lines[i]);
            else
                d.records.push_back(Split(lines[i], '\t'));
        }
        d.plantNotes = Lines(dir / "pnotes.db");
        d.genusNotes = Lines(dir / "gnotes.db");
        return d;
    }();
    return db;
}

const std::string& Col(const Record& r, int column) { return r[static_cast<std::size_t>(column - 1)]; }

// One source row by column name, with the file it came from.
struct SourceRow {
    std::string file;
    std::map<std::string, std::string> cells;
    const std::string& operator[](const std::string& name) const {
        static const std::string kNone;
        const auto it = cells.find(name);
        return it == cells.end() ? kNone : it->second;
    }
};

std::vector<std::string> SourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(VERDALIS_SOURCE_DIR) / "data/plants"))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<SourceRow> SourceRows(bool genera) {
    std::vector<SourceRow> rows;
    for (const std::string& file : SourceFiles()) {
        const std::string name = fs::path(file).filename().string();
        if (name == "template.tsv" || name == "must-have.tsv" || name == "genus-ranges.tsv" ||
            (name.rfind("genera-", 0) == 0) != genera)
            continue;
        std::vector<std::string> header;
        for (const std::string& line : Lines(file)) {
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> cells = Split(line, '\t');
            if (header.empty()) {
                header = cells;
                continue;
            }
            SourceRow row{name, {}};
            for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
                row.cells[header[i]] = cells[i];
            rows.push_back(row);
        }
    }
    return rows;
}

std::string Cp1252(const std::string& utf8) {
    std::string out;
    std::string bad;
    EXPECT_TRUE(PlantCodePage::ToWindows1252(utf8, out, bad)) << utf8;
    return out;
}

std::uint32_t ZoneBits(const std::string& range) {
    const std::size_t dash = range.find('-');
    const int low = std::stoi(range.substr(0, dash));
    const int high = dash == std::string::npos ? low : std::stoi(range.substr(dash + 1));
    std::uint32_t bits = 0;
    for (int z = low; z <= high; ++z)
        bits |= 1u << (z - 1);
    return bits;
}

std::uint32_t WordBits(PlantWords::Table table, const std::string& cell) {
    std::uint32_t bits = 0;
    std::string bad;
    EXPECT_TRUE(PlantWords::ParseList(table, cell, bits, bad)) << bad;
    return bits;
}

}  // namespace

TEST(PlantDatabaseFiles, HeaderLinesAndColumnCount) {
    const Database& db = Built();
    ASSERT_EQ(db.header.size(), 3u) << "no plants.db in " << PLANT_DB_DIR;
    EXPECT_EQ(db.header[0], "Verdalis 2.0");
    EXPECT_EQ(db.header[1], std::to_string(db.records.size()));
    // The program scans the first column of line 3 for the highest index: it must not read as one.
    EXPECT_EQ(Real(Split(db.header[2], '\t')[0]), -12345.0f) << db.header[2];
    for (const Record& r : db.records) {
        EXPECT_EQ(r.size(), 41u) << "record " << r[0];
    }
}

TEST(PlantDatabaseFiles, RecordsAreInTheOrderOfTheirDisplayNames) {
    const Database& db = Built();
    std::vector<std::string> names;
    for (const Record& r : db.records)
        names.push_back(Upper(Col(r, 5).empty() ? Col(r, 2) : Col(r, 5)));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// Every tool's generic record is found by the program's search, once, and a missing plant falls back
// to index 174.
TEST(PlantDatabaseFiles, GenericRecordsAreEachFoundOnce) {
    const Database& db = Built();
    for (const std::string& name : PlantSetValidator::GenericNames()) {
        std::vector<const Record*> found;
        for (const Record& r : db.records)
            for (int column : {2, 4, 3, 5})
                if (!Col(r, column).empty() && Upper(Col(r, column)).find(Upper(name)) != std::string::npos) {
                    found.push_back(&r);
                    break;
                }
        ASSERT_EQ(found.size(), 1u) << name;
        if (name == "Generic Hedge" || name == "Generic Vine") {
            EXPECT_GE(Real(Col(*found[0], 12)), 0.001f) << name;
        }
    }
    const auto r174 = std::find_if(db.records.begin(), db.records.end(), [](const Record& r) { return r[0] == "174"; });
    ASSERT_NE(r174, db.records.end());
    EXPECT_EQ(Col(*r174, 5), "Generic Round Shaped Tree");
    EXPECT_EQ(Col(*r174, 13), "1");
    EXPECT_EQ(Col(*r174, 23), "32");
}

TEST(PlantDatabaseFiles, EveryPlantsFactsSurviveFromTheSource) {
    const Database& db = Built();
    std::map<std::string, const Record*> byIndex;
    for (const Record& r : db.records)
        byIndex[r[0]] = &r;
    const std::vector<SourceRow> rows = SourceRows(false);
    ASSERT_EQ(rows.size(), db.records.size()) << "every source row is one record";

    // A genus noted in several files takes the note of the first file in this order.
    static const char* const kGeneraOrder[] = {"genera-trees.tsv", "genera-shrubs.tsv", "genera-garden.tsv",
                                               "genera-groundcovers.tsv", "genera-vines.tsv", "genera-cacti.tsv"};
    std::map<std::string, std::string> genusNote;
    for (const char* file : kGeneraOrder) {
        for (const SourceRow& g : SourceRows(true)) {
            if (g.file == file)
                genusNote.emplace(Cp1252(g["Genus"]), Cp1252(g["Note"]));
        }
    }

    for (const SourceRow& s : rows) {
        SCOPED_TRACE(s.file + " " + s["Index"] + " " + s["Common Name"]);
        ASSERT_TRUE(byIndex.count(s["Index"]));
        const Record& r = *byIndex[s["Index"]];
        EXPECT_EQ(Col(r, 2), Cp1252(s["Genus"]));
        EXPECT_EQ(Col(r, 3), Cp1252(s["Species"]));
        EXPECT_EQ(Col(r, 4), Cp1252(s["Variety"]));
        EXPECT_EQ(Col(r, 5), Cp1252(s["Common Name"]));
        EXPECT_EQ(Real(Col(r, 6)), Real(s["Default Height"]));
        EXPECT_EQ(Real(Col(r, 7)), Real(s["Default Width"]));
        EXPECT_EQ(Real(Col(r, 8)), Real(s["Mature Height"]));
        EXPECT_EQ(Real(Col(r, 9)), Real(s["Mature Width"]));
        EXPECT_EQ(Real(Col(r, 10)), Real(s["Default Age"]));
        EXPECT_EQ(Real(Col(r, 11)), Real(s["Mature Age"]));
        EXPECT_EQ(Real(Col(r, 12)), s["Spacing"].empty() ? 0.0f : Real(s["Spacing"]));
        EXPECT_EQ(Bits(Col(r, 13)), WordBits(PlantWords::Kinds(), s["Kind"]));
        EXPECT_EQ(Bits(Col(r, 14)), WordBits(PlantWords::Sun(), s["Sun"]));
        EXPECT_EQ(Bits(Col(r, 15)), WordBits(PlantWords::Foliage(), s["Foliage"]));
        EXPECT_EQ(Bits(Col(r, 16)), ZoneBits(s["Zones"]));
        EXPECT_EQ(Bits(Col(r, 17)), WordBits(PlantWords::Soil(), s["Soil"]));
        const bool none = Upper(s["Flower Colours"]) == "NONE";
        // The column is stored inverted by the program: 1 means the plant's flowers are listed.
        EXPECT_EQ(Col(r, 18), none ? "0" : "1");
        EXPECT_EQ(Bits(Col(r, 19)), none ? 0u : WordBits(PlantWords::FlowerColours(), s["Flower Colours"]));
        EXPECT_EQ(Bits(Col(r, 20)), WordBits(PlantWords::BloomSeasons(), s["Bloom Season"]));
        EXPECT_EQ(Col(r, 21), "1");
        EXPECT_EQ(Bits(Col(r, 22)), WordBits(PlantWords::Uses(), s["Uses"]));
        const std::uint32_t kind = Bits(Col(r, 13));
        EXPECT_EQ(Bits(Col(r, 23)), s["Shape"].empty() ? 0u : WordBits(PlantWords::ShapesOfKind(kind), s["Shape"]));
        EXPECT_EQ(Bits(Col(r, 24)), WordBits(PlantWords::Features(), s["Features"]));
        EXPECT_EQ(Bits(Col(r, 30)), WordBits(PlantWords::GardenTypes(), s["Garden Type"]));
        EXPECT_EQ(Bits(Col(r, 31)), WordBits(PlantWords::LandscapeColours(), s["Landscape Colour"]));
        EXPECT_EQ(Col(r, 28), s["Native Range"].empty() ? " " : Cp1252(s["Native Range"]));
        EXPECT_EQ(Col(r, 40), Cp1252(s["Disclaimer"]));
        EXPECT_EQ(Col(r, 38), "0");
        EXPECT_EQ(Col(r, 41), "0");

        const int noteLine = std::stoi(Col(r, 26));
        ASSERT_GE(noteLine, 0);
        ASSERT_LT(static_cast<std::size_t>(noteLine), db.plantNotes.size());
        EXPECT_EQ(db.plantNotes[static_cast<std::size_t>(noteLine)], Cp1252(s["Note"]));
        const int genusLine = std::stoi(Col(r, 27));
        if (s.file == "generic.tsv") {
            EXPECT_EQ(genusLine, -1);
        } else {
            ASSERT_GE(genusLine, 0);
            ASSERT_LT(static_cast<std::size_t>(genusLine), db.genusNotes.size());
            EXPECT_EQ(db.genusNotes[static_cast<std::size_t>(genusLine)], genusNote[Col(r, 2)]);
        }

        EXPECT_FALSE(Col(r, 32).empty()) << "photo code";
        if (s.file != "generic.tsv") {
            EXPECT_FALSE(Col(r, 39).empty()) << "pronunciation";
        }
        for (int column = 33; column <= 36; ++column) {
            EXPECT_EQ(Col(r, column).size(), 7u) << "texture code " << column;
        }
        EXPECT_TRUE(Col(r, 37).empty() || Col(r, 37).size() == 7u);
        if (!s["Texture Codes"].empty()) {
            EXPECT_EQ(Col(r, 33) + ", " + Col(r, 34) + ", " + Col(r, 35) + ", " + Col(r, 36) +
                          (Col(r, 37).empty() ? "" : ", " + Col(r, 37)),
                      s["Texture Codes"]);
        }
    }
}

TEST(PlantDatabaseFiles, PhotoCodesOfRealPlantsAreTheirOwn) {
    std::map<std::string, std::string> owner;
    for (const Record& r : Built().records) {
        if (Col(r, 27) == "-1")
            continue;
        const auto [it, added] = owner.emplace(Col(r, 32), r[0]);
        EXPECT_TRUE(added) << "plants " << it->second << " and " << r[0] << " share the photo " << Col(r, 32);
    }
}

// fails if a plant's name is spoken from another plant's file: a species keeps the stem of its
// botanical name, a cultivar or variety speaks from a stem of its own (its photo's), and no two
// plants of different names share one
TEST(PlantDatabaseFiles, EveryPlantSpeaksFromAStemOfItsOwn) {
    std::map<std::string, std::string> owner;
    int cultivars = 0;
    for (const Record& r : Built().records) {
        if (Col(r, 27) == "-1")
            continue;
        SCOPED_TRACE(r[0] + " " + Col(r, 5));
        const std::string& stem = Col(r, 39);
        if (Col(r, 4).empty()) {
            EXPECT_EQ(stem, PlantDbBuilder::FileStem({Col(r, 2), Col(r, 3)}));
        } else {
            EXPECT_EQ(stem, Col(r, 32)) << "the photo's stem";
            ++cultivars;
        }
        const auto [it, added] = owner.emplace(stem, r[0]);
        EXPECT_TRUE(added) << "plants " << it->second << " and " << r[0] << " share the spoken name " << stem;
    }
    EXPECT_GT(cultivars, 400);
}

// The encyclopedia offers a fair choice in each of these families.
TEST(PlantDatabaseFiles, SmallerFamiliesHaveEnoughPlants) {
    std::map<std::string, int> perFile;
    for (const SourceRow& row : SourceRows(false))
        ++perFile[row.file];
    EXPECT_GE(perFile["groundcovers.tsv"], 45);
    EXPECT_GE(perFile["vines.tsv"], 45);
    EXPECT_GE(perFile["cacti.tsv"], 25);
}

// The encyclopedia offers a thousand real plants beside the generic records the tools start with.
TEST(PlantDatabaseFiles, AThousandPlantsBesideTheGenericRecords) {
    int real = 0;
    int generic = 0;
    for (const Record& r : Built().records)
        ++(Col(r, 27) == "-1" ? generic : real);
    EXPECT_EQ(generic, static_cast<int>(PlantSetValidator::GenericNames().size()));
    EXPECT_GE(real, 1000);
}

// The build's files are what the builder makes of the source now, byte for byte.
TEST(PlantDatabaseFiles, TheTreeHoldsWhatTheSourceBuilds) {
    const fs::path out = fs::temp_directory_path() / "plantdb-rebuild";
    fs::remove_all(out);
    std::vector<PlantSourceIssue> issues;
    ASSERT_TRUE(PlantDbBuilder::Build(SourceFiles(), out.string(), issues)) << (issues.empty() ? "" : issues[0].Text());
    for (const char* name : {"plants.db", "pnotes.db", "gnotes.db"}) {
        EXPECT_TRUE(ReadAll(out / name) == ReadAll(fs::path(PLANT_DB_DIR) / name)) << name;
    }
    fs::remove_all(out);
}
