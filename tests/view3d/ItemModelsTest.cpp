// The items' models of the install tree: every tag that the furniture, the accents, the house's doors
// and windows and the sprinkler head load is there in full and in the least detail, the size of its kind,
// standing on its base, and turned with its front toward +z.
#include "AccentKinds.h"
#include "FurnitureKinds.h"
#include "GuiScript.h"
#include "MinimumDetail.h"
#include "ModelLoading.h"
#include "ProgramResources.h"
#include "RecordingSoundSink.h"
#include "RendererStartup.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "SoundService.h"
#include "View3D.h"
#include "ZELSprinklerHead.h"
#include "ZELSceneLink.h"
#include "ZELSurfaceMaterialTable.h"

#include "Folders.h"

#include "Clump.h"
#include "Material.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A tag and the default size of the kind that loads it: width across, length front to back, height.
struct ItemModelRow
{
    std::string tag;
    float width;
    float length;
    float height;
};

// The attachments (width, thickness out from the wall, top less bottom), as their kinds give them.
const ItemModelRow ItemModelAttachmentRows[] = {
    {"window", 3, 0.3f, 6.667f - 2.667f},
    {"door", 3, 0.5f, 6.667f},
    {"grgdr1_d", 8, 0.5f, 7},
    {"grgdr2_d", 16, 0.5f, 7},
};

std::vector<ItemModelRow> AllItemModelRows()
{
    std::vector<ItemModelRow> rows;
    for (int k = 0; k < int(Furniture::Count); ++k) {
        const FurnitureKind& kind = FurnitureKindOf(Furniture(k));
        rows.push_back({kind.modelTag, float(kind.width), float(kind.length), float(kind.height)});
    }
    // Kinds that share a model (the two columns) are checked against the first; the others stretch it.
    for (int k = 0; k < int(Accent::Count); ++k) {
        const AccentKind& kind = AccentKindOf(Accent(k));
        const bool seen = std::any_of(rows.begin(), rows.end(), [&](const ItemModelRow& r) {
            return kind.modelTag != nullptr && r.tag == kind.modelTag;
        });
        if (kind.modelTag != nullptr && !kind.picture && !seen)
            rows.push_back({kind.modelTag, kind.width, kind.length, kind.height});
    }
    rows.insert(rows.end(), std::begin(ItemModelAttachmentRows), std::end(ItemModelAttachmentRows));
    rows.push_back({ZELSprinklerHead().ModelTag(), 0.5f, 0.5f, 0.5f});
    return rows;
}

// Where a model shows which way it faces: a level line through it, front to back, at this point of its
// width and height (fractions from the left and from the base), meets the model further in seen from
// the front than from the back: the open side of a chair, the doorway of a shed, the slide of a play
// tower, the recess of a window or door. Models alike all round (tables, fountains, stones) have none.
struct ItemFrontProbe
{
    const char* tag;
    float across;
    float up;
};

const ItemFrontProbe ItemFrontProbes[] = {
    {"shed1_d", 0.5f, 0.35f},  {"dvngbd_d", 0.5f, 0.3f},  {"benchp_d", 0.5f, 0.8f}, {"chairm_d", 0.5f, 0.8f},
    {"chairp_d", 0.5f, 0.8f},  {"bbqgas_d", 0.7f, 0.95f}, {"gymset_d", 0.5f, 0.3f}, {"dhouse_d", 0.5f, 0.3f},
    {"mailbx_d", 0.5f, 0.5f},  {"compst_d", 0.5f, 0.8f},  {"grnhse_d", 0.5f, 0.3f}, {"gazebo3d", 0.5f, 0.25f},
    {"mower__d", 0.5f, 0.3f},  {"window", 0.75f, 0.75f},  {"door", 0.5f, 0.5f},     {"grgdr1_d", 0.6f, 0.3f},
    {"grgdr2_d", 0.55f, 0.3f},
};

// How far a ray from origin along direction travels before it meets the clump's polygons, or nothing.
std::optional<float> ItemRayDepth(const r3d::Clump& clump, const r3d::Vector3& origin, const r3d::Vector3& direction)
{
    std::optional<float> nearest;
    const auto sub = [](const r3d::Vector3& a, const r3d::Vector3& b) { return r3d::Vector3{a.x - b.x, a.y - b.y, a.z - b.z}; };
    const auto cross = [](const r3d::Vector3& a, const r3d::Vector3& b) {
        return r3d::Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const auto dot = [](const r3d::Vector3& a, const r3d::Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    for (const r3d::Clump::Triangle& t : clump.Triangles()) {
        const r3d::Vector3& a = clump.GetVertex(t.a).position;
        const r3d::Vector3& b = clump.GetVertex(t.b).position;
        const r3d::Vector3& c = clump.GetVertex(t.c).position;
        const r3d::Vector3 e1 = sub(b, a), e2 = sub(c, a);
        const r3d::Vector3 p = cross(direction, e2);
        const float det = dot(e1, p);
        if (std::fabs(det) < 1e-9f)
            continue;
        const r3d::Vector3 s = sub(origin, a);
        const float u = dot(s, p) / det;
        const r3d::Vector3 q = cross(s, e1);
        const float v = dot(direction, q) / det;
        const float depth = dot(e2, q) / det;
        if (u < 0 || v < 0 || u + v > 1 || depth < 0)
            continue;
        if (!nearest || depth < *nearest)
            nearest = depth;
    }
    return nearest;
}

class ItemModels : public testing::Test
{
protected:
    ItemModels() : program_("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR), ini_("VERDALIS_INI", scratch_ / "ZEL.INI") {}
    void SetUp() override
    {
        ResetFolderCaches();
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        RegisterProgramResources();
        OpenRenderer();
        SoundService::SetBeepSink(&sink);
        TheMinModelsFlag = false;
        view = std::make_unique<View3D>(nullptr);
    }
    void TearDown() override
    {
        view.reset();
        TheMinModelsFlag = false;
        SoundService::SetBeepSink(nullptr);
        CloseRenderer();
        GuiScript::Reset();
        ResetFolderCaches();
    }
    // The tag's model as the view loads it, keeping its own size; the beeps it cost are counted.
    r3d::Clump* Load(const std::string& tag, bool minimal)
    {
        TheMinModelsFlag = minimal;
        return TheSceneLink->LoadModelByTag(tag, ZELVector3(KeepModelSize, KeepModelSize, KeepModelSize), true);
    }

    ScratchFolder scratch_;
    ScopedEnv program_;
    ScopedEnv ini_;
    RecordingSoundSink sink;
    std::unique_ptr<View3D> view;
};

// fails if a tag's model, full or reduced, is missing from the tree (it would fall back, with a beep, to
// the reduced form's full model or to the stand-in), or a model is another size than its kind's default
// size, or does not stand with its base half its height below its middle (where the items place it)
TEST_F(ItemModels, EveryTagInBothFormsHasTheSizeOfItsKind)
{
    ASSERT_EQ(TheSceneLink, view.get());
    for (const ItemModelRow& row : AllItemModelRows())
        for (bool minimal : {false, true}) {
            const std::string what = row.tag + (minimal ? " (minimal)" : " (full)");
            sink.beeps = 0;
            r3d::Clump* model = Load(row.tag, minimal);
            ASSERT_NE(model, nullptr) << what;
            EXPECT_EQ(sink.beeps, 0) << what << " fell back to another model";
            const r3d::Box3 box = model->HierarchyBoundingBox();
            const r3d::Vector3 size = box.Size();
            EXPECT_NEAR(size.x, row.width, 0.1f * row.width) << what << " width";
            EXPECT_NEAR(size.y, row.height, 0.1f * row.height) << what << " height";
            EXPECT_NEAR(size.z, row.length, 0.1f * row.length) << what << " length";
            EXPECT_NEAR(box.min.y, -row.height / 2, 0.01f * row.height) << what << " base";
            EXPECT_NEAR(box.min.x + box.max.x, 0, 0.1f * row.width) << what << " centre across";
            EXPECT_NEAR(box.min.z + box.max.z, 0, 0.1f * row.length) << what << " centre front to back";
            r3d::Clump::Destroy(model);
        }
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

// fails if a model with a front of its own is turned away from +z (the way an item facing south looks,
// and the way out of a wall), in either form
TEST_F(ItemModels, FrontsFacePlusZ)
{
    for (const ItemFrontProbe& probe : ItemFrontProbes)
        for (bool minimal : {false, true}) {
            const std::string what = std::string(probe.tag) + (minimal ? " (minimal)" : " (full)");
            r3d::Clump* model = Load(probe.tag, minimal);
            ASSERT_NE(model, nullptr) << what;
            const r3d::Box3 box = model->HierarchyBoundingBox();
            const float x = box.min.x + (box.max.x - box.min.x) * probe.across;
            const float y = box.min.y + (box.max.y - box.min.y) * probe.up;
            const float margin = 0.01f;
            const std::optional<float> fromFront = ItemRayDepth(*model, {x, y, box.max.z + margin}, {0, 0, -1});
            const std::optional<float> fromBack = ItemRayDepth(*model, {x, y, box.min.z - margin}, {0, 0, 1});
            ASSERT_TRUE(fromFront && fromBack) << what << " has nothing on the probe's line";
            EXPECT_GT(*fromFront, *fromBack + 0.02f * (box.max.z - box.min.z)) << what << " faces the back";
            r3d::Clump::Destroy(model);
        }
    EXPECT_EQ(sink.beeps, 0);
}

// fails if the house's trim, which dresses its windows and garage doors, paints over their panes too,
// or leaves a part of their frames in a look of its own
TEST_F(ItemModels, TheTrimLeavesTheWindowPanesGlass)
{
    ZELSurfaceMaterial* trim = TheSurfaceMaterialTable.At(105);
    ASSERT_NE(trim, nullptr);
    for (const char* tag : {"window", "grgdr1_d", "grgdr2_d"})
        for (bool minimal : {false, true}) {
            const std::string what = std::string(tag) + (minimal ? " (minimal)" : " (full)");
            r3d::Clump* model = Load(tag, minimal);
            ASSERT_NE(model, nullptr) << what;
            trim->ApplyToClump(model);
            int panes = 0, trimmed = 0, other = 0;
            model->ForAllPolygons([&](r3d::Clump& c, int i) {
                const r3d::Material* m = c.GetPolygon(i).material.get();
                const r3d::Texture* t = m != nullptr ? m->GetTexture() : nullptr;
                if (t != nullptr && t->Name() == "glass__t")
                    ++panes;
                else if (m == trim->LibraryMaterialIfMade())
                    ++trimmed;
                else
                    ++other;
                return true;
            });
            // The reduced garage doors have no windows.
            const bool glazed = std::strcmp(tag, "window") == 0 || !minimal;
            EXPECT_EQ(panes > 0, glazed) << what;
            EXPECT_GT(trimmed, 0) << what;
            EXPECT_EQ(other, 0) << what;
            r3d::Clump::Destroy(model);
        }
}

// fails if the stand-in for a missing model is not there to fall back on, in either form
TEST_F(ItemModels, TheStandInIsThereInBothForms)
{
    for (bool minimal : {false, true}) {
        sink.beeps = 0;
        r3d::Clump* model = Load("nosuchmodel", minimal);
        ASSERT_NE(model, nullptr);
        EXPECT_NEAR(model->HierarchyBoundingBox().Size().x, 1.0f, 1e-4f);
        EXPECT_EQ(sink.beeps, minimal ? 2 : 1);
        r3d::Clump::Destroy(model);
    }
}

} // namespace
