// Feeds arbitrary text to the record loop of a design body, with every kind of the table
// registered. Whatever it reads must write out, read back whole and write out again to the same
// text, and every object it leaves must be in the design.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "ZELMaterial.h"
#include "ZELObjectList.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

std::string WrittenBody()
{
    std::ostringstream out;
    if (!WriteObjectRecords(out))
        std::abort();
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        // An accent's record sets its plan symbol, and a symbol file that is missing is told later
        // through a timer, which needs no screen.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        GuiScript::SetTestMode(true);
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        RegisterPlanViewKinds();
        RegisterPlantKinds();
        RegisterItemKinds();
        BuildMaterialCatalogue();
        return true;
    }();
    (void)ready;

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadObjectRecords(in, true);
    const std::string first = WrittenBody();
    std::istringstream again(first);
    if (!ReadObjectRecords(again, true)) {
        std::fprintf(stderr, "--- written, and refused when read again\n%s---\n", first.c_str());
        std::abort();
    }
    if (const std::string second = WrittenBody(); second != first) {
        // Both texts, so that the record that changes on its way round can be read off the log.
        std::fprintf(stderr, "--- written first\n%s--- written again\n%s---\n", first.c_str(), second.c_str());
        std::abort();
    }
    DeleteAllObjects();
    GuiScript::Reset();
    return 0;
}
