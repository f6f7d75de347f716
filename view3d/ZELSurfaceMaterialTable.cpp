#include "ZELSurfaceMaterialTable.h"

#include "SoundService.h"
#include "SurfaceLookRows.h"
#include "Texture.h"

ZELSurfaceMaterialTable TheSurfaceMaterialTable;

ZELSurfaceMaterialTable::~ZELSurfaceMaterialTable()
{
    DeleteAll();
}

void ZELSurfaceMaterialTable::Fill()
{
    for (const SurfaceLookRow& row : SurfaceLookRows)
        mSlots[row.id] = std::make_unique<ZELSurfaceMaterial>(row.name, row.id, row.texture, row.ambient, row.diffuse,
                                                              row.specular, row.mask, row.mask != nullptr, row.red,
                                                              row.green, row.blue);
}

ZELSurfaceMaterial* ZELSurfaceMaterialTable::At(unsigned id) const
{
    return id < unsigned(SlotCount) ? mSlots[id].get() : nullptr;
}

void ZELSurfaceMaterialTable::ReleaseLibraryMaterials()
{
    for (auto& slot : mSlots)
        if (slot)
            slot->ReleaseLibraryMaterial();
}

void ZELSurfaceMaterialTable::DeleteAll()
{
    for (int id = SlotCount - 1; id >= 0; --id)
        mSlots[std::size_t(id)].reset();
}

int ZELSurfaceMaterialTable::FilledCount() const
{
    int count = 0;
    for (const auto& slot : mSlots)
        count += slot ? 1 : 0;
    return count;
}

bool ZELSurfaceMaterialTable::SetBuildSurface(std::uint8_t id, r3d::ModelBuilder& builder)
{
    ZELSurfaceMaterial* look = At(id);
    if (look == nullptr)
        return false;
    look->SetBuildSurface(builder);
    return true;
}

void FillMaterialTable()
{
    TheSurfaceMaterialTable.Fill();
}

bool GetSurfaceMaterial(unsigned char id, ZELSurfaceMaterial** out)
{
    ZELSurfaceMaterial* look = TheSurfaceMaterialTable.At(id);
    if (look == nullptr) {
        SoundService::Beep();
        look = TheSurfaceMaterialTable.At(0);
    }
    if (out != nullptr)
        *out = look;
    return look != nullptr;
}

void ReleaseSurfaceMaterials()
{
    TheSurfaceMaterialTable.ReleaseLibraryMaterials();
}

void DestroyUnusedTextures()
{
    r3d::Texture::ForAll([](r3d::Texture* texture) {
        if (texture->Test())
            r3d::Texture::Destroy(texture);
        return true;
    });
}

void DeleteSurfaceMaterials()
{
    TheSurfaceMaterialTable.DeleteAll();
}
