#include "ModelLoading.h"

#include "Application.h"
#include "ErrorBox.h"
#include "FilePaths.h"
#include "Folders.h"
#include "MinimumDetail.h"
#include "ModelFiles.h"
#include "SoundService.h"
#include "View3D.h"
#include "WinBits.h"

#include "AffineMatrix.h"
#include "Clump.h"
#include "Vector3.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

// A tag's model as first read (or the placeholder in its place), with the extent its file gave; no
// model when not even the placeholder was found.
struct LoadedModel
{
    r3d::Clump* model = nullptr;
    r3d::Vector3 extent;
};

std::map<std::string, LoadedModel>& LoadedModels()
{
    static std::map<std::string, LoadedModel> models;
    return models;
}

std::set<std::string>& ReportedTags()
{
    static std::set<std::string> tags;
    return tags;
}

// A model file that is not there is passed over quietly: the fallbacks sound the one beep for it. A
// tag is a name from the design's kinds; one with a folder part names no file of the models folder.
r3d::Clump* ReadModel(const std::string& relative, const std::string& name, r3d::Vector3* extent)
{
    if (!FilePaths::IsPlainName(name))
        return nullptr;
    const std::optional<std::string> path = FilePaths::Find(GetModelsDir() + relative + name);
    return path ? ReadModelFile(*path, extent) : nullptr;
}

LoadedModel ReadTagModel(const std::string& tag)
{
    LoadedModel loaded;
    if (!FilePaths::IsPlainName(tag)) {
        // Read as no file at all: the placeholder takes its place.
    } else if (TheMinModelsFlag) {
        loaded.model = ReadModel("minimal/", tag + ".RWB", &loaded.extent);
        if (!loaded.model) {
            SoundService::Beep();
            loaded.model = ReadModel("", tag + ".RWB", &loaded.extent);
        }
    } else {
        loaded.model = ReadModel("", tag + ".RWB", &loaded.extent);
    }
    if (!loaded.model) {
        SoundService::Beep();
        loaded.model = ReadModel("", "invalid.rwb", &loaded.extent);
    }
    if (loaded.model)
        loaded.model->SetUserData(nullptr);
    return loaded;
}

} // namespace

bool FitModelToSize(r3d::Clump* clump, const ZELVector3* wanted, const ZELVector3* current, bool stretch)
{
    if (!clump || !wanted || !current)
        return true;
    const float want[3] = {ToFloat(wanted->x), ToFloat(wanted->y), ToFloat(wanted->z)};
    const float have[3] = {ToFloat(current->x), ToFloat(current->y), ToFloat(current->z)};
    if (have[0] == 0.0f && have[1] == 0.0f && have[2] == 0.0f)
        return true;
    float factor[3];
    for (int i = 0; i < 3; ++i)
        factor[i] = have[i] != 0.0f ? want[i] / have[i] : 0.0f;
    if (!stretch) {
        float smallest = 0.0f;
        bool any = false;
        for (int i = 0; i < 3; ++i)
            if (have[i] != 0.0f) {
                smallest = any ? std::min(smallest, factor[i]) : factor[i];
                any = true;
            }
        factor[0] = factor[1] = factor[2] = smallest;
    }
    clump->TransformBy(r3d::AffineMatrix::Scaling({factor[0], factor[1], factor[2]}), r3d::Combine::After);
    return true;
}

void ForgetLoadedModels()
{
    for (auto& [key, loaded] : LoadedModels())
        if (loaded.model)
            r3d::Clump::Destroy(loaded.model);
    LoadedModels().clear();
    ReportedTags().clear();
}

r3d::Clump* View3D::LoadModelByTag(const std::string& tag, const ZELVector3& size, bool stretch)
{
    const std::string key = (TheMinModelsFlag ? "minimal/" : "") + tag;
    auto found = LoadedModels().find(key);
    if (found == LoadedModels().end()) {
        Application* app = Application::Get();
        if (app)
            app->EnterWait();
        found = LoadedModels().emplace(key, ReadTagModel(tag)).first;
        if (app)
            app->LeaveWait();
    }
    const LoadedModel& loaded = found->second;
    if (!loaded.model) {
        if (ReportedTags().insert(tag).second)
            ErrorBox(nullptr, WB_OK, "Couldn't find 3D Model for " + tag + ".  Is the CD inserted?").Execute();
        return nullptr;
    }
    r3d::Clump* model = loaded.model->Duplicate();
    model->SetUserData(nullptr);
    const bool keep = size.x == KeepModelSize && size.y == KeepModelSize && size.z == KeepModelSize;
    if (!keep) {
        const ZELVector3 current(loaded.extent.x, loaded.extent.y, loaded.extent.z);
        FitModelToSize(model, &size, &current, stretch);
    }
    return model;
}
