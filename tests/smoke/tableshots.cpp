// tableshots: brings the real table window, on a real display, into the
// states whose texts a player must see whole, and saves a picture of the
// window in each. Run by hand under Xvfb (tests/smoke/shots.sh); not a test.
//
//   velmora_tableshots <data folder> <output folder> [seed]
//
// The game runs under virtual time with a seeded random source and the
// human seat playing its own suggestions, deal after deal, until each state
// comes up: a suggestion shown in the third trick, a negative two-digit
// total on the score board, the game-over caption, the game-end ticker
// during its hold. Surplus trumps given up by two seats in one deal are rare,
// so that deal is laid out: the cards are put into the hands as a logged
// deal would be.
#include "tests/support/driver/tabledriver.h"

#include "platform/random.h"
#include "platform/textnum.h"
#include "platform/vbtimer.h"
#include "table/main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <set>
#include <vector>

void velmoraInitAssets();

namespace {

constexpr qint64 kHour = 3600 * 1000;

void say(const QString& s) {
    std::printf("tableshots: %s\n", s.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Shows the window, lets the display paint it and saves what the display
// shows of it.
bool shot(Main& t, const QString& folder, const QString& name, const QString& what) {
    t.show();
    t.raise();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    const QPixmap picture = t.screen()->grabWindow(t.winId());
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = !picture.isNull() && picture.save(path);
    say((ok ? QStringLiteral("%1: %2") : QStringLiteral("%1: could not save %2")).arg(path, what));
    return ok;
}

bool negativeTwoDigitTotal(const Main& t) {
    static const QRegularExpression twoDigitsBelowZero(QStringLiteral("^-\\d\\d$"));
    for (int i = 0; i < 11; ++i)
        for (const QLabel* l : {t.LabelVi[i], t.LabelDe[i]})
            if (!l->isHidden() && twoDigitsBelowZero.match(l->text()).hasMatch()) return true;
    return false;
}

// Puts the cards (card numbers) into the four hands, nine each, filled up
// with cards that are no trumps; the rest go into the deck. Trump and
// contract are set as after the trump choice, so the discard comes next.
void layOut(Main& t, std::int32_t farg, std::int32_t bidder, const std::vector<std::vector<int>>& hands) {
    t.Timer1.Tag.clear();
    t.Timer2.Tag.clear();
    t.Timer3.Tag.clear();
    t.TomAllaHander();
    t.TomAllaBord();
    std::set<int> used;
    for (const auto& h : hands) used.insert(h.begin(), h.end());
    std::vector<int> order;
    for (const auto& given : hands) {
        std::vector<int> h = given;
        for (int nr = 0; nr < 52 && h.size() < 9; ++nr) {
            if (used.count(nr) || t.Packe.card(nr)->isTrump(farg)) continue;
            h.push_back(nr);
            used.insert(nr);
        }
        order.insert(order.end(), h.begin(), h.end());
    }
    for (int nr = 0; nr < 52; ++nr)
        if (!used.count(nr)) order.push_back(nr);
    t.Packe.TomPacke();
    for (int i = 0; i < 52; ++i) t.Packe.TweakPacke(static_cast<std::int16_t>(i + 1), QString::number(order[i]));
    t.Packe.SakaRestore();
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 9; ++i) {
            Kort* c = t.Packe.GeKort();
            t.Hand[s]->AddACard(c, true);
        }
    }
    t.gbFarg = farg;
    t.Packe.ValjFarg(farg);
    t.attBjuda = t.attSaka;  // the deal's dealer stays
    t.gbBjuditHogst = bidder;
    t.gbHogstaBudet = 7;
    t.setBidLabel(bidder, platform::signPositionText(7));
    t.showChosenSuit(farg);
    t.myGameStatus = StatusDiscard;
    t.Timer1.Tag = QStringLiteral("FARGVALD");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora_tableshots <data folder> <output folder> [seed]\n");
        return 2;
    }
    platform::setTimeMode(platform::TimeMode::Virtual);
    QApplication app(argc, argv);
    velmoraInitAssets();
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(out);
    const std::uint32_t seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 11u;
    platform::Random::instance().seedFixed(seed);

    driver::TableDriver::Options options;
    options.dataDir = data;
    options.scriptedDialogs = true;
    driver::TableDriver d(options);
    d.setPolicy(driver::TableDriver::suggestionPolicy());
    Main& t = d.table();
    t.show();
    int failed = 0;
    auto expect = [&](bool reached, const QString& what) {
        if (!reached) say(QStringLiteral("not reached: ") + what), ++failed;
        return reached;
    };

    // A suggestion while the human is to play in the third trick.
    if (expect(d.runUntil(
                   [&] {
                       return t.myGameStatus == StatusPlayStart && t.playState.RoundNo == 3 &&
                              t.playState.SeatToMove == 0 && !d.suggestionPending() &&
                              !t.LblSuggest->isHidden() && !t.LblSuggest->text().isEmpty();
                   },
                   10 * kHour),
               QStringLiteral("a suggestion in the third trick")))
        failed += !shot(t, out, QStringLiteral("suggestion_trick3"),
                        QStringLiteral("suggestion in trick 3: ") + t.LblSuggest->text());

    // A negative two-digit total on the score board.
    if (expect(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA") && negativeTwoDigitTotal(t); },
                          20 * kHour),
               QStringLiteral("a negative two-digit total")))
        failed += !shot(t, out, QStringLiteral("scoreboard_negative"), QStringLiteral("score board"));

    // The game-over caption, then the ticker holding still.
    if (expect(d.runUntil([&] { return !t.LblGameOver->isHidden(); }, 20 * kHour),
               QStringLiteral("the end of a game"))) {
        failed += !shot(t, out, QStringLiteral("gameover"), QStringLiteral("game over"));
        // The counter in TimerAD's Tag runs from -1 to -200 while it holds.
        while (t.TimerAD.enabled() && platform::leadingNumber(t.TimerAD.Tag) > -100) d.step();
        if (expect(t.TimerAD.enabled(), QStringLiteral("the ticker's hold")))
            failed += !shot(t, out, QStringLiteral("ticker_hold"), QStringLiteral("ticker: ") + t.LblTicker->text());
    }

    // Two seats give up surplus trumps: the two on the dealer's left and
    // right, seven of the fourteen hearts trumps each.
    d.clickToContinue();
    if (expect(d.runUntil([&] { return t.myGameStatus == StatusBidding && t.Timer2.Tag.isEmpty(); }, kHour),
               QStringLiteral("a new deal"))) {
        auto hearts = [](int face) { return face * 4 + 2; };
        const std::int32_t left = (t.attSaka + 1) % 4;
        const std::int32_t right = (t.attSaka + 3) % 4;
        std::vector<std::vector<int>> hands(4);
        hands[static_cast<std::size_t>(left)] = {hearts(0), hearts(1), hearts(2), hearts(3),
                                                 hearts(5), hearts(6), hearts(7)};
        hands[static_cast<std::size_t>(right)] = {hearts(8),  hearts(9), hearts(10),   hearts(11),
                                                  hearts(12), hearts(4), 4 * 4 + 1};  // and the other red five
        layOut(t, 4, left, hands);
        d.setPolicy(driver::TableDriver::defaultPolicy());
        if (expect(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("OK"); }, kHour),
                   QStringLiteral("the buying of the laid-out deal")))
            failed += !shot(t, out, QStringLiteral("killed_cards"),
                            QStringLiteral("surplus trumps: ") + t.LblKilledCards->text().replace(QLatin1Char('\n'), QLatin1Char('|')));
    }
    return failed == 0 ? 0 : 1;
}
