#include "PlantPhotos.h"

#include "BitmapControl.h"
#include "FilePaths.h"
#include "Folders.h"
#include "SystemServices.h"
#include "ZELPlantDatabase.h"

namespace {

std::string PlantPhotoPathIn(const std::string& folder, const std::string& name)
{
    // A photo code from a database file names a file in the photo folder and nothing else; one that
    // could lead out of it names no photo.
    if (!FilePaths::IsPlainName(name))
        return {};
    if (TheCustomDatabaseFlag) {
        // The search path of the pronunciations takes in the add-on folders; the bare name comes back
        // when the file is in none of them.
        const std::string found = PronunciationPath(name);
        if (found != name)
            return found;
    }
    return FilePaths::Resolve(folder + name);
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
    return PlantPhotoPathIn(GetSmallPhotosDir(), SmallPhotoName(record));
}

std::string LargePhotoPath(const ZELPlantRecord& record)
{
    return PlantPhotoPathIn(GetLargePhotosDir(), LargePhotoName(record));
}

bool HasLargePhoto(const ZELPlantRecord& record)
{
    const std::string name = LargePhotoName(record);
    return FilePaths::IsPlainName(name) && PhotoFileExists(name);
}

bool LoadPlantPhoto(BitmapControl& picture, const std::string& path)
{
    return (!path.empty() && picture.LoadBitmapFile(path)) ||
           picture.LoadBitmapFile(FilePaths::Resolve(GetSmallPhotosDir() + "nofoto.bmp"));
}
