#include "tools/simdeal/dealrunner.h"

#include <QFileInfo>
#include <bitset>
#include <string>

namespace simdeal {

namespace {

constexpr int kSeats = PlayState::kSeats;
constexpr int kKeep = dealrules::kHandSize;
// Every seat moves at most once per trick, seven tricks at most.
constexpr int kMostTurns = kSeats * PlayState::kTricks;

std::int32_t seatAfter(std::int32_t seat, int steps) { return (seat + steps) % kSeats; }

void insertInDisplayOrder(CardCollection& cards, Kort* c) { cards.insertBefore(c, cards.displayPosition(*c)); }

}  // namespace

DealRunner::DealRunner(const QString& rulesPath) : adapter_(ps_, table_), engine_(adapter_) {
    const QFileInfo rules(rulesPath);
    table_.gbInstallPath = rules.absolutePath() + QLatin1Char('/');
    for (int s = 0; s < kSeats; ++s) {
        hands_[static_cast<std::size_t>(s)] = std::make_unique<SimHand>(table_, ps_, adapter_, rules.fileName());
        adapter_.setHand(s, hands_[static_cast<std::size_t>(s)].get());
    }
}

Outcome DealRunner::play(const Deal& deal) {
    newDeal(deal);
    discardRound();
    buyingRound();
    Outcome out;
    playTricks(out);
    return out;
}

void DealRunner::newDeal(const Deal& deal) {
    if (!PlayState::validSeat(deal.dealer) || !PlayState::validSeat(deal.holder))
        throw DealError("the dealer and the holder must be seats 0..3");
    table_.gbFarg = deal.trump;
    table_.gbHogstaBudet = deal.bid;
    table_.gbBjuditHogst = deal.holder;
    dealer_ = deal.dealer;
    ps_.ResetForNewDeal();
    killed_.clear();
    std::bitset<Packe::kCardCount> seen;
    auto take = [&](std::int16_t nr) {
        if (nr < 0 || nr >= Packe::kCardCount || seen.test(static_cast<std::size_t>(nr)))
            throw DealError("a deal needs the 52 card numbers once each");
        seen.set(static_cast<std::size_t>(nr));
        Kort* c = deck_.card(nr);
        c->Kop = false;
        return c;
    };
    for (int s = 0; s < kSeats; ++s) {
        CardCollection& cards = cardsOf(s);
        cards.clear();
        laidAway_[static_cast<std::size_t>(s)].clear();
        // Dealt cards go into the hand in display order.
        for (std::int16_t nr : deal.hands[static_cast<std::size_t>(s)]) insertInDisplayOrder(cards, take(nr));
    }
    stock_.clear();
    for (std::int16_t nr : deal.stock) stock_.push_back(take(nr));
    nextStock_ = 0;
}

int DealRunner::trumpsOf(std::int32_t seat) const { return hands_[static_cast<std::size_t>(seat)]->trumps(); }

// ---------------------------------------------------------------- discard and buying

void DealRunner::discardRound() {
    for (int step = 1; step <= 3; ++step) {
        const std::int32_t s = seatAfter(dealer_, step);
        const auto trumps = static_cast<std::int16_t>(trumpsOf(s));
        ps_.CardsBeforeBuying[static_cast<std::size_t>(s)] = trumps;
        ps_.TrumpsMine[static_cast<std::size_t>(s)] = trumps;
        ps_.TrumpsKnown[static_cast<std::size_t>(s)] = trumps;
        layAway(s, 0);
    }
}

// The seat keeps its trumps and lays the rest away; with keep above 0 it is
// then brought to keep cards (surplus trumps given up, laid-away cards that
// sort highest taken back).
void DealRunner::layAway(std::int32_t seat, int keep) {
    CardCollection& hand = cardsOf(seat);
    CardCollection& table = laidAway_[static_cast<std::size_t>(seat)];
    std::vector<Kort*> trumps;
    const int n = hand.count();
    for (int i = 0; i < n; ++i) {
        Kort* c = hand.removeAt(1);
        if (c->isTrump(table_.gbFarg)) trumps.push_back(c);
        else insertInDisplayOrder(table, c);
    }
    for (Kort* c : trumps) insertInDisplayOrder(hand, c);
    if (keep <= 0) return;

    const int held = hand.count();
    if (held > kKeep) {
        ps_.TrumpsKnown[static_cast<std::size_t>(seat)] = static_cast<float>(held);
        ps_.TrumpsMine[static_cast<std::size_t>(seat)] = static_cast<float>(held);
        giveUpSurplus(seat);
    }
    for (int i = hand.count(); i < keep && table.count() > 0; ++i) insertInDisplayOrder(hand, table.removeAt(1));
}

// Trumps beyond six go to the killed pile in the shared surplus order and
// count as played.
void DealRunner::giveUpSurplus(std::int32_t seat) {
    CardCollection& hand = cardsOf(seat);
    const int n = hand.count();
    if (n <= kKeep) return;
    for (int round = 0; round < n - kKeep; ++round) {
        const int pos = dealrules::SurplusCardPosition(hand, table_.gbFarg);
        if (pos == 0) continue;
        Kort* c = hand.removeAt(pos);
        if (c->Rang < PlayState::kRanks) ps_.TrumpPlayed[c->Rang] = PlayState::True;
        killed_.add(c);
    }
}

void DealRunner::buyingRound() {
    for (int step = 1; step <= 3; ++step) buy(seatAfter(dealer_, step));
    dealerTakesTheRest();
    const std::int32_t d = dealer_;
    const auto trumps = static_cast<std::int16_t>(trumpsOf(d));
    if (trumps > kKeep) {
        ps_.CardsBeforeBuying[static_cast<std::size_t>(d)] = trumps;
        ps_.TrumpsMine[static_cast<std::size_t>(d)] = trumps;
        ps_.TrumpsKnown[static_cast<std::size_t>(d)] = trumps;
    } else {
        // The others know nothing of the dealer's trumps; its own count is
        // raised by the engine at its first turn.
        ps_.CardsBeforeBuying[static_cast<std::size_t>(d)] = -1;
        ps_.TrumpsKnown[static_cast<std::size_t>(d)] = 0;
    }
    layAway(d, kKeep);
}

// A non-dealer buys back up to six from the top of the deck (fewer when it
// runs out); a computer seat appends what it buys.
void DealRunner::buy(std::int32_t seat) {
    CardCollection& hand = cardsOf(seat);
    const int n = hand.count();
    if (n > kKeep) {
        ps_.TrumpsKnown[static_cast<std::size_t>(seat)] = static_cast<float>(n);
        ps_.TrumpsMine[static_cast<std::size_t>(seat)] = static_cast<float>(n);
        giveUpSurplus(seat);
    }
    for (int i = n; i < kKeep && nextStock_ < stock_.size(); ++i) {
        Kort* c = stock_[nextStock_++];
        c->Kop = true;
        hand.add(c);
    }
}

void DealRunner::dealerTakesTheRest() {
    CardCollection& hand = cardsOf(dealer_);
    while (nextStock_ < stock_.size()) hand.add(stock_[nextStock_++]);
}

// ---------------------------------------------------------------- trick play

void DealRunner::playTricks(Outcome& out) {
    for (Kort* c : stock_) c->Kop = false;
    ps_.HighestUnplayed = 14;
    // The highest bidder leads the first trick.
    ps_.ResetForPlayStart(table_.gbBjuditHogst);
    deck_.ValjFarg(table_.gbFarg);
    for (int turn = 0; turn <= kMostTurns; ++turn) {
        const std::int32_t seat = ps_.SeatToMove;
        SimHand& hand = *hands_[static_cast<std::size_t>(seat)];
        table_.gbTmpRang = 0;
        table_.gbTmpPoang = 0;
        if (hand.trumps() > 0) {
            hand.clearPlayed();
            engine_.PlayForSeat(seat);
            if (!hand.played())
                throw DealError("seat " + std::to_string(seat) + " holds trumps and played no card");
            ++out.decisions;
        } else {
            // No trump: the hand is laid down and the seat folds.
            hand.cards().clear();
            ps_.SeatFolded[static_cast<std::size_t>(seat)] = PlayState::True;
        }
        takeIntoTrick(seat);
        if (ps_.SeatToMove != ps_.TrickLeader) continue;
        ps_.SaveRoundHighest();
        const dealrules::TrickOutcome trick = dealrules::ScoreTrick(ps_.TableCard, ps_.TablePoints);
        if (trick.empty) {
            // No seat could play: the deal's card play is over.
            out.takenVi = ps_.PointsTakenVi;
            out.takenDe = ps_.PointsTakenDe;
            out.score = dealrules::CheckContract(table_.gbHogstaBudet, table_.gbBjuditHogst, ps_.PointsTakenVi,
                                                 ps_.PointsTakenDe);
            ps_.PointsTakenVi = out.score.vi;
            ps_.PointsTakenDe = out.score.de;
            return;
        }
        dealrules::CompleteTrick(ps_, trick);
    }
    throw DealError("trick play did not end");
}

// The card just played (or the fold) enters the trick; the turn moves on.
void DealRunner::takeIntoTrick(std::int32_t seat) {
    ps_.TableCard[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(table_.gbTmpRang);
    ps_.TablePoints[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(table_.gbTmpPoang);
    table_.gbTmpTyp.clear();
    table_.gbTmpRang = 0;
    table_.gbTmpPoang = 0;
    ps_.SeatToMove = seatAfter(seat, 1);
}

}  // namespace simdeal
