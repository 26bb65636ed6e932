// End of deal: the contract check, the game totals, the game-over rule and
// the games won per side in the registry; then the game waits for a click
// ("STOP_RUNDA") with the points animation running and the Replay button
// shown. A replayed deal shows its points but changes nothing else.
// ContinueAfterRound tidies up before the next deal.
#include "table/main.h"

#include "platform/textnum.h"
#include "players/dealrules.h"
#include "table/tableimage.h"
#include "ui/settings.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <cmath>

namespace {

// A total must exceed this to win the game.
constexpr std::int32_t kGameLimit = 61;
constexpr int kAftermathIntervalMs = 1000;

QString pointsText(std::int16_t vi, std::int16_t de) {
    return QString::number(vi) + QStringLiteral(" : ") + QString::number(de);
}

// The leading whole number of a stored count. Kept wide: a count past the
// 16-bit range goes on counting instead of wrapping. A count that does not
// parse as a number of at most 15 digits reads as 0: it is never turned
// into some other large number.
std::int64_t storedCount(const QString& text) {
    constexpr double kLimit = 1.0e15;  // far inside what a double holds exactly
    const double v = platform::leadingNumber(text);
    if (!(std::fabs(v) < kLimit)) return 0;
    return static_cast<std::int64_t>(std::nearbyint(v));  // halves to even
}

}  // namespace

// ---------------------------------------------------------------- Aftermath

void Main::Aftermath() {
    Timer1.setInterval(kAftermathIntervalMs);
    Timer1.setEnabled(true);
    if (Timer1.Tag.isEmpty()) {
        Timer1.Tag = QStringLiteral("A_OK");
        return;
    }
    Timer1.Tag.clear();

    LblClickVidare->show();
    const std::int16_t result = CheckContract();
    if (!bReplay) ScoreDeal(result);

    LblScore->setText(pointsText(playState.PointsTakenVi, playState.PointsTakenDe));
    LblScore->show();
    myGameStatus = StatusNewDeal;
    Timer1.Tag = QStringLiteral("STOP_RUNDA");

    StartPointsAnimation();
    Timer3.Tag = QStringLiteral("ANIMATE");

    createRoundEndButtons();
    ImgReplayUp->show();
    ImgReplayDn->show();
}

std::int16_t Main::CheckContract() {
    const dealrules::ContractOutcome c =
        dealrules::CheckContract(gbHogstaBudet, gbBjuditHogst, playState.PointsTakenVi, playState.PointsTakenDe);
    playState.PointsTakenVi = c.vi;
    playState.PointsTakenDe = c.de;
    return c.result;
}

void Main::ScoreDeal(std::int16_t result) {
    gbVi += playState.PointsTakenVi;
    gbDe += playState.PointsTakenDe;
    GameScoreVi = static_cast<std::int16_t>(gbVi);
    GameScoreDe = static_cast<std::int16_t>(gbDe);
    HandBidder = static_cast<std::int16_t>(gbBjuditHogst);
    HandResult = result;
    ViWonGame = false;
    DeWonGame = false;

    const bool viOver = gbVi > kGameLimit;
    const bool deOver = gbDe > kGameLimit;
    if (viOver && deOver) {
        // Both passed the limit in this deal: the contract decides.
        (dealrules::IsVi(gbBjuditHogst) ? ViWonGame : DeWonGame) = true;
    } else {
        ViWonGame = viOver;
        DeWonGame = deOver;
    }
    if (ViWonGame || DeWonGame) {
        LblGameOver->show();
        StartAdTicker();
        if (ViWonGame) CountGameWon(Settings::kTotalVi, LblStatisticVi);
        else CountGameWon(Settings::kTotalDe, LblStatisticDe);
    }
    AddScoreboardRow();
}

void Main::CountGameWon(const QString& name, QLabel* label) {
    const QString old = RegGetSetting(Settings::kUser, Settings::kStatistic, name, Settings::kZero);
    const std::int64_t count = storedCount(old) + 1;
    RegSaveSetting(Settings::kUser, Settings::kStatistic, name, platform::signPositionText(count));
    // The label shows what the registry now holds: after a failed write that
    // is still the old count, not a win that was never stored.
    label->setText(RegGetSetting(Settings::kUser, Settings::kStatistic, name, Settings::kZero));
}

// ---------------------------------------------------------------- after the wait

void Main::ContinueAfterRound() {
    if (gbVi > kGameLimit || gbDe > kGameLimit) {
        // The game just ended: a new one starts with the next deal.
        GamePlaying = false;
        gbVi = 0;
        gbDe = 0;
        ClearScoreboard();
        myGameStatus = StatusNewDeal;
    }
    bReplay = false;
    // The snapshot belonged to the deal just ended.
    hasPlayStartSnapshot_ = false;
    LblReplay->hide();
    LlbDisabled->hide();
    for (TableImage* img : {ImgContUp, ImgContDn, ImgReplayUp, ImgReplayDn, ImgReloadUp, ImgReloadDn}) img->hide();
    LblSuggest->setText(QString());
    LblSuggest->hide();
    LblLogFileName->hide();
    LBTrace->hide();
}
