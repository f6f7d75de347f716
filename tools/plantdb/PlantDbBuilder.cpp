#include "PlantDbBuilder.h"

#include "PlantDbWriter.h"
#include "PlantSetValidator.h"
#include "PlantSourceReader.h"
#include "PlantSourceTable.h"
#include "PlantTextureStems.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Windows-1252 letters with accents, 0xC0 to 0xFF, as the plain letters a file name can hold.
constexpr char kFoldedLetters[] = "aaaaaaaceeeeiiiidnooooo_ouuuuyts"
                                  "aaaaaaaceeeeiiiidnooooo_ouuuuyty";

char FileNameChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    if (c >= 0xC0)
        return kFoldedLetters[c - 0xC0];
    return '_';
}

// The stems given so far, each with the names its records are spoken from.
using SpokenStems = std::map<std::string, std::string>;

// What a plant's name is spoken from: its botanical name and its first common name.
std::string SpokenNameKey(const PlantEntry& p) {
    return p.genus + '\t' + p.species + '\t' + p.variety + '\t' + p.commonName.substr(0, p.commonName.find(';'));
}

// The stem of the file that speaks the plant's name. A species' own record speaks from the botanical
// name's stem; a record with a name of its own (a cultivar, or the species again under another common
// name) speaks from its photo's stem, so that no record plays another's name.
std::string PronunciationStem(const PlantEntry& p, SpokenStems& spokenStems) {
    const std::string key = SpokenNameKey(p);
    std::string stem = p.variety.empty() ? PlantDbBuilder::FileStem({p.genus, p.species}) : p.photoCode;
    // A stem that speaks other names already is not shared: the photo's stem, then the index, differ.
    for (;;) {
        const auto [given, added] = spokenStems.emplace(stem, key);
        if (added || given->second == key)
            return stem;
        stem = stem == p.photoCode ? stem + "_" + std::to_string(p.index) : p.photoCode;
    }
}

void DeriveCodes(PlantEntry& p, std::set<std::string>& photoCodes, SpokenStems& spokenStems,
                 std::vector<PlantSourceIssue>& issues) {
    if (p.textureCodes[0].empty()) {
        p.textureCodes = PlantTextureStems::Derive(p, PlantTextureStems::Family(p));
        for (int slot = 0; slot < 5; ++slot) {
            std::string why;
            const std::string& code = p.textureCodes[static_cast<std::size_t>(slot)];
            if (!code.empty() && !PlantTextureStems::Fits(code, slot, p.kind, why))
                issues.push_back({p.file, p.line, 0, "", "derived texture code \"" + code + "\" does not fit: " + why});
        }
    }
    if (p.generic) {
        p.photoCode = PlantTextureStems::GenericPhotoCode(p.textureCodes[2].substr(0, 3));
        return;
    }
    std::string photo = PlantDbBuilder::FileStem({p.genus, p.species, p.variety});
    // Two rows of one botanical name (a species listed under two common names) still get their own photos.
    if (!photoCodes.insert(photo).second) {
        photo += "_" + std::to_string(p.index);
        photoCodes.insert(photo);
    }
    p.photoCode = photo;
    p.pronunciation = PronunciationStem(p, spokenStems);
}

}  // namespace

std::string PlantDbBuilder::FileStem(const std::vector<std::string>& words) {
    std::string stem;
    for (const std::string& word : words) {
        for (char c : word) {
            const char f = FileNameChar(static_cast<unsigned char>(c));
            if (f == '_' && (stem.empty() || stem.back() == '_'))
                continue;
            stem += f;
        }
        if (!stem.empty() && stem.back() != '_')
            stem += '_';
    }
    while (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    return stem;
}

bool PlantDbBuilder::Read(const std::vector<std::string>& sourceFiles, std::vector<PlantEntry>& plants,
                          std::vector<GenusNote>& genusNotes, std::vector<PlantSourceIssue>& issues) {
    const std::size_t issuesBefore = issues.size();
    std::vector<std::pair<const PlantSourceReader::FileRole*, std::string>> plantFiles;
    std::vector<std::pair<int, std::string>> generaFiles;
    std::vector<std::string> mustHaveFiles;
    std::vector<std::string> rangeFiles;
    for (const std::string& file : sourceFiles) {
        const std::string name = std::filesystem::path(file).filename().string();
        if (name == "template.tsv")
            continue;
        if (const auto* role = PlantSourceReader::RoleOf(file))
            plantFiles.emplace_back(role, file);
        else if (name == PlantSourceReader::MustHaveFile)
            mustHaveFiles.push_back(file);
        else if (name == PlantSourceReader::GenusRangesFile)
            rangeFiles.push_back(file);
        else if (name.rfind("genera-", 0) == 0 && name.size() > 11 && name.compare(name.size() - 4, 4, ".tsv") == 0)
            generaFiles.emplace_back(PlantSourceReader::GeneraRank(file), file);
        else
            issues.push_back({file, 0, 0, "", "is not a plant file (generic.tsv, trees.tsv, ...), a genera-*.tsv file, must-have.tsv or genus-ranges.tsv"});
    }
    // Plants in the order of the file table, genus notes in the order in which they win.
    std::sort(plantFiles.begin(), plantFiles.end());
    std::sort(generaFiles.begin(), generaFiles.end());

    std::string genericFile = "generic.tsv";
    for (const auto& [role, file] : plantFiles) {
        if (role->kind == 0)
            genericFile = file;
        PlantSourceTable table;
        if (table.Read(file, issues))
            PlantSourceReader::ReadPlants(table, *role, plants, issues);
    }
    for (const auto& [rank, file] : generaFiles) {
        PlantSourceTable table;
        if (table.Read(file, issues))
            PlantSourceReader::ReadGenusNotes(table, genusNotes, issues);
    }

    std::vector<MustHavePlant> mustHaves;
    for (const std::string& file : mustHaveFiles) {
        PlantSourceTable table;
        if (table.Read(file, issues))
            PlantSourceReader::ReadMustHaves(table, mustHaves, issues);
    }

    std::vector<GenusRange> ranges;
    std::string rangesFile = PlantSourceReader::GenusRangesFile;
    for (const std::string& file : rangeFiles) {
        PlantSourceTable table;
        rangesFile = file;
        if (table.Read(file, issues))
            PlantSourceReader::ReadGenusRanges(table, ranges, issues);
    }

    std::set<std::string> photoCodes;
    SpokenStems spokenStems;
    for (PlantEntry& p : plants)
        DeriveCodes(p, photoCodes, spokenStems, issues);
    PlantSetValidator::Check(plants, genusNotes, mustHaves, ranges, genericFile, rangesFile,
                             PlantSourceIssue::Faults(issues, issuesBefore) == 0, issues);
    return PlantSourceIssue::Faults(issues, issuesBefore) == 0;
}

bool PlantDbBuilder::Build(const std::vector<std::string>& sourceFiles, const std::string& outFolder,
                           std::vector<PlantSourceIssue>& issues) {
    std::vector<PlantEntry> plants;
    std::vector<GenusNote> genusNotes;
    if (!Read(sourceFiles, plants, genusNotes, issues))
        return false;
    if (outFolder.empty())
        return true;
    return PlantDbWriter::Write(std::move(plants), genusNotes, outFolder, issues);
}
