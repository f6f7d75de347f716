#pragma once

#include "ZELPlantRecord.h"

#include <string>

class BitmapControl;

// Where a plant's photos are: the 200-pixel one ("4.bmp" after the photo code) in the small-photo
// folder, the 440-pixel one ("1.bmp") in the large-photo folder. With an add-on or custom database
// registered, the add-on folders are looked through first, where the photos of added plants lie.
std::string SmallPhotoName(const ZELPlantRecord& record);
std::string LargePhotoName(const ZELPlantRecord& record);
// Empty for a photo code that could name a file outside the folders.
std::string SmallPhotoPath(const ZELPlantRecord& record);
std::string LargePhotoPath(const ZELPlantRecord& record);
// Whether the large photo is there to be magnified.
bool HasLargePhoto(const ZELPlantRecord& record);

// Shows the photo file in the picture, or "nofoto.bmp" of the small-photo folder when the file
// cannot be read; false when neither can (the picture is then left as it was).
bool LoadPlantPhoto(BitmapControl& picture, const std::string& path);
