#include "ResourceParser.h"

#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace {

struct Token
{
    std::string text;
    bool quoted = false;
};

struct FunctionName
{
    KeyFunction function;
    std::string_view name;
};
constexpr FunctionName Functions[] = {
    {KeyFunction::New, "New"},   {KeyFunction::Open, "Open"},   {KeyFunction::Save, "Save"},
    {KeyFunction::SaveAs, "SaveAs"}, {KeyFunction::Print, "Print"}, {KeyFunction::Close, "Close"},
    {KeyFunction::Quit, "Quit"}, {KeyFunction::Cut, "Cut"},     {KeyFunction::Copy, "Copy"},
    {KeyFunction::Paste, "Paste"}, {KeyFunction::Undo, "Undo"}, {KeyFunction::Delete, "Delete"},
    {KeyFunction::Find, "Find"}, {KeyFunction::Help, "Help"},
};

struct NamedKey
{
    uint16_t code;
    std::string_view name;
};
constexpr NamedKey Keys[] = {
    {KEY_DOWN, "Down"},         {KEY_UP, "Up"},         {KEY_LEFT, "Left"},       {KEY_RIGHT, "Right"},
    {KEY_HOME, "Home"},         {KEY_END, "End"},       {KEY_PAGEUP, "PageUp"},   {KEY_PAGEDOWN, "PageDown"},
    {KEY_RETURN, "Return"},     {KEY_ESCAPE, "Escape"}, {KEY_TAB, "Tab"},         {KEY_BACKSPACE, "Backspace"},
    {KEY_SPACE, "Space"},       {KEY_INSERT, "Insert"}, {KEY_DELETE, "Del"},      {KEY_ADD, "Plus"},
    {KEY_SUBTRACT, "Minus"},    {KEY_MULTIPLY, "Multiply"}, {KEY_DIVIDE, "Divide"}, {KEY_POINT, "Period"},
    {KEY_COMMA, "Comma"},       {KEY_LESS, "Less"},     {KEY_GREATER, "Greater"}, {KEY_EQUAL, "Equal"},
};

struct UnitName
{
    FieldUnit unit;
    std::string_view name;
};
constexpr UnitName Units[] = {
    {FieldUnit::None, "none"}, {FieldUnit::Mm, "mm"},     {FieldUnit::Cm, "cm"},       {FieldUnit::M, "m"},
    {FieldUnit::Km, "km"},     {FieldUnit::Inch, "inch"}, {FieldUnit::Foot, "foot"},   {FieldUnit::Mile, "mile"},
    {FieldUnit::Point, "point"}, {FieldUnit::Percent, "percent"},
};

struct FlagName
{
    WinBits bits;
    std::string_view name;
};
constexpr FlagName Flags[] = {
    {WB_GROUP, "group"},     {WB_DROPDOWN, "dropdown"}, {WB_SORT, "sort"},     {WB_SPIN, "spin"},
    {WB_DEFBUTTON, "default"}, {WB_VSCROLL, "vscroll"}, {WB_HSCROLL, "hscroll"}, {WB_LEFT, "left"},
    {WB_CENTER, "center"},   {WB_RIGHT, "right"},      {WB_BORDER, "border"},  {WB_HIDE, "hidden"},
    {WB_TABSTOP, "tabstop"},
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits a line into words and quoted texts; false with a reason for a broken text.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#')
            break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    t.text.push_back(d);
                    continue;
                }
                if (i >= line.size()) {
                    error = "a text ends in a backslash";
                    return false;
                }
                const char e = line[i++];
                switch (e) {
                case '"': t.text.push_back('"'); break;
                case '\\': t.text.push_back('\\'); break;
                case 'n': t.text.push_back('\n'); break;
                case 't': t.text.push_back('\t'); break;
                case 'x': {
                    const int hi = i < line.size() ? HexValue(line[i]) : -1;
                    const int lo = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0) {
                        error = "\\x needs two hexadecimal digits";
                        return false;
                    }
                    t.text.push_back(char(hi * 16 + lo));
                    i += 2;
                    break;
                }
                default: error = std::string("unknown escape \\") + e; return false;
                }
            }
            if (!closed) {
                error = "a text is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"' && line[i] != '#' &&
                   line[i] != '\r')
                t.text.push_back(line[i++]);
        }
        out.push_back(std::move(t));
    }
    return true;
}

bool ToUnsigned(const Token& t, uint32_t& v)
{
    if (t.quoted || t.text.empty())
        return false;
    const char* end = t.text.data() + t.text.size();
    auto r = std::from_chars(t.text.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

bool ToInt(const Token& t, int32_t& v)
{
    if (t.quoted || t.text.empty())
        return false;
    const char* end = t.text.data() + t.text.size();
    auto r = std::from_chars(t.text.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

bool ToDouble(const Token& t, double& v)
{
    if (t.quoted || t.text.empty())
        return false;
    const char* end = t.text.data() + t.text.size();
    auto r = std::from_chars(t.text.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

// The decimals a number is written with ("99999.99" has 2).
int DecimalsOf(const std::string& text)
{
    const std::size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : int(text.size() - dot - 1);
}

class Reader
{
public:
    Reader(const std::string& file, ResourceSet& set, std::vector<std::string>& errors)
        : mFile(file), mSet(set), mErrors(errors)
    {
    }

    void Line(int number, std::string_view text)
    {
        mLine = number;
        std::vector<Token> t;
        std::string why;
        if (!Tokenize(text, t, why)) {
            Error(why);
            return;
        }
        if (t.empty())
            return;
        if (t[0].quoted) {
            Error("a line must begin with a keyword");
            return;
        }
        const std::string& word = t[0].text;
        if (mMenu)
            MenuLine(word, t);
        else if (mLayout)
            LayoutLine(word, t);
        else
            TopLine(word, t);
    }

    void Finish()
    {
        if (mMenu || mLayout)
            Error("the file ends before \"end\"");
    }

private:
    void Error(const std::string& what) { mErrors.push_back(mFile + ":" + std::to_string(mLine) + ": " + what); }

    bool Id(const std::vector<Token>& t, std::size_t i, uint32_t& id)
    {
        if (i >= t.size() || !ToUnsigned(t[i], id)) {
            Error("\"" + t[0].text + "\" needs a number as its id");
            return false;
        }
        return true;
    }

    void TopLine(const std::string& word, const std::vector<Token>& t)
    {
        using Table = std::map<uint32_t, std::string>;
        static const std::pair<std::string_view, Table ResourceSet::*> Plain[] = {
            {"string", &ResourceSet::strings},
            {"bitmap", &ResourceSet::bitmaps},
            {"pointer", &ResourceSet::pointers},
            {"icon", &ResourceSet::icons},
        };
        for (const auto& [name, table] : Plain) {
            if (word != name)
                continue;
            uint32_t id = 0;
            if (!Id(t, 1, id))
                return;
            if (t.size() != 3 || !t[2].quoted) {
                Error("\"" + word + "\" needs an id and one text");
                return;
            }
            if (!(mSet.*table).emplace(id, t[2].text).second)
                Error(word + " " + std::to_string(id) + " is defined twice");
            return;
        }
        if (word == "menu") {
            uint32_t id = 0;
            if (!Id(t, 1, id))
                return;
            if (t.size() != 2)
                Error("\"menu\" takes only its id");
            mMenu = &mSet.AddMenu(id);
            mLevel = 0;
            return;
        }
        const ResourceKind kind = ResourceKindFromName(word);
        if (kind == ResourceKind::Window || kind == ResourceKind::ModelessDialog || kind == ResourceKind::ModalDialog) {
            uint32_t id = 0;
            if (!Id(t, 1, id))
                return;
            mLayout = &mSet.AddLayout(kind, id);
            LayoutHeader(t);
            return;
        }
        Error("unknown entry \"" + word + "\"");
    }

    void LayoutHeader(const std::vector<Token>& t)
    {
        bool sized = false;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string& key = t[i].text;
            auto text = [&](std::string& into) {
                if (i + 1 >= t.size() || !t[i + 1].quoted)
                    Error("\"" + key + "\" needs a text");
                else
                    into = t[++i].text;
            };
            if (t[i].quoted)
                Error("a text without a keyword before it");
            else if (key == "title")
                text(mLayout->title);
            else if (key == "help")
                text(mLayout->help);
            else if (key == "helpid") {
                if (i + 1 >= t.size() || !ToUnsigned(t[i + 1], mLayout->helpId))
                    Error("\"helpid\" needs a number");
                ++i;
            } else if (key == "size") {
                if (i + 2 >= t.size() || !ToInt(t[i + 1], mLayout->width) || !ToInt(t[i + 2], mLayout->height) ||
                    mLayout->width <= 0 || mLayout->height <= 0)
                    Error("\"size\" needs a width and a height above 0");
                sized = true;
                i += 2;
            } else if (key == "pixels")
                mLayout->pixels = true;
            else
                Error("unknown layout entry \"" + key + "\"");
        }
        if (!sized)
            Error("a layout needs a size");
    }

    void LayoutLine(const std::string& word, const std::vector<Token>& t)
    {
        if (word == "end") {
            mLayout = nullptr;
            return;
        }
        const ResourceKind kind = ResourceKindFromName(word);
        if (!IsControlKind(kind)) {
            Error("unknown control kind \"" + word + "\"");
            return;
        }
        uint32_t id = 0;
        if (!Id(t, 1, id))
            return;
        ResourceLayout::Control& c = mLayout->AddControl(kind, id);
        bool placed = false, sized = false;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string& key = t[i].text;
            auto text = [&](std::string& into) {
                if (i + 1 >= t.size() || !t[i + 1].quoted)
                    Error("\"" + key + "\" needs a text");
                else
                    into = t[++i].text;
            };
            auto number = [&](double& into, bool* has) {
                if (i + 1 >= t.size() || !ToDouble(t[i + 1], into)) {
                    Error("\"" + key + "\" needs a number");
                    return;
                }
                c.decimals = std::max(c.decimals, DecimalsOf(t[i + 1].text));
                if (has)
                    *has = true;
                ++i;
            };
            auto pair = [&](int32_t& a, int32_t& b) {
                if (i + 2 >= t.size() || !ToInt(t[i + 1], a) || !ToInt(t[i + 2], b))
                    Error("\"" + key + "\" needs two numbers");
                i += 2;
            };
            if (t[i].quoted) {
                Error("a text without a keyword before it");
                continue;
            }
            if (key == "at") {
                pair(c.x, c.y);
                placed = true;
            } else if (key == "size") {
                pair(c.width, c.height);
                sized = true;
                if (c.width < 0 || c.height < 0)
                    Error("a control's size cannot be negative");
            } else if (key == "text")
                text(c.text);
            else if (key == "help")
                text(c.help);
            else if (key == "picture")
                text(c.picture);
            else if (key == "font")
                text(c.font);
            else if (key == "mask")
                text(c.mask);
            else if (key == "literals")
                text(c.literals);
            else if (key == "helpid") {
                if (i + 1 >= t.size() || !ToUnsigned(t[i + 1], c.helpId))
                    Error("\"helpid\" needs a number");
                ++i;
            } else if (key == "maxlength") {
                if (i + 1 >= t.size() || !ToInt(t[i + 1], c.maxLength) || c.maxLength < 0)
                    Error("\"maxlength\" needs a number of 0 or more");
                ++i;
            } else if (key == "decimals") {
                int32_t d = 0;
                if (i + 1 >= t.size() || !ToInt(t[i + 1], d) || d < 0 || d > 9)
                    Error("\"decimals\" needs a number from 0 to 9");
                c.decimals = std::max(c.decimals, d);
                ++i;
            } else if (key == "min")
                number(c.min, &c.hasMin);
            else if (key == "max")
                number(c.max, &c.hasMax);
            else if (key == "step")
                number(c.step, nullptr);
            else if (key == "value")
                number(c.value, &c.hasValue);
            else if (key == "unit") {
                bool found = false;
                if (i + 1 < t.size())
                    for (const UnitName& u : Units)
                        if (t[i + 1].text == u.name) {
                            c.unit = u.unit;
                            found = true;
                        }
                if (!found)
                    Error("unknown unit");
                ++i;
            } else if (key == "entries") {
                while (i + 1 < t.size() && t[i + 1].quoted)
                    c.entries.push_back(t[++i].text);
            } else {
                bool flag = false;
                for (const FlagName& f : Flags)
                    if (key == f.name) {
                        c.style |= f.bits;
                        flag = true;
                    }
                if (!flag)
                    Error("unknown control entry \"" + key + "\"");
            }
        }
        if (!placed || !sized)
            Error("a control needs \"at\" and \"size\"");
        if (c.hasMin && c.hasMax && c.min > c.max)
            Error("\"min\" is above \"max\"");
    }

    void MenuLine(const std::string& word, const std::vector<Token>& t)
    {
        if (word == "end") {
            if (mLevel == 0)
                mMenu = nullptr;
            else
                --mLevel;
            return;
        }
        if (word == "separator") {
            ResourceMenu::Item& item = mMenu->AddItem(0, mLevel);
            item.separator = true;
            return;
        }
        if (word != "item" && word != "popup") {
            Error("unknown menu entry \"" + word + "\"");
            return;
        }
        uint32_t id = 0;
        if (!Id(t, 1, id))
            return;
        ResourceMenu::Item& item = mMenu->AddItem(id, mLevel);
        item.popup = word == "popup";
        if (t.size() < 3 || !t[2].quoted) {
            Error("a menu item needs its text after the id");
            return;
        }
        item.text = t[2].text;
        for (std::size_t i = 3; i < t.size(); ++i) {
            const std::string& key = t[i].text;
            if (key == "help" && i + 1 < t.size() && t[i + 1].quoted)
                item.help = t[++i].text;
            else if (key == "key" && i + 1 < t.size() && !item.popup) {
                if (!ResourceParser::ParseKey(t[++i].text, item.key))
                    Error("unknown key \"" + t[i].text + "\"");
            } else if (key == "checkable" && !item.popup)
                item.checkable = true;
            else if (key == "checked" && !item.popup)
                item.checkable = item.checked = true;
            else if (key == "disabled")
                item.disabled = true;
            else
                Error("unknown menu item entry \"" + key + "\"");
        }
        if (item.popup)
            ++mLevel;
    }

    const std::string& mFile;
    ResourceSet& mSet;
    std::vector<std::string>& mErrors;
    int mLine = 0;
    ResourceMenu* mMenu = nullptr;
    int mLevel = 0;
    ResourceLayout* mLayout = nullptr;
};

} // namespace

bool ResourceParser::Parse(std::string_view text, const std::string& fileName, ResourceSet& set,
                           std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    Reader reader(fileName, set, errors);
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        reader.Line(++number, line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    reader.Finish();
    return errors.size() == before;
}

bool ResourceParser::Check(const ResourceSet& set, std::vector<std::string>& errors)
{
    const std::size_t before = errors.size();
    std::set<std::pair<ResourceKind, uint32_t>> layouts;
    for (const ResourceLayout& l : set.layouts) {
        if (!layouts.emplace(l.kind, l.id).second)
            errors.push_back(std::string(ResourceKindName(l.kind)) + " " + std::to_string(l.id) + " is defined twice");
        std::set<std::pair<ResourceKind, uint32_t>> controls;
        for (const ResourceLayout::Control& c : l.controls)
            if (!controls.emplace(c.kind, c.id).second)
                errors.push_back(std::string(ResourceKindName(l.kind)) + " " + std::to_string(l.id) + ": " +
                                 std::string(ResourceKindName(c.kind)) + " " + std::to_string(c.id) +
                                 " appears twice");
    }
    std::set<uint32_t> menus;
    for (const ResourceMenu& m : set.menus) {
        if (!menus.insert(m.id).second)
            errors.push_back("menu " + std::to_string(m.id) + " is defined twice");
        std::set<uint32_t> ids;
        for (const ResourceMenu::Item& item : m.items)
            if (!item.separator && !ids.insert(item.id).second)
                errors.push_back("menu " + std::to_string(m.id) + ": item " + std::to_string(item.id) +
                                 " appears twice");
    }
    return errors.size() == before;
}

bool ResourceParser::ParseKey(std::string_view text, KeyCode& key)
{
    for (const FunctionName& f : Functions)
        if (text == f.name) {
            key = KeyCode(f.function);
            return true;
        }
    uint16_t mods = 0;
    while (true) {
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size())
            break;
        const std::string_view mod = text.substr(0, plus);
        if (mod == "Ctrl")
            mods |= KEY_MOD1;
        else if (mod == "Alt")
            mods |= KEY_MOD2;
        else if (mod == "Shift")
            mods |= KEY_SHIFT;
        else
            return false;
        text.remove_prefix(plus + 1);
    }
    uint16_t code = 0;
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z')
        code = uint16_t(KEY_A + (text[0] - 'A'));
    else if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        code = uint16_t(KEY_0 + (text[0] - '0'));
    else if (text.size() >= 2 && text[0] == 'F') {
        int32_t n = 0;
        Token t{std::string(text.substr(1)), false};
        if (ToInt(t, n) && n >= 1 && n <= 12)
            code = uint16_t(KEY_F1 + n - 1);
    } else {
        for (const NamedKey& k : Keys)
            if (text == k.name)
                code = k.code;
    }
    if (code == 0)
        return false;
    key = KeyCode(code, mods);
    return true;
}

std::string ResourceParser::KeyName(const KeyCode& key)
{
    if (key.IsFunction()) {
        for (const FunctionName& f : Functions)
            if (f.function == key.GetFunction())
                return std::string(f.name);
        return std::string();
    }
    std::string out;
    if (key.IsMod1())
        out += "Ctrl+";
    if (key.IsMod2())
        out += "Alt+";
    if (key.IsShift())
        out += "Shift+";
    const uint16_t code = key.GetCode();
    if (code >= KEY_A && code <= KEY_Z)
        return out + char('A' + (code - KEY_A));
    if (code >= KEY_0 && code <= KEY_9)
        return out + char('0' + (code - KEY_0));
    if (code >= KEY_F1 && code <= KEY_F12)
        return out + "F" + std::to_string(code - KEY_F1 + 1);
    for (const NamedKey& k : Keys)
        if (k.code == code)
            return out + std::string(k.name);
    return std::string();
}
