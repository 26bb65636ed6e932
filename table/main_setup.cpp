// Table set-up and the operations on all hands at once.
#include "table/main.h"

#include "table/tableimage.h"
#include "ui/texts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

struct SeatSetup {
    const char* name;
    const char* code;
    std::int32_t playerType;  // 1 human, 0 computer
    std::int32_t layout;      // 0 horizontal, 1 vertical
};

constexpr SeatSetup kSeats[4] = {
    {"Victor", "SYD", 1, 0},
    {"Alice", "VAST", 0, 1},
    {"Bob", "NORD", 0, 0},
    {"Carlos", "OST", 0, 1},
};

// Rule files, the same for every seat; each reader puts gbInstallPath first.
const char* const kPlayRules = "ZavroPlayRulesAI.TXT";
const char* const kSuggestions = "Suggestion.txt";
const char* const kBidBase = "ZavroBidBase.txt";
const char* const kBidRules = "ZavroBidRulesAI.txt";

// Table-area sizes in twips: horizontal areas get the width, vertical ones
// the height.
constexpr int kBordDealTwips = 2760;
constexpr int kBordPlayTwips = 4200;

}  // namespace

void Main::InitBord() {
    bSuggest = false;
    // The developer tools stay hidden for the life of the window.
    BtnDebugMsg->hide();
    BtnLoadlog->hide();
    BtnPlaylog->hide();
    ImgTraceUp->hide();
    bLogging = true;
    StopAdTicker();
    Texts::InitTexts(LblClickVidare, LblReplay, LlbDisabled);
    ClearScoreboard();
    gbVi = 0;
    gbDe = 0;
    for (int i = 0; i < 4; ++i) setUpSeat(i);
    // The play engine's decision dumps belong in the game log.
    engine.LogSink = [this](const QString& line) { Log(line); };
    static const char* const kBordCodes[4] = {"SYD", "VAST", "NORD", "OST"};
    for (int i = 0; i < 4; ++i) Bord[i]->HandKod = QString::fromLatin1(kBordCodes[i]);
    Bord[1]->setLayoutStyle(1);
    Bord[3]->setLayoutStyle(1);
    KortKilled->setCardsToShow(3);
    KortKilled->HandKod = QStringLiteral("KILLED");
    myGameStatus = StatusNewDeal;
    attSaka = 0;
}

void Main::setUpSeat(int i) {
    KortHand* h = Hand[i];
    const SeatSetup& s = kSeats[i];
    // The hand's own seat: its bid label and bid log line are this seat's.
    h->seat = i;
    h->setLayoutStyle(s.layout);
    h->setHandSpelarTyp(s.playerType);
    h->setHandAktivitat(0);
    h->HandNamn = QString::fromLatin1(s.name);
    h->HandKod = QString::fromLatin1(s.code);
    h->setBordHand(Bord[i]);
    h->myPlayAI = QString::fromLatin1(kPlayRules);
    h->mySuggestionAI = QString::fromLatin1(kSuggestions);
    if (i > 0) h->VisaHanden = 1;
    h->myBjudAI = QString::fromLatin1(kBidBase);
    h->myBjudAIFile = QString::fromLatin1(kBidRules);
}

void Main::TomAllaBord() {
    for (KortHand* b : Bord) {
        b->ClearHand();
        b->refresh();
    }
}

void Main::TomAllaHander() {
    for (KortHand* h : Hand) {
        h->ClearHand();
        h->refresh();
    }
}

void Main::TomAllaKoptaKort() {
    for (KortHand* h : Hand) {
        h->TomKoptaKort();
        h->refresh();
    }
}

void Main::RefreshAlla() {
    for (int i = 0; i < 4; ++i) {
        Hand[i]->refresh();
        Bord[i]->refresh();
    }
}

void Main::LayoutBordForDeal() { layoutBord(kBordDealTwips, kBordDealTwips, 9); }

void Main::LayoutBordForPlay() { layoutBord(kBordPlayTwips, kBordPlayTwips, 6); }

void Main::layoutBord(int horizontalWidthTwips, int verticalHeightTwips, std::int16_t cardsToShow) {
    // The hand component then sizes itself from the card count and layout.
    for (int i : {2, 0}) {
        Bord[i]->resize(horizontalWidthTwips / kTwipsPerPixel, Bord[i]->height());
        Bord[i]->setCardsToShow(cardsToShow);
    }
    for (int i : {3, 1}) {
        Bord[i]->resize(Bord[i]->width(), verticalHeightTwips / kTwipsPerPixel);
        Bord[i]->setCardsToShow(cardsToShow);
    }
}
