// Builds the sample designs into the samples folder of the install tree, each through the program's
// own kinds and design writer, so that they read without any message. A design that names a plant
// the encyclopedia lacks, or that the plan view refuses in any way, fails the run by what went wrong
// and is not written.
// Usage: samplegen <tree folder> <settings file>
#include "SampleDesigns.h"
#include "SampleGarden.h"
#include "SampleWorkshop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <tree folder> <settings file>\n", argv[0]);
        return 2;
    }
    const std::string tree = argv[1];
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VERDALIS_PROGRAM_DIR", tree.c_str(), 1);
    // Settings of its own, so that a user's folders never reach the tree.
    setenv("VERDALIS_INI", argv[2], 1);

    SampleWorkshop workshop;
    std::string error;
    if (!workshop.OpenPlants(error)) {
        std::fprintf(stderr, "samplegen: %s\n", error.c_str());
        return 1;
    }
    const std::string folder = tree + "/binCD/Samples/";
    std::filesystem::create_directories(folder);
    bool failed = false;
    SampleGarden garden(workshop.View());
    for (const SampleDesign* design = SampleDesignsBegin(); design != SampleDesignsEnd(); ++design) {
        design->build(garden);
        if (!garden.Write(folder + design->fileName)) {
            failed = true;
            std::filesystem::remove(folder + design->fileName);
            for (const std::string& fault : garden.Faults())
                std::fprintf(stderr, "samplegen: %s: %s\n", design->fileName, fault.c_str());
        }
    }
    return failed ? 1 : 0;
}
