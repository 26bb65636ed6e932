// The play rules through full play decisions: three situations of a deal
// with hearts as trump, each one decision of PlayForSeat (hand picture,
// trump counts, fact table and dumps, the rules, the default), for computer
// seats and for the human's suggestion. Whatever the file says, a seat only
// ever plays (or is offered) a trump it holds.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "players/engineadapter.h"
#include "players/playengine.h"
#include "tests/players/fakeseathand.h"

#include <array>
#include <initializer_list>
#include <memory>

namespace fuzz {

namespace {

using testhand::FakeSeatHand;
using testhand::kClubs;
using testhand::kHearts;

QString faceOf(int rank) {
    static const char* const faces[] = {"", "2", "3", "4", "5", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QLatin1String(faces[rank]);
}

struct Deal {
    Deal() {
        table.gbFarg = kHearts;
        table.gbInstallPath = Env::get().dir();
        table.gbHogstaBudet = 8;
        table.gbBjuditHogst = 1;
        for (int s = 0; s < 4; ++s) {
            hands[s] = std::make_unique<FakeSeatHand>(table, s == 0 ? 1 : 0);
            hands[s]->playAI = QStringLiteral("Play.TXT");
            adapter.setHand(s, hands[s].get());
        }
        ps.ResetForPlayStart(1);
        ps.CardsBeforeBuying = {3, 3, 3, 3};
        ps.TrumpsKnown = {3, 3, 3, 3};
    }
    void give(int seat, std::initializer_list<int> ranks) {
        hands[seat]->add(kClubs, 9);  // a card that is no trump counts in positions
        for (int r : ranks) hands[seat]->add(kHearts, static_cast<std::uint8_t>(r))->Typ = faceOf(r);
    }
    void onTable(int seat, int rank) {
        ps.TableCard[seat] = static_cast<std::int16_t>(rank);
        ps.TrumpPlayed[rank] = PlayState::True;
        ++ps.TrumpsPlayedBySeat[seat];
    }
    // One decision; what was played or offered was held.
    void decide(int seat) {
        ps.SeatToMove = seat;
        FakeSeatHand& h = *hands[seat];
        const std::size_t before = h.played.size();
        engine.PlayForSeat(seat);
        for (std::size_t i = before; i < h.played.size(); ++i) {
            const int idx = h.played[i];
            require(idx >= 1 && idx <= h.cards().count(), "a computer seat plays a card of its hand");
            require(h.cards().item(idx)->isTrump(table.gbFarg), "a computer seat plays a trump");
        }
        if (seat == 0) {
            const int idx = adapter.SuggestedCardIdx;
            require(idx == -1 || idx == 0 || (idx >= 1 && idx <= h.cards().count() &&
                                              h.cards().item(idx)->isTrump(table.gbFarg)),
                    "the suggested card is a trump of the human's hand");
        }
    }

    TableState table;
    PlayState ps;
    EngineAdapter adapter{ps, table};
    PlayEngine engine{adapter};
    std::array<std::unique_ptr<FakeSeatHand>, 4> hands;
};

}  // namespace

void playRules(const QByteArray& input) {
    Env::get().write(QStringLiteral("Play.TXT"), input);
    {
        // Seat 1 leads the first trick.
        Deal d;
        d.give(0, {7, 8, 2});
        d.give(1, {14, 11, 5, 6});
        d.give(2, {13, 4});
        d.give(3, {12, 10, 9});
        d.decide(1);
    }
    {
        // The third trick: three cards down, seat 3 plays last.
        Deal d;
        d.ps.RoundNo = 3;
        for (int r : {1, 3, 6, 7}) d.ps.TrumpPlayed[r] = PlayState::True;
        d.give(0, {8});
        d.give(1, {11});
        d.give(2, {5});
        d.give(3, {12, 10, 4});
        d.ps.TrickLeader = 0;
        d.onTable(0, 13);
        d.onTable(1, 2);
        d.onTable(2, 9);
        d.decide(3);
    }
    {
        // The human's suggestion, second to play.
        Deal d;
        d.give(0, {14, 10, 4, 2});
        d.give(1, {6});
        d.give(2, {13, 12});
        d.give(3, {11});
        d.ps.TrickLeader = 3;
        d.onTable(3, 5);
        d.decide(0);
    }
}

}  // namespace fuzz
