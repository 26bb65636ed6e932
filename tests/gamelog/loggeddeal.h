#pragma once
// A deal's records as the game writes them, produced by the real record
// writers up to the end of buying and written to a file by the real log
// sink: the deck, the highest bid, the trump, the trumps before buying and
// the buy records, with the hands each seat holds after buying kept for
// comparison.

#include "cards/korthand.h"
#include "gamelog/logsink.h"
#include "gamelog/records.h"
#include "tests/support/fakehost.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <array>
#include <memory>

namespace loggeddeal {

struct Deal {
    std::int32_t trump = 4;
    std::int32_t bidder = 1;
    std::int16_t bid = 8;
    std::int32_t dealer = 3;
    std::int32_t vi = -12;
    std::int32_t de = 47;
};

// Plays the deal's start on a fake table: every line it logs is in
// host.logLines.
class LoggedDeal {
public:
    explicit LoggedDeal(const Deal& d) : deal(d) {
        TableState& st = host.state();
        st.gbVi = d.vi;
        st.gbDe = d.de;
        for (std::size_t s = 0; s < 4; ++s) {
            seats[s] = std::make_unique<KortHand>();
            seats[s]->setHost(&host);
            seats[s]->seat = static_cast<std::int32_t>(s);
            hands[s] = seats[s].get();
            host.hands[s] = hands[s];
        }
        Packe& deck = host.deck();
        deck.Saka();
        for (int i = 1; i <= 52; ++i) order << deck.packeOrder(i);
        LogPackeKomplett(host);
        for (int round = 0; round < 9; ++round)
            for (KortHand* h : hands) {
                Kort* c = deck.GeKort();
                h->AddACardOSort(c, false);
            }
        st.gbFarg = d.trump;
        LogHogstaBud(host, d.bidder, d.bid, d.dealer);
        LogFarg(host, d.trump);
        host.Log(gamelog::asterisks60());
        LogForeKop(host, hands);
        for (int k = 1; k <= 3; ++k) buy((d.dealer + k) % 4);
        dealerTakesRest();
    }

    // The trumps each seat holds after buying, as card numbers.
    QSet<int> trumpsOf(int seat) const {
        QSet<int> out;
        for (const Kort* c : hands[static_cast<std::size_t>(seat)]->colHand)
            if (c->isTrump(deal.trump)) out.insert(c->Nr);
        return out;
    }

    // Writes lines through a real sink into folder/Zavrolog.txt; the path.
    static QString writeLog(const QString& folder, const QStringList& lines) {
        LogSink sink;
        sink.setFolder(folder + QDir::separator());
        for (const QString& l : lines) sink.log(l);
        sink.close();
        return sink.filePath();
    }

    Deal deal;
    FakeTableHost host;
    std::array<std::unique_ptr<KortHand>, 4> seats;
    std::array<KortHand*, 4> hands{};
    QStringList order;  // deck keys from the top

private:
    // A non-dealer keeps its trumps and buys back up to six.
    void buy(int seat) {
        KortHand* h = hands[static_cast<std::size_t>(seat)];
        std::vector<Kort*> trumps;
        for (Kort* c : h->colHand)
            if (c->isTrump(deal.trump)) trumps.push_back(c);
        h->ClearHand();
        for (Kort* c : trumps) h->AddACardOSort(c, false);
        const int n = h->AntalKort();
        if (n == 6) return;
        host.Log(koperTag(seat));
        for (int i = n; i < 6; ++i) {
            Kort* c = host.deck().GeKort();
            if (c->Nr < 0) break;
            if (c->isTrump(deal.trump)) host.Log(gamelog::trumpWord(*c, deal.trump));
            h->AddACardOSort(c, false);
        }
        host.Log(QStringLiteral("<END>"));
        host.Log(QString());
    }

    void dealerTakesRest() {
        Packe& deck = host.deck();
        if (deck.KortIPacken() == 0) return;
        KortHand* h = hands[static_cast<std::size_t>(deal.dealer)];
        host.Log(koperTag(deal.dealer));
        while (deck.KortIPacken() > 0) {
            Kort* c = deck.GeKort();
            if (c->isTrump(deal.trump)) host.Log(gamelog::trumpWord(*c, deal.trump));
            h->AddACardOSort(c, false);
        }
        host.Log(QStringLiteral("<END>"));
        host.Log(QString());
    }
};

}  // namespace loggeddeal
