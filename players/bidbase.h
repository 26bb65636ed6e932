#pragma once
// The bid base lookup: before a seat bids, its hand is looked up in the bid
// base file once per suit (that suit taken as trump) and the three bid base
// tables are filled from the records found:
//   EATable[s][level]  EA of bidding level + 5 in suit s (levels 0..9 from
//                      the file, level 10 always -28);
//   PTable[s][level]   P(x) per level (1..9 from the file, 0 and 10 stay 0);
//   EAuHTable[s][pos]  EaUH per position of the highest bidder seen from the
//                      seat (0 itself, 1 left, 2 partner, 3 right).
// The key of a suit and its section are those of MakeBidBaseKey; the file
// layout (plain and coded form, field orders) is in players/bidbaseformat.h
// and data/README.md.
//
// Every lookup starts from clean tables: EA -28 everywhere, P(x) and EaUH 0,
// so a suit whose record is missing never shows values of an earlier seat.
// Per suit the lookup writes three trace lines to the log ("<suit word> EA
// ", " P(x) ", " EaUH " then TAB, the full key, TAB and the values each
// followed by a blank); a coded file also logs the coded key. A missing
// record is the problem "Please check log - Didn't find key: <key> in the
// file: <file name>" with "Rollto: <section>". A missing or unreadable file
// (no regular file, or above 4 MB), or one that holds nothing after its form
// marker, leaves the tables as for an empty file and no suit is searched; a
// record cut short by the end of the file is passed over (its suit's rows
// stay as for a missing record). Every problem is logged; one lookup shows
// at most one message box, and a file is reported once per run until it
// changes (players/datafilereport.h).

#include "cards/cardcollection.h"
#include "cards/kort.h"
#include "players/bidtables.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Packe;

// Gives trump rank 5 to the five of the suit code and 4 to the other five of
// its colour (the deck's ValjFarg).
using RankFivesFn = std::function<void(std::int32_t suitCode)>;
// One line of the game log.
using BidLogFn = std::function<void(const QString& line)>;

// Fills tables for the seat's cards. seat is the seat to bid; the hand given
// is the one examined. The file is installPath + fileName; messages name
// fileName. rankFives is called with 1, 2, 4 and 8 before the cards are read
// for that suit, so it is left at spades. Either callback may be empty.
void GetEAFromBidBase(BidTables& tables, std::int32_t seat, const std::vector<Kort*>& hand,
                      const QString& installPath, const QString& fileName,
                      const RankFivesFn& rankFives, const BidLogFn& log);

// The same for a hand's card collection, ranking the fives with the deck.
void GetEAFromBidBase(BidTables& tables, std::int32_t seat, const CardCollection& hand,
                      const QString& installPath, const QString& fileName, Packe& deck,
                      const BidLogFn& log);
