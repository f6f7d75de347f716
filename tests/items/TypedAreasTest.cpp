// Patios and paths, and the typed area base they share with stairs and raised beds: the estimate of
// every material, the heading, a TYPE outside the list, the records with their TYPE line, the plan
// fill and ground surface by TYPE, and the inspector's rows.
#include "ConstructionInspectorDialog.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "ZELLandscape.h"
#include "ZELObjectList.h"
#include "ZELPath.h"
#include "ZELPatio.h"
#include "ZELRaisedBed.h"
#include "ZELStairs.h"

#include <fstream>
#include <iterator>
#include <memory>

using namespace inspector_test;

namespace {

// What an entry held, line by line.
struct EntryLine
{
    std::string note; // empty for a material
    int material = -1;
    double quantity = 0;
    std::string qualifier;
};

class Entry : public ZELEstimateSink
{
public:
    void BeginItem(const std::string& heading, ZELGrobj*) override { headings.push_back(heading); }
    void AddNote(const std::string& text) override { lines.push_back({text, -1, 0, ""}); }
    void AddMaterial(int id, double quantity, const char* qualifier) override
    {
        lines.push_back({"", id, quantity, qualifier ? qualifier : ""});
    }
    void AddItemLine(const std::string&, const std::string&, double, ZELGrobj*) override { ++itemLines; }
    void EndItem() override { ++ends; }
    std::vector<std::string> headings;
    std::vector<EntryLine> lines;
    int itemLines = 0;
    int ends = 0;

    std::vector<EntryLine> Materials() const
    {
        std::vector<EntryLine> out;
        for (const EntryLine& l : lines)
            if (l.material >= 0)
                out.push_back(l);
        return out;
    }
    std::size_t Notes() const { return lines.size() - Materials().size(); }
};

class TypedAreas : public ItemDesignTest
{
protected:
    // Ten pixels a foot: a drag of a foot is a drag, not a click.
    TypedAreas() { view.scale = {10, -10}; }
};

struct Material
{
    int id;
    double quantity;
};

} // namespace

// The estimates of the examples, line by line: fails on a wrong factor, measure, order or rounding.
TEST_F(TypedAreas, EstimatesListTheMaterialsOfTheirType)
{
    struct Case
    {
        bool path;
        int type;
        ZELVector2 size;
        const char* heading;
        std::size_t notes;
        std::vector<Material> materials;
    };
    const Case cases[] = {
        {false, 0, {10, 10}, "100 sq.ft Concrete Patio", 4,
         {{107, 1.33}, {108, 1}, {102, 0.75}, {77, 100}, {78, 25}, {63, 100}, {7, 4}, {56, 1}, {66, 1}, {67, 1},
          {81, 2}, {18, 24}}},
        {false, 1, {10, 10}, "100 sq.ft Brick Patio", 1,
         {{115, 450}, {110, 0.5415162454873647}, {111, 6}, {7, 4}, {56, 1}, {17, 24}, {66, 1}, {67, 1}}},
        {false, 2, {10, 10}, "100 sq.ft Stone Patio", 3,
         {{128, 104}, {110, 0.5415162454873647}, {107, 1.5}, {108, 1}, {81, 5}, {111, 2}, {55, 4}, {84, 1},
          {18, 24}, {68, 1}, {69, 1}}},
        {true, 2, {3, 12}, "36 sq.ft Brick Path", 1,
         {{115, 168}, {110, 0.3324}, {8, 1.935483870967742}, {52, 1}, {17, 14.516129032258064},
          {66, 0.4838709677419355}, {67, 0.4838709677419355}}},
        {true, 0, {15, 10}, "150 sq.ft Flagstone Path", 1,
         {{129, 1.5}, {110, 1.385}, {111, 4}, {56, 4 * 50 / 62.0}, {18, 24 * 50 / 62.0}, {68, 50 / 62.0}, {134, 4}}},
        {true, 1, {15, 10}, "150 sq.ft Concrete Path", 1,
         {{107, 2}, {108, 1}, {104, 1}, {77, 150}, {78, 52}, {56, 4 * 50 / 62.0}, {18, 32 * 50 / 62.0}, {53, 1},
          {84, 1}, {68, 50 / 62.0}, {69, 50 / 62.0}}},
        {true, 3, {15, 10}, "150 sq.ft Gravel Path", 1,
         {{102, 1.5}, {3, 4 * 50 / 62.0}, {17, 24 * 50 / 62.0}, {62, 150}, {66, 50 / 62.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        std::unique_ptr<ZELTypedAreaGrobj> area;
        if (c.path)
            area = std::make_unique<ZELPath>(ZELVector2(0, 0), c.size, nullptr);
        else
            area = std::make_unique<ZELPatio>(ZELVector2(0, 0), c.size, nullptr);
        area->SetType(c.type);
        Entry entry;
        area->AddMaterials(&entry);
        ASSERT_EQ(entry.headings, std::vector<std::string>{c.heading});
        EXPECT_EQ(entry.ends, 1);
        EXPECT_EQ(entry.Notes(), c.notes);
        for (std::size_t i = 0; i < c.notes; ++i)
            EXPECT_EQ(entry.lines[i].note.rfind("Note: ", 0), 0u) << "the notes come first";
        const std::vector<EntryLine> materials = entry.Materials();
        ASSERT_EQ(materials.size(), c.materials.size());
        for (std::size_t i = 0; i < materials.size(); ++i) {
            EXPECT_EQ(materials[i].material, c.materials[i].id) << "line " << i;
            EXPECT_NEAR(materials[i].quantity, c.materials[i].quantity, 1e-12) << "material " << c.materials[i].id;
        }
    }
}

// The qualifiers and notes as the shopping list shows them, for the concrete patio.
TEST_F(TypedAreas, ConcretePatioNotesAndQualifiers)
{
    ZELPatio patio({0, 0}, {10, 10}, nullptr);
    Entry entry;
    patio.AddMaterials(&entry);
    ASSERT_EQ(entry.lines.size(), 16u);
    EXPECT_EQ(entry.lines[0].note, "Note: Consider using hand-mixed concrete if delivery of ready-mix is difficult.");
    EXPECT_EQ(entry.lines[3].note, "Note: Use form release compound if removing edging.");
    EXPECT_EQ(entry.lines[4].qualifier, " (slab - 5 sack, 3/4\" rock)");
    EXPECT_EQ(entry.lines[5].qualifier, "");
    EXPECT_EQ(entry.lines[14].qualifier, " (18\" lengths to connect sections)");
}

// Bricks come in whole numbers: 45.045 of them are 46.
TEST_F(TypedAreas, PatioBricksAreRoundedUp)
{
    ZELPatio patio({0, 0}, {1.001f, 10}, nullptr);
    patio.SetType(1);
    Entry entry;
    patio.AddMaterials(&entry);
    ASSERT_FALSE(entry.Materials().empty());
    EXPECT_EQ(entry.Materials()[0].material, 115);
    EXPECT_EQ(entry.Materials()[0].quantity, 46.0);
}

// A TYPE outside the list, as SetType leaves it: "*Bad Type*", surface 0, the heading alone (not
// even the path's note for every type).
TEST_F(TypedAreas, TypeOutsideTheListGivesTheHeadingAlone)
{
    ZELPath path({0, 0}, {3, 12}, nullptr);
    path.SetType(4);
    ZELPatio patio({0, 0}, {12, 8}, nullptr);
    patio.SetType(-1);
    for (ZELTypedAreaGrobj* area : {static_cast<ZELTypedAreaGrobj*>(&path), static_cast<ZELTypedAreaGrobj*>(&patio)}) {
        Entry entry;
        area->AddMaterials(&entry);
        EXPECT_EQ(entry.headings[0], FormatArea(area->GetArea()) + " *Bad Type* " + area->TypeName());
        EXPECT_TRUE(entry.lines.empty());
        EXPECT_EQ(entry.ends, 1);
        EXPECT_EQ(area->BrushIndex(), 0);
    }
}

// The heading joins area, material and kind in the units of the setting.
TEST_F(TypedAreas, HeadingFollowsTheUnits)
{
    ZELPatio patio({0, 0}, {12, 8}, nullptr);
    for (int metric : {0, 1}) {
        TheMetricFlag = metric;
        Entry entry;
        patio.AddMaterials(&entry);
        EXPECT_EQ(entry.headings[0], metric ? "8.93 sq.m Concrete Patio" : "96 sq.ft Concrete Patio");
    }
}

// An outline that crosses itself, or one with no area, prices nothing and says so: fails when a
// bow tie's negative or cancelled area turns into negative or zero quantities.
TEST_F(TypedAreas, OutlineWithoutAnAreaPricesNothing)
{
    const char* outlines[] = {
        "[8: <0, 0>, <0, 5>, <0, 10>, <5, 5>, <10, 0>, <10, 5>, <10, 10>, <5, 5>]", // a bow tie
        "[6: <0, 0>, <0, 5>, <0, 10>, <0, 10>, <0, 10>, <0, 5>]",                 // a line
    };
    const std::string design = ItemFixture("typed-areas-of-every-kind.yrd");
    const std::string polygon = "[8: <10, 10>, <10, 14>, <10, 18>, <16, 18>, <22, 18>, <22, 14>, <22, 10>, <16, 10>]";
    for (const char* outline : outlines) {
        SCOPED_TRACE(outline);
        std::string text = design.substr(0, design.find("1\tPath"));
        for (std::size_t at; (at = text.find(polygon)) != std::string::npos;)
            text.replace(at, polygon.size(), outline);
        ASSERT_TRUE(Open(text));
        ZELObjectList::Cursor cursor(TheObjectList);
        auto* patio = dynamic_cast<ZELPatio*>(cursor.First());
        ASSERT_NE(patio, nullptr);
        Entry entry;
        patio->AddMaterials(&entry);
        EXPECT_TRUE(entry.Materials().empty());
        ASSERT_EQ(entry.Notes(), 1u);
        EXPECT_EQ(entry.lines[0].note, "Note: The outline crosses itself or encloses no area, so no materials are estimated.");
        EXPECT_EQ(entry.ends, 1);
    }
}

// Each kind's records, TYPE line and all, read and write back byte for byte.
TEST_F(TypedAreas, RecordsReadAndWriteBackWithTheirType)
{
    const std::string design = ItemFixture("typed-areas-of-every-kind.yrd");
    ASSERT_FALSE(design.empty());
    ASSERT_TRUE(Open(design));
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    ASSERT_EQ(TheObjectList.Count(), 4u);
    struct Expected
    {
        const char* kind;
        int type;
        float height;
    };
    const Expected expected[] = {{"Patio", 1, 0.2f}, {"Path", 3, 0.2f}, {"Stairs", 4, 0.2f}, {"Raised Bed", 2, 1.2f}};
    std::size_t i = 0;
    for (ZELGrobj* object : TheObjectList) {
        ASSERT_LT(i, std::size(expected));
        EXPECT_EQ(std::string(object->TypeName()), expected[i].kind);
        EXPECT_EQ(object->GetType(), expected[i].type) << expected[i].kind;
        EXPECT_EQ(object->GetHeight().ToFloat(), expected[i].height) << expected[i].kind;
        ++i;
    }
    EXPECT_EQ(Design(), design);
    EXPECT_NE(design.find("\tHEIGHT:\t0.2\n\tTYPE:\t1\n>\n"), std::string::npos);
}

// A TYPE outside the list in a file is read as the first type, with one message for the design
// however many records have one: fails when every record tells it, or the bad index is kept.
TEST_F(TypedAreas, FileTypeOutsideTheListIsReadAsTheFirstOnce)
{
    std::string design = ItemFixture("typed-areas-of-every-kind.yrd");
    for (const char* from : {"\tTYPE:\t1\n", "\tTYPE:\t3\n"}) {
        const std::size_t at = design.find(from);
        ASSERT_NE(at, std::string::npos);
        design.replace(at, std::string(from).size(), "\tTYPE:\t7\n");
    }
    ASSERT_TRUE(Open(design));
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u) << "one for the patios, one for the paths";
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Unknown Patio type 7 at object ID 0: it is read as Concrete.");
    EXPECT_EQ(GuiScript::MessageBoxes()[1].text, "Unknown Path type 7 at object ID 1: it is read as Flagstone.");
    ZELObjectList::Cursor cursor(TheObjectList);
    ZELGrobj* patio = cursor.First();
    ZELGrobj* path = cursor.Advance(patio);
    EXPECT_EQ(patio->GetType(), 0);
    EXPECT_EQ(path->GetType(), 0);

    // A second patio with a bad type in the same file is not told again; the next file tells anew.
    GuiScript::Reset();
    const std::string patioRecord = design.substr(design.find("0\tPatio"), design.find("1\tPath") - design.find("0\tPatio"));
    std::string twice = design.substr(0, design.find("0\tPatio")) + patioRecord + patioRecord;
    twice.replace(twice.rfind("0\tPatio"), 1, "1");
    ASSERT_TRUE(Open(twice));
    EXPECT_EQ(GuiScript::MessageBoxes().size(), 1u);
    ASSERT_TRUE(Open(twice));
    EXPECT_EQ(GuiScript::MessageBoxes().size(), 2u);
}

// The plan fill and ground surface by TYPE, from the kinds' tables, and the ground marked with it.
TEST_F(TypedAreas, SurfaceFollowsTheType)
{
    struct Case
    {
        bool path;
        int type;
        const char* name;
        int brush;
    };
    const Case cases[] = {
        {false, 0, "Concrete", 2}, {false, 1, "Brick", 1},   {false, 2, "Stone", 15}, {true, 0, "Flagstone", 25},
        {true, 1, "Concrete", 2},  {true, 2, "Brick", 1},    {true, 3, "Gravel", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ZELTypedAreaGrobj> area;
        if (c.path)
            area = std::make_unique<ZELPath>(ZELVector2(10, 10), ZELVector2(30, 25), nullptr);
        else
            area = std::make_unique<ZELPatio>(ZELVector2(10, 10), ZELVector2(30, 25), nullptr);
        area->SetType(c.type);
        EXPECT_EQ(area->GetTypeName(c.type), c.name);
        EXPECT_EQ(area->BrushIndex(), c.brush);
        landscape.Grid().ClearMarks();
        area->AddToScene(nullptr);
        EXPECT_EQ(landscape.Grid().Marks()[3 * landscape.Grid().Columns() + 4], c.brush);
    }
    EXPECT_EQ(ZELPatio().GetTypeCount(), 3);
    EXPECT_EQ(ZELPath().GetTypeCount(), 4);
    EXPECT_EQ(ZELPath().GetTypeName(4), "*Bad Type*");
}

// The tools' areas: 0.2 ft high, in concrete and in brick, at the default size for a click.
TEST_F(TypedAreas, ToolAreasStartWithTheirDefaults)
{
    ZELPatio patio({5, 5}, {5, 5}, nullptr);
    ZELPath path({5, 5}, {5, 5}, nullptr);
    EXPECT_EQ(patio.GetType(), 0);
    EXPECT_EQ(path.GetType(), 2);
    EXPECT_EQ(patio.GetHeight().ToFloat(), 0.2f);
    EXPECT_EQ(patio.GetArea().ToFloat(), 96.0f);
    EXPECT_EQ(path.GetArea().ToFloat(), 36.0f);
    EXPECT_EQ(patio.GetLayer(), 8);
    EXPECT_EQ(patio.GetMask(), 1u);
}

// A copy keeps TYPE and HEIGHT and changes apart from its original.
TEST_F(TypedAreas, CloneKeepsTypeAndHeight)
{
    ZELPath path({0, 0}, {3, 12}, nullptr);
    path.SetType(3);
    std::unique_ptr<ZELGrobj> copy(path.Clone());
    EXPECT_EQ(copy->GetType(), 3);
    EXPECT_EQ(copy->GetHeight().ToFloat(), 0.2f);
    copy->SetType(1);
    EXPECT_EQ(path.GetType(), 3);
}

// The patio and path inspectors show type and area but no height, the stairs and raised bed their
// height too; the list holds the kind's materials with TYPE chosen, and OK writes a new choice.
TEST_F(TypedAreas, InspectorRowsAndTypeList)
{
    ZELPatio patio({0, 0}, {12, 8}, nullptr);
    ZELPath path({0, 0}, {3, 12}, nullptr);
    ZELStairs stairs;
    ZELRaisedBed bed;
    struct Case
    {
        ZELGrobj* object;
        bool height;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {&patio, false, {"Concrete", "Brick", "Stone"}},
        {&path, false, {"Flagstone", "Concrete", "Brick", "Gravel"}},
        {&stairs, true, {"Wood", "Landscape Timber", "Concrete", "Brick", "Stone and Gravel"}},
        {&bed, true, {"Wood", "Concrete Block", "Brick", "Stone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->TypeName());
        bool height = !c.height, width = true;
        std::vector<std::string> types;
        int selected = -1;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<ConstructionInspectorDialog&>(d);
            height = inspector.heightField.IsVisible();
            width = inspector.widthField.IsVisible();
            for (std::uint16_t i = 0; i < inspector.typeList.GetEntryCount(); ++i)
                types.push_back(inspector.typeList.GetEntry(i));
            selected = inspector.typeList.GetSelectEntryPos();
            inspector.typeList.SelectEntryPos(1);
            inspector.okButton.Click();
        });
        const int before = c.object->GetType();
        c.object->Inspect();
        EXPECT_EQ(height, c.height);
        EXPECT_FALSE(width);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(selected, before);
        EXPECT_EQ(c.object->GetType(), 1);
    }
}

// The How-To topics of the patio and the path.
TEST_F(TypedAreas, HowToTopics)
{
    ZELPatio patio;
    ZELPath path;
    for (ZELGrobj* area : {static_cast<ZELGrobj*>(&patio), static_cast<ZELGrobj*>(&path)}) {
        SCOPED_TRACE(area->TypeName());
        std::vector<std::string> titles;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            for (const auto& topic : static_cast<ConstructionInspectorDialog&>(d).GetTopics())
                titles.push_back(topic->title);
        });
        area->Inspect();
        const std::string first = area == &patio ? "Patios" : "Paths";
        EXPECT_EQ(titles, (std::vector<std::string>{first, "How Big to Make It?", "How to Buy Materials", "Help"}));
    }
}
