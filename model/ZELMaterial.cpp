#include "ZELMaterial.h"

#include "ErrorBox.h"
#include "WarningBox.h"
#include "ZELPlanView.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"

#include <istream>
#include <ostream>

namespace {

// The layer the catalogue's materials are made with; they leave the list at once.
constexpr std::int32_t MaterialLayer = 55;

Window* PlanWindow()
{
    return ThePlanView != nullptr ? ThePlanView->PlanWindow() : nullptr;
}

bool IsMaterialId(int id)
{
    return id >= 0 && id < ZELMaterial::MaterialCount;
}

} // namespace

ZELMaterial::ZELMaterial(int id, const char* name, const char* unit, double price)
    : ZELGrobj(MaterialLayer, 0, {0, 0}, {0, 0, 0}, PlanWindow()), mName(name), mUnit(unit), mId(id)
{
    SetPrice(price);
    if (IsMaterialId(id)) {
        // The later material takes the slot; the earlier one is its maker's to delete.
        if (MaterialRegistry[id] != nullptr)
            WarningBox(PlanWindow(), WB_OK, "Material ID already in use").Execute();
        MaterialRegistry[id] = this;
    } else {
        ErrorBox(PlanWindow(), WB_OK, "Bad Material ID in constructor").Execute();
    }
    RemoveFromList();
}

ZELMaterial::ZELMaterial(const ZELMaterial& other)
    : ZELGrobj(other), mName(other.mName), mUnit(other.mUnit), mId(other.mId)
{
}

ZELMaterial::~ZELMaterial()
{
    // A material deleted on its own must not stay behind in the registry as a dangling entry.
    if (IsMaterialId(mId) && MaterialRegistry[mId] == this)
        MaterialRegistry[mId] = nullptr;
}

const char* ZELMaterial::TypeName() const
{
    return "Material";
}

bool ZELMaterial::WriteRecord(std::ostream& out)
{
    if (mYourPrice == mOurPrice && mNotes.empty())
        return true;
    ZELRecordWriter writer(out);
    writer.FirstLine(TypeName());
    writer.ValueLine(std::int32_t(mId));
    writer.OpenRecord();
    writer.PriceField("YOURPRICE:", mYourPrice);
    writer.TextField("NOTES:", mNotes);
    return WriteRecordEnd(out);
}

bool ZELMaterial::ReadRecord(std::istream& in)
{
    ZELRecordReader reader(in, this);
    reader.Field("<");
    // Straight into the field, not through the user-price setter: a stored 0 stays 0.
    reader.Field("YOURPRICE:", mYourPrice);
    reader.TextField("NOTES:", mNotes);
    const bool ended = ReadRecordEnd(in);
    RemoveFromList();
    return ended;
}

ZELGrobj* ZELMaterial::Clone() const
{
    return new ZELMaterial(*this);
}

void ZELMaterial::DrawPlan(const Rectangle&, OutputDevice*) {}

void ZELMaterial::AddToScene(r3d::Scene*) {}

void ZELMaterial::AddPrimitives(std::vector<const ZELPrimitive3D*>&, const void*) {}

void ZELMaterial::AddMaterials(ZELEstimateSink*) {}

ZELMaterial* FindMaterial(int id)
{
    if (IsMaterialId(id) && MaterialRegistry[id] != nullptr)
        return MaterialRegistry[id];
    ErrorBox(PlanWindow(), WB_OK, "Bad material id").Execute();
    return nullptr;
}

void DeleteAllMaterials()
{
    for (ZELMaterial*& material : MaterialRegistry) {
        delete material;
        material = nullptr;
    }
}

void ResetMaterialChanges()
{
    for (ZELMaterial* material : MaterialRegistry)
        if (material != nullptr) {
            material->SetPrice(material->GetOurPrice());
            material->SetNotes(std::string());
        }
}

bool WriteAllMaterials(std::ostream& out)
{
    for (ZELMaterial* material : MaterialRegistry)
        if (material != nullptr && !material->WriteRecord(out))
            return false;
    return out.good();
}
