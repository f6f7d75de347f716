#pragma once

// Small plant databases for the plant object's tests: record lines written from the few fields a
// test cares about, opened into ThePlantDatabase.
#include "GuiScript.h"
#include "ScratchFolder.h"
#include "ZELPlantDatabase.h"

#include <sstream>
#include <string>
#include <vector>

namespace planttest {

struct PlantLine
{
    int index = 1;
    std::string common = "Test Plant";
    float defaultHeight = 6;
    float defaultWidth = 4;
    float matureHeight = 30;
    float matureWidth = 20;
    float defaultAge = 10;
    float matureAge = 20;
    float spacing = 0;
    unsigned kind = 1;
    unsigned foliage = 1;
    unsigned colours = 0;
    unsigned column21 = 0;
    unsigned shape = 0x20;
    unsigned gardenType = 0;
    std::string genus = "Testus";
    // 1 for a plant of the user's own.
    int customMark = 0;
};

// One record line of 41 columns, the rest of them zero or empty.
inline std::string RecordLine(const PlantLine& p)
{
    std::ostringstream out;
    out << p.index << '\t' << p.genus << "\tspecies\t\t" << p.common << '\t' << p.defaultHeight << '\t'
        << p.defaultWidth << '\t' << p.matureHeight << '\t' << p.matureWidth << '\t' << p.defaultAge << '\t'
        << p.matureAge << '\t' << p.spacing << '\t' << p.kind << "\t1\t" << p.foliage << "\t496\t1\t1\t" << p.colours << "\t3\t"
        << p.column21 << "\t0\t" << p.shape << "\t0\t0\t0\t1\tNowhere\t0\t" << p.gardenType
        << "\t8\tphoto\tt1\tt2\tt3\tt4\tt5\t" << p.customMark << "\t\t\t0\n";
    return out.str();
}

// Opens the records into ThePlantDatabase; the messages of the missing generic records are dropped.
// Unscripted boxes stay answered by the handler it sets, which the test's tear-down clears.
class TestDatabase
{
public:
    explicit TestDatabase(const std::vector<PlantLine>& lines)
    {
        std::string text = "Verdalis 2.0\n0\nheader\n";
        for (const PlantLine& p : lines)
            text += RecordLine(p);
        ScratchFolder::WriteText(folder / "plants.db", text);
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        opened = ThePlantDatabase.Open(folder / "plants.db");
        GuiScript::Reset();
    }
    ~TestDatabase() { ThePlantDatabase.Close(); }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The record number of a plant index.
    static int Record(int plantIndex) { return ThePlantDatabase.MappedRecord(plantIndex); }

    ScratchFolder folder;
    bool opened = false;
};

} // namespace planttest
