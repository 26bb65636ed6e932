#pragma once
// Rule files of a side's own: the two seats of a side (Vi: 0 and 2, De: 1
// and 3) can play with play rules, bid rules and a bid base of their own
// while the other side keeps the table's. The game itself gives every seat
// the same file names; this only copies a side's files into the working
// folder under names of their own and points that side's seats at them,
// so the game reads them the way it reads its own (the working folder
// followed by the seat's file name).

#include <QString>

class Main;

namespace driver {

enum class Side { Vi = 0, De = 1 };

// "Vi" or "De".
QString sideName(Side side);
// The side a seat plays for.
Side sideOfSeat(int seat);

// Gives the seats of side the play rules, bid rules and bid base of dir;
// a file dir lacks comes from fallback (the table's data folder). Side Vi
// also gives the human seat the suggestion texts of dir (else fallback).
// The copies are "<side>_<file name>" in workDir, the table's working
// folder. Call it after the table set-up and before the first bid.
void useSideData(Main& table, const QString& workDir, Side side, const QString& dir, const QString& fallback);

}  // namespace driver
