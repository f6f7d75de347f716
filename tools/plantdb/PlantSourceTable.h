#pragma once

#include "PlantSourceIssue.h"

#include <string>
#include <vector>

// One tab-separated source file: its header row and its data rows, each cell kept as written (without
// the blanks around it). Comment lines (starting with "#") and blank lines are passed over.
class PlantSourceTable {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    // Reads the file; false (with an issue) when it cannot be read or has no header row. A row whose
    // cell count differs from the header's is reported and left out.
    bool Read(const std::string& path, std::vector<PlantSourceIssue>& issues);
    // The same for a file's text already in memory; path names it in the issues.
    bool Parse(const std::string& text, const std::string& path, std::vector<PlantSourceIssue>& issues);

    const std::string& Path() const { return path_; }
    const std::vector<std::string>& Header() const { return header_; }
    const std::vector<Row>& Rows() const { return rows_; }
    int HeaderLine() const { return headerLine_; }

    // The position of a header name (exact, case-sensitive), or -1.
    int ColumnOf(const std::string& name) const;

private:
    std::string path_;
    std::vector<std::string> header_;
    std::vector<Row> rows_;
    int headerLine_ = 0;
};
