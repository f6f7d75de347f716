#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// The numbers of at least `least` an environment variable lists, comma-separated ("10000,100000");
// the fallback when it is not set or lists none.
inline std::vector<int> NumbersFrom(const char* variable, std::vector<int> fallback, int least = 1)
{
    const char* s = std::getenv(variable);
    if (s == nullptr)
        return fallback;
    std::vector<int> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        if (std::atoi(item.c_str()) >= least)
            out.push_back(std::atoi(item.c_str()));
    return out.empty() ? fallback : out;
}
