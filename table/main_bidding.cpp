// The bidding round: one seat per paced step, the dealer last; the highest
// bid and its bidder once the dealer has bid; and the human's bid panel.
#include "table/main.h"

#include "gamelog/records.h"
#include "platform/random.h"
#include "table/bidpanel.h"
#include "table/paintedbox.h"
#include "table/picturebutton.h"

#include <QLabel>

namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Bid buttons: 37 x 37 at Left 2880 + 600 x i, Top 7440 twips.
constexpr int kBidLeftTwips = 2880;
constexpr int kBidStepTwips = 600;
constexpr int kBidTopTwips = 7440;

bool validButton(int index) { return index >= 0 && index < BidPanel::kButtons; }

}  // namespace

void Main::createBidPanel() {
    const int px = kTwipsPerPixel;
    for (int i = 0; i < BidPanel::kButtons; ++i) {
        PBBid[i] = new PaintedBox(this);
        PBBidDN[i] = new PaintedBox(this);
        PBBid[i]->setObjectName(QStringLiteral("PBBid%1").arg(i));
        PBBidDN[i]->setObjectName(QStringLiteral("PBBidDN%1").arg(i));
        for (PaintedBox* box : {PBBid[i], PBBidDN[i]}) {
            box->setGeometry((kBidLeftTwips + kBidStepTwips * i) / px, kBidTopTwips / px, BidPanel::kCell,
                             BidPanel::kCell);
            box->hide();
        }
    }
    strips = BidStrips::fromAssets();
    bidPanel_ = new BidPanel(PBBid, PBBidDN, strips, this);

    for (int i = 0; i < BidPanel::kButtons; ++i) {
        auto* button = new PictureButton(PBBid[i], PBBidDN[i], this);
        const auto index = static_cast<std::int16_t>(i);
        button->onMouseDown = [this, index] { PBBid_MouseDown(index); };
        button->onMouseUp = [this, index] { PBBid_MouseUp(index); };
        bidButtons_[i] = button;
    }
}

void Main::BjudNext() {
    Timer1.setInterval(platform::Random::instance().uniformInt(1200, 1499));
    if (Timer1.Tag.isEmpty()) {
        Timer1.Tag = QStringLiteral("Bjudnext");
        return;
    }
    Timer1.Tag.clear();
    attBjuda = (attBjuda + 1) % 4;
    // The dealer whom nobody has outbid is told so and must bid 6.
    if (attBjuda == attSaka && gbHogstaBudet == 0) gbHogstaBudet = 5;
    setSeatLabelColor(attBjuda, kYellow);
    Hand[attBjuda]->bjud(gbHogstaBudet);
}

void Main::HittaHogBud() {
    // In bidding order, the dealer last; an equal bid goes to the later seat,
    // so when everybody passed the dealer holds the contract.
    const int first = (attSaka + 1) % 4;
    std::int16_t best = 0;
    for (int k = 0; k < 4; ++k) {
        const int seat = (first + k) % 4;
        const std::int16_t bid = Hand[seat]->GeBud();
        if (k == 0 ? bid >= 0 : bid >= best) {
            gbBjuditHogst = seat;
            best = bid;
        }
    }
    if (best == 0) {
        gbHogstaBudet = 6;
        Hand[gbBjuditHogst]->PutBud(6);
    }
    LogHogstaBud(*this, gbBjuditHogst, gbHogstaBudet, harPacko);
    for (int i = 0; i < 4; ++i) {
        if (i != gbBjuditHogst) LabelBud[i]->setText(QString());
    }
}

void Main::StartFargVal() {
    setSeatLabelColor(gbBjuditHogst, kYellow);
    Hand[gbBjuditHogst]->ValdFarg();
}

void Main::LoadBjudform(std::int16_t& suggest) {
    if (gbHogstaBudet == 5) {
        // The human deals and nobody bid: no choice, the bid is 6.
        bidPanel_->showForcedPass();
        gbHogstaBudet = 6;
        Hand[attBjuda]->PutBud(6);
        UnloadBjudform();
        return;
    }
    bidPanel_->open(gbHogstaBudet, attSaka == attBjuda, suggest);
    if (bSuggest) ShowBjudSuggestButton();
}

void Main::ShowBjudSuggestButton() { bidPanel_->showSuggestion(); }

void Main::PBBid_MouseDown(std::int16_t Index) {
    if (!validButton(Index) || !BidPanel::isOpen(Index, gbHogstaBudet)) return;
    bidPanel_->pressLook(Index, bSuggest);
}

void Main::PBBid_MouseUp(std::int16_t Index) {
    if (!validButton(Index) || !BidPanel::isOpen(Index, gbHogstaBudet)) return;
    bidPanel_->releaseLook(Index);
    const std::int16_t bid = BidPanel::bidOf(Index);
    if (bid > 0) gbHogstaBudet = bid;
    Hand[attBjuda]->PutBud(bid);
    // The next seat's bid comes a full interval after the human's.
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
    UnloadBjudform();
}

void Main::UnloadBjudform() {
    Hand[0]->SattInKortIHanden();
    LblSuggest->setText(QString());
    LblSuggest->hide();
    bidPanel_->close();
    setSeatLabelColor(attBjuda, kBlack);
    myGameStatus = StatusBidding;
    Run();
}

void Main::hideBidSuggestion() { bidPanel_->hideSuggestion(); }
