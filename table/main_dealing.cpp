// A new deal: clearing the table, shuffling, and dealing three rounds of
// three-card packets on the ticks of Timer2; the dealer markers.
#include "table/main.h"

#include "gamelog/records.h"
#include "table/bidpanel.h"
#include "table/tableimage.h"

#include <QLabel>

namespace {

// Dealing steps after the three packet rounds (counted in DealStep).
constexpr std::int16_t kPacketRounds = 3;
constexpr std::int16_t kLowerAllStep = 5;
constexpr std::int16_t kSortHumanStep = 12;
constexpr std::int16_t kHandOverStep = 15;

const QString kDealTag = QStringLiteral("DELUT");

// Dealer markers, in twips: full size (not stretched) and small (stretched).
struct MarkerPlace {
    int left;
    int top;
};
constexpr MarkerPlace kMarkerFull[4] = {{950, 8400}, {120, 600}, {1680, 600}, {10200, 600}};
constexpr MarkerPlace kMarkerSmall[4] = {{2560, 9600}, {240, 2040}, {2700, 120}, {9800, 2040}};
constexpr int kMarkerFullW = 1305, kMarkerFullH = 1740;
constexpr int kMarkerSmallW = 420, kMarkerSmallH = 580;

QString suitAbbreviation(std::int32_t farg) {
    switch (farg) {
    case 1: return QStringLiteral("Kl ");
    case 2: return QStringLiteral("Ru ");
    case 4: return QStringLiteral("Hj ");
    case 8: return QStringLiteral("Sp ");
    default: return QString();
    }
}

// The seat field of a packet line: the seat code padded to 7 characters.
QString seatField(std::int32_t seat) { return gamelog::seatCode(seat).leftJustified(7, QLatin1Char(' ')); }

// A number with its sign position: a blank before a value of 0 and above.
QString signedWithSignPlace(std::int32_t v) {
    return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
}

}  // namespace

QString Main::dealTraceCard(const Kort& c) {
    if (c.Typ == QLatin1String("5"))
        return QStringLiteral(" (") + signedWithSignPlace(c.farg) + QStringLiteral(") ") + c.Typ +
               QStringLiteral("  ");
    return suitAbbreviation(c.farg) + c.Typ + QStringLiteral("  ");
}

void Main::StartaDelut() {
    TomAllaBord();
    TomAllaHander();
    // A replayed or reloaded deal is dealt in the order the log reader set.
    if (!bReplay) Packe.Saka();
    LogPackeKomplett(*this);

    for (TableImage* img : {ImgKlUp, ImgRuUp, ImgHjUp, ImgSpUp, ImgHjChosen, ImgRuChosen, ImgKlChosen, ImgSpChosen})
        if (img) img->hide();
    for (int i = 0; i < 10; ++i) {
        if (PBBid[i]) PBBid[i]->hide();
        if (PBBidDN[i]) PBBidDN[i]->hide();
    }
    for (int i = 0; i < 4; ++i) {
        Hand[i]->ClearHand();
        Hand[i]->PutBud(-1);
        LabelBud[i]->setText(QString());
        setSeatLabelColor(i, qRgb(0, 0, 0));
    }
    PakkoImageXP[attSaka]->show();

    Log(QStringLiteral("DELAR UT KORT - (6)=Röd Zavro, (9)=Svart Zavro"));
    Log(QString());

    DealStep = 0;
    DealSeat = (attSaka + 1) % 4;
    Timer2.Tag = kDealTag;
}

void Main::Timer2_Timer() {
    if (!Timer2.Tag.isEmpty() && Timer2.Tag == kDealTag) DelutSteg();
}

void Main::DelutSteg() {
    if (DealStep < kPacketRounds) {
        dealPacket();
    } else if (DealStep == kLowerAllStep) {
        for (KortHand* h : Hand) {
            h->SattInKortIHanden();
            h->refresh();
        }
        ++DealStep;
    } else if (DealStep == kSortHumanStep) {
        // Only the human's hand is put in display order.
        Hand[0]->SortHand();
        ++DealStep;
    } else if (DealStep >= kHandOverStep) {
        Timer2.Tag.clear();
        BjudNext();
        ++DealStep;
    } else {
        ++DealStep;
    }
}

void Main::dealPacket() {
    KortHand* h = Hand[DealSeat];
    // Lower what the seat holds, so only the newest packet stands out.
    h->SattInKortIHanden();
    QString line = seatField(DealSeat);
    for (int k = 0; k < 3; ++k) {
        Kort* card = Packe.GeKort();
        line += dealTraceCard(*card);
        if (DealStep != 0) card->Kop = true;
        h->AddACardOSort(card, false);
    }
    Log(line);
    Log(QString());
    Label[DealSeat]->setText(h->HandNamn);
    h->refresh();
    const bool dealersPacket = DealSeat == attSaka;
    DealSeat = (DealSeat + 1) % 4;
    if (dealersPacket) ++DealStep;  // a round ends with the dealer's packet
}

void Main::PakkoStor() {
    for (int i = 0; i < 4; ++i) {
        TableImage* m = PakkoImageXP[i];
        m->setStretch(false);
        m->setGeometry(kMarkerFull[i].left / kTwipsPerPixel, kMarkerFull[i].top / kTwipsPerPixel,
                       kMarkerFullW / kTwipsPerPixel, kMarkerFullH / kTwipsPerPixel);
    }
}

void Main::PakkoLiten() {
    for (int i = 0; i < 4; ++i) {
        TableImage* m = PakkoImageXP[i];
        m->setGeometry(kMarkerSmall[i].left / kTwipsPerPixel, kMarkerSmall[i].top / kTwipsPerPixel,
                       kMarkerSmallW / kTwipsPerPixel, kMarkerSmallH / kTwipsPerPixel);
        m->setStretch(true);
    }
}

void Main::PakkoBort() {
    for (TableImage* m : PakkoImageXP) m->hide();
}
