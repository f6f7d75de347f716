#include "IniFile.h"
#include "FileBytes.h"

#include "AtomicFileWriter.h"
#include "SystemError.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// A carriage return counts as a blank at the ends: a line that ends in more than one (a file that went
// through a Windows editor twice) reads the same after it is written back with its last one gone.
std::string_view Trim(std::string_view s)
{
    const char* blanks = " \t\r";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsWritableGroup(std::string_view group)
{
    return !group.empty() && Trim(group) == group && group.find(']') == std::string_view::npos &&
           !HasLineBreak(group);
}

bool IsWritableKey(std::string_view key)
{
    return !key.empty() && Trim(key) == key && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';' && key.front() != '#' && !HasLineBreak(key);
}

// A value that reading would change (blanks at its ends, or quotes around it) is written in quotes.
std::string StoredValue(std::string_view value)
{
    std::string v(value);
    for (char& c : v)
        if (c == '\r' || c == '\n')
            c = ' ';
    bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
    if (Trim(v) != v || quoted)
        return '"' + v + '"';
    return v;
}

} // namespace

std::string IniFile::DefaultPath()
{
    if (const char* ini = std::getenv("VERDALIS_INI"); ini && *ini)
        return ini;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/verdalis/ZEL.INI";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/verdalis/ZEL.INI";
}

IniFile::Line IniFile::ParseLine(std::string text)
{
    Line line;
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '[') {
        std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Group;
            line.name = Trim(t.substr(1, close - 1));
        }
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
        std::size_t equals = t.find('=');
        if (equals != std::string_view::npos && !Trim(t.substr(0, equals)).empty()) {
            line.kind = Kind::Key;
            line.name = Trim(t.substr(0, equals));
            std::string_view value = Trim(t.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            line.value = value;
        }
    }
    line.text = std::move(text);
    return line;
}

void IniFile::Parse(std::string_view text)
{
    lines_.clear();
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view piece = text.substr(0, end);
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        lines_.push_back(ParseLine(std::string(piece)));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

bool IniFile::Load(const std::string& path, std::string* error)
{
    path_ = path;
    lines_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (ec && error)
            *error = SystemError::Text(ec.value());
        return !ec;
    }
    std::string text;
    if (!FileBytes::Read(path, text, SizeLimit, error))
        return false;
    Parse(text);
    return true;
}

std::string IniFile::Text() const
{
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += '\n';
    }
    return text;
}

bool IniFile::Save(std::string* error) const
{
    return SaveAs(path_, error);
}

bool IniFile::SaveAs(const std::string& path, std::string* error) const
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    // The system's reason is what the user is told; the full text only when there is none.
    std::string full;
    std::string reason;
    const bool written = AtomicFileWriter::WriteFile(path, Text(), &full, &reason);
    if (!written && error)
        *error = reason.empty() ? full : reason;
    return written;
}

template <typename Visit> void IniFile::ForEachKey(std::string_view group, Visit visit) const
{
    bool inGroup = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Group)
            inGroup = SameName(line.name, group);
        else if (inGroup && line.kind == Kind::Key && !visit(i))
            return;
    }
}

std::string IniFile::Read(std::string_view group, std::string_view key, std::string_view fallback) const
{
    std::string result(fallback);
    ForEachKey(group, [&](std::size_t i) {
        if (!SameName(lines_[i].name, key))
            return true;
        result = lines_[i].value;
        return false;
    });
    return result;
}

bool IniFile::Contains(std::string_view group, std::string_view key) const
{
    bool found = false;
    ForEachKey(group, [&](std::size_t i) {
        found = SameName(lines_[i].name, key);
        return !found;
    });
    return found;
}

bool IniFile::Write(std::string_view group, std::string_view key, std::string_view value)
{
    if (!IsWritableGroup(group) || !IsWritableKey(key))
        return false;
    const std::string stored = StoredValue(value);
    std::size_t existing = lines_.size();
    ForEachKey(group, [&](std::size_t i) {
        if (!SameName(lines_[i].name, key))
            return true;
        existing = i;
        return false;
    });
    if (existing < lines_.size()) {
        // The key keeps the spelling the file gave it.
        lines_[existing] = ParseLine(lines_[existing].name + "=" + stored);
        return true;
    }
    // A new key goes after the last key of the group (or its header), before any blank lines.
    std::size_t insertAt = lines_.size();
    bool inGroup = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Group)
            inGroup = SameName(lines_[i].name, group);
        if (inGroup && lines_[i].kind != Kind::Other)
            insertAt = i + 1;
    }
    Line line = ParseLine(std::string(key) + "=" + stored);
    if (insertAt == lines_.size() && std::none_of(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.kind == Kind::Group && SameName(l.name, group);
        })) {
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(ParseLine(""));
        lines_.push_back(ParseLine("[" + std::string(group) + "]"));
        lines_.push_back(std::move(line));
        return true;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    return true;
}

bool IniFile::Delete(std::string_view group, std::string_view key)
{
    std::vector<std::size_t> doomed;
    ForEachKey(group, [&](std::size_t i) {
        if (SameName(lines_[i].name, key))
            doomed.push_back(i);
        return true;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    return !doomed.empty();
}

int IniFile::KeyCount(std::string_view group) const
{
    int count = 0;
    ForEachKey(group, [&](std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::vector<std::string> IniFile::Keys(std::string_view group) const
{
    std::vector<std::string> keys;
    ForEachKey(group, [&](std::size_t i) {
        keys.push_back(lines_[i].name);
        return true;
    });
    return keys;
}
