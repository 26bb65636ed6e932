// Trick play of the hand component: the seat's turn, playing a card, finding
// a trump by rank and showing the play suggestion.
#include "cards/korthand.h"

#include "cards/tablehost.h"
#include "platform/dialogs.h"
#include "platform/vbtimer.h"
#include "players/engineadapter.h"
#include "players/playengine.h"
#include "players/playstate.h"

#include <QColor>
#include <array>

namespace {

constexpr std::array<const char*, 4> kSeatWords = {"SYD ", "VAST ", "NORD ", "OST "};
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr int kEmptyLinesAfterCard = 5;

QString seatWord(std::int32_t seat) {
    return PlayState::validSeat(seat) ? QString::fromLatin1(kSeatWords[static_cast<std::size_t>(seat)]) : QString();
}

// The probability is padded so that the traces line up: "100" takes one
// place more than the usual two digits.
QString probabilityAndTrace(const PlayEngine& engine) {
    const QString& p = engine.PlayProbabilityText;
    return p + (p == QStringLiteral("100") ? QStringLiteral("  ") : QStringLiteral("   ")) + engine.PlayTrace;
}

// A card is only ever played from the hand of the seat to move, and the
// human's hand plays only while it waits for its card. A click on the human's
// hand at any other moment (a stale wait after the table started play anew,
// another seat to move) would otherwise take the human's card and book it
// for whichever seat is to move.
bool handMayPlay(const KortHand& hand, const PlayState& ps) {
    if (hand.seat != ps.SeatToMove) return false;
    return hand.mySpelarTyp == SeatHand::kComputer || hand.HandAktivitat() == 1;
}

}  // namespace

void KortHand::Play() {
    if (host_ == nullptr) return;
    host_->playEngine().PlayForSeat(host_->playStateRef().SeatToMove);
    if (mySpelarTyp == 1) {
        // The hand now plays the trump the user clicks; the suggestion
        // follows through the Timer1 stages.
        handAktivitat_ = 1;
        host_->timer1().Tag = QStringLiteral("Suggest");
    }
}

void KortHand::PlayIt(int idx) {
    if (host_ == nullptr) return;
    TableState& st = host_->state();
    PlayState& ps = host_->playStateRef();
    if (!handMayPlay(*this, ps)) return;
    if (idx < 1 || idx > colHand.count()) {
        platform::MsgBox(QStringLiteral("ERROR - Wrong index"), platform::mb::OkOnly);
        return;
    }
    if (!colHand.item(idx)->isTrump(st.gbFarg)) {
        platform::MsgBox(QStringLiteral("ERROR - Card chosen not right color"), platform::mb::OkOnly);
        return;
    }

    Kort* card = TakeACard(idx);
    st.gbTmpPoang = card->Poang;
    st.gbTmpRang = card->Rang;
    st.gbTmpTyp = card->Typ;
    card->Kop = false;

    std::int16_t rang = card->Rang;
    ps.RecordCardPlayed(rang);
    ps.NoteWithoutZavro(rang, host_->engineAdapter().TrumpRanksInHand(ps.SeatToMove));
    host_->PlayCardIDX(rang);

    const QString word = seatWord(ps.SeatToMove);
    const PlayEngine& engine = host_->playEngine();
    host_->traceAdd(word + QLatin1Char('\t') + probabilityAndTrace(engine));
    host_->Log(word + QStringLiteral("plays: ") + card->Typ);
    if (mySpelarTyp == 1) host_->Log(QStringLiteral("Suggestion:"));
    host_->Log(ps.PlayRulesVersion);
    host_->Log(engine.PlayProbabilityText + QStringLiteral("   ") + engine.PlayTrace);
    for (int i = 0; i < kEmptyLinesAfterCard; ++i) host_->Log(QString());

    if (bordHand_ != nullptr) bordHand_->AddACardOSort(card, true);
    refresh();

    handAktivitat_ = 0;
    host_->setSeatLabelColor(ps.SeatToMove, kBlack);
    host_->PlayNext();
}

std::int16_t KortHand::FindCardIDXofRang(std::int16_t rank) const {
    const std::int32_t trump = host_ != nullptr ? host_->state().gbFarg : 0;
    for (int i = 1; i <= colHand.count(); ++i) {
        const Kort* c = colHand.item(i);
        if (c->isTrump(trump) && c->Rang == rank) return static_cast<std::int16_t>(i);
    }
    return -1;
}

void KortHand::SuggestSYD() {
    if (host_ == nullptr) return;
    const TableState& st = host_->state();
    if (!st.bSuggest) return;
    const std::int16_t idx = host_->engineAdapter().SuggestedCardIdx;
    if (idx > 0) {
        KortHand* toMove = host_->hand(host_->playStateRef().SeatToMove);
        (toMove != nullptr ? toMove : this)->StickOut(idx);
    }
    const QString language = QStringLiteral("<") + QStringLiteral("ENGLISH") + QStringLiteral(">");
    host_->setSuggestionCaption(host_->GetSuggestionText(st.gbInstallPath + mySuggestionAI, QStringLiteral("<INPLAY>"),
                                                         host_->playEngine().PlaySuggestText, language));
    if (st.bLogging) host_->showSuggestion();
}
