#pragma once
// A real table window under virtual time with a deal the test lays out: the
// dealt game is stopped, every seat gets the cards the test names (filled
// up to nine with plain cards that are no trumps), and the deck holds the
// cards the test puts on top, then the rest.

#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace stagedtable {

// Card numbers: face index * 4 + suit index; faces A 0, 2 1 .. 10 9, J 10,
// Q 11, K 12; suits clubs 0, diamonds 1, hearts 2, spades 3.
enum Face { A = 0, F2, F3, F4, F5, F6, F7, F8, F9, F10, J, Q, K };
constexpr int clubs(int f) { return f * 4 + 0; }
constexpr int diamonds(int f) { return f * 4 + 1; }
constexpr int hearts(int f) { return f * 4 + 2; }
constexpr int spades(int f) { return f * 4 + 3; }
constexpr std::int32_t kClubs = 1, kDiamonds = 2, kHearts = 4, kSpades = 8;

// A laid-out deal: up to nine cards per seat, the top of the deck.
struct Layout {
    std::array<std::vector<int>, 4> hands;
    std::vector<int> deckTop;
};

class TableFixture : public ::testing::Test {
protected:
    // Stops the deal the table started by itself: no step is pending.
    void stopDeal() {
        t.Timer1.Tag.clear();
        t.Timer2.Tag.clear();
        t.Timer3.Tag.clear();
        t.Timer1.setEnabled(false);
        t.Timer1.setEnabled(true);
    }

    // Stops the deal the table started by itself and lays out this one.
    void stage(std::int32_t dealer, std::int32_t farg, const Layout& layout) {
        stopDeal();
        t.TomAllaHander();
        t.TomAllaBord();
        t.KortKilled->ClearHand();
        t.LblKilledCards->setText(QString());
        t.LblKilledCards->hide();
        t.LblNotInPlay->hide();
        t.playState.ResetForNewDeal();

        std::set<int> used;
        for (const auto& h : layout.hands) used.insert(h.begin(), h.end());
        used.insert(layout.deckTop.begin(), layout.deckTop.end());
        std::vector<int> order;
        for (int s = 0; s < 4; ++s) {
            std::vector<int> h = layout.hands[static_cast<size_t>(s)];
            for (int nr = 0; nr < 52 && h.size() < 9; ++nr) {
                if (used.count(nr) || isTrump(nr, farg)) continue;
                h.push_back(nr);
                used.insert(nr);
            }
            order.insert(order.end(), h.begin(), h.end());
        }
        order.insert(order.end(), layout.deckTop.begin(), layout.deckTop.end());
        for (int nr = 0; nr < 52; ++nr)
            if (!used.count(nr)) order.push_back(nr);
        ASSERT_EQ(order.size(), 52u);

        t.Packe.TomPacke();
        for (int nr = 0; nr < 52; ++nr) t.Packe.card(nr)->Kop = false;
        for (int i = 0; i < 52; ++i) t.Packe.TweakPacke(static_cast<std::int16_t>(i + 1), QString::number(order[i]));
        t.Packe.SakaRestore();
        for (int s = 0; s < 4; ++s) {
            for (int i = 0; i < 9; ++i) {
                Kort* c = t.Packe.GeKort();
                t.Hand[s]->AddACard(c, false);
            }
        }
        t.gbFarg = farg;
        t.Packe.ValjFarg(farg);
        t.attSaka = dealer;
        t.harPacko = dealer;
        t.attBjuda = dealer;
        t.myGameStatus = StatusDiscard;
        logFrom = d.logLines().size();
    }

    bool isTrump(int nr, std::int32_t farg) { return t.Packe.card(nr)->isTrump(farg); }

    static std::vector<int> nrs(const KortHand* h) {
        std::vector<int> out;
        for (const Kort* c : h->colHand) out.push_back(c->Nr);
        return out;
    }
    static std::set<int> nrSet(const KortHand* h) {
        const std::vector<int> v = nrs(h);
        return {v.begin(), v.end()};
    }
    // The lines logged since the deal was laid out.
    QStringList newLog() const { return d.logLines().mid(logFrom); }

    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    qsizetype logFrom = 0;
};

}  // namespace stagedtable
