#include "PlantPhotos.h"

#include "BitmapControl.h"
#include "Folders.h"
#include "SystemServices.h"
#include "ZELPlantDatabase.h"

namespace {

std::string PhotoPathIn(const std::string& folder, const std::string& name)
{
    if (TheCustomDatabaseFlag) {
        // The search path of the pronunciations takes in the add-on folders; the bare name comes back
        // when the file is in none of them.
        const std::string found = PronunciationPath(name);
        if (found != name)
            return found;
    }
    return folder + name;
}

} // namespace

std::string SmallPhotoName(const ZELPlantRecord& record)
{
    return std::string(record.photoCode.value_or(std::string_view())) + "4.bmp";
}

std::string LargePhotoName(const ZELPlantRecord& record)
{
    return std::string(record.photoCode.value_or(std::string_view())) + "1.bmp";
}

std::string SmallPhotoPath(const ZELPlantRecord& record)
{
    return PhotoPathIn(GetSmallPhotosDir(), SmallPhotoName(record));
}

std::string LargePhotoPath(const ZELPlantRecord& record)
{
    return PhotoPathIn(GetLargePhotosDir(), LargePhotoName(record));
}

bool HasLargePhoto(const ZELPlantRecord& record)
{
    return PhotoFileExists(LargePhotoName(record));
}

bool LoadPlantPhoto(BitmapControl& picture, const std::string& path)
{
    return picture.LoadBitmapFile(path) || picture.LoadBitmapFile(GetSmallPhotosDir() + "nofoto.bmp");
}
