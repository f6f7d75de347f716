#include "BookPage.h"

#include "ProgramText.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Entity
{
    std::string_view name;
    std::uint32_t unicode;
};
constexpr Entity Entities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},         {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},    {"times", 0xD7},   {"deg", 0xB0},       {"frac12", 0xBD},   {"frac14", 0xBC},
    {"frac34", 0xBE},  {"pound", 0xA3},   {"eacute", 0xE9},    {"mdash", 0x2014},  {"ndash", 0x2013},
    {"rsquo", 0x2019}, {"lsquo", 0x2018}, {"ldquo", 0x201C},   {"rdquo", 0x201D},  {"bull", 0x2022},
};

// A byte that was no UTF-8 sequence stands as it is.
void AppendCodePoint(std::string& out, std::uint32_t c)
{
    if (c < 0x100)
        out += char(c == 0xA0 ? ' ' : c);
    else
        out += ProgramCharOf(c);
}

// One UTF-8 sequence at the position; a broken one gives its first byte as it stands.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + std::size_t(extra) >= s.size()) {
        ++i;
        return b;
    }
    std::uint32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return c;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The value of an attribute of a tag's text ("a href=\"x.html\" class=nav"), empty when absent.
std::string Attribute(std::string_view tag, std::string_view name)
{
    const std::string lower = Lower(tag);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
        std::size_t p = at + name.size();
        while (p < lower.size() && lower[p] == ' ')
            ++p;
        if (!wordStart || p >= lower.size() || lower[p] != '=') {
            at += name.size();
            continue;
        }
        ++p;
        while (p < lower.size() && lower[p] == ' ')
            ++p;
        if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
            const char quote = tag[p];
            const std::size_t end = tag.find(quote, p + 1);
            return std::string(tag.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1));
        }
        std::size_t end = p;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>')
            ++end;
        return std::string(tag.substr(p, end - p));
    }
    return std::string();
}

// The tags that open a block of their own.
struct BlockTag
{
    std::string_view name;
    BookPage::BlockKind kind;
};
constexpr BlockTag BlockTags[] = {
    {"h1", BookPage::BlockKind::Heading1}, {"h2", BookPage::BlockKind::Heading2}, {"h3", BookPage::BlockKind::Heading2},
    {"p", BookPage::BlockKind::Paragraph}, {"div", BookPage::BlockKind::Paragraph}, {"li", BookPage::BlockKind::Item},
};

class Reader
{
public:
    explicit Reader(std::vector<BookPage::Block>& blocks) : mBlocks(blocks) {}

    void Tag(std::string_view tag)
    {
        const bool closing = !tag.empty() && tag[0] == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && std::isalnum(static_cast<unsigned char>(body[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        if (name == "title") {
            mInTitle = !closing;
            return;
        }
        if (name == "head" || name == "style" || name == "script") {
            mSkipping = !closing;
            return;
        }
        if (name == "b" || name == "strong") {
            mBold += closing ? -1 : 1;
            if (mBold < 0)
                mBold = 0;
            return;
        }
        if (name == "a") {
            mLink = closing ? std::string() : BookPage::KeyOfLink(Attribute(body, "href"));
            return;
        }
        if (name == "ul" || name == "ol") {
            if (closing) {
                if (!mLists.empty())
                    mLists.pop_back();
            } else {
                mLists.push_back(name == "ol" ? 1 : 0);
            }
            End();
            return;
        }
        if (name == "br") {
            Append(" ");
            return;
        }
        std::optional<BookPage::BlockKind> kind;
        for (const BlockTag& t : BlockTags)
            if (t.name == name)
                kind = t.kind;
        if (!kind)
            return;
        End();
        if (closing)
            return;
        BookPage::Block block;
        block.kind = *kind;
        const std::string cls = Attribute(body, "class");
        if (block.kind == BookPage::BlockKind::Paragraph && cls == "nav")
            block.kind = BookPage::BlockKind::Navigation;
        else if (block.kind == BookPage::BlockKind::Paragraph && cls == "tip")
            block.kind = BookPage::BlockKind::Tip;
        if (block.kind == BookPage::BlockKind::Item) {
            block.depth = int(mLists.size() > 0 ? mLists.size() : 1);
            if (!mLists.empty() && mLists.back() > 0)
                block.number = mLists.back()++;
        }
        mBlocks.push_back(std::move(block));
        mOpen = true;
    }

    void Text(const std::string& text, std::string& title)
    {
        if (mInTitle) {
            title += text;
            return;
        }
        if (mSkipping)
            return;
        Append(text);
    }

private:
    void Append(const std::string& text)
    {
        if (!mOpen) {
            if (text.find_first_not_of(' ') == std::string::npos)
                return;
            mBlocks.push_back(BookPage::Block());
            mOpen = true;
        }
        std::vector<BookPage::Run>& runs = mBlocks.back().runs;
        const bool bold = mBold > 0;
        if (!runs.empty() && runs.back().bold == bold && runs.back().link == mLink)
            runs.back().text += text;
        else
            runs.push_back(BookPage::Run{text, bold, mLink});
    }

    void End()
    {
        if (!mOpen)
            return;
        mOpen = false;
        BookPage::Block& block = mBlocks.back();
        // Blanks at the block's ends and doubled ones inside are the source's line breaks.
        while (!block.runs.empty() && block.runs.front().text.find_first_not_of(' ') == std::string::npos)
            block.runs.erase(block.runs.begin());
        if (!block.runs.empty()) {
            std::string& first = block.runs.front().text;
            first.erase(0, first.find_first_not_of(' '));
            while (!block.runs.empty() && block.runs.back().text.find_first_not_of(' ') == std::string::npos)
                block.runs.pop_back();
            std::string& last = block.runs.back().text;
            last.erase(last.find_last_not_of(' ') + 1);
        }
        if (block.runs.empty())
            mBlocks.pop_back();
    }

public:
    void Finish() { End(); }

private:
    std::vector<BookPage::Block>& mBlocks;
    std::vector<int> mLists;
    std::string mLink;
    int mBold = 0;
    bool mOpen = false;
    bool mInTitle = false;
    bool mSkipping = false;
};

} // namespace

std::string BookPage::Block::Text() const
{
    std::string text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

std::string BookPage::Text() const
{
    std::string text;
    for (const Block& block : mBlocks) {
        text += block.Text();
        text += '\n';
    }
    return text;
}

bool BookPage::IsOutsideLink(const std::string& link)
{
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = link.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

std::string BookPage::KeyOfLink(const std::string& href)
{
    if (IsOutsideLink(href))
        return href;
    std::string key = href.substr(0, href.find('#'));
    const std::size_t slash = key.find_last_of('/');
    if (slash != std::string::npos)
        key.erase(0, slash + 1);
    const std::size_t dot = key.find_last_of('.');
    if (dot != std::string::npos)
        key.erase(dot);
    return key;
}

BookPage BookPage::Parse(std::string_view html)
{
    BookPage page;
    Reader reader(page.mBlocks);
    std::string text;
    bool lastBlank = true;
    const auto flush = [&] {
        if (!text.empty())
            reader.Text(text, page.mTitle);
        text.clear();
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i + 1);
            if (end == std::string_view::npos)
                break;
            flush();
            std::string_view tag = html.substr(i + 1, end - i - 1);
            if (tag.substr(0, 3) == "!--") {
                const std::size_t close = html.find("-->", i + 4);
                i = close == std::string_view::npos ? html.size() : close + 3;
                continue;
            }
            if (!tag.empty() && tag[0] != '!')
                reader.Tag(tag);
            i = end + 1;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!lastBlank)
                text += ' ';
            lastBlank = true;
            ++i;
            continue;
        }
        lastBlank = false;
        if (c == '&') {
            const std::size_t semi = html.find(';', i + 1);
            if (semi != std::string_view::npos && semi - i <= 10) {
                const std::string_view name = html.substr(i + 1, semi - i - 1);
                std::uint32_t code = 0;
                if (!name.empty() && name[0] == '#') {
                    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                    code = std::uint32_t(std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10));
                } else {
                    for (const Entity& e : Entities)
                        if (e.name == name)
                            code = e.unicode;
                }
                if (code != 0) {
                    AppendCodePoint(text, code);
                    i = semi + 1;
                    continue;
                }
            }
            text += '&';
            ++i;
            continue;
        }
        AppendCodePoint(text, DecodeUtf8(html, i));
    }
    flush();
    reader.Finish();
    // The title's blanks are the source's line breaks.
    const std::size_t first = page.mTitle.find_first_not_of(' ');
    page.mTitle = first == std::string::npos ? std::string() : page.mTitle.substr(first, page.mTitle.find_last_not_of(' ') - first + 1);
    return page;
}
