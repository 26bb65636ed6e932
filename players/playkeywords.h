#pragma once
// The 67 keywords of the play rules file, in the spelling in force.
//
// Every keyword has a normal and an alternate spelling. A rules file starts
// in the normal spelling; the marker word "SVENSKA" at the top level switches
// every keyword to its alternate spelling for the rest of that decision (the
// built-in play facts whose names are keywords carry the alternate names
// too). The alternate spellings, the marker word and the normal spellings are
// listed side by side in playkeywords.cpp; every alternate differs from every
// normal keyword and from every fixed word of the format, and none begins
// with "x", "d" or "X" (those name variables, registers and claims).
//
// Words that never change with the spelling: "STOP", "RULE_CONDITIONAL",
// "IF", "THEN", "!", the card words, variable and register names, the
// operators, "Name", "Suggest", "Track", "TRACK", "DebugColor", "Nothing",
// "OF", "OR", "or", "inunplayed" and the fixed fact names (kFixed* below).

#include <QString>
#include <array>

namespace playkw {

// Index of each keyword in the table, in the table's order.
enum Kw : int {
    Interpretation, Set, Probability, RULE, EXECUTES, END, ZavroOut, UnplayedZavro, YES, NO,
    Version, of, Play, SortByOrder, SortZavroLast, SortSpecificOrder, Sort, Default, Random,
    TenJOut, UnplayedTenJ, TenOut, JOut, EqualInRank, PositionInRound, Bid, RoleInRound,
    RoleBid, Last, UnplayedLow, NotCold, Cold, CompareValues, PreviousCardHighestRound,
    PreviousCardHighestAbsolute, PreviousCardPartner, PreviousCardRight, PreviousCardLeft,
    PreviousCardMe, WithoutZavro, CardsExpectedPartner, CardsExpectedLeft, CardsExpectedRight,
    CardsExpectedUs, CardsExpectedThemMax, CardsExpectedThem, Round, CardsRemainingOther,
    CardsRemaining, CardsLeftInMyHand, CardsInitiallyInMyHand, PointsLeft, CardHighestMy,
    CardHighestRound, CardHighestAbsolute, CardPartner, CardRight, CardLeft, CardsLoose,
    NotColdFourthTurnThem, NotColdFifthTurnThem, NotColdSixthTurnThem,
    NotColdFifthTurnThemExpected, NotColdSixthTurnThemExpected, NOT, TakeablePointsInRound,
    ofunplayed,
    kCount
};
static_assert(kCount == 67);

// The top-level word that switches to the alternate spelling.
QString markerWord();
// The spelling of a keyword in the normal or the alternate table.
QString normalSpelling(Kw k);
QString alternateSpelling(Kw k);

}  // namespace playkw

// PlayKeywords: the keywords in the spelling in force.
class PlayKeywords {
public:
    PlayKeywords() { InitPlayKeywords(); }

    // Fills the table from the normal or, when PlayAltKeywords is true, the
    // alternate spelling.
    void InitPlayKeywords();

    bool PlayAltKeywords = false;

    const QString& operator[](playkw::Kw k) const { return (*words_)[static_cast<std::size_t>(k)]; }
    // The field is the keyword k in the spelling in force (exact).
    bool is(const QString& field, playkw::Kw k) const { return field == (*this)[k]; }

private:
    const std::array<QString, playkw::kCount>* words_ = nullptr;  // one of two fixed tables
};
