#include "PlantDbWriter.h"

#include "AtomicFileWriter.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <utility>

namespace {

std::string UpperDisplayName(const PlantEntry& p) {
    std::string name = p.commonName.empty() ? p.genus : p.commonName;
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

std::string Real(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Bits(std::uint32_t value) { return std::to_string(value); }

// Through the one atomic writer, so that a failed build never leaves a cut-off database in the tree.
bool WriteFile(const std::filesystem::path& path, const std::string& content, std::vector<PlantSourceIssue>& issues) {
    std::string error;
    if (!AtomicFileWriter::WriteFile(path.string(), content, &error)) {
        issues.push_back({path.string(), 0, 0, "", "cannot be written: " + error});
        return false;
    }
    return true;
}

// The texts of a plant that the program reads with a length limit, with their source column names.
bool FitsTheProgram(const PlantEntry& p, std::vector<PlantSourceIssue>& issues) {
    const std::pair<const std::string*, const char*> columns[] = {
        {&p.genus, "Genus"},           {&p.species, "Species"},       {&p.variety, "Variety"},
        {&p.commonName, "Common Name"}, {&p.nativeRange, "Native Range"}, {&p.disclaimer, "Disclaimer"},
        {&p.photoCode, "Photo Code"},   {&p.pronunciation, "Pronunciation"}, {&p.textureCodes[0], "Texture Codes"},
        {&p.textureCodes[1], "Texture Codes"}, {&p.textureCodes[2], "Texture Codes"},
        {&p.textureCodes[3], "Texture Codes"}, {&p.textureCodes[4], "Texture Codes"},
    };
    bool fits = true;
    for (const auto& [text, name] : columns) {
        if (text->size() > PlantDbWriter::MaxTextColumn) {
            issues.push_back({p.file, p.line, 0, name,
                              "longer than the " + std::to_string(PlantDbWriter::MaxTextColumn) +
                                  " characters the program reads"});
            fits = false;
        }
    }
    if (p.note.size() > PlantDbWriter::MaxNoteLine) {
        issues.push_back({p.file, p.line, 0, "Note",
                          "longer than the " + std::to_string(PlantDbWriter::MaxNoteLine) +
                              " characters the program reads"});
        fits = false;
    }
    return fits;
}

}  // namespace

bool PlantDbWriter::ComesBefore(const PlantEntry& a, const PlantEntry& b) {
    const std::string na = UpperDisplayName(a);
    const std::string nb = UpperDisplayName(b);
    if (na != nb)
        return na < nb;
    return a.index < b.index;
}

std::string PlantDbWriter::RecordLine(const PlantEntry& p, int plantNotesLine, int genusNotesLine) {
    // A missing native range is a single blank, which the program reads as none.
    const std::string columns[41] = {
        std::to_string(p.index), p.genus, p.species, p.variety, p.commonName,
        Real(p.defaultHeight), Real(p.defaultWidth), Real(p.matureHeight), Real(p.matureWidth),
        Real(p.defaultAge), Real(p.matureAge), Real(p.spacing),
        Bits(p.kind), Bits(p.sun), Bits(p.foliage), Bits(p.zones), Bits(p.soil),
        p.hasFlowers ? "1" : "0", Bits(p.flowerColours), Bits(p.bloomSeason),
        "1",  // growth: a plant reaches its mature size at its mature age
        Bits(p.use), Bits(p.shape), Bits(p.features), "0",
        std::to_string(plantNotesLine), std::to_string(genusNotesLine),
        p.nativeRange.empty() ? " " : p.nativeRange, "0", Bits(p.gardenType), Bits(p.landscapeColour),
        p.photoCode, p.textureCodes[0], p.textureCodes[1], p.textureCodes[2], p.textureCodes[3], p.textureCodes[4],
        "0", p.pronunciation, p.disclaimer, "0",
    };
    std::string line;
    for (int i = 0; i < 41; ++i) {
        if (i > 0)
            line += '\t';
        line += columns[i];
    }
    return line;
}

bool PlantDbWriter::Write(std::vector<PlantEntry> plants, const std::vector<GenusNote>& genusNotes,
                          const std::string& folder, std::vector<PlantSourceIssue>& issues) {
    bool fits = true;
    for (const PlantEntry& p : plants)
        fits = FitsTheProgram(p, issues) && fits;
    for (const GenusNote& n : genusNotes) {
        if (n.note.size() > MaxNoteLine) {
            issues.push_back({n.file, n.line, 0, "Note", "longer than the " +
                                                      std::to_string(MaxNoteLine) + " characters the program reads"});
            fits = false;
        }
    }
    if (!fits)
        return false;
    std::stable_sort(plants.begin(), plants.end(), ComesBefore);

    // Only genera that some plant uses get a line; the notes are in the order of the genus names.
    std::map<std::string, const GenusNote*> used;
    for (const PlantEntry& p : plants) {
        if (p.genus.empty())
            continue;
        for (const GenusNote& n : genusNotes) {
            if (n.genus == p.genus) {
                used.emplace(n.genus, &n);
                break;
            }
        }
    }
    std::map<std::string, int> genusLine;
    std::string gnotes;
    for (const auto& [genus, note] : used) {
        genusLine.emplace(genus, static_cast<int>(genusLine.size()));
        gnotes += note->note + '\n';
    }

    std::string db = std::string(VersionLine) + '\n' + std::to_string(plants.size()) + '\n' + ThirdLine + '\n';
    std::string pnotes;
    for (std::size_t i = 0; i < plants.size(); ++i) {
        const PlantEntry& p = plants[i];
        const auto g = genusLine.find(p.genus);
        db += RecordLine(p, static_cast<int>(i), g == genusLine.end() ? -1 : g->second) + '\n';
        pnotes += p.note + '\n';
    }

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        issues.push_back({folder, 0, 0, "", "cannot be made: " + error.message()});
        return false;
    }
    const std::filesystem::path dir(folder);
    return WriteFile(dir / "plants.db", db, issues) && WriteFile(dir / "pnotes.db", pnotes, issues) &&
           WriteFile(dir / "gnotes.db", gnotes, issues);
}
