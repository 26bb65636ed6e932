// The bid rules through bid decisions of the hand component: each seat's
// bjud looks its hand up in the shipped bid base, runs the rules and turns
// an EA verdict into a bid, on a table stand-in. Whatever the file says, a
// bid is a pass or 6 to 14, and the human is offered one of those.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "cards/korthand.h"
#include "tests/support/fakehost.h"

#include <array>

namespace fuzz {

namespace {

bool isBid(int v) { return v == 0 || (v >= 6 && v <= 14); }

struct Table {
    Table() {
        host.state().gbInstallPath = Env::get().dir();
        for (int i = 0; i < 4; ++i) {
            KortHand& h = hands[static_cast<std::size_t>(i)];
            h.setHost(&host);
            h.seat = i;
            h.myBjudAI = QStringLiteral("Base.txt");
            h.myBjudAIFile = QStringLiteral("Bid.txt");
            host.hands[static_cast<std::size_t>(i)] = &h;
        }
        hands[0].setHandSpelarTyp(1);
        // Nine cards each, dealt from a fixed order of the deck.
        for (int i = 0; i < 36; ++i) {
            Kort* k = host.deck().card((i * 17 + 5) % 52);
            hands[static_cast<std::size_t>(i % 4)].AddACard(k, false);
        }
    }
    FakeTableHost host;
    std::array<KortHand, 4> hands;
};

}  // namespace

void bidRules(const QByteArray& input) {
    Env& env = Env::get();
    static const QByteArray base = env.shipped(QStringLiteral("ZavroBidBase.txt"));
    env.write(QStringLiteral("Base.txt"), base);
    env.write(QStringLiteral("Bid.txt"), input);
    const struct {
        int seat, dealer;
        std::int16_t highest;
    } situations[] = {{1, 0, 0}, {2, 1, 9}, {3, 3, 5}, {1, 1, 14}, {0, 3, 7}};
    for (const auto& s : situations) {
        Table t;
        TableState& st = t.host.state();
        st.attBjuda = s.seat;
        st.attSaka = s.dealer;
        st.harPacko = s.dealer;
        st.gbHogstaBudet = s.highest;
        std::int16_t highest = s.highest;
        t.hands[static_cast<std::size_t>(s.seat)].bjud(highest);
        require(isBid(t.hands[static_cast<std::size_t>(s.seat)].GeBud()), "a bid is a pass or 6 to 14");
        for (std::int16_t offered : t.host.bjudformSuggestions) require(isBid(offered), "the suggested bid is a pass or 6 to 14");
    }
}

}  // namespace fuzz
