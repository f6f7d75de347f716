#include "NativeRangePlaces.h"

#include "PlantEntryIssue.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The parts of the world, as PlantWords::Continents() gives their bits.
constexpr std::uint32_t kEurope = 0x1;
constexpr std::uint32_t kNorthAfrica = 0x2;
constexpr std::uint32_t kAfricaSouth = 0x4;  // Africa south of the Sahara, with Madagascar and the islands
constexpr std::uint32_t kAsia = 0x8;
constexpr std::uint32_t kOceania = 0x10;
constexpr std::uint32_t kNorthAmerica = 0x20;  // with Mexico, Central America and the Caribbean
constexpr std::uint32_t kSouthAmerica = 0x40;
constexpr std::uint32_t kAfrica = kNorthAfrica | kAfricaSouth;
constexpr std::uint32_t kEurasia = kEurope | kAsia;
constexpr std::uint32_t kAmericas = kNorthAmerica | kSouthAmerica;
constexpr std::uint32_t kEverywhere = 0x7f;

// The place names native ranges are written with. A name that straddles parts of the world (Turkey,
// the Caucasus, the Mediterranean's shores) lies in any of them; the Canary Islands, off Morocco, are
// counted with North Africa, the Azores and Madeira with Europe.
constexpr NativeRangePlaces::Place kPlaces[] = {
    // Europe
    {"Europe", kEurope}, {"European", kEurope}, {"Balkans", kEurope}, {"Scandinavia", kEurope}, {"Urals", kEurope},
    {"Alps", kEurope}, {"Pyrenees", kEurope}, {"Carpathians", kEurope}, {"Ireland", kEurope}, {"Scotland", kEurope},
    {"England", kEurope}, {"Britain", kEurope}, {"France", kEurope}, {"Spain", kEurope}, {"Portugal", kEurope},
    {"Italy", kEurope}, {"Sicily", kEurope}, {"Sardinia", kEurope}, {"Corsica", kEurope}, {"Greece", kEurope},
    {"Aegean", kEurope}, {"Crete", kEurope}, {"Bulgaria", kEurope}, {"Slovenia", kEurope}, {"Croatia", kEurope},
    {"Albania", kEurope}, {"Austria", kEurope}, {"Switzerland", kEurope}, {"Germany", kEurope}, {"Norway", kEurope},
    {"Sweden", kEurope}, {"Finland", kEurope}, {"Azores", kEurope}, {"Madeira", kEurope},
    // North Africa
    {"North Africa", kNorthAfrica}, {"Northern Africa", kNorthAfrica}, {"northwest Africa", kNorthAfrica},
    {"northwestern Africa", kNorthAfrica}, {"Morocco", kNorthAfrica}, {"Algeria", kNorthAfrica},
    {"Tunisia", kNorthAfrica}, {"Libya", kNorthAfrica}, {"Egypt", kNorthAfrica}, {"Atlas Mountains", kNorthAfrica},
    {"Canary Islands", kNorthAfrica}, {"Sahara", kNorthAfrica},
    // Africa south of the Sahara
    {"Southern Africa", kAfricaSouth}, {"South Africa", kAfricaSouth}, {"Eastern Africa", kAfricaSouth},
    {"East Africa", kAfricaSouth}, {"West Africa", kAfricaSouth}, {"Central Africa", kAfricaSouth},
    {"Tropical Africa", kAfricaSouth}, {"Eastern Cape", kAfricaSouth}, {"Western Cape", kAfricaSouth},
    {"Natal", kAfricaSouth}, {"Kenya", kAfricaSouth}, {"Tanzania", kAfricaSouth}, {"Mozambique", kAfricaSouth},
    {"Lesotho", kAfricaSouth}, {"Eswatini", kAfricaSouth}, {"Swaziland", kAfricaSouth}, {"Zimbabwe", kAfricaSouth},
    {"Namibia", kAfricaSouth}, {"Botswana", kAfricaSouth}, {"Ethiopia", kAfricaSouth}, {"Madagascar", kAfricaSouth},
    {"Mauritius", kAfricaSouth}, {"Reunion", kAfricaSouth},
    {"Africa", kAfrica}, {"Northeastern Africa", kAfrica},
    // Asia
    {"Asia", kAsia}, {"Asian", kAsia}, {"Asia Minor", kAsia}, {"Siberia", kAsia}, {"Himalayas", kAsia},
    {"Himalaya", kAsia}, {"China", kAsia}, {"Japan", kAsia}, {"Korea", kAsia}, {"Taiwan", kAsia},
    {"Ryukyu Islands", kAsia}, {"Mongolia", kAsia}, {"Manchuria", kAsia}, {"Tibet", kAsia}, {"Sichuan", kAsia},
    {"Hubei", kAsia}, {"Yunnan", kAsia}, {"India", kAsia}, {"Sri Lanka", kAsia}, {"Nepal", kAsia},
    {"Bhutan", kAsia}, {"Myanmar", kAsia}, {"Burma", kAsia}, {"Laos", kAsia}, {"Vietnam", kAsia},
    {"Thailand", kAsia}, {"Malaysia", kAsia}, {"Indonesia", kAsia}, {"Borneo", kAsia}, {"Philippines", kAsia},
    {"Iran", kAsia}, {"Persia", kAsia}, {"Afghanistan", kAsia}, {"Tajikistan", kAsia}, {"Pakistan", kAsia},
    {"Iraq", kAsia}, {"Syria", kAsia}, {"Lebanon", kAsia}, {"Israel", kAsia}, {"Arabian Peninsula", kAsia},
    {"Arabia", kAsia}, {"Middle East", kAsia}, {"Sakhalin", kAsia}, {"Russian Far East", kAsia},
    {"Far-eastern Russia", kAsia}, {"Kamchatka", kAsia}, {"Indochina", kAsia},
    {"Caucasus", kEurasia}, {"Turkey", kEurasia}, {"Russia", kEurasia}, {"Cyprus", kEurasia}, {"Eurasia", kEurasia},
    {"Mediterranean", kEurope | kNorthAfrica | kAsia},
    // Oceania
    {"Australia", kOceania}, {"Queensland", kOceania}, {"New South Wales", kOceania}, {"Tasmania", kOceania},
    {"New Zealand", kOceania}, {"New Guinea", kOceania}, {"Solomon Islands", kOceania}, {"Norfolk Island", kOceania},
    {"South Pacific", kOceania}, {"Hawaii", kOceania}, {"Polynesia", kOceania}, {"Fiji", kOceania},
    {"New Caledonia", kOceania}, {"western Pacific", kAsia | kOceania},
    // North America
    {"North America", kNorthAmerica}, {"North American", kNorthAmerica}, {"United States", kNorthAmerica},
    {"Canada", kNorthAmerica}, {"Alaska", kNorthAmerica}, {"Greenland", kNorthAmerica}, {"Mexico", kNorthAmerica},
    {"Central America", kNorthAmerica}, {"Caribbean", kNorthAmerica}, {"West Indies", kNorthAmerica},
    {"Cuba", kNorthAmerica}, {"Bahamas", kNorthAmerica}, {"Guatemala", kNorthAmerica}, {"Honduras", kNorthAmerica},
    {"Costa Rica", kNorthAmerica}, {"Panama", kNorthAmerica}, {"Baja California", kNorthAmerica},
    {"Sonora", kNorthAmerica}, {"Nuevo Leon", kNorthAmerica}, {"Chihuahuan", kNorthAmerica},
    {"Sonoran", kNorthAmerica}, {"Mojave", kNorthAmerica}, {"Great Plains", kNorthAmerica},
    {"Great Basin", kNorthAmerica}, {"Great Lakes", kNorthAmerica}, {"Colorado Plateau", kNorthAmerica},
    {"Appalachian", kNorthAmerica}, {"Appalachians", kNorthAmerica}, {"Ozark Plateau", kNorthAmerica},
    {"Ouachita Mountains", kNorthAmerica}, {"Rocky Mountains", kNorthAmerica}, {"Sierra Nevada", kNorthAmerica},
    {"Pacific Northwest", kNorthAmerica}, {"Gulf Coast", kNorthAmerica}, {"Mississippi valley", kNorthAmerica},
    {"Piedmont", kNorthAmerica}, {"New England", kNorthAmerica}, {"Maine", kNorthAmerica},
    {"Massachusetts", kNorthAmerica}, {"Connecticut", kNorthAmerica}, {"New York", kNorthAmerica},
    {"New Jersey", kNorthAmerica}, {"Pennsylvania", kNorthAmerica}, {"West Virginia", kNorthAmerica},
    {"Virginia", kNorthAmerica}, {"Maryland", kNorthAmerica}, {"North Carolina", kNorthAmerica},
    {"South Carolina", kNorthAmerica}, {"Georgia", kNorthAmerica}, {"Florida", kNorthAmerica},
    {"Alabama", kNorthAmerica}, {"Louisiana", kNorthAmerica}, {"Tennessee", kNorthAmerica},
    {"Kentucky", kNorthAmerica}, {"Ohio", kNorthAmerica}, {"Indiana", kNorthAmerica}, {"Illinois", kNorthAmerica},
    {"Iowa", kNorthAmerica}, {"Missouri", kNorthAmerica}, {"Arkansas", kNorthAmerica}, {"Oklahoma", kNorthAmerica},
    {"Kansas", kNorthAmerica}, {"Nebraska", kNorthAmerica}, {"Minnesota", kNorthAmerica},
    {"Wisconsin", kNorthAmerica}, {"Michigan", kNorthAmerica}, {"Montana", kNorthAmerica},
    {"Wyoming", kNorthAmerica}, {"Colorado", kNorthAmerica}, {"Utah", kNorthAmerica}, {"Nevada", kNorthAmerica},
    {"Arizona", kNorthAmerica}, {"New Mexico", kNorthAmerica}, {"Texas", kNorthAmerica},
    {"California", kNorthAmerica}, {"Oregon", kNorthAmerica}, {"Washington", kNorthAmerica},
    {"Idaho", kNorthAmerica}, {"British Columbia", kNorthAmerica}, {"Alberta", kNorthAmerica},
    {"Manitoba", kNorthAmerica}, {"Ontario", kNorthAmerica}, {"Quebec", kNorthAmerica},
    {"Nova Scotia", kNorthAmerica}, {"Newfoundland", kNorthAmerica},
    // South America
    {"South America", kSouthAmerica}, {"Brazil", kSouthAmerica}, {"Argentina", kSouthAmerica},
    {"Chile", kSouthAmerica}, {"Uruguay", kSouthAmerica}, {"Paraguay", kSouthAmerica}, {"Bolivia", kSouthAmerica},
    {"Peru", kSouthAmerica}, {"Ecuador", kSouthAmerica}, {"Colombia", kSouthAmerica},
    {"Venezuela", kSouthAmerica}, {"Andes", kSouthAmerica}, {"Amazon", kSouthAmerica},
    {"Patagonia", kSouthAmerica},
    {"Americas", kAmericas}, {"Tropical America", kAmericas},
    {"North and South America", kNorthAmerica, kSouthAmerica}, {"Central and South America", kNorthAmerica, kSouthAmerica},
    // the world over
    {"northern hemisphere", kEurope | kNorthAfrica | kAsia | kNorthAmerica}, {"worldwide", kEverywhere},
    {"Indian Ocean", kAfricaSouth | kAsia | kOceania},
};

bool IsPlaceLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The places, longest names first: a name is looked for before every name it holds.
const std::vector<const NativeRangePlaces::Place*>& PlacesLongestFirst() {
    static const std::vector<const NativeRangePlaces::Place*> kSorted = [] {
        std::vector<const NativeRangePlaces::Place*> places;
        for (const NativeRangePlaces::Place& p : kPlaces)
            places.push_back(&p);
        std::stable_sort(places.begin(), places.end(), [](const auto* a, const auto* b) {
            return std::char_traits<char>::length(a->name) > std::char_traits<char>::length(b->name);
        });
        return places;
    }();
    return kSorted;
}

}  // namespace

std::vector<const NativeRangePlaces::Place*> NativeRangePlaces::Named(const std::string& nativeRange) {
    std::string text = LowerCase(nativeRange.substr(0, nativeRange.find(';')));
    std::vector<const Place*> named;
    for (const Place* place : PlacesLongestFirst()) {
        const std::string name = LowerCase(place->name);
        bool found = false;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at > 0 && IsPlaceLetter(text[at - 1])) || (end < text.size() && IsPlaceLetter(text[end])))
                continue;
            // A name read once is blanked out, so that the shorter names inside it are not read again.
            text.replace(at, name.size(), name.size(), ' ');
            found = true;
        }
        if (found)
            named.push_back(place);
    }
    return named;
}
