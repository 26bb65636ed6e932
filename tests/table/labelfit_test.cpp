// Every label of the real table window holds the longest texts it shows in
// play, measured with the label's own font and size, and the suggestion
// line lies where no card ever does. Runs with the fonts the setup script
// installs: a face with other widths than Arial fails here first.
#include "tests/table/labelfit.h"
#include "tests/support/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "cards/packecontrol.h"
#include "platform/textnum.h"
#include "table/main.h"
#include "ui/settings.h"
#include "ui/tablefonts.h"
#include "ui/texts.h"

#include <QFile>
#include <QLabel>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The totals a score-board cell can show: a game ends above 61 with at most
// 14 points in a deal, and a side set in deal after deal goes below zero.
QStringList totals() {
    QStringList out;
    for (int n = -99; n <= 75; ++n) out << QString::number(n);
    return out;
}

// "Vi : De" of a deal's points: each side took 0..14, the contract holder
// may have minus its bid instead; never both sides below zero.
QStringList dealPoints() {
    QStringList out;
    for (int vi = -14; vi <= 14; ++vi)
        for (int de = -14; de <= 14; ++de)
            if (vi >= 0 || de >= 0) out << QString::number(vi) + QStringLiteral(" : ") + QString::number(de);
    return out;
}

// Every caption the game-end ticker shows, from the real ticker text.
QStringList tickerWindows(Main& t) {
    QStringList out;
    t.StartAdTicker();
    for (int i = 0; i < 1000 && t.TimerAD.enabled(); ++i) {
        if (!t.LblTicker->text().isEmpty()) out << t.LblTicker->text();
        t.TimerAD_Timer();
    }
    return out;
}

// Four seats giving up surplus trumps, as the label collects their lines,
// every line with the same seat's name: each name in turn.
QStringList killedCards(Main& t) {
    QStringList out;
    for (const KortHand* h : t.Hand) {
        t.LblKilledCards->setText(QString());
        for (int i = 0; i < 4; ++i) t.noteSurplusTrumps(h->HandNamn);
        out << t.LblKilledCards->text();
    }
    return out;
}

// Every explanation of the shipped suggestion file, as the game reads it.
QStringList shippedSuggestions(Main& t) {
    const QString path = testenv::dataDir() + QStringLiteral("/Suggestion.txt");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(QLatin1String("CODE,"))) continue;
        const QString code = line.mid(5);
        out << t.GetSuggestionText(path, QStringLiteral("<INPLAY>"), code, QStringLiteral("<ENGLISH>"));
    }
    return out;
}

QStringList bids() {
    QStringList out{QStringLiteral("Pass")};
    for (int b = 6; b <= 14; ++b) out << platform::signPositionText(b);
    return out;
}

struct LabelCase {
    const char* what;
    std::function<QList<QLabel*>(Main&)> labels;
    std::function<QStringList(Main&)> texts;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.what; }

QList<QLabel*> one(QLabel* l) { return {l}; }
template <std::size_t N>
QList<QLabel*> all(const std::array<QLabel*, N>& a) {
    return QList<QLabel*>(a.begin(), a.end());
}

const LabelCase kCases[] = {
    {"ScoreBoardTotalsVi", [](Main& t) { return all(t.LabelVi); }, [](Main&) { return totals(); }},
    {"ScoreBoardTotalsDe", [](Main& t) { return all(t.LabelDe); }, [](Main&) { return totals(); }},
    {"PointsAnimation", [](Main& t) { return one(t.LlbAnimate); }, [](Main&) { return dealPoints(); }},
    {"DealScore", [](Main& t) { return one(t.LblScore); }, [](Main&) { return dealPoints(); }},
    {"GameOver", [](Main& t) { return one(t.LblGameOver); },
     [](Main&) { return QStringList{QStringLiteral("Game             Over")}; }},
    {"Ticker", [](Main& t) { return one(t.LblTicker); }, tickerWindows},
    {"KilledCards", [](Main& t) { return one(t.LblKilledCards); }, killedCards},
    {"ClickToProceed", [](Main& t) { return one(t.LblClickVidare); },
     [](Main&) { return QStringList{Texts::LblClickVidareCaption()}; }},
    {"NotInPlay", [](Main& t) { return one(t.LblNotInPlay); },
     [](Main&) { return QStringList{Texts::CardsNotInPlayText()}; }},
    {"ReplayMarkers", [](Main& t) { return QList<QLabel*>{t.LblReplay, t.LlbDisabled}; },
     [](Main&) { return QStringList{Texts::LblReplayCaption(), Texts::LlbDisabledCaption()}; }},
    {"BidLabels", [](Main& t) { return all(t.LabelBud); }, [](Main&) { return bids(); }},
    {"SeatNames", [](Main& t) { return all(t.Label); },
     [](Main& t) {
         QStringList names;
         for (const KortHand* h : t.Hand) names << h->HandNamn;
         return names;
     }},
    {"GamesWon", [](Main& t) { return QList<QLabel*>{t.LblStatisticVi, t.LblStatisticDe}; },
     [](Main&) { return QStringList{QStringLiteral(" 0"), QStringLiteral(" 999"), QStringLiteral(" 9999")}; }},
    {"Suggestion", [](Main& t) { return one(t.LblSuggest); }, shippedSuggestions},
    {"DeckControl", [](Main& t) { return one(t.packeControl->label()); },
     [](Main&) { return QStringList{QStringLiteral("Packe")}; }},
};

class LabelFits : public ::testing::TestWithParam<LabelCase> {
protected:
    // Not fatal: the cases still show which labels the face in use cuts.
    void SetUp() override {
        const QString family = TableFonts::arialInUse();
        EXPECT_TRUE(TableFonts::hasArialWidths(family))
            << "\"Arial\" is drawn with \"" << family.toStdString()
            << "\": install the fonts tools/setup.sh installs (fonts-liberation2)";
    }
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

TEST_P(LabelFits, EveryTextItShowsInPlayFitsInside) {
    const LabelCase& c = GetParam();
    const QStringList texts = c.texts(t);
    ASSERT_FALSE(texts.isEmpty());
    for (QLabel* l : c.labels(t)) {
        ASSERT_NE(l, nullptr);
        for (const QString& text : texts) {
            const labelfit::Fit fit = labelfit::measure(*l, text);
            EXPECT_TRUE(fit.fits()) << l->objectName().toStdString() << " \"" << text.toStdString() << "\": "
                                    << fit.describe().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelFits, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LabelCase>& i) { return std::string(i.param.what); });

// Where a hand component lies, by name: its cards are drawn only inside it,
// raised ones included.
std::vector<std::pair<QString, QRect>> cardAreas(const Main& t) {
    std::vector<std::pair<QString, QRect>> out;
    for (const KortHand* h : t.Hand) out.emplace_back(h->objectName(), h->geometry());
    for (const KortHand* b : t.Bord) out.emplace_back(b->objectName(), b->geometry());
    out.emplace_back(t.KortKilled->objectName(), t.KortKilled->geometry());
    return out;
}

void expectClearOfCards(const Main& t, const char* layout) {
    const QRect line = t.LblSuggest->geometry();
    for (const auto& [name, area] : cardAreas(t))
        EXPECT_FALSE(area.intersects(line)) << layout << ": " << name.toStdString() << " at (" << area.x() << ", "
                                            << area.y() << ") " << area.width() << " x " << area.height();
}

// The suggestion line during the deal (the table areas hold up to nine
// laid-away cards), in trick play (six played cards each), and at the
// human's turn, when no other control shown lies over or under it.
TEST(SuggestionLine, LiesWhereNoCardOfAnyAreaHandOrPileEverLies) {
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
    d.setPolicy(driver::TableDriver::suggestionPolicy());
    ASSERT_EQ(t.Bord[0]->CardsToShow(), 9);
    expectClearOfCards(t, "dealing layout");

    ASSERT_TRUE(d.runUntil(
        [&] {
            return t.myGameStatus == StatusPlayStart && t.playState.SeatToMove == 0 && !t.LblSuggest->isHidden() &&
                   !t.LblSuggest->text().isEmpty();
        },
        3600 * 1000));
    ASSERT_EQ(t.Bord[0]->CardsToShow(), 6);
    expectClearOfCards(t, "trick-play layout");
    for (QObject* o : t.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == t.LblSuggest || w->isHidden()) continue;
        EXPECT_FALSE(w->geometry().intersects(t.LblSuggest->geometry())) << w->objectName().toStdString();
    }
    const labelfit::Fit fit = labelfit::measure(*t.LblSuggest, t.LblSuggest->text());
    EXPECT_TRUE(fit.fits()) << fit.describe().toStdString();
}

}  // namespace
