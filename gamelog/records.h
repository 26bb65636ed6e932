#pragma once
// The tagged records of the game log that the log reader reads back, and the
// small formatting rules they share. Each writer sends its lines, one Log
// call per line, through the table window (TableHost::Log) and reads the
// game through the table's public state and components.

#include "cards/kort.h"

#include <QString>
#include <array>
#include <cstdint>

class KortHand;
class TableHost;

namespace gamelog {

// "SYD", "VAST", "NORD", "OST" for seats 0..3; the empty text otherwise.
QString seatCode(std::int32_t seat);
// "KLOVER", "RUTER", "HJARTER", "SPADER" for the suit codes 1, 2, 4, 8; the
// empty text for anything else.
QString suitWord(std::int32_t farg);
// A trump as the records write it: its face text, except a five, which is
// "V" when its own suit (2 ^ (Nr mod 4)) is the trump suit and "v" otherwise.
QString trumpWord(const Kort& card, std::int32_t gbFarg);
// The suit code a deck line writes for a card: its farg, except that a five
// writes its own single suit (1, 2, 4, 8 for card numbers 16..19).
std::int32_t deckLineSuit(const Kort& card);
// One line of the deck record: "Nr , Typ , suit".
QString deckLine(const Kort& card);

// Separator lines.
QString asterisks60();  // 60 "*": around the highest bid, after the trump and every trick
QString equals35();     // 35 "=": around the trumps before buying

}  // namespace gamelog

// Deck record: "<VI>", gbVi, "<DE>", gbDe, the suit legend, "<PACKE_KOMPLETT>",
// one line per card of the deck from the top, "<END>" and an empty line.
void LogPackeKomplett(TableHost& table);

// Trumps before buying: 35 "=", then per seat 0..3 its "<..._FORE_KOP>" tag,
// the seat's trumps in hand order, "<END>" and an empty line; 35 "=" again.
void LogForeKop(TableHost& table, const std::array<KortHand*, 4>& hands);

// Highest-bid record: 60 "*", "<BJUDIT_HOGST>", the bidder's seat code,
// "<BUD>", the bid, "<PACKE>", the dealer's seat code.
void LogHogstaBud(TableHost& table, std::int32_t bidder, std::int16_t bid, std::int32_t dealer);

// Trump record: "<FARG>" and the suit word of the trump (the tag alone for a
// suit code that is none of the four). The line of 60 "*" that follows it is
// written by the caller, after what it does in between.
void LogFarg(TableHost& table, std::int32_t farg);

// The buy tag of a seat: "<SYD_KOPER>", "<VAST_KOPER>", "<NORD_KOPER>", "<OST_KOPER>".
QString koperTag(std::int32_t seat);
