#pragma once
// Program text is Windows-1252 bytes. Text from outside (UTF-8 pages) comes in one character at a time.
#include <cstdint>
#include <string>

// The program's byte for a Unicode character; "?" when Windows-1252 has none.
char ProgramCharOf(std::uint32_t unicode);

// A name the system gives (a file's path or its own name, the system's bytes) as program text, for a
// title, a message or a printed line. Each of its letters that Windows-1252 has is that byte; each
// other letter travels whole, as NameLetterMark followed by its UTF-8 bytes, and is shown, measured
// and printed as itself wherever the text goes. The text is for showing only: it is never a path
// again, and no text typed or read from a file holds such a letter.
std::string PathToProgramText(const std::string& path);

// The byte Windows-1252 leaves unassigned that opens a letter of a name in program text.
constexpr char NameLetterMark = '\x81';
