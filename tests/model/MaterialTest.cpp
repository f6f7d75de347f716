#include "MessageBoxLog.h"
#include "ModelTestDoubles.h"
#include "ZELMaterial.h"
#include "ZELRecordWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class Material : public modeltest::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        BuildMaterialCatalogue();
        TheRecordCounter = 0;
    }
    void TearDown() override
    {
        DeleteAllMaterials();
        ModelTest::TearDown();
    }

    // What the record loop does with a "Material" record: the first line, the id, then the
    // catalogue entry reads the rest.
    static bool ReadMaterialRecord(std::istream& in)
    {
        std::string line;
        std::getline(in, line);
        int id = -1;
        in >> id;
        ZELMaterial* material = FindMaterial(id);
        return material != nullptr && material->ReadRecord(in);
    }

    static std::string WrittenMaterials()
    {
        std::ostringstream out;
        EXPECT_TRUE(WriteAllMaterials(out));
        return out.str();
    }

    MessageBoxLog messages;
};

TEST_F(Material, CatalogueHoldsEveryNameUnitAndPrice)
{
    std::ifstream table(std::string(VERDALIS_FIXTURES_DIR) + "/material-catalogue.tsv", std::ios::binary);
    ASSERT_TRUE(table.is_open());
    int rows = 0;
    for (std::string line; std::getline(table, line); ++rows) {
        std::istringstream fields(line);
        std::string id, name, unit, price;
        std::getline(fields, id, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, unit, '\t');
        std::getline(fields, price, '\t');
        const ZELMaterial* m = FindMaterial(std::stoi(id));
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->Id(), std::stoi(id));
        EXPECT_EQ(std::string(m->Name()), name) << id;
        EXPECT_EQ(std::string(m->Unit()), unit) << id;
        EXPECT_EQ(m->GetOurPrice(), std::stod(price)) << id;
        EXPECT_EQ(m->GetYourPrice(), std::stod(price)) << id;
        EXPECT_EQ(m->DisplayName(), "Material");
    }
    EXPECT_EQ(rows, ZELMaterial::MaterialCount);
    EXPECT_EQ(messages.Count(), 0u);
    // Materials never stay in the design.
    EXPECT_TRUE(TheObjectList.IsEmpty());
}

TEST_F(Material, UnknownIdsAreReported)
{
    EXPECT_EQ(FindMaterial(135), nullptr);
    EXPECT_EQ(FindMaterial(-1), nullptr);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Bad material id", "Bad material id"}));

    // A second material of an id takes its slot; one outside the catalogue takes none.
    ZELMaterial* first = MaterialRegistry[4];
    ZELMaterial* later = new ZELMaterial(4, "Later", "each ", 1.0);
    ZELMaterial* stray = new ZELMaterial(200, "Stray", "each ", 1.0);
    EXPECT_EQ(FindMaterial(4), later);
    EXPECT_EQ(messages.Texts()[2], "Material ID already in use");
    EXPECT_EQ(messages.Texts()[3], "Bad Material ID in constructor");
    delete first;
    delete stray;
    EXPECT_EQ(FindMaterial(4), later); // deleting the displaced one leaves the slot alone
    EXPECT_TRUE(TheObjectList.IsEmpty());
}

TEST_F(Material, NothingIsWrittenUntilTheUserChangesSomething)
{
    EXPECT_EQ(WrittenMaterials(), "");
    // Setting the user price to 0 brings back the default price.
    FindMaterial(9)->SetYourPrice(20);
    FindMaterial(9)->SetYourPrice(0);
    EXPECT_EQ(WrittenMaterials(), "");
    EXPECT_EQ(TheRecordCounter, 0);
}

TEST_F(Material, ChangedMaterialsWriteTheirRecordsAndReadBack)
{
    TheRecordCounter = 12;
    FindMaterial(7)->SetYourPrice(6.5);
    FindMaterial(110)->SetNotes("  from the yard on Mill Lane");
    // Six digits would make 12345.7 of this; prices must come back to the penny.
    FindMaterial(129)->SetYourPrice(12345.67);
    const std::string text = WrittenMaterials();
    EXPECT_EQ(text, "12\tMaterial\n\t7\n<\n\tYOURPRICE:\t6.5\n\tNOTES:\t\n>\n"
                    "13\tMaterial\n\t110\n<\n\tYOURPRICE:\t25\n\tNOTES:\t  from the yard on Mill Lane\n>\n"
                    "14\tMaterial\n\t129\n<\n\tYOURPRICE:\t12345.67\n\tNOTES:\t\n>\n");
    EXPECT_EQ(TheRecordCounter, 15);

    DeleteAllMaterials();
    BuildMaterialCatalogue();
    std::istringstream in(text);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ReadMaterialRecord(in));
    EXPECT_EQ(FindMaterial(7)->GetYourPrice(), 6.5);
    EXPECT_EQ(FindMaterial(7)->GetOurPrice(), 5.22);
    EXPECT_EQ(FindMaterial(110)->GetNotes(), "  from the yard on Mill Lane");
    EXPECT_EQ(FindMaterial(129)->GetYourPrice(), 12345.67);
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_TRUE(TheObjectList.IsEmpty());
    EXPECT_EQ(WrittenMaterials().size(), text.size());
}

TEST_F(Material, StoredZeroPriceStaysZero)
{
    std::istringstream in("0\tMaterial\n\t3\n<\n\tYOURPRICE:\t0\n\tNOTES:\t\n>\n");
    ASSERT_TRUE(ReadMaterialRecord(in));
    EXPECT_EQ(FindMaterial(3)->GetYourPrice(), 0.0);
    EXPECT_EQ(FindMaterial(3)->GetOurPrice(), 24.24);
}

TEST_F(Material, NotesStayOnOneLineAndAreReadWhole)
{
    // fails if a line break in the notes ends the field and spills into the record
    const std::string longNote(300, 'n');
    FindMaterial(0)->SetNotes("first\nsecond");
    FindMaterial(1)->SetNotes(longNote);
    const std::string text = WrittenMaterials();
    EXPECT_NE(text.find("\tNOTES:\tfirst second\n>\n"), std::string::npos);

    std::istringstream in(text);
    ASSERT_TRUE(ReadMaterialRecord(in));
    ASSERT_TRUE(ReadMaterialRecord(in));
    EXPECT_EQ(FindMaterial(0)->GetNotes(), "first second");
    EXPECT_EQ(FindMaterial(1)->GetNotes(), longNote);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(Material, MisspelledFieldIsReportedAndReadingGoesOn)
{
    std::istringstream in("0\tMaterial\n\t5\n<\n\tYOURPRIZE:\t9.99\n\tNOTES:\tcheap\n>\n");
    EXPECT_TRUE(ReadMaterialRecord(in));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Bad field parsing landscape: YOURPRIZE:"});
    EXPECT_EQ(FindMaterial(5)->GetYourPrice(), 9.99);
    EXPECT_EQ(FindMaterial(5)->GetNotes(), "cheap");
}

TEST_F(Material, FailedWriteStopsTheMaterials)
{
    FindMaterial(2)->SetNotes("a");
    FindMaterial(3)->SetNotes("b");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteAllMaterials(out));
}

TEST_F(Material, CloneIsNeitherRegisteredNorInTheDesign)
{
    ZELMaterial* original = FindMaterial(61);
    original->SetYourPrice(2);
    original->SetNotes("perforated");
    ZELGrobj* copy = original->Clone();
    auto* clone = dynamic_cast<ZELMaterial*>(copy);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Id(), 61);
    EXPECT_EQ(clone->Name(), original->Name());
    EXPECT_EQ(clone->Unit(), original->Unit());
    EXPECT_EQ(clone->GetYourPrice(), 2.0);
    EXPECT_EQ(clone->GetNotes(), "perforated");
    EXPECT_EQ(FindMaterial(61), original);
    EXPECT_TRUE(TheObjectList.IsEmpty());
    delete copy;
    EXPECT_EQ(FindMaterial(61), original);
}

} // namespace
