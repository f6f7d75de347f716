#pragma once

#include <string>

// A plant the encyclopedia may not lack: gardeners ask for it, so a source without it does not build.
struct MustHavePlant {
    std::string genus, species, variety;
    std::string file;
    int line = 0;
};
