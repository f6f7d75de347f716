#pragma once

#include <functional>
#include <map>
#include <string>

// The program as main starts it, offscreen, over the build's install tree with a settings file of its
// own (no splash, no Quickstart card), with `step` run once it waits for its user; the program then
// ends through File > Exit, its design's changes dropped.
void RunProgram(const std::function<void()>& step);

// The work in a process of its own, forked from one that has started no part of the program (whose
// threads a fork would not carry over); true when it ended well.
bool RunApart(const std::function<bool()>& work);

// A line of /proc/self/status in MiB: VmRSS (now) or VmHWM (the peak).
double StatusMiB(const std::string& field);
// Makes the peak memory (VmHWM) the memory now, so that a peak is measured from here on.
void ResetPeakMemory();
// The figures of a text of "name value" lines.
std::map<std::string, double> FiguresOfText(const std::string& text);
// The figures a command prints on its standard output as "name value" lines.
std::map<std::string, double> FiguresOfCommand(const std::string& command);
