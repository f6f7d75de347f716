#include "PlantSourceTable.h"

#include <fstream>
#include <sstream>

namespace {

std::string Trimmed(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(Trimmed(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

}  // namespace

bool PlantSourceTable::Read(const std::string& path, std::vector<PlantSourceIssue>& issues) {
    path_ = path;
    header_.clear();
    rows_.clear();
    headerLine_ = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        issues.push_back({path, 0, 0, "", "cannot be read"});
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path, issues);
}

bool PlantSourceTable::Parse(const std::string& text, const std::string& path, std::vector<PlantSourceIssue>& issues) {
    path_ = path;
    header_.clear();
    rows_.clear();
    headerLine_ = 0;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            issues.push_back({path, number, 0, "", "line ends with CR LF; the source uses LF line ends"});
            line.pop_back();
        }
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::vector<std::string> cells = SplitTabs(line);
        if (header_.empty()) {
            header_ = std::move(cells);
            headerLine_ = number;
            continue;
        }
        if (cells.size() != header_.size()) {
            issues.push_back({path, number, 0, "",
                              "has " + std::to_string(cells.size()) + " columns, the header " +
                                  std::to_string(header_.size())});
            continue;
        }
        rows_.push_back({number, std::move(cells)});
    }
    if (header_.empty()) {
        issues.push_back({path, 0, 0, "", "has no header row"});
        return false;
    }
    return true;
}

int PlantSourceTable::ColumnOf(const std::string& name) const {
    for (std::size_t i = 0; i < header_.size(); ++i)
        if (header_[i] == name)
            return static_cast<int>(i);
    return -1;
}
