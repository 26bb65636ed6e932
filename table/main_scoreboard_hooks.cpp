// The score board, the points animation and the game-end ticker as the end
// of a deal calls them. The rules live in the components (ui/scoreboard,
// ui/pointsanimation, ui/adticker); these entry points hand them the
// table's inputs and controls.
#include "table/main.h"

#include <QLabel>

// ---------------------------------------------------------------- components

ViDeScoreboard& Main::scoreboard() {
    if (!scoreboard_) {
        ScoreboardWidgets::Rows rows;
        rows.LabelVi = LabelVi;
        rows.LabelDe = LabelDe;
        rows.PBBudet = PBBudet;
        rows.ImgBudNamn = ImgBudNamn;
        rows.ImgPlayer = ImgPlayer;
        scoreboardWidgets_ = std::make_unique<ScoreboardWidgets>(rows, strips);
        scoreboard_ = std::make_unique<ViDeScoreboard>(*scoreboardWidgets_);
    }
    return *scoreboard_;
}

ScoreAnimation& Main::pointsAnimation() {
    if (!pointsAnimation_) {
        tableAreas_ = std::make_unique<KortHandTableAreas>(Bord);
        pointsAnimation_ = std::make_unique<ScoreAnimation>(playState, *tableAreas_, *LlbAnimate);
    }
    return *pointsAnimation_;
}

Advertisement& Main::adTicker() {
    if (!adTicker_) adTicker_ = std::make_unique<Advertisement>(TimerAD, *LblTicker);
    return *adTicker_;
}

// ---------------------------------------------------------------- score board

// Empties every row (table set-up, a won game's reset).
void Main::ClearScoreboard() { scoreboard().ClearScoreboard(); }

// Appends the row the inputs GameScoreVi, GameScoreDe, HandResult,
// HandBidder, ViWonGame and DeWonGame describe.
void Main::AddScoreboardRow() {
    ViDeScoreboard& board = scoreboard();
    board.GameScoreVi = GameScoreVi;
    board.GameScoreDe = GameScoreDe;
    board.HandResult = HandResult;
    board.HandBidder = HandBidder;
    board.ViWonGame = ViWonGame;
    board.DeWonGame = DeWonGame;
    board.AddScoreboardRow();
}

// ---------------------------------------------------------------- ticker

void Main::StartAdTicker() { adTicker().StartAdTicker(); }
void Main::StopAdTicker() { adTicker().StopAdTicker(); }
void Main::TimerAD_Timer() { adTicker().TimerAD_Timer(); }

// ---------------------------------------------------------------- animation

// Every raised card on the table areas back in line.
void Main::ResetTableHighlight() { pointsAnimation().ResetTableHighlight(); }

// Back to its start, the first trick.
void Main::StartPointsAnimation() {
    AnimRound = 1;
    AnimState = 0;
    AnimPointsVi = 0;
    AnimPointsDe = 0;
}

// One step from AnimRound, AnimState, AnimPointsVi and AnimPointsDe, which
// take the step's result.
void Main::AnimationStep() {
    ScoreAnimation& anim = pointsAnimation();
    anim.AnimRound = AnimRound;
    anim.AnimState = AnimState;
    anim.AnimPointsVi = AnimPointsVi;
    anim.AnimPointsDe = AnimPointsDe;
    anim.AnimationStep();
    AnimRound = anim.AnimRound;
    AnimState = anim.AnimState;
    AnimPointsVi = anim.AnimPointsVi;
    AnimPointsDe = anim.AnimPointsDe;
}

void Main::Timer3_Timer() {
    if (Timer3.Tag == QLatin1String("ANIMATE")) AnimationStep();
}
