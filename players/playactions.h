#pragma once
// The actions of a play rule: after "EXECUTES" (or a branch's "THEN") up to
// the next "IF" or "END", a sequence of alternatives, each starting with its
// probability (a positive number, or the name of a play fact whose
// whole-number value is the percentage):
//   p, Play, what            what: a card word, x0..x9, Default, Random,
//                            Nothing or a list name; a card ends the list
//   p, Sort, L               order the hand by the list L
//   p, SortZavroLast         the fives to the end of the hand
//   p, SortByOrder, L        top cards from the ace down, L filling the gaps
//   p, SortSpecificOrder, c1..c6, !, L   the given cards first, then L
// An alternative whose draw fails is passed over with its operands. The
// hand orders rewrite MyHand and, for a computer seat, the hand itself, so
// "Default" plays the first card of the new order and the next decision
// starts from it. An order that does not place every trump (its list is
// missing or incomplete) appends "Sort FAILED!" after a line feed to the
// trace, and keeps the trumps it did not place after the others in their
// old order, so no trump ever drops out of the hand.

#include "players/playrulecontext.h"

#include <QString>
#include <array>

struct ActionResult {
    QString card;  // the card word named, or the empty text
};

class PlayActions {
public:
    explicit PlayActions(PlayRuleContext& ctx) : c_(ctx) {}

    // Reads the action list from the field after "EXECUTES" / "THEN".
    ActionResult ExecPlayActions();

    void SortByList(const QString& list);
    void SortByOrder(const QString& list);
    // Reads its own entries, "!" and the list name.
    void SortSpecificOrder();
    void SortZavroLast();

    // Card word of the highest rank in slots 1..6, the empty text when none.
    static QString CardHighestMy(const HandSlots& hand);

private:
    using Places = std::array<QString, 7>;  // places 1..6

    std::int16_t probabilityOf(const QString& field) const;
    void skipAlternative(const QString& word);
    bool perform(const QString& word, ActionResult& res);
    bool play(const QString& what, ActionResult& res);
    // Fills the places from the top ranks (or the specific entries) with
    // the next unused entries of the list filling each gap.
    void fillFromList(Places& places, int& pos, int& rem, const QStringList& wanted, int list);
    void applyOrder(Places places, int filled);
    void sortFailed();

    PlayRuleContext& c_;
};
