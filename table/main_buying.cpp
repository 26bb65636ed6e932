// Discard and buying: between the trump choice and the first trick every
// hand is brought to six cards (fewer only when the deck runs out). The
// three seats left of the dealer lay away their non-trumps; then each buys
// back up to six, and the dealer takes the rest of the deck and keeps six.
// A seat holding more than six trumps gives up the weakest ones to the
// killed pile. On the way the round tells the computer players how many
// trumps each seat showed, and writes one buy record per buying seat.
#include "table/main.h"

#include "gamelog/records.h"
#include "ui/texts.h"

#include <QLabel>

#include <vector>

namespace {

constexpr int kHandSize = 6;
constexpr std::int32_t kHuman = 1;

std::int32_t seatAfter(std::int32_t seat, int steps) { return (seat + steps) % 4; }

}  // namespace

// ---------------------------------------------------------------- discard

void Main::SlangRunda() {
    for (int step = 1; step <= 3; ++step) {
        std::int32_t s = seatAfter(attSaka, step);
        const std::int16_t trumps = Hand[s]->AntalKortIFarg(gbFarg);
        playState.CardsBeforeBuying[s] = trumps;
        playState.TrumpsMine[s] = trumps;
        playState.TrumpsKnown[s] = trumps;
        std::int16_t keep = 0;
        SlangEjFarg(s, keep);
    }
    RefreshAlla();
}

void Main::SlangEjFarg(std::int32_t& seat, std::int16_t& keep) {
    KortHand* hand = Hand[seat];
    KortHand* bord = Bord[seat];
    // Every card passes through once, first card first: trumps are set
    // aside in the order met, the rest laid away on the table area.
    std::vector<Kort*> trumps;
    const int n = hand->AntalKort();
    for (int i = 0; i < n; ++i) {
        Kort* c = hand->TakeACard(1);
        if (c->isTrump(gbFarg)) trumps.push_back(c);
        else bord->AddACard(c, false);
    }
    for (Kort* c : trumps) hand->AddACard(c, false);
    if (keep <= 0) return;

    const int held = hand->AntalKort();
    if (held > kHandSize) {
        playState.TrumpsKnown[seat] = static_cast<float>(held);
        playState.TrumpsMine[seat] = static_cast<float>(held);
        hand->TaBortMeraKortAn6(gbFarg);
    }
    // Too few trumps: the laid-away cards that sort highest come back.
    for (int i = hand->AntalKort(); i < keep && bord->AntalKort() > 0; ++i) {
        Kort* c = bord->TakeACard(1);
        hand->AddACard(c, false);
    }
}

// ---------------------------------------------------------------- buying

void Main::KopRunda() {
    for (int step = 1; step <= 3; ++step) {
        std::int32_t s = seatAfter(attSaka, step);
        KopKort(s);
    }
    std::int32_t d = attSaka;
    dealerTakesTheRest(d);

    const std::int16_t trumps = Hand[d]->AntalKortIFarg(gbFarg);
    if (trumps > kHandSize) {
        playState.CardsBeforeBuying[d] = trumps;
        playState.TrumpsMine[d] = trumps;
        playState.TrumpsKnown[d] = trumps;
    } else {
        // The others know nothing of the dealer's trumps; its own count is
        // raised by the engine at its first turn.
        playState.CardsBeforeBuying[d] = -1;
        playState.TrumpsKnown[d] = 0;
    }
    std::int16_t keep = kHandSize;
    SlangEjFarg(d, keep);
    RefreshAlla();
    PakkoLiten();
    // Nothing writes the play state between here and the first trick.
    SavePlayStartSnapshot();
}

void Main::dealerTakesTheRest(std::int32_t dealer) {
    const int r = Packe.KortIPacken();
    if (r <= 0) return;  // an empty deck: no buy record at all
    KortHand* hand = Hand[dealer];
    const bool human = hand->HandSpelarTyp() == kHuman;
    Log(koperTag(dealer));
    for (int i = 0; i < r; ++i) {
        Kort* c = Packe.GeKort();
        if (c->isTrump(gbFarg)) Log(gamelog::trumpWord(*c, gbFarg));
        if (human) {
            c->Kop = true;
            hand->AddACard(c, false);
        } else {
            hand->AddACardOSort(c, false);
        }
    }
    Log(QStringLiteral("<END>"));
    Log(QString());
}

void Main::KopKort(std::int32_t& seat) {
    KortHand* hand = Hand[seat];
    const int n = hand->AntalKort();
    if (n > kHandSize) {
        playState.TrumpsKnown[seat] = static_cast<float>(n);
        playState.TrumpsMine[seat] = static_cast<float>(n);
        hand->TaBortMeraKortAn6(gbFarg);
    }
    if (n == kHandSize) return;  // buys nothing, writes no record

    const bool human = hand->HandSpelarTyp() == kHuman;
    Log(koperTag(seat));
    for (int i = n; i < kHandSize; ++i) {
        // An empty deck gives a missing card: no trump, refused by the hand.
        Kort* c = Packe.GeKort();
        if (c->isTrump(gbFarg)) Log(gamelog::trumpWord(*c, gbFarg));
        c->Kop = true;
        if (human) hand->AddACard(c, false);
        else hand->AddACardOSort(c, false);
    }
    Log(QStringLiteral("<END>"));
    Log(QString());
}

// ---------------------------------------------------------------- surplus

void Main::noteSurplusTrumps(const QString& handName) {
    LblKilledCards->setText(LblKilledCards->text() + handName + QLatin1Char(' ') + Texts::MoreThanSixCardsText() +
                            QLatin1Char('\n'));
    LblKilledCards->show();
    LblNotInPlay->setText(Texts::CardsNotInPlayText());
    LblNotInPlay->show();
}
