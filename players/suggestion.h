#pragma once
// The explanation shown with a suggested card: the deciding play rule
// carries a code ("Suggest"), and the suggestion file holds a text for it per
// language. The file is read line by line; every comparison is with a whole
// line, exact and case-sensitive. Layout:
//
//   <INPLAY>                 a section line
//   CODE,<code>              opens the block of a code
//   <ENGLISH>                a language line ...
//   the explanation          ... and the line after it is the text
//
// Each search (section, then code, then language) starts where the previous
// one stopped and runs on to the end of the file, so a code without a line
// for the language gets the text of the next block that has one.

#include <QString>
#include <functional>

// One line of the game log: the problems met in the file.
using SuggestionLogFn = std::function<void(const QString& line)>;

// The text for the code in the section and language, or "!?!" when the file
// holds none. A missing or unreadable file (no regular file, or above 4 MB)
// gives "!?!", as an empty file would; that, and a file without a single
// code line, is logged and reported by one message box per file
// (players/datafilereport.h).
QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                          const QString& language, const SuggestionLogFn& log = {});
