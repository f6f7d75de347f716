#pragma once

#include "ZELSurfaceLooks.h"
#include "ZELSurfaceMaterial.h"

#include <array>
#include <cstdint>
#include <memory>

// The surface looks by id, as design objects, the ground grid and design files name them: 121 slots,
// filled when the 3D layer opens and emptied when it closes.
class ZELSurfaceMaterialTable : public ZELSurfaceLooks
{
public:
    static constexpr int SlotCount = 121;

    ZELSurfaceMaterialTable() = default;
    ~ZELSurfaceMaterialTable() override;
    ZELSurfaceMaterialTable(const ZELSurfaceMaterialTable&) = delete;
    ZELSurfaceMaterialTable& operator=(const ZELSurfaceMaterialTable&) = delete;

    // Every look of the program, each in the slot of its id (what was there before goes).
    void Fill();
    // The entry of an id, or null for an empty slot or an id past the table.
    ZELSurfaceMaterial* At(unsigned id) const;
    // Lets go of every look's layer material; each is made again on its next use.
    void ReleaseLibraryMaterials();
    // Deletes every entry, from the last slot down, and clears the slots.
    void DeleteAll();
    int FilledCount() const;

    bool SetBuildSurface(std::uint8_t id, r3d::ModelBuilder& builder) override;

private:
    std::array<std::unique_ptr<ZELSurfaceMaterial>, SlotCount> mSlots;
};

extern ZELSurfaceMaterialTable TheSurfaceMaterialTable;

// Fills TheSurfaceMaterialTable; the 3D layer is open.
void FillMaterialTable();
// The entry of an id; an id without one beeps and gives the entry of id 0. True when out names an entry.
bool GetSurfaceMaterial(unsigned char id, ZELSurfaceMaterial** out);
void ReleaseSurfaceMaterials();
// Destroys every texture the 3D layer holds that may be read again when needed.
void DestroyUnusedTextures();
void DeleteSurfaceMaterials();
