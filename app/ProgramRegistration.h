#pragma once

// What main does before the application starts: the libraries above the shell give the design reader
// their kinds, and the shell and the design model their parts. Tests of the whole program call it as
// main does.
void RegisterProgramParts();
