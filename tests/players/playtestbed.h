#pragma once
// A table for the play engine tests: hearts are trump, seat 0 is the human
// and seats 1..3 are computer seats, each hand holding the trumps a test
// gives it. decide() runs one reading of a rules text for the seat to move
// the way the engine does (hand picture, counts, fact table, rules) and
// keeps the reader so the test can look at its variables afterwards.

#include "players/cardwords.h"
#include "players/playengine.h"
#include "players/playrules.h"
#include "tests/players/fakeseathand.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace playtest {

inline QString faceOf(int rank) {
    static const char* const faces[] = {"", "2", "3", "4", "5", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QLatin1String(faces[rank]);
}

inline QString writeFile(const QString& name, const QByteArray& content) {
    const QString path = testenv::tempDir() + QStringLiteral("/") + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
}

class Testbed {
public:
    Testbed() {
        table.gbFarg = testhand::kHearts;
        table.gbInstallPath = testenv::tempDir() + QStringLiteral("/");
        table.gbHogstaBudet = 8;
        table.gbBjuditHogst = 1;
        for (int s = 0; s < 4; ++s) {
            hands[static_cast<std::size_t>(s)] = std::make_unique<testhand::FakeSeatHand>(table, s == 0 ? 1 : 0);
            adapter.setHand(s, hands[static_cast<std::size_t>(s)].get());
        }
        ps.ResetForPlayStart(1);
        ps.CardsBeforeBuying = {3, 3, 3, 3};
        engine.PlayProbabilityText.clear();
    }

    testhand::FakeSeatHand& hand(int seat) { return *hands[static_cast<std::size_t>(seat)]; }

    // Gives the seat hearts of these ranks (in this hand order); a club
    // first when withOffSuit, so positions count every card.
    void give(int seat, std::initializer_list<int> ranks, bool withOffSuit = false) {
        give(seat, std::vector<int>(ranks), withOffSuit);
    }
    void give(int seat, const std::vector<int>& ranks, bool withOffSuit = false) {
        if (withOffSuit) hand(seat).add(testhand::kClubs, 9);
        for (int r : ranks) {
            Kort* k = hand(seat).add(testhand::kHearts, static_cast<std::uint8_t>(r));
            k->Typ = faceOf(r);
        }
    }

    // Marks ranks as played (in an earlier trick).
    void played(std::initializer_list<int> ranks) {
        for (int r : ranks) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
    }

    // Puts a card of a seat on the table in the current trick (and marks it
    // played).
    void onTable(int seat, int rank) {
        ps.TableCard[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(rank);
        if (rank > 0) ps.TrumpPlayed[static_cast<std::size_t>(rank)] = PlayState::True;
    }

    // Takes the hand picture of the seat as a decision does.
    void picture(int seat) {
        ps.SeatToMove = seat;
        engine.MyHandCount = adapter.CardsLeftInMyHand();
        engine.MyHand[0] = 0;
        for (std::int16_t i = 1; i <= 6; ++i)
            engine.MyHand[static_cast<std::size_t>(i)] = adapter.TrumpRangAtPosition(seat, i);
        float& mine = ps.TrumpsMine[static_cast<std::size_t>(seat)];
        mine = std::max(mine, static_cast<float>(engine.MyHandCount));
    }

    // One reading of the rules at path for seat; the deciding card word.
    QString decideFile(int seat, const QString& path) {
        picture(seat);
        engine.PlayTrace.clear();
        engine.PlaySuggestText.clear();
        rules = std::make_unique<PlayRules>(engine, adapter, [this](const QString& l) { logLines << l; });
        rules->BuildPlayFacts();
        return rules->PlayByRules(path);
    }

    // The same for a rules text written to a file first.
    QString decide(int seat, const QByteArray& text) {
        return decideFile(seat, writeFile(QStringLiteral("rules.txt"), text));
    }

    PlayRuleContext& ctx() { return rules->context(); }
    QString var(int n) { return ctx().PlayCardVars[static_cast<std::size_t>(n)]; }
    float reg(int n) { return ctx().PlayRegisters[static_cast<std::size_t>(n)]; }
    std::vector<QString> boxes() const { return testenv::dialogs().texts(); }
    // The one box of a reading of decide()'s file whose first (and only)
    // problem is this text.
    static QString boxOf(const QString& problem) {
        return problem + QStringLiteral("\nin the data file ") + testenv::tempDir() + QStringLiteral("/rules.txt");
    }

    TableState table;
    PlayState ps;
    EngineAdapter adapter{ps, table};
    PlayEngine engine{adapter};
    std::array<std::unique_ptr<testhand::FakeSeatHand>, 4> hands;
    std::unique_ptr<PlayRules> rules;
    QStringList logLines;
};

}  // namespace playtest
