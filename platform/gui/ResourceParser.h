#pragma once
#include "ResourceSet.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the resource text format into a set. Each line is one entry:
//
//   string 1001 "Untitled"
//   bitmap 676 "artwork/build1.bmp"        pointer 259 "stretch"        icon 1000 "artwork/verdal.ico"
//   menu 1000 ... end                      with lines
//       popup 1100 "~File" help "File operations" ... end
//       item 1101 "~New" help "Create a new design" key New [checkable] [checked] [disabled]
//       separator
//   modaldialog 1017 title "Inspector" help "..." helpid 6300 size 202 138 [pixels] ... end
//   (also window and modelessdialog) with one control a line:
//       FixedText 101 at 6 8 size 20 10 text "X" help "..."
//       MetricField 101 at 30 6 size 50 12 unit foot decimals 2 min 0.00 max 99999.99 step 1.00
//       ListBox 11 at 6 30 size 60 80 entries "Any" "2" "3" [dropdown] [sort]
//       PatternField 1860 at ... maxlength 5 mask "NNNNN" literals "00000" text "94303"
//       BitmapButton 2 at ... picture "5MTOUR.BMP"        FixedText 8 at ... font "Arial"
//       flags: group dropdown sort spin default vscroll hscroll left center right border hidden
//       tabstop (a scroll bar that takes the keyboard focus)
//
// "#" starts a comment; texts are in double quotes, with \" \\ \n \t and \xNN escapes (Windows-1252
// bytes). Errors name the file and line; a set with errors must not be used.
class ResourceParser
{
public:
    // Adds what the text holds to the set; false when anything was wrong (the errors say what).
    static bool Parse(std::string_view text, const std::string& fileName, ResourceSet& set,
                      std::vector<std::string>& errors);
    // Checks a whole set: ids unique per kind, controls unique by kind and id within a layout.
    static bool Check(const ResourceSet& set, std::vector<std::string>& errors);
    // "New", "Ctrl+A", "Shift+F1", "Return", "PageUp" and the like.
    static bool ParseKey(std::string_view text, KeyCode& key);
    static std::string KeyName(const KeyCode& key);
};
