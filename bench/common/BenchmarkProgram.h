#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Starts the program as main starts it, offscreen, over the build's install tree with a settings file of
// its own, runs `step` once the program waits for its user, then ends the program (its design is left
// unmodified, so no question is asked). Meant for a process of its own.
void RunProgram(const std::function<void()>& step);

// A line of /proc/self/status in MiB: VmRSS (now) or VmHWM (the peak).
double StatusMiB(const std::string& field);
// Makes the peak memory (VmHWM) the memory now, so that a peak is measured from here on.
void ResetPeakMemory();

// Runs `measure` in a process of its own; its figures by name. The caller starts no part of the program
// itself, whose threads a fork would not carry over.
std::map<std::string, double> RunApart(const std::function<std::map<std::string, double>()>& measure);
// The figures a command prints on its standard output as "name value" lines.
std::map<std::string, double> FiguresOfCommand(const std::string& command);

// The numbers of at least `least` in an environment variable's comma-separated list, or `fallback` where
// it names none.
std::vector<int> ListOf(const char* variable, std::vector<int> fallback, int least = 1);
