#pragma once
#include <string>
#include <utility>
#include <vector>

class Window;

enum class FileDialogMode
{
    Open,
    Save,
    // Chooses an existing folder; the answer is the folder's path.
    Folder,
};

// The system's file dialog for opening or saving one file, or choosing a folder. Filters are a name and a pattern such as
// "*.YRD" (several separated by ";"). When saving, a name typed without an extension gets the
// default extension. It opens wide enough to show the columns of its list of files whole.
class FileDialog
{
public:
    FileDialog(Window* parent, FileDialogMode mode);

    // The file the program has open, empty for none. A dialog given no path opens in its folder, or
    // in the user's home when there is none: never in the folder the program was started from, which
    // is often its install tree.
    static void SetDocument(const std::string& path);
    // The folder a dialog given no path opens in: the open design's, else the user's home.
    static std::string StartFolder();

    void SetText(const std::string& title) { mTitle = title; }
    const std::string& GetText() const { return mTitle; }
    void AddFilter(const std::string& name, const std::string& pattern);
    void SetCurFilter(const std::string& name) { mCurFilter = name; }
    const std::string& GetCurFilter() const { return mCurFilter; }
    void SetDefaultExt(const std::string& ext) { mDefaultExt = ext; }
    const std::string& GetDefaultExt() const { return mDefaultExt; }
    // The folder, or a file in it, the dialog starts at; a system path.
    void SetPath(const std::string& path) { mPath = path; }
    // The chosen file after Execute answered 1.
    const std::string& GetPath() const { return mPath; }

    // 1 when a file was chosen, 0 when cancelled.
    short Execute();

private:
    std::string WithDefaultExtension(const std::string& path) const;

    Window* mParent;
    FileDialogMode mMode;
    std::string mTitle;
    std::vector<std::pair<std::string, std::string>> mFilters;
    std::string mCurFilter;
    std::string mDefaultExt;
    std::string mPath;
};
