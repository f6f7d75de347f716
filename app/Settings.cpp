#include "Settings.h"

#include "IniFile.h"
#include "ProgramText.h"

#include <ctime>
#include <sys/stat.h>

namespace {

// The settings file as last read, kept until the file on the disk changes: a reader of a setting
// asks the file system whether the file is still the one read, never reads it whole again.
struct FileIdentity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity Of(const std::string& path)
    {
        FileIdentity id;
        struct stat st;
        if (::stat(path.c_str(), &st) != 0)
            return id;
        id.exists = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
        id.size = st.st_size;
        id.modified = st.st_mtim;
        id.changed = st.st_ctim;
        return id;
    }
    bool operator==(const FileIdentity& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct KeptSettings
{
    std::string path;
    IniFile ini;
    FileIdentity identity;
    bool loaded = false;
    // Trusted only when the file was older than the clock's step when read: a change made in the
    // same step as the reading could leave the same time and size behind.
    bool trusted = false;
    // The file exists but could not be read: it is never written over, and the program runs on
    // the defaults and on what this run changes.
    bool unreadable = false;
};

KeptSettings TheKeptSettings;
std::function<void(const std::string&)> TheWarningHandler;
std::string ThePendingWarning;
std::string TheWarnedPath; // the user is told once per file and run
bool TheUnwritableTold = false;

bool IsSettled(const FileIdentity& id)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return !id.exists || now.tv_sec - id.modified.tv_sec >= 2;
}

void Tell(const std::string& text)
{
    if (TheWarningHandler)
        TheWarningHandler(text);
    else
        ThePendingWarning = text;
}

void Warn(const std::string& path, const std::string& why)
{
    if (TheWarnedPath == path)
        return;
    TheWarnedPath = path;
    Tell("The settings file " + PathToProgramText(path) + " cannot be read (" + why +
         ").\nThe program runs on its default settings and leaves that file as it is; "
         "settings changed now last until the program ends.");
}

// A full disk or a read-only file system: told once in a run, not at every setting changed.
void WarnUnwritable(const std::string& path, const std::string& why)
{
    if (TheUnwritableTold)
        return;
    TheUnwritableTold = true;
    Tell("The settings file " + PathToProgramText(path) + " cannot be written (" + why +
         ").\nSettings changed now last until the program ends.");
}

KeptSettings& Settings()
{
    KeptSettings& kept = TheKeptSettings;
    const std::string path = IniFile::DefaultPath();
    if (kept.loaded && kept.path == path && (kept.trusted || kept.unreadable)) {
        const FileIdentity now = FileIdentity::Of(path);
        if (now == kept.identity)
            return kept;
    }
    const FileIdentity before = FileIdentity::Of(path);
    std::string why;
    kept.path = path;
    kept.unreadable = !kept.ini.Load(path, &why);
    kept.identity = before;
    kept.trusted = IsSettled(before);
    kept.loaded = true;
    if (kept.unreadable)
        Warn(path, why);
    return kept;
}

bool SaveSettings(KeptSettings& kept)
{
    if (kept.unreadable)
        return false;
    std::string error;
    const bool saved = kept.ini.Save(&error);
    if (!saved)
        WarnUnwritable(kept.path, error);
    // What was just written is what is kept, so the next read need not read it back. A change that
    // could not be written is kept the same way, for the rest of the run, while the file stays as
    // it was.
    kept.identity = FileIdentity::Of(kept.path);
    kept.trusted = true;
    return saved;
}

bool HasText(const char* key)
{
    return !ReadSetting(MainSettingsGroup, key).empty();
}

} // namespace

std::string ReadSetting(const std::string& group, const std::string& key, const std::string& fallback)
{
    // A key holding an empty text is the same as no key: the reader's default holds for both.
    std::string value = Settings().ini.Read(group, key);
    return value.empty() ? fallback : value;
}

int SettingsKeyCount(const std::string& group)
{
    return Settings().ini.KeyCount(group);
}

bool WriteSetting(const std::string& group, const std::string& key, const std::string& value)
{
    KeptSettings& kept = Settings();
    return kept.ini.Write(group, key, value) && SaveSettings(kept);
}

bool DeleteSetting(const std::string& group, const std::string& key)
{
    KeptSettings& kept = Settings();
    return kept.ini.Delete(group, key) && SaveSettings(kept);
}

void SetSettingsWarningHandler(std::function<void(const std::string&)> handler)
{
    TheWarningHandler = std::move(handler);
    if (TheWarningHandler && !ThePendingWarning.empty()) {
        const std::string text = std::move(ThePendingWarning);
        ThePendingWarning.clear();
        TheWarningHandler(text);
    }
}

void ResetSettingsCache()
{
    TheKeptSettings = KeptSettings();
    ThePendingWarning.clear();
    TheWarnedPath.clear();
    TheUnwritableTold = false;
}

bool UsePrintBitmap3D()
{
    return HasText("3DPrintBitmap");
}

bool PrintStretchAllowed3D()
{
    return !HasText("3DNoPrintStretch");
}

bool NoFreeMem3D()
{
    return HasText("3DNoFreeMem");
}

bool ConserveMemoryDisabled()
{
    return HasText("noConserveMem");
}

bool FreeTextures3D()
{
    return HasText("3DFreeTextures");
}

bool FreeMaterials3D()
{
    return HasText("3DFreeMaterials");
}

bool QuickstartShownSetting()
{
    return ReadSetting(MainSettingsGroup, "Quickstart") != "No Show";
}

bool ImperialUnitsSetting()
{
    return ReadSetting(MainSettingsGroup, "units", "Use Imperial Units") == "Use Imperial Units";
}

bool BalloonHelpSetting()
{
    return !HasText("NoBalloon");
}

bool NoSplashSetting()
{
    return ReadSetting(MainSettingsGroup, "NoSplash") == "TRUE";
}

bool DebugMenuSetting()
{
    return ReadSetting(DevelopmentSettingsGroup, "Debug") == "1";
}

void WriteQuickstartSetting(bool show)
{
    WriteSetting(MainSettingsGroup, "Quickstart", show ? "Show" : "No Show");
}

void WriteUnitsSetting(bool imperial)
{
    WriteSetting(MainSettingsGroup, "units", imperial ? "Use Imperial Units" : "Use Metric Units");
}

void WriteBalloonHelpSetting(bool on)
{
    if (on)
        DeleteSetting(MainSettingsGroup, "NoBalloon");
    else
        WriteSetting(MainSettingsGroup, "NoBalloon", "TRUE");
}

void WriteNoSplashSetting(bool noSplash)
{
    WriteSetting(MainSettingsGroup, "NoSplash", noSplash ? "TRUE" : "FALSE");
}
