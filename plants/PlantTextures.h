#pragma once

#include <cstdio>
#include <string>

namespace r3d {
class Texture;
} // namespace r3d

// The 3D pictures of plants. A record's texture codes name a picture per season and one in bloom; the
// texture is the code with "t", its mask the code with "m". The picture fills a rectangle of its
// texture that the mask's tag code chooses. All read the season and the Min Plants setting.

// The texture and mask names of the record's picture now; false when it has no picture in this season.
bool PlantTextureName(int record, std::string* textureName, const std::string& flowerColourName,
                      std::string* maskName);
// The names and the picture's rectangle in texture coordinates; false exactly when PlantTextureName is.
bool PlantTextureRect(int record, std::string* textureName, const std::string& flowerColourName,
                      std::string* maskName, float* uMin, float* vMin, float* uMax, float* vMax);
// The texture held under its name, else read from the plant texture folder and then from the CD's;
// null, with a beep, when found nowhere or when the record has no picture now (then without a beep).
r3d::Texture* LoadPlantTexture(int record, const std::string& flowerColourName, float* uMin, float* vMin,
                               float* uMax, float* vMax);

// Looks for the texture file of every record's picture in every part of every season, in each of its
// flower colours and with Min Plants on and off, in both plant texture folders. Each name missing is
// printed to out (when given) once. The season and the setting are restored. The number missing.
int CheckPlantTextures(std::FILE* out);
