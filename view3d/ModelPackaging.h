#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The developers' packaging of 3D data: text models (".rwx") become model files (".rwb") and texture
// bitmaps ("*t.bmp", with their masks) texture files (".rwt"). The build's packager and the Debug
// menu's commands share the folder work.

// Each text model of the source folder, in name order, written as a model file of the same name into
// the destination folder; a model that cannot be read is passed over, and told in failures (its file
// and the line at fault) when they are asked for, as is one that names a texture not found on the
// 3D layer's search path. The number written.
int PackageModelFolder(const std::string& sourceDir, const std::string& destDir,
                       std::vector<std::string>* failures = nullptr);
// Each texture bitmap of the source folder, in name order, with its mask bitmap when the folder holds
// one, written as a texture file of the same name into the destination folder. The number written.
int PackageTextureFolder(const std::string& sourceDir, const std::string& destDir);
// The bounds of each mask bitmap ("*m.bmp") of a folder, in name order, one line each to out: the file
// name, then left, top, right and bottom as fractions and as texels out of 127. The number measured.
int MeasureMaskFolder(const std::string& dir, std::FILE* out);

// The Debug menu's commands: questions and folder dialogs over the main window.
void PackageModelsAndTextures();
void MeasureMaskBounds();
