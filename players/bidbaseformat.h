#pragma once
// Layout of the bid base file ("ZavroBidBase.txt"), shared by the reader
// (GetEAFromBidBase) and by the generator that writes the shipped files
// (tools/bidbasegen). Anything that writes a bid base file must use these
// values; data/README.md describes the same layout for people.
//
// The file is a sequence of comma-separated fields (see RuleFile):
//   1. the form marker: kPlainMarker marks a plain file, any other first
//      field a coded one (our generator writes kCodedMarker);
//   2. any fields, then sections: a section word such as "<3>" or "<6_2>"
//      followed by its records;
//   3. a record is 26 fields:
//        key                       1   the pattern key ("[_A_J_V_]"); coded
//                                      files write it with the rank codes
//                                      of RangToCode ("[_S_O_F_]")
//        EA, levels 0..9           10  plain: level order; coded: the i-th
//                                      field holds level kCodedEaLevels[i]
//        not used                  1
//        P(x), levels 1..9         9   both forms: the i-th field holds
//                                      level kPLevels[i]
//        not used                  1
//        EaUH, positions 0..3      4   in position order
//
// Level = bid - 5 (level 1 is the bid 6, level 9 the bid 14). The reader
// keeps level 10 of EATable at kEaFloor; PTable levels 0 and 10 are never
// written.

#include <array>

namespace bidbase {

// First field of a plain file (compared exactly, with case).
inline constexpr char kPlainMarker[] = "ZAVRO_BIDBASE_PLAIN";
// First field our generator writes into a coded file; the reader only
// checks that it is not the plain marker.
inline constexpr char kCodedMarker[] = "ZAVRO_BIDBASE_CODED";

inline constexpr int kEaFields = 10;    // EA levels 0..9
inline constexpr int kPFields = 9;      // P(x) levels 1..9
inline constexpr int kEaUhFields = 4;   // EaUH positions 0..3
inline constexpr int kRecordFields = 1 + kEaFields + 1 + kPFields + 1 + kEaUhFields;  // 26

// Field i (0-based) of the EA block of a coded record holds the EA value of
// level kCodedEaLevels[i]. A permutation of 0..9.
inline constexpr std::array<int, kEaFields> kCodedEaLevels = {3, 7, 0, 9, 5, 1, 8, 4, 6, 2};

// Field i (0-based) of the P(x) block (plain and coded alike) holds the
// P(x) value of level kPLevels[i]. A permutation of 1..9.
inline constexpr std::array<int, kPFields> kPLevels = {5, 2, 8, 1, 9, 4, 7, 3, 6};

// The text our generator writes into the two unused fields.
inline constexpr char kUnusedField[] = "|";

// Every EA value of a lookup starts here; a suit whose record is missing
// keeps it in every level, and level 10 always does. It is also the worst
// net score a deal can give a side (bid 14 set, the other side took all 14
// points), so no EA value of the shipped files is below it.
inline constexpr float kEaFloor = -28.0f;

// Suit words of the trace lines, suit index 0..3 (clubs, diamonds, hearts,
// spades), each with a trailing blank.
inline constexpr std::array<const char*, 4> kSuitWords = {"KLOVER ", "RUTER ", "HJARTER ", "SPADER "};

}  // namespace bidbase
