#pragma once
// The bid rule engine: reads the bid rules file from its start and tries its
// rules in file order; the first rule whose conditions hold and one of whose
// actions is taken decides the bid mode. The file is read afresh for every
// decision and nothing of it is kept; the engine writes nothing to the log.
//
// Statements at the top level (fields of the file, see RuleFile):
//   Version, v                 v is read and has no effect
//   Set, name, value           a new fact row (at most 13 besides the 8 built-in)
//   RULE, conditions, EXECUTES, actions, END   ("RULE" in any case)
//   STOP                       ends the reading
//   any other field            skipped (a quoted sentence serves as a comment)
//
// Conditions (dN is a register d0..d9, set to 0 at the start of each rule,
// named by a field that starts with "d" and ends with the register's digit,
// so "d12" is d2; x is a register or a number):
//   dN = x, dN not x (or NOT), dN > x, dN < x       comparisons
//   dN := x        x a register: dN := dx; "-k": dN := -dk (k the last
//                  character); a non-zero number: dN := it; otherwise x is a
//                  fact name (first row); no such fact fails the rule
//   dN :- x op k   dN := dx + k or dx - k (op "+" or "-")
//   dN Random a b  dN := a + r (b - a), 0 <= r < 1
//   dN EABestColor L, dN PLevel L, dN EAuHWorstColor   the built-ins
//   Name n         names the rule "[n]"
//   Suggest s, DebugColor c                            read, no effect
//   Probability p  holds with p percent (p not a positive number: the fact p)
//   RoleInRound, values..., !                          the seat's role is one of them
// Actions (alternatives, the first taken decides): percentage, word, operands
//   p, EA, x       mode "EA" with the threshold x
//   p, RANDOM, a, b  mode "EA" with a threshold drawn from a up to b
//   p, BID, x      mode "BID" with the bid x (x "PASS": mode "PASS"); a bid
//                  outside 6..14, or not above the highest bid and not 14,
//                  passes the rule over and later rules are tried
// The actions end at "END" (or "IF").
//
// Bad content (a Set beyond the table, a register name that does not end in
// a digit, a bid level outside the bid base tables) is reported once per
// decision in a message box naming the file and passed over. A missing or
// unreadable file is reported once and the decision is that of an empty file
// ("PASS").

#include "players/bidfacts.h"
#include "players/bidtables.h"

#include <QString>
#include <cstdint>

// The verdict of one decision.
struct BidDecision {
    QString mode = QStringLiteral("PASS");   // "PASS", "EA" or "BID"
    float BidEAValue = 1.0f;                 // EA threshold of an "EA" verdict
    std::int16_t BidValue = 0;               // bid of a "BID" verdict (6..14 when accepted)
    QString BidRuleFired;                    // "[name]" of the rule whose action was taken
};

// Runs the rules file at path for the seat of the situation, over the bid
// base tables already filled for that seat.
BidDecision BidByRules(const QString& path, const BidSituation& situation, const BidTables& tables);
