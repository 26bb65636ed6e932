// Trick play on the table: starting it, pacing each seat's turn, taking each
// card into the trick and completing the trick (winner, points to the sides,
// next leader). The hands play their cards themselves (KortHand::Play and
// PlayIt), and a computer card with everything that follows it up to the
// next pause runs inside the call that plays it.
#include "table/main.h"

#include "platform/random.h"
#include "players/dealrules.h"
#include "players/suggestion.h"

#include <QLabel>

namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr std::int32_t kSeats = PlayState::kSeats;
constexpr int kTrickLogStars = 60;

}  // namespace

// ---------------------------------------------------------------- start

void Main::PlayInit() {
    LayoutBordForPlay();
    // The highest bidder leads the first trick.
    playState.ResetForPlayStart(gbBjuditHogst);
    for (int i = 0; i < kSeats; ++i) {
        Hand[i]->Tom = false;
        // Each hand knows its seat (a card is only played from the hand of
        // the seat to move), and the engine reads the seats' hands.
        Hand[i]->seat = i;
        adapter.setHand(i, Hand[i]);
    }
    Packe.ValjFarg(gbFarg);
    Play();
}

// ---------------------------------------------------------------- a turn

int Main::cardPauseMs() const {
    const int round = playState.RoundNo;
    const int base = 1400 - 100 * round - 30 * (14 - playState.PointsLeftAll);
    return base + platform::Random::instance().uniformInt(0, 449 - 50 * round);
}

int Main::foldPauseMs() const { return 1450 - 200 * playState.RoundNo; }

void Main::restartTimer1(int intervalMs) {
    Timer1.setEnabled(false);
    Timer1.setInterval(intervalMs);
    Timer1.setEnabled(true);
}

void Main::Play() {
    gbTmpRang = 0;
    gbTmpPoang = 0;
    const std::int32_t seat = playState.SeatToMove;
    if (!PlayState::validSeat(seat)) return;
    KortHand* hand = Hand[seat];

    if (!hand->HandEmpty(gbFarg)) {
        setSeatLabelColor(seat, kYellow);
        // The human's turn gets the same pause: it spaces the suggestion stages.
        restartTimer1(cardPauseMs());
        if (Timer1.Tag.isEmpty() && hand->HandSpelarTyp() == 0) {
            Timer1.Tag = QStringLiteral("Play");
            return;
        }
        Timer1.Tag.clear();
        hand->Play();
        return;
    }

    // No trump: one pause the first time, then the turn passes at once.
    if (!PlayState::isTrue(playState.SeatFolded[seat])) {
        restartTimer1(foldPauseMs());
        if (Timer1.Tag.isEmpty()) {
            Timer1.Tag = QStringLiteral("Play");
            return;
        }
    }
    Timer1.Tag.clear();
    hand->TomHand(gbFarg);
    playState.SeatFolded[seat] = PlayState::True;
    PlayNext();
}

// ---------------------------------------------------------------- the trick

void Main::PlayNext() {
    PlayState& ps = playState;
    const std::int32_t seat = ps.SeatToMove;
    if (PlayState::validSeat(seat)) {
        ps.TableCard[seat] = static_cast<std::int16_t>(gbTmpRang);
        ps.TablePoints[seat] = static_cast<std::int16_t>(gbTmpPoang);
    }
    gbTmpTyp.clear();
    gbTmpPoang = 0;
    gbTmpRang = 0;
    ps.SeatToMove = (seat + 1) % kSeats;

    if (ps.SeatToMove == ps.TrickLeader) {
        ps.SaveRoundHighest();
        const dealrules::TrickOutcome trick = dealrules::ScoreTrick(ps.TableCard, ps.TablePoints);
        if (trick.empty) {
            // No seat could play: the deal's card play is over.
            Aftermath();
            return;
        }
        scoreTrick(trick);
    }
    Timer1.Tag.clear();
    Play();
}

void Main::scoreTrick(const dealrules::TrickOutcome& trick) {
    PlayState& ps = playState;
    dealrules::CompleteTrick(ps, trick);
    LblScore->setText(QString::number(ps.PointsTakenVi) + QStringLiteral(" : ") + QString::number(ps.PointsTakenDe));
    LblScore->show();
    Log(QString(kTrickLogStars, QLatin1Char('*')));
}

// ---------------------------------------------------------------- for the hands

KortHand* Main::hand(int seat) { return PlayState::validSeat(seat) ? Hand[seat] : nullptr; }

void Main::setSuggestionCaption(const QString& text) { LblSuggest->setText(text); }

void Main::showSuggestion() { LblSuggest->show(); }

QString Main::GetSuggestionText(const QString& file, const QString& section, const QString& code,
                                const QString& language) {
    return ::GetSuggestionText(file, section, code, language, [this](const QString& line) { Log(line); });
}

// ---------------------------------------------------------------- accessors

void Main::SuggestSYD() { Hand[0]->SuggestSYD(); }

void Main::PlayCardIDX(std::int16_t& rang) {
    if (rang >= 0 && rang < PlayState::kRanks) playState.TrumpPlayed[rang] = PlayState::True;
}

std::int16_t Main::GetPlayCardIDX(std::int16_t& rang) {
    return (rang >= 0 && rang < PlayState::kRanks) ? playState.TrumpPlayed[rang] : PlayState::False;
}

std::int16_t Main::GetRoundDataRang(std::int16_t& seat) {
    return PlayState::validSeat(seat) ? playState.TableCard[seat] : std::int16_t{0};
}
