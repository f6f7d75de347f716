#include "PlantFactChecks.h"

#include "CautionHazards.h"
#include "FoodPlants.h"
#include "GenusBloomSeasons.h"
#include "GenusFoliage.h"
#include "GymnospermGenera.h"
#include "KindConflicts.h"
#include "PlantEntryIssue.h"
#include "PlantKindLimits.h"
#include "PlantSourceChecks.h"
#include "PoisonousGenera.h"
#include "PlantWords.h"
#include "TenderGenera.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::uint32_t kAllZones = (1u << 11) - 1;
constexpr std::uint32_t kUpright = PlantWords::ShapeColumnar | PlantWords::ShapePyramidal;
// Flowers for Cutting, Long Blooming Flowers and Showy Flowers.
constexpr std::uint32_t kFlowerLandscapeColours = 0x7;
constexpr std::uint32_t kSpreading = PlantWords::ShapeHorizontal | PlantWords::ShapeProstrate | PlantWords::ShapeTrailing;

// The palm family's genera gardens grow, and the cycads and bananas that are grown and drawn as palms:
// a crown of big leaves on one stem.
constexpr const char* kPalmGenera[] = {
    "Acoelorrhaphe", "Adonidia",  "Allagoptera",   "Archontophoenix", "Areca",      "Arenga",
    "Bismarckia",    "Brahea",    "Butia",         "Caryota",         "Chamaedorea", "Chamaerops",
    "Coccothrinax",  "Cocos",     "Copernicia",    "Dypsis",          "Elaeis",     "Howea",
    "Hyophorbe",     "Jubaea",    "Latania",       "Licuala",         "Livistona",  "Nannorrhops",
    "Phoenix",       "Pritchardia", "Ptychosperma", "Ravenea",        "Rhapidophyllum", "Rhapis",
    "Roystonea",     "Sabal",     "Serenoa",       "Syagrus",         "Thrinax",    "Trachycarpus",
    "Veitchia",      "Washingtonia", "Wodyetia",
    // cycads
    "Cycas", "Dioon", "Encephalartos", "Zamia",
    // bananas
    "Ensete", "Musa",
};

std::string Feet(float value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

int ColdestZone(std::uint32_t zones) {
    for (int z = 1; z <= 11; ++z)
        if (zones & (1u << (z - 1)))
            return z;
    return 0;
}

// The seed plants without flowers bear cones or naked seeds, and a conifer keeps or sheds its needles
// as its whole genus does; a fern bears spores.
void CheckFlowerlessPlants(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const GymnospermGenera::Genus* g = GymnospermGenera::Find(p.genus);
    if (g && g->group == GymnospermGenera::Group::Conifer && p.foliage != g->foliage)
        issues.push_back(IssueAt(p, PlantColumn::Foliage, "Foliage",
                            g->foliage == PlantWords::FoliageEvergreen
                                ? p.genus + " is an evergreen conifer: its foliage is Evergreen"
                                : p.genus + " is a conifer that sheds its needles each autumn: its foliage is Deciduous"));
    if (!p.hasFlowers)
        return;
    if (g) {
        const bool cones = g->group == GymnospermGenera::Group::Conifer || g->group == GymnospermGenera::Group::Cycad;
        issues.push_back(IssueAt(p, PlantColumn::FlowerColours, "Flower Colours",
                            p.genus + " is a " + GymnospermGenera::GroupName(g->group) + ", which bears " +
                                (cones ? "cones" : "naked seeds") + ", not flowers: write None"));
    }
    if (p.kind == PlantWords::KindGardenPlant && p.gardenType == PlantWords::GardenFern)
        issues.push_back(IssueAt(p, PlantColumn::FlowerColours, "Flower Colours",
                            "a fern bears spores, not flowers: write None"));
}

// Upright shapes are taller than wide, a spreading shrub wider than tall; a ground cover's shape names
// how its carpet grows, which its kind already makes wide.
void CheckShape(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const std::string size = Feet(p.matureHeight) + " ft tall and " + Feet(p.matureWidth) + " ft wide";
    if ((p.shape & kUpright) && p.matureWidth > p.matureHeight)
        issues.push_back(IssueAt(p, PlantColumn::Shape, "Shape",
                            "a " + PlantWords::Describe(PlantWords::ShapesOfKind(p.kind), p.shape) +
                                " plant is not wider than tall, but this one is " + size));
    if (p.kind == PlantWords::KindShrub && (p.shape & kSpreading) && p.matureHeight > p.matureWidth)
        issues.push_back(IssueAt(p, PlantColumn::Shape, "Shape",
                            "a " + PlantWords::Describe(PlantWords::ShapesOfKind(p.kind), p.shape) +
                                " plant spreads wider than it is tall, but this one is " + size));
    if ((p.shape & PlantWords::ShapePalm) && !PlantFactChecks::IsPalmGenus(p.genus))
        issues.push_back(IssueAt(p, PlantColumn::Shape, "Shape",
                            p.genus + " is no palm: the Palm shape is for palms, cycads and bananas"));
}

// Sizes, growth and years to maturity within what plants of the kind and garden type reach.
void CheckGrowth(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const PlantKindLimits::Limits& l = PlantKindLimits::For(p.kind, p.gardenType, p.genus);
    const std::string limit = " (" + std::string(l.why) + ")";
    if (p.matureHeight < l.minHeight)
        issues.push_back(IssueAt(p, PlantColumn::MatureHeight, "Mature Height",
                            std::string(l.name) + " grows " + Feet(l.minHeight) + " ft tall at least (" + l.minWhy +
                                "), not " + Feet(p.matureHeight) + " ft"));
    if (p.matureHeight > l.maxHeight)
        issues.push_back(IssueAt(p, PlantColumn::MatureHeight, "Mature Height",
                            std::string(l.name) + " grows " + Feet(l.maxHeight) + " ft tall at most" + limit +
                                ", not " + Feet(p.matureHeight) + " ft"));
    if (p.matureWidth > l.maxWidth)
        issues.push_back(IssueAt(p, PlantColumn::MatureWidth, "Mature Width",
                            std::string(l.name) + " spreads " + Feet(l.maxWidth) + " ft wide at most" + limit +
                                ", not " + Feet(p.matureWidth) + " ft"));
    if (p.matureAge <= 0)
        return;
    if (p.kind == PlantWords::KindGardenPlant && p.gardenType == PlantWords::GardenAnnual) {
        if (p.matureAge != 1)
            issues.push_back(IssueAt(p, PlantColumn::MatureAge, "Mature Age",
                                "an annual grows, flowers and dies within one year: its Mature Age is 1, not " +
                                    Feet(p.matureAge)));
    } else if (p.matureAge > l.maxMatureAge)
        issues.push_back(IssueAt(p, PlantColumn::MatureAge, "Mature Age",
                            std::string(l.name) + " reaches its size in " + Feet(l.maxMatureAge) + " years at most" +
                                limit + ", not in " + Feet(p.matureAge)));
    const float gain = std::max(p.matureHeight, p.matureWidth);
    if (l.maxGrowthPerYear > 0 && gain / p.matureAge > l.maxGrowthPerYear)
        issues.push_back(IssueAt(p, PlantColumn::MatureAge, "Mature Age",
                            Feet(gain) + " ft in " + Feet(p.matureAge) + (p.matureAge == 1 ? " year" : " years") +
                                " is faster than " + l.name + " grows (" + Feet(l.maxGrowthPerYear) +
                                " ft a year at most: " + l.why + ")"));
}

void CheckGardenType(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    if (p.kind != PlantWords::KindGardenPlant)
        return;
    if (p.gardenType == PlantWords::GardenAnnual) {
        if (p.zones != kAllZones)
            issues.push_back(IssueAt(p, PlantColumn::Zones, "Zones", "an annual is grown in every zone: write 1-11"));
        if (p.foliage & PlantWords::FoliageEvergreen)
            issues.push_back(IssueAt(p, PlantColumn::Foliage, "Foliage",
                                "an annual dies within its year and keeps no leaves through winter: write Deciduous"));
    }
}

// Vegetables and herbs by their garden type, fruits, nuts and kitchen herbs of every kind by genus.
void CheckEdible(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    if (p.features & PlantWords::FeatureEdible) {
        if (const PoisonousGenera::Genus* poisonous = PoisonousGenera::Find(p.genus))
            issues.push_back(IssueAt(p, PlantColumn::Features, "Features",
                                p.genus + " is poisonous (" + poisonous->why + "): it is not Edible"));
        return;
    }
    if (p.kind == PlantWords::KindGardenPlant && p.gardenType == PlantWords::GardenVegetable)
        issues.push_back(IssueAt(p, PlantColumn::Features, "Features", "a vegetable is grown to be eaten: add Edible"));
    else if (p.kind == PlantWords::KindGardenPlant && p.gardenType == PlantWords::GardenHerb)
        issues.push_back(IssueAt(p, PlantColumn::Features, "Features",
                            "an herb is grown for the kitchen or the teapot: add Edible"));
    else if (const FoodPlants::Food* food = FoodPlants::Find(p.genus, p.species))
        issues.push_back(IssueAt(p, PlantColumn::Features, "Features",
                            p.genus + (p.species.empty() ? std::string() : " " + p.species) + " is grown for " +
                                (food->what[0] == 'a' ? "use as " : "its ") + food->what + ": add Edible"));
}

// A tender genus's plants survive no colder zone than its hardiest does; what is grown for one season
// (annuals, vegetables and herbs zoned 1-11) is planted anew each year.
void CheckHardiness(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const TenderGenera::Genus* tender = TenderGenera::Find(p.genus, p.species);
    if (!tender)
        return;
    const int coldest = ColdestZone(p.zones);
    if (!PlantFactChecks::GrownForOneSeason(p) && coldest < tender->coldestZone)
        issues.push_back(IssueAt(p, PlantColumn::Zones, "Zones",
                            p.genus + (tender->species ? " " + std::string(tender->species) : std::string()) +
                                " is hardy to zone " + std::to_string(tender->coldestZone) + " at the coldest (" +
                                tender->why + "): zone " + std::to_string(coldest) + " is too cold for it"));
}


// A caution warns of harm; anything else the reader should know belongs in the note.
void CheckCaution(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    if (!p.disclaimer.empty() && !CautionHazards::Named(p.disclaimer))
        issues.push_back(IssueAt(p, PlantColumn::Disclaimer, "Disclaimer",
                            "the caution \"" + p.disclaimer + "\" names no hazard (" + CautionHazards::List() +
                                "): say what harm the plant does, or move the remark to the note"));
}

// A broadleaf genus of one habit sheds or keeps its leaves whatever the species, the few named apart.
void CheckGenusFoliage(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    if (p.kind == PlantWords::KindGardenPlant || p.kind == PlantWords::KindCactus || GymnospermGenera::Find(p.genus))
        return;
    const GenusFoliage::Genus* row = nullptr;
    const std::uint32_t foliage = GenusFoliage::Of(p.genus, p.species, &row);
    if (foliage && p.foliage != foliage)
        issues.push_back(IssueAt(p, PlantColumn::Foliage, "Foliage",
                            p.genus + (p.species.empty() ? std::string() : " " + p.species) + " is " +
                                (foliage == PlantWords::FoliageEvergreen ? "evergreen" : "deciduous") + " (" + row->why +
                                "): write " + PlantWords::Describe(PlantWords::Foliage(), foliage)));
}

void CheckBloomSeason(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const GenusBloomSeasons::Season* season = GenusBloomSeasons::For(p.genus, p.species);
    if (!season || !p.hasFlowers || (p.bloomSeason & ~season->bloom) == 0)
        return;
    issues.push_back(IssueAt(p, PlantColumn::BloomSeason, "Bloom Season",
                        p.genus + " flowers in " + PlantWords::Describe(PlantWords::BloomSeasons(), season->bloom) + " (" +
                            season->why + "): " +
                            PlantWords::Describe(PlantWords::BloomSeasons(), p.bloomSeason & ~season->bloom) +
                            " is not its season"));
}

// The flower words of Landscape Colour speak of flowers the plant must have.
void CheckFlowerWords(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const std::uint32_t flowerWords = p.landscapeColour & kFlowerLandscapeColours;
    if (!p.hasFlowers && flowerWords)
        issues.push_back(IssueAt(p, PlantColumn::LandscapeColour, "Landscape Colour",
                            "\"" + PlantWords::Describe(PlantWords::LandscapeColours(), flowerWords) +
                                "\" on a plant whose Flower Colours are None: give its flowers or leave the words out"));
}

void CheckKindConflicts(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const KindConflicts::Conflict* c = KindConflicts::Find(p.kind, p.gardenType, p.genus, p.sun, p.features);
    if (!c)
        return;
    const bool sun = std::string(c->column) == "Sun";
    issues.push_back(IssueAt(p, sun ? PlantColumn::Sun : PlantColumn::Features, c->column,
                        std::string(c->what) + " cannot be (" + c->why + ")"));
}

// Hedge plants and ground covers are set close enough to grow together; farther apart than their
// width they leave gaps for good.
void CheckSpacing(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const bool hedge = p.use & (PlantWords::UseHedgeFormal | PlantWords::UseHedgeInformal);
    if ((hedge || p.kind == PlantWords::KindGroundCover) && p.spacing > p.matureWidth && p.matureWidth > 0)
        issues.push_back(IssueAt(p, PlantColumn::Spacing, "Spacing",
                            "plants " + Feet(p.matureWidth) + " ft wide set " + Feet(p.spacing) + " ft apart never close up as " +
                                (hedge ? "a hedge" : "a ground cover") + ": the spacing is at most the mature width"));
}

}  // namespace

bool PlantFactChecks::IsPalmGenus(const std::string& genus) {
    return std::any_of(std::begin(kPalmGenera), std::end(kPalmGenera), [&](const char* g) { return genus == g; });
}

bool PlantFactChecks::GrownForOneSeason(const PlantEntry& p) {
    return p.kind == PlantWords::KindGardenPlant && p.zones == kAllZones &&
           (p.gardenType == PlantWords::GardenAnnual || p.gardenType == PlantWords::GardenVegetable ||
            p.gardenType == PlantWords::GardenHerb);
}

void PlantFactChecks::Check(const PlantEntry& plant, std::vector<PlantSourceIssue>& issues) {
    if (plant.generic)
        return;
    CheckFlowerlessPlants(plant, issues);
    CheckShape(plant, issues);
    CheckGrowth(plant, issues);
    CheckGardenType(plant, issues);
    CheckEdible(plant, issues);
    CheckHardiness(plant, issues);
    CheckCaution(plant, issues);
    CheckGenusFoliage(plant, issues);
    CheckBloomSeason(plant, issues);
    CheckFlowerWords(plant, issues);
    CheckKindConflicts(plant, issues);
    CheckSpacing(plant, issues);
    PlantSourceChecks::Check(plant, issues);
}
