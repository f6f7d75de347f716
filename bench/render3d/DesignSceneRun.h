#pragma once

#include <map>
#include <string>

// Starts the program (ProgramRun.h), writes the tiled design of `objects` objects to path (TiledDesign.h)
// and ends the program.
bool WriteDesignOf(int objects, const std::string& path);

// Starts the program, opens the design, switches to 3D and measures what the 3D view benchmark prints
// (DesignSceneBench.cpp), with renders of `threads` threads; the figures by name. Meant for a process
// of its own: the program's first build then reads every model and texture afresh.
std::map<std::string, double> MeasureDesignScene(int objects, int threads, const std::string& design);
