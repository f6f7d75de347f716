#pragma once

#include <functional>
#include <string>

// The program's settings file (ZEL.INI, where IniFile::DefaultPath says). The file is read once and
// kept; a read asks only whether the file on the disk has changed since, and reads it again when it
// has. Every write saves it at once: nothing is written at shutdown. A settings file that exists but
// cannot be read is never written over: the program tells the user once and runs on its defaults.

inline constexpr const char* MainSettingsGroup = "VERDAL2";
inline constexpr const char* DevelopmentSettingsGroup = "Development";
inline constexpr const char* AddOnPathSettingsGroup = "VERDAL ADDON PATH";
inline constexpr const char* AddOnDatabaseSettingsGroup = "VERDAL ADDON DB";

// A key holding an empty text reads as an absent one: both give the fallback.
std::string ReadSetting(const std::string& group, const std::string& key, const std::string& fallback = {});
int SettingsKeyCount(const std::string& group);
// False when the file could not be saved; the setting then lasts only for this run's reads of it.
bool WriteSetting(const std::string& group, const std::string& key, const std::string& value);
bool DeleteSetting(const std::string& group, const std::string& key);

// Shows the message that the settings file cannot be read. Start-up installs the message box; a
// message from before that is shown when the handler is installed.
void SetSettingsWarningHandler(std::function<void(const std::string&)> handler);
// Forgets the kept file and the warning given, as at the start of a run (tests).
void ResetSettingsCache();

// The 3D view's switches, each on when its key holds any text (or, for stretching, when its key
// holds none).
bool UsePrintBitmap3D();
bool PrintStretchAllowed3D();
bool NoFreeMem3D();
bool ConserveMemoryDisabled();
bool FreeTextures3D();
bool FreeMaterials3D();

// The options of the shell, each of which only one exact value turns the other way.
bool QuickstartShownSetting();   // off only for "No Show"
bool ImperialUnitsSetting();     // on only for "Use Imperial Units", which an absent or empty key reads as
bool BalloonHelpSetting();       // on while "NoBalloon" is empty
bool NoSplashSetting();          // on only for "TRUE"
bool DebugMenuSetting();         // on only for "1" in the development group

void WriteQuickstartSetting(bool show);
void WriteUnitsSetting(bool imperial);
void WriteBalloonHelpSetting(bool on);
void WriteNoSplashSetting(bool noSplash);
