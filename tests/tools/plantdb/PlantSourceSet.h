#pragma once

#include "PlantDbBuilder.h"
#include "PlantSourceIssue.h"
#include "PlantTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Encyclopedia source files held as lines of cells, so that a case can break one cell and build the
// result. By default a small but complete source: the real generic records, two ground covers, their
// genus notes and their genera's ranges.
class SourceSet {
public:
    SourceSet() {
        namespace fs = std::filesystem;
        Load("generic.tsv", fs::path(VERDALIS_SOURCE_DIR) / "data/plants/generic.tsv");
        Load("groundcovers.tsv", fs::path(VERDALIS_FIXTURES_DIR) / "plantdb/two-groundcovers.tsv");
        Load("genera-groundcovers.tsv", fs::path(VERDALIS_FIXTURES_DIR) / "plantdb/two-genera-groundcovers.tsv");
        Load("genus-ranges.tsv", fs::path(VERDALIS_FIXTURES_DIR) / "plantdb/two-genera-ranges.tsv");
    }

    // A copy of the whole encyclopedia source: every table of data/plants.
    static SourceSet WholeEncyclopedia() {
        namespace fs = std::filesystem;
        SourceSet set;
        set.files_.clear();
        for (const auto& entry : fs::directory_iterator(fs::path(VERDALIS_SOURCE_DIR) / "data/plants"))
            if (entry.path().extension() == ".tsv")
                set.Load(entry.path().filename().string(), entry.path());
        return set;
    }

    // The cell of the row whose first cell is key, in the named column; the row's line from 1.
    int Set(const std::string& file, const std::string& key, const std::string& column, const std::string& value) {
        auto& lines = files_.at(file);
        const std::vector<std::string> header = Split(lines[HeaderLine(lines)], '\t');
        const auto col = std::find(header.begin(), header.end(), column) - header.begin();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<std::string> cells = Split(lines[i], '\t');
            if (cells[0] != key)
                continue;
            EXPECT_LT(static_cast<std::size_t>(col), cells.size()) << column;
            cells[static_cast<std::size_t>(col)] = value;
            std::string joined;
            for (std::size_t c = 0; c < cells.size(); ++c)
                joined += (c ? "\t" : "") + cells[c];
            lines[i] = joined;
            return static_cast<int>(i) + 1;
        }
        ADD_FAILURE() << "no row " << key << " in " << file;
        return 0;
    }

    // The cell of the row whose first cell is key, in the named column; empty when there is none.
    std::string Get(const std::string& file, const std::string& key, const std::string& column) const {
        const auto& lines = files_.at(file);
        const std::vector<std::string> header = Split(lines[HeaderLine(lines)], '\t');
        const auto col = static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
        for (const std::string& line : lines) {
            const std::vector<std::string> cells = Split(line, '\t');
            if (cells[0] == key && col < cells.size())
                return cells[col];
        }
        ADD_FAILURE() << "no row " << key << " in " << file;
        return {};
    }

    std::vector<std::string>& Lines(const std::string& file) { return files_.at(file); }

    std::vector<std::string> WriteTo(const std::filesystem::path& folder) const {
        std::vector<std::string> paths;
        for (const auto& [name, lines] : files_) {
            std::ofstream out(folder / name, std::ios::binary);
            for (const std::string& line : lines)
                out << line << '\n';
            paths.push_back((folder / name).string());
        }
        return paths;
    }

    static std::size_t HeaderLine(const std::vector<std::string>& lines) {
        std::size_t i = 0;
        while (i < lines.size() && (lines[i].empty() || lines[i][0] == '#'))
            ++i;
        return i;
    }

private:
    void Load(const std::string& name, const std::filesystem::path& from) { files_[name] = ::Lines(from); }

    std::map<std::string, std::vector<std::string>> files_;
};

// Builds a source set in a folder of the test's own, into its "out" folder.
class PlantSourceFaults : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("plantdb-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "out");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    bool Build(const SourceSet& set, std::vector<PlantSourceIssue>& issues) {
        std::filesystem::remove_all(folder_ / "out");
        return PlantDbBuilder::Build(set.WriteTo(folder_), (folder_ / "out").string(), issues);
    }

    std::filesystem::path folder_;
};

inline std::string AllText(const std::vector<PlantSourceIssue>& issues) {
    std::string text;
    for (const auto& i : issues)
        text += i.Text() + "\n";
    return text;
}
