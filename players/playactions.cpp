/*
 * Carries out the action part of a play rule, a list of alternatives that each consist of a
 * probability and an action word with its arguments. ExecPlayActions draws for each one and lets
 * perform carry it out or skipAlternative read past it. A successful play ends the list and leaves
 * the card's text in the ActionResult, while a sort lets the list go on. The sorts build an order
 * in Places, numbered from 1, and applyOrder writes it to the engine's MyHand and, through the
 * adapter, to the seat's hand, so later alternatives see the new order.
 */
#include "players/playactions.h"

#include "platform/random.h"
#include "platform/textnum.h"
#include "players/cardwords.h"
#include "players/playengine.h"

#include <algorithm>

namespace {

using playkw::Kw;

constexpr int kSlots = 6;
const QString kIf = QStringLiteral("IF");

// Keeps a count taken from the engine within the slots, so it can serve as a loop bound or an
// index limit.
int slotCount(std::int16_t myHandCount) { return std::clamp<int>(myHandCount, 0, kSlots); }

}  // namespace

QString PlayActions::CardHighestMy(const HandSlots& hand) {
    std::int16_t best = 0;
    for (int i = 1; i <= kSlots; ++i) best = std::max(best, hand[static_cast<std::size_t>(i)]);
    return RangToCardText(best);
}

// A field that starts with a positive number is taken as that number; anything else, a plain 0
// included, is looked up as the name of a fact.
std::int16_t PlayActions::probabilityOf(const QString& field) const {
    const double v = platform::leadingNumber(field);
    return v > 0 ? PlayRuleContext::wholeNumber16(v) : c_.GetPlayFactInt(field);
}

ActionResult PlayActions::ExecPlayActions() {
    ActionResult res;
    bool going = true;
    c_.next();
    while (c_.token() != kIf && !c_.isKw(c_.token(), Kw::END) && going && !c_.atEnd()) {
        const std::int16_t p = probabilityOf(c_.token());
        // With p = 30 the draws 1 to 30 succeed, and 0 or less never does; at 100 or more no
        // random number is used up. Each alternative has its own draw, so two plays at 50 each are
        // chosen in 50 and 25 of 100 cases, and in the remaining 25 neither is.
        const bool drawn = p >= 100 || !(p < platform::Random::instance().uniformInt(1, 100));
        const QString word = c_.next();
        if (drawn) going = perform(word, res);
        else skipAlternative(word);
        // The actions stop on their last argument, so this step reaches the next probability.
        // After a play that ended the list the position stays where it is.
        if (going) c_.next();
    }
    return res;
}

// Must read exactly as many tokens as perform does for the same word, or the next probability
// would be taken from an argument.
void PlayActions::skipAlternative(const QString& word) {
    if (c_.isKw(word, Kw::Play) || c_.isKw(word, Kw::Sort) || c_.isKw(word, Kw::SortByOrder)) {
        c_.next();
    } else if (c_.isKw(word, Kw::SortSpecificOrder)) {
        c_.readList();
        c_.next();
    }
}

// Performs one alternative; false when it ended the list.
bool PlayActions::perform(const QString& word, ActionResult& res) {
    QString& trace = c_.trace();
    if (c_.isKw(word, Kw::Play)) return !play(c_.next(), res);
    if (c_.isKw(word, Kw::Sort)) {
        const QString list = c_.next();
        trace += QStringLiteral("*Sort:") + list;
        SortByList(list);
    } else if (c_.isKw(word, Kw::SortZavroLast)) {
        trace += QStringLiteral("*SortZavroLast");
        SortZavroLast();
    } else if (c_.isKw(word, Kw::SortByOrder)) {
        const QString list = c_.next();
        trace += QStringLiteral("*SortByOrder:") + list;
        SortByOrder(list);
    } else if (c_.isKw(word, Kw::SortSpecificOrder)) {
        trace += QStringLiteral("*SortSpecificOrder:");
        SortSpecificOrder();
    }
    // An unknown word also ends up here and counts as an action without arguments.
    return true;
}

// True when the play ended the action list.
bool PlayActions::play(const QString& what, ActionResult& res) {
    QString& trace = c_.trace();
    const HandSlots& hand = c_.engine.MyHand;
    if (PlayRuleContext::isCardWord(what)) {
        res.card = what;
        trace += QStringLiteral("*Play ") + what;
        return true;
    }
    if (what.size() == 2 && what[0] == u'x' && what[1].isDigit()) {
        const QString value = c_.var(what);
        // An unset variable is no play, so the list goes on with the next alternative.
        if (value.isEmpty()) return false;
        res.card = value;
        trace += QStringLiteral("*Play x") + what[1] + QStringLiteral(" ") + value;
        return true;
    }
    if (c_.isKw(what, Kw::Default)) {
        // The first slot decides, so a sort performed earlier in the same list chooses the default
        // card.
        res.card = RangToCardText(hand[1]);
        trace += QStringLiteral("*PlayDefault");
        return true;
    }
    if (c_.isKw(what, Kw::Random)) {
        const int n = slotCount(c_.engine.MyHandCount);
        // With no trumps the draw is left out, since a range from 1 to 0 would be empty, and slot
        // 1 is read instead.
        const int i = n >= 1 ? platform::Random::instance().uniformInt(1, n) : 1;
        res.card = RangToCardText(hand[static_cast<std::size_t>(i)]);
        trace += QStringLiteral("*PlayRandom");
        return true;
    }
    if (what == QLatin1String("Nothing")) {
        // This is a play without a card: the empty text goes back as the result, and true ends the
        // list so that no later alternative can choose one.
        res.card.clear();
        c_.PlaySavedTrace = trace;
        return true;
    }
    const int l = c_.findList(what);
    if (l < 0) return false;
    // The list is in order of preference: the first entry held is played. When none is held the
    // play fails and the next alternative gets its chance.
    for (int e = 1; e < PlayRuleContext::kListEntries; ++e) {
        const QString& w = c_.listEntry(l, e);
        if (c_.InMyHand(w)) {
            res.card = w;
            trace += QStringLiteral("*PlayList:") + what + QStringLiteral(" Card ") + w;
            return true;
        }
    }
    return false;
}

// ---- hand orders ----

void PlayActions::sortFailed() { c_.trace() += QChar(u'\n') + QStringLiteral("Sort FAILED!"); }

void PlayActions::SortByList(const QString& list) {
    Places places{};
    // Counts the trumps still without a place. Anything but 0 at the end is traced as a failure,
    // yet the partial order is applied all the same.
    int rem = c_.engine.MyHandCount;
    int pos = 1;
    const int l = c_.findList(list);
    if (l < 0) {
        sortFailed();
    } else {
        for (int e = 1; e < PlayRuleContext::kListEntries && pos <= kSlots; ++e) {
            const QString& w = c_.listEntry(l, e);
            // A trump the list names twice keeps its first place.
            if (!c_.InMyHand(w) || std::find(places.begin() + 1, places.end(), w) != places.end()) continue;
            places[static_cast<std::size_t>(pos++)] = w;
            --rem;
        }
    }
    if (rem != 0) sortFailed();
    applyOrder(places, slotCount(c_.engine.MyHandCount));
}

// Gives each wanted card at most one place: the card itself if held, otherwise the next list entry
// that is. Callers pass six wanted cards, which keeps pos within the slots. For the wanted order A
// K Q J 10 9, a hand of A, 9, 8, 7 and a list of 7, 8, the A comes first, 7 stands in for K and 8
// for Q, J and 10 find nothing, and 9 comes last: A 7 8 9.
void PlayActions::fillFromList(Places& places, int& pos, int& rem, const QStringList& wanted, int list) {
    // Lives outside the loop, so each list entry is tried at most once over all the wanted cards.
    int j = 1;
    for (const QString& w : wanted) {
        if (rem <= 0) break;
        if (c_.TakeFromWorkHand(w)) {
            places[static_cast<std::size_t>(pos++)] = w;
            --rem;
            continue;
        }
        while (j < PlayRuleContext::kListEntries) {
            const QString& e = c_.listEntry(list, j++);
            if (c_.TakeFromWorkHand(e)) {
                places[static_cast<std::size_t>(pos++)] = e;
                --rem;
                break;
            }
        }
    }
}

void PlayActions::SortByOrder(const QString& list) {
    Places places{};
    // Cards are taken from this copy so that none is placed twice; MyHand itself must stay whole
    // for applyOrder.
    c_.WorkHand = c_.engine.MyHand;
    int rem = c_.engine.MyHandCount;
    int pos = 1;
    const int l = c_.findList(list);
    if (l < 0) {
        sortFailed();
    } else {
        const QStringList top = {QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("Q"),
                                 QStringLiteral("J"), QStringLiteral("10"), QStringLiteral("9")};
        fillFromList(places, pos, rem, top, l);
    }
    if (rem != 0) sortFailed();
    applyOrder(places, slotCount(c_.engine.MyHandCount));
}

void PlayActions::SortSpecificOrder() {
    QStringList entries = c_.readList();
    if (entries.size() > kSlots) {
        c_.messageOnce(QStringLiteral("ERROR: SortSpecificOrder - too many cards before ,!,"));
        entries = entries.mid(0, kSlots);
    }
    // The name of the fallback list stands after the card entries, so it can be read only once
    // readList is done.
    const QString list = c_.next();
    QStringList wanted;
    // Padded to six so that fillFromList makes a round for every slot: with two entries named,
    // four rounds carry an empty text.
    for (int i = 0; i < kSlots; ++i) wanted << (i < entries.size() ? c_.cardOrVar(entries[i]) : QString());

    Places places{};
    c_.WorkHand = c_.engine.MyHand;
    int rem = c_.engine.MyHandCount;
    int pos = 1;
    const int l = c_.findList(list);
    if (l < 0) sortFailed();
    else fillFromList(places, pos, rem, wanted, l);
    if (rem != 0) sortFailed();
    applyOrder(places, slotCount(c_.engine.MyHandCount));
}

void PlayActions::SortZavroLast() {
    Places places{};
    int pos = 1;
    const HandSlots& hand = c_.engine.MyHand;
    // The first pass places everything but ranks 4 and 5, the second those two, each in the old
    // order: 14, 5, 9, 4 becomes 14, 9, 5, 4.
    for (bool fives : {false, true}) {
        for (int i = 1; i <= kSlots; ++i) {
            const std::int16_t r = hand[static_cast<std::size_t>(i)];
            if (r == 0 || (r == 4 || r == 5) != fives) continue;
            places[static_cast<std::size_t>(pos++)] = RangToCardText(r);
        }
    }
    applyOrder(places, pos - 1);
}

void PlayActions::applyOrder(Places places, int filled) {
    HandSlots& hand = c_.engine.MyHand;
    // Trumps the order left out follow the placed ones in their old order.
    int next = 1;
    while (next <= kSlots && !places[static_cast<std::size_t>(next)].isEmpty()) ++next;
    // Reads the old order in full before the loop below overwrites it. If 7 and 8 are placed and
    // the hand is 14, 7, 9, 8, the result is 7, 8, 14, 9.
    for (int i = 1; i <= kSlots && next <= kSlots; ++i) {
        const std::int16_t r = hand[static_cast<std::size_t>(i)];
        if (r == 0) continue;
        const QString w = RangToCardText(r);
        if (std::find(places.begin() + 1, places.end(), w) == places.end())
            places[static_cast<std::size_t>(next++)] = w;
    }
    // Runs upwards because each move puts a trump at its final position and shifts only those
    // behind it. For a human seat the adapter moves nothing, so only MyHand changes.
    for (int i = 1; i <= filled; ++i) {
        hand[static_cast<std::size_t>(i)] = CardTextToRang(places[static_cast<std::size_t>(i)]);
        c_.adapter.MoveTrumpInHand(static_cast<std::int16_t>(i), hand[static_cast<std::size_t>(i)]);
    }
}
