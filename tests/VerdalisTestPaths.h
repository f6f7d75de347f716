#pragma once

// Where a test finds the source tree, its fixtures and the install tree of its build. Every test source
// sees these through the VERDALIS_SOURCE_DIR, VERDALIS_FIXTURES_DIR and VERDALIS_TREE_DIR names.
extern const char* const VerdalisTestSourceDir;
extern const char* const VerdalisTestFixturesDir;
extern const char* const VerdalisTestTreeDir;
