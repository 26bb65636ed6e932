#pragma once
// The pattern key of one suit in the bid base: which of a seat's trumps in
// that suit matter for its record, and in which section of the bid base
// file the record lies.
//
// From the trump ranks of the suit (in hand order):
//   - more than six trumps: the surplus is dropped, weakest first, in the
//     rank order 2, 3, 6, 7, 8, 9, 12, 13, 14 (the cards 3, 4, 6, 7, 8, 9, Q,
//     K, A); the 2, the fives, the 10 and the J are never dropped; the count
//     becomes 6;
//   - more than four trumps: the cards 3 and 4 (ranks 2 and 3) count as 7s;
//   - the key walks the ranks from 14 down to 1 and writes each card word
//     followed by "_", between "[_" and "]"; with four trumps the 6..9 are
//     written "M_" (middle cards), with five or six trumps the 3, 4 and
//     6..9 are;
//   - more than one middle card: the section is "<count_middle>" and the
//     "M_" are left out of the searched key; otherwise the section is
//     "<count>" and the key keeps its one "M_".
// Example: A, J, 9, 7, V, 3 gives the full key "[_A_J_M_M_M_V_]", the
// section "<6_3>" and the searched key "[_A_J_V_]".

#include <QString>
#include <cstdint>
#include <vector>

struct BidBaseKey {
    QString fullKey;    // with every "M_"; used in the trace lines
    QString searchKey;  // the key as it stands in a plain file
    QString section;    // "<c>" or "<c_m>"
    int count = 0;      // trumps after the surplus drop, 0..6
    int middle = 0;     // "M_" entries of the full key
};

// The key of a suit from the trump ranks (1..14) the seat holds in it, in
// hand order. Entries of 0 are no card.
BidBaseKey MakeBidBaseKey(const std::vector<std::int16_t>& ranks);

// The key of a coded file: "[", "_", "M" and "]" are kept, every card word
// is replaced by the one-letter code of its rank (RangToCode).
QString EncodeBidBaseKey(const QString& plainKey);
