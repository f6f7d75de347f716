#pragma once

#include "Folders.h"
#include "ScopedEnv.h"

// The program folder laid at the build's install tree for one test, the folders read once a run
// forgotten before and after: an object the test draws finds its plan symbols and brushes as in the
// program, whatever test ran before, and no message about a missing one is left queued.
class TreeFolders
{
public:
    TreeFolders() { ResetFolderCaches(); }
    ~TreeFolders() { ResetFolderCaches(); }
    TreeFolders(const TreeFolders&) = delete;
    TreeFolders& operator=(const TreeFolders&) = delete;

private:
    ScopedEnv tree_{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
};
