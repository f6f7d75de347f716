#pragma once

#include <functional>
#include <string>
#include <vector>

// Programs outside this one that it hands a file to (the system's print command), started without
// waiting for them: each runs on by itself, with no input, its output going nowhere.
class OutsideProgram
{
public:
    using Starter =
        std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

    // False when the program is not found or cannot be started. A name without a "/" is looked for
    // along $PATH.
    static bool Start(const std::string& program, const std::vector<std::string>& arguments);
    // The executable file a program name stands for; empty when there is none.
    static std::string Find(const std::string& program);

    // Tests: every start goes to the starter instead, whose answer Start gives; an empty one starts
    // programs again.
    static void SetStarter(Starter starter);
};
