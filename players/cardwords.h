#pragma once
// Card words: the text form of a trump rank in the rule files, the bid base
// keys, the decision trace and the game log, and the one-letter rank codes
// of a coded bid base file.
//
// Trump rank -> card word:  0 "" (no card), 1 "2", 2 "3", 3 "4",
//   4 "v" (the other five of the trump colour), 5 "V" (the five of trumps),
//   6 "6", 7 "7", 8 "8", 9 "9", 10 "10", 11 "J", 12 "Q", 13 "K", 14 "A".
// Card words are case-sensitive: "V" and "v" are different cards and
// "a", "j", "q", "k" are no card words.
//
// Rank code table (coded bid base keys), fixed; whatever writes a coded bid
// base file must use the same letters:
//   rank  1  2  3  4  5  6  7  8  9 10 11 12 13 14
//   code  B  C  D  E  F  G  H  I  L  N  O  P  R  S
// Rank 0 has the empty code. "M" (the middle-card mark of a key) and the
// letters of the card words are left out so a coded key never reads like a
// plain one.
//
// A word or rank outside the tables shows the message box "Unknown card "
// followed by it (OK button only) and gives 0 or the empty text; while a
// data file is being read the message is one of that file's problems
// (players/datafilereport.h).

#include <QString>
#include <cstdint>

// The trump rank of a card word; 0 for the empty text and (after the
// message) for an unknown word.
std::int16_t CardTextToRang(const QString& word);

// The card word of a trump rank 0..14; the empty text (after the message)
// for any other value.
QString RangToCardText(std::int16_t rank);

// The one-letter code of a trump rank 0..14 (rank 0: the empty text); the
// empty text (after the message) for any other value.
QString RangToCode(std::int16_t rank);
