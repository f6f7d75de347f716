#pragma once

#include <functional>

// The program as main starts it, offscreen, over the build's install tree with a settings file of its
// own (no splash, no Quickstart card), with `step` run once it waits for its user; the program then
// ends through File > Exit, its design's changes dropped.
void RunProgram(const std::function<void()>& step);

// The work in a process of its own, forked from one that has started no part of the program (whose
// threads a fork would not carry over); true when it ended well.
bool RunApart(const std::function<bool()>& work);
