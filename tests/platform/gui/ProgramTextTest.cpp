// A file's name in program text: its letters that Windows-1252 has are the program's bytes, the others
// travel whole and are shown as themselves; every other text shows its bytes as before.
#include "Edit.h"
#include "GuiScript.h"
#include "ProgramText.h"
#include "WorkWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// fails if a letter Windows-1252 lacks shows as "?" (or as its UTF-8 bytes read as Windows-1252), if
// a letter it has is not the program's byte (so that the program's own texts and comparisons would
// read it otherwise), or if bytes that are no UTF-8 or the mark's own code point in a name change
// the letters after them
TEST(ProgramText, ANameShowsEveryLetterAsTheSystemSpellsIt)
{
    struct Case
    {
        std::string path;      // the system's bytes
        std::string program;   // where every letter has a Windows-1252 byte; else empty
        std::string shown;     // UTF-8
    };
    const Case cases[] = {
        {"/home/ann/Jard\xC3\xADn \xE2\x82\xAC.YRD", "/home/ann/Jard\xEDn \x80.YRD", "/home/ann/Jard\xC3\xADn \xE2\x82\xAC.YRD"},
        {"Zahrada Dvo\xC5\x99\xC3\xA1k.YRD", "", "Zahrada Dvo\xC5\x99\xC3\xA1k.YRD"},
        {"\xE5\xBA\xAD.YRD", "", "\xE5\xBA\xAD.YRD"},
        {"\xF0\x9F\x8C\xB5 garden.YRD", "", "\xF0\x9F\x8C\xB5 garden.YRD"},
        {"caf\xE9 \xFF.YRD", "", "caf\xEF\xBF\xBD \xEF\xBF\xBD.YRD"},
        {"a\xC2\x81\xC2\xBF.YRD", "", "a\xC2\x81\xC2\xBF.YRD"},
    };
    for (const Case& c : cases) {
        const std::string text = PathToProgramText(c.path);
        if (!c.program.empty()) {
            EXPECT_EQ(text, c.program) << c.path;
        }
        EXPECT_EQ(GuiScript::ShownText(text), c.shown) << c.path;
        EXPECT_EQ(GuiScript::ShownText("Could not open file: " + text + " (No such file or directory)"),
                  "Could not open file: " + c.shown + " (No such file or directory)")
            << c.path;
    }
}

// fails if text that holds the mark byte without a name's letter after it (a design's note of
// Windows-1252 bytes, a name's text cut short) loses or changes bytes, or if a name's letter comes
// back from a control into the program's text, and so into its files, as anything but "?"
TEST(ProgramText, OtherTextKeepsItsBytesAndControlsGiveNoNamesLetterBack)
{
    struct Case
    {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"\x81", "\xC2\x81"},
        {"\x81\xC5", "\xC2\x81\xC3\x85"},
        // "é" has its own byte: a name never carries it after the mark.
        {"\x81\xC3\xA9", "\xC2\x81\xC3\x83\xC2\xA9"},
        // The first three bytes of a name's letter.
        {"\x81\xE5\xBA", "\xC2\x81\xC3\xA5\xC2\xBA"},
        {"\xA3 5 \x93ok\x94", "\xC2\xA3 5 \xE2\x80\x9Cok\xE2\x80\x9D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiScript::ShownText(c.text), c.shown) << testing::PrintToString(c.text);

    WorkWindow window(nullptr);
    Edit field(&window);
    const std::string name = PathToProgramText("Dvo\xC5\x99\xC3\xA1k.YRD");
    window.SetText("Verdalis 2.0 - " + name);
    window.Show();
    EXPECT_EQ(GuiScript::ShownTitle(window), "Verdalis 2.0 - Dvo\xC5\x99\xC3\xA1k.YRD");
    field.SetText(name);
    EXPECT_EQ(field.GetText(), "Dvo?\xE1k.YRD");
}

} // namespace
