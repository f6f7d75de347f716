#pragma once

#include <string>
#include <string_view>
#include <vector>

// One page of the How-To Guide as the book viewer shows it: its title and its blocks of text
// (headings, paragraphs, list items), each a run of pieces that are plain, bold or links to other
// pages. The guide's pages are the program's own HTML files, of which only the tags a page of the
// guide uses are read; anything else is skipped as text.
class BookPage
{
public:
    struct Run
    {
        std::string text; // Windows-1252
        bool bold = false;
        std::string link; // the page key a link leads to (or an outside address), empty for none
    };

    enum class BlockKind
    {
        Heading1,
        Heading2,
        Paragraph,
        Tip,
        // The foot of a page: the way back to the contents.
        Navigation,
        Item,
    };

    struct Block
    {
        BlockKind kind = BlockKind::Paragraph;
        // List items: their nesting depth from 1, and their number in an ordered list (0 for a bullet).
        int depth = 0;
        int number = 0;
        std::vector<Run> runs;

        std::string Text() const;
    };

    static BookPage Parse(std::string_view html);

    const std::string& Title() const { return mTitle; }
    const std::vector<Block>& Blocks() const { return mBlocks; }
    // Every block's text, one line each.
    std::string Text() const;

    // The page key a link's target names: "fences.html" and "fences.html#posts" give "fences". A
    // link that leads outside the program (http, https, mailto) is kept whole, to be sent to the
    // desktop's browser: IsOutsideLink tells it from a key.
    static std::string KeyOfLink(const std::string& href);
    static bool IsOutsideLink(const std::string& link);

private:
    std::string mTitle;
    std::vector<Block> mBlocks;
};
