#pragma once

#include <optional>
#include <string>
#include <string_view>

// Folders and file lookup. Data file names keep the case they were given, and the folders of a tree
// copied from elsewhere may not, so every lookup of a data file tries the exact path first and then
// matches each part of the path without regard to case. This is the one place that does so.
class FilePaths
{
public:
    // The folder of the program's tree with a trailing "/": $VERDALIS_PROGRAM_DIR when set, else the
    // folder of the running executable.
    static std::string ProgramDir();

    static std::string WithTrailingSeparator(std::string folder);

    // Appends a relative path written with "\" between its parts (as the program's folder names are)
    // to a folder, with "/" between the parts.
    static std::string Join(const std::string& folder, const std::string& relative);

    // The existing file or folder that the path names, found exactly or else part by part without
    // regard to case; nothing when there is none.
    static std::optional<std::string> Find(const std::string& path);
    // Find, or the path unchanged when nothing is found.
    static std::string Resolve(const std::string& path);

    // Whether a name taken from a data file (a texture, a model, a pronunciation, a photo, a page)
    // can only name a file inside the folder it is looked up in: not empty, not "." or "..", and
    // without "/", "\\" or NUL, so no folder part can lead out. The one rule for every such name.
    static bool IsPlainName(std::string_view name);

    // Looks for a file of a plain name in each of the ";"-separated folders in order, never in the
    // current folder or along $PATH. Gives the absolute path of the first found; nothing for a name
    // that is not plain.
    static std::optional<std::string> Search(const std::string& name, const std::string& folders);

    static std::string Absolute(const std::string& path);
};
