#pragma once

#include <string>

// The folders in which the program finds its data. Each ends with "/", so a file name is appended
// directly. A folder is read from the settings file once, at its first use, and kept for the run;
// an empty or absent key gives the default built from the program's folder.

std::string ProgramDir();
std::string GetBinDir();
std::string GetBinCDDir();
std::string GetModelsDir();
std::string Get2DDir();
std::string GetBitmapDir();
std::string GetTextureDir();
std::string GetPlantTextureDir();
std::string GetDBDir();
std::string GetSoundDir();
std::string GetBackdropDir();
std::string GetSamplesDir();
std::string GetSmallPhotosDir();
std::string GetLargePhotosDir();
std::string GetHouseTextureDir();
std::string GetPlantTextureCDDir();
// Empty unless configured; read again at every call while it is not.
std::string GetAddOnDir();
// The folder of the user's own plant database: "custom/" below the installation folder (the
// setting "path", read at every call), which is the program's folder unless configured; the user's
// data folder when the program's folder cannot be written.
std::string GetCustomPlantDir();

// "Pal/" on a palette display, else "NoPal/"; asked afresh every time.
std::string PaletteSubdir();

// The registered add-on folders joined by ";" (an empty entry for each empty one), or empty. Read
// once; an empty group is remembered as such and not read again.
std::string AddOnPath();

// Forgets every kept folder, the add-on path and the search paths built from them, so the next use
// reads the settings file again. For tests, which change the file and the program folder.
void ResetFolderCaches();
