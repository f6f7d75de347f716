#include "BenchmarkDesign.h"

#include "DesignRecords.h"
#include "EditCommands.h"
#include "ZELGrobj.h"
#include "ZELObjectFactory.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The lines of a record after its root fields, from the one after NOTES to the closing ">".
std::string FieldsAfterNotes(const std::string& record)
{
    const std::size_t notes = record.find("\tNOTES:\t");
    const std::size_t tail = record.find('\n', notes) + 1;
    return record.substr(tail, record.find("\n>\n", notes) + 3 - tail);
}

// A kind's own fields as the program writes them today: of the fixture's record of that kind read
// and written back, or of a new object of the kind when the fixture has none.
std::string KindFields(const std::string& design, const char* name)
{
    const std::size_t start = design.find(std::string("\t") + name + "\n");
    std::ostringstream written;
    if (start != std::string::npos) {
        std::istringstream record("0" + design.substr(start, design.find("\n>\n", start) + 3 - start));
        if (!ReadObjectRecords(record, true))
            std::abort();
        WriteObjectRecords(written);
        DeleteAllObjects();
    } else {
        std::unique_ptr<ZELGrobj> object(ZELObjectFactory::Create(name));
        if (object == nullptr)
            std::abort();
        object->WriteRecord(written);
    }
    return FieldsAfterNotes(written.str());
}

struct Kind
{
    const char* name;
    int layer;
    int share; // of every 20 objects
    std::string fields;
};

struct Record
{
    int layer;
    std::string text; // without the id line's id
};

} // namespace

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string MakeDesignBody(int n, RecordOrder order)
{
    std::ifstream in(std::string(VERDALIS_FIXTURES_DIR) + "/design-body-of-every-base.yrd", std::ios::binary);
    const std::string design{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Kind kinds[] = {
        {"Plant", 34, 5, KindFields(design, "Plant")},
        {"Lawn", 0, 3, KindFields(design, "Lawn")},
        {"Fence", 37, 3, KindFields(design, "Fence")},
        {"Kennel", 40, 2, KindFields(design, "Kennel")},
        {"Spa", 50, 4, KindFields(design, "Spa")},
        {"Note", 60, 3, KindFields(design, "Note")},
    };
    std::vector<const Kind*> deal;
    for (const Kind& k : kinds)
        deal.insert(deal.end(), std::size_t(k.share), &k);

    unsigned seed = 20240611u;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    std::vector<Record> records;
    records.reserve(std::size_t(n));
    char buffer[1024];
    for (int i = 0; i < n; ++i) {
        const Kind& kind = *deal[next(unsigned(deal.size()))];
        const float x = float(next(40000)) / 100.0f;
        const float y = float(next(40000)) / 100.0f;
        const float w = 0.5f + float(next(2000)) / 100.0f;
        const float l = 0.5f + float(next(2000)) / 100.0f;
        const float h = kind.layer == 34 ? 0.5f + float(next(300)) / 10.0f : 0.01f + float(next(50)) / 10.0f;
        std::string notes;
        const unsigned words = next(8) == 0 ? 40 : next(6);
        for (unsigned word = 0; word < words; ++word)
            notes += word == 0 ? "planted" : " in spring, water weekly";
        std::snprintf(buffer, sizeof buffer,
                      "%s\n<\n\tPOSITION:\t%g\t%g\n\tHEIGHTOFFGROUND:\t0\n\tSIZE:\t%g\t%g\t%g\n\tEXISTING:\t0\n"
                      "\tSQUARE:\t0\n\tCIRCULAR:\t0\n\tNOTRESIZEABLE:\t0\n\tMOVEABLE:\t1\n\tMINWIDTH:\t-1\n"
                      "\tMINLENGTH:\t-1\n\tMAXWIDTH:\t-1\n\tMAXLENGTH:\t-1\n\tSCALEZ:\t0\n\tLAYER:\t%d\n\tMASK:\t1\n"
                      "\tOURPRICE:\t%g\n\tYOURPRICE:\t%g\n\tNOTES:\t",
                      kind.name, double(x), double(y), double(w), double(l), double(h), kind.layer,
                      double(next(5000)) / 4.0, double(next(5000)) / 4.0);
        records.push_back({kind.layer, buffer + notes + "\n" + kind.fields});
    }
    if (order == RecordOrder::DrawOrder)
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.layer < b.layer; });
    std::string body;
    for (std::size_t i = 0; i < records.size(); ++i)
        body += std::to_string(i) + "\t" + records[i].text;
    return body;
}
