#pragma once
// The table window: the program's start-up object and only main window. It
// owns the game state (the TableState fields it inherits), the nine hand
// components, the deck and the play state, and drives every deal through one
// state machine: Run performs the step selected by myGameStatus; a step that
// must wait arms Timer1 with a word in its Tag and returns; the Timer1 tick
// calls the step again; clicks continue the game where it waits for the user.
//
// There is one thread and no loop of the game's own: every pause is a timer
// tick or a mouse click, and each handler runs its whole call chain to the
// end before the next event is taken.
//
// Controls are public members named as the game's code names them; control
// arrays are std::arrays indexed from 0. Positions are designed in twips and
// laid out at twips / 15 pixels.
//
// Main's operations live in several files, by phase:
//   main_window.cpp   construction, layout, Form_Load/Unload, Run, the Timer1
//                     tick, AdvanceMe, the About/Exit picture buttons, exit
//   main_setup.cpp    table set-up and the table-wide hand operations
//   main_dealing.cpp  a new deal: StartaDelut, DelutSteg, dealer markers
//   main_log.cpp      the log sink glue and the trace list
//   main_host.cpp     what the hand components call (TableHost)
//   main_suggest.cpp  the suggestion toggle
//   main_bidding.cpp  the bidding round and the bid panel
//   main_trump.cpp    the human's trump choice (suit buttons)
//   main_buying.cpp   discard and buying
//   main_play.cpp     trick play
//   main_scoring.cpp  end of deal: contract, totals, games won
//   main_replay.cpp   round-end buttons and the replay of the last deal
//   main_devtools.cpp replay and reload from a game log, debug snapshot,
//                     trace list
//   main_scoreboard_hooks.cpp  score board, animation and ticker entry points

#include "cards/korthand.h"
#include "cards/packe.h"
#include "cards/tablehost.h"
#include "cards/tablestate.h"
#include "table/bidpanel.h"
#include "gamelog/debugsnapshot.h"
#include "gamelog/logsink.h"
#include "platform/vbtimer.h"
#include "players/engineadapter.h"
#include "players/playengine.h"
#include "players/playstate.h"
// score board, points animation and game-end ticker
#include "table/scoreboardwidgets.h"
#include "ui/adticker.h"
#include "ui/pointsanimation.h"
#include "ui/scoreboard.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class PictureButton;
class BidPanel;
class TableImage;
class AboutBox;
class PackeControl;

class Main : public QWidget, public TableState, public TableHost {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    // Window caption: "Velmora 2.5 --- " and the product's web address.
    static QString captionFor(const QString& webAddress);

    // Builds the window and its controls, then runs the start-up (Form_Load):
    // the table is set up and the first deal starts. The working folder (the
    // current directory at this moment) becomes gbInstallPath. beforeLoad,
    // when given, runs on the built window just before the start-up (a test
    // or the headless driver attaches its observers there).
    explicit Main(QWidget* parent = nullptr, const std::function<void(Main&)>& beforeLoad = {});
    ~Main() override;

    // ---- TableHost ----
    TableState& state() override { return *this; }
    void AdvanceMe() override;
    void Run() override;
    void Log(const QString& text) override;
    // The trace list keeps this many of the latest lines.
    static constexpr int kTraceLines = 2000;
    void traceAdd(const QString& text) override;
    void clearSuggestion() override;
    void setBidLabel(int seat, const QString& text) override;
    void setSeatLabelColor(int seat, QRgb color) override;
    void LoadBjudform(std::int16_t& suggest) override;  // main_bidding.cpp
    void LoadFargForm() override;                       // main_trump.cpp
    void showChosenSuit(std::int32_t farg) override;    // main_trump.cpp
    ::Packe& deck() override { return Packe; }

    // ---- start-up and shut-down ----
    void Form_Load();
    void Form_Unload();
    // True once the window has been unloaded (the program ends).
    bool unloaded() const { return unloaded_; }

    // ---- the log sink ----
    void LogInit();
    void LogClose();
    LogSink& logSink() { return logSink_; }

    // ---- timers ----
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void TimerAD_Timer();

    // ---- mouse handlers that continue the game ----
    void Form_Click();
    void Form_MouseDown();

    // ---- picture buttons About and Exit ----
    void ImgAboutUp_MouseDown();
    void ImgAboutUp_MouseUp();
    void ImgExitUp_MouseDown();
    void ImgExitUp_MouseUp();

    // ---- table-wide hand operations ----
    void TomAllaBord();
    void TomAllaHander();

    // ---- dealing ----
    void PakkoStor();
    void PakkoLiten();
    void PakkoBort();

    // ---- suggestion toggle ----
    void ImgSuggestUp_MouseDown();
    void ImgSuggestDn_MouseDown();

    // ---- trick play (main_play.cpp) ----
    // Starts trick play: the highest bidder leads the first trick.
    void PlayInit();
    // The turn of SeatToMove: a computer seat's card or a first fold waits
    // one Timer1 tick ("Play"); the human's hand is asked at once; a seat
    // that has folded before passes at once.
    void Play();
    // Takes the card just played (or the fold) into the trick, completes
    // the trick when the turn is back at its leader, ends card play with
    // Aftermath when a trick passes with no card, and calls Play.
    void PlayNext() override;
    void PlayCardIDX(std::int16_t& rang) override;
    std::int16_t GetPlayCardIDX(std::int16_t& rang);
    std::int16_t GetRoundDataRang(std::int16_t& seat);
    // The play suggestion on Hand(0) (the "SuggestOK" stage of Timer1).
    void SuggestSYD();
    // What the hands call during trick play (TableHost).
    KortHand* hand(int seat) override;
    PlayState& playStateRef() override { return playState; }
    EngineAdapter& engineAdapter() override { return adapter; }
    PlayEngine& playEngine() override { return engine; }
    platform::VbTimer& timer1() override { return Timer1; }
    void setSuggestionCaption(const QString& text) override;
    void showSuggestion() override;
    QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                              const QString& language) override;

private:
    // Pause before a computer card (also spaces the human's suggestion
    // stages): shorter in later tricks and as fewer points remain out.
    int cardPauseMs() const;
    // Pause before a seat without trumps lays its hand down, the first time.
    int foldPauseMs() const;
    void restartTimer1(int intervalMs);
    bool trickIsEmpty() const;
    // Points of the complete trick to the sides, the winner leads next.
    void scoreTrick();

public:

    // ---- end of deal (main_scoring.cpp) ----
    void Aftermath();
    void ContinueAfterRound();
    void ResetTableHighlight();

    // ==================================================================
    // End of deal, round-end buttons and the replay of the last deal.
    // Defined in main_scoring.cpp (Aftermath, contract, totals, games won)
    // and main_replay.cpp (round-end buttons, replay, play-start snapshot);
    // the score board, animation and ticker entry points they call are in
    // main_scoreboard_hooks.cpp.
    // ------------------------------------------------------------------
    // Round-end picture buttons Continue, Reload and Replay, press and
    // release as the mouse does (the release acts).
    void ImgcontUp_MouseDown();
    void ImgContUp_Mouseup();
    void ImgReloadUp_MouseDown();
    void ImgReloadUp_Mouseup();
    void ImgReplayUp_MouseDown();
    void ImgReplayUp_Mouseup();
    // Wires the three round-end buttons to their images; does nothing when
    // they are wired already. Aftermath and the handlers above call it; any
    // other step that shows a round-end button calls it first.
    void createRoundEndButtons();
    PictureButton* contButton();
    PictureButton* reloadButton();
    PictureButton* replayButton();

    // The play state as it stood when trick play of the deal first began,
    // taken when buying is done. A replay of the last deal starts from it,
    // not from what the first play left (the engine raises the trump counts
    // as play goes on). A step that starts trick play of a deal by another
    // way (a deal rebuilt from a game log) saves it itself.
    void SavePlayStartSnapshot();
    bool hasPlayStartSnapshot() const { return hasPlayStartSnapshot_; }
    const PlayState& playStartSnapshot() const { return playStartSnapshot_; }

    // Score-board inputs, set by Aftermath before AddScoreboardRow.
    std::int16_t GameScoreVi = 0;
    std::int16_t GameScoreDe = 0;
    std::int16_t HandResult = 0;  // the bid when made, minus the bid when set
    std::int16_t HandBidder = 0;
    bool ViWonGame = false;
    bool DeWonGame = false;
    // Points animation state, reset by StartPointsAnimation.
    std::int16_t AnimRound = 0;
    std::int32_t AnimState = 0;
    std::int16_t AnimPointsVi = 0;
    std::int16_t AnimPointsDe = 0;
    // Score board, points animation and game-end ticker entry points
    // (main_scoreboard_hooks.cpp). StartPointsAnimation puts the animation
    // at its start (trick 1, state 0, sums 0); Aftermath then sets Timer3's
    // Tag "ANIMATE".
    void AddScoreboardRow();
    void StartPointsAnimation();
    void StartAdTicker();

    // Surplus trumps (TableHost; main_buying.cpp).
    KortHand* killedPile() override { return KortKilled; }
    void noteSurplusTrumps(const QString& handName) override;

private:
    std::int16_t CheckContract();
    void ScoreDeal(std::int16_t result);
    void CountGameWon(const QString& name, QLabel* label);
    void continueReleased();
    void reloadReleased();
    void replayReleased();
    void ReplayRestoreHands();
    void ReplayRestorePlayState();
    void dealerTakesTheRest(std::int32_t dealer);
    PictureButton* contButton_ = nullptr;
    PictureButton* reloadButton_ = nullptr;
    PictureButton* replayButton_ = nullptr;
    PlayState playStartSnapshot_;
    bool hasPlayStartSnapshot_ = false;

public:
    // ==================================================================
    // Score board, points animation, game-end ticker and about box: the
    // components behind the entry points in main_scoreboard_hooks.cpp.
    // The board, the animation and the ticker are made on first use (the
    // table set-up already clears the board and stops the ticker). The
    // fields above (GameScoreVi .. DeWonGame, AnimRound .. AnimPointsDe)
    // stay the table's: the entry points hand them to the components and
    // take the animation's back after each step.
    // ------------------------------------------------------------------
    ViDeScoreboard& scoreboard();
    ScoreAnimation& pointsAnimation();
    Advertisement& adTicker();
    // The about box once the About button has shown it, else nullptr.
    AboutBox* aboutBox() const { return aboutBox_; }

private:
    std::unique_ptr<ScoreboardWidgets> scoreboardWidgets_;
    std::unique_ptr<ViDeScoreboard> scoreboard_;
    std::unique_ptr<KortHandTableAreas> tableAreas_;
    std::unique_ptr<ScoreAnimation> pointsAnimation_;
    std::unique_ptr<Advertisement> adTicker_;
    AboutBox* aboutBox_ = nullptr;  // a child of the window
    // ==================================================================

public:
    // ==================================================================
    // Bidding round, bid panel and the human's trump choice.
    // Defined in main_bidding.cpp and main_trump.cpp; the bid panel's
    // widget classes live in their own files (bid panel, painted box).
    // ------------------------------------------------------------------
    void BjudNext();
    void HittaHogBud();
    void StartFargVal();
    void ShowBjudSuggestButton();
    // Suggestion mode switched off during the human's bid: the button marked
    // "Suggest" is repainted in the normal look; its mark stays.
    void hideBidSuggestion();
    void UnloadBjudform();
    void PBBid_MouseDown(std::int16_t Index);
    void PBBid_MouseUp(std::int16_t Index);
    void UnloadFargForm();
    void ImgKlUp_MouseDown();
    void ImgRuUp_MouseDown();
    void ImgHjUp_MouseDown();
    void ImgSpUp_MouseDown();
    void ImgKlUp_MouseUp();
    void ImgRuUp_MouseUp();
    void ImgHjUp_MouseUp();
    void ImgSpUp_MouseUp();

    // Bid buttons: index 0 pass, i = 1..9 the bid i + 5. Their Tag (in
    // the box) is "Suggest" on the suggested button.
    std::array<PaintedBox*, 10> PBBid{};
    std::array<PaintedBox*, 10> PBBidDN{};
    // The hidden strip pictures the bid buttons (and the score board) are
    // painted from (PBButtonsBackground, PBNumbersBlue, ...).
    BidStrips strips;
    // Suit buttons (Up/Dn pairs) and the chosen-trump pictures.
    TableImage* ImgKlUp = nullptr;
    TableImage* ImgKlDn = nullptr;
    TableImage* ImgRuUp = nullptr;
    TableImage* ImgRuDn = nullptr;
    TableImage* ImgHjUp = nullptr;
    TableImage* ImgHjDn = nullptr;
    TableImage* ImgSpUp = nullptr;
    TableImage* ImgSpDn = nullptr;
    TableImage* ImgKlChosen = nullptr;
    TableImage* ImgRuChosen = nullptr;
    TableImage* ImgHjChosen = nullptr;
    TableImage* ImgSpChosen = nullptr;

    // The bid panel's drawing and rules, and the picture buttons of the bid
    // boxes (PBBid Up, PBBidDN Dn) and of the suits (clubs, diamonds,
    // hearts, spades). press()/release() on them act as the mouse does.
    BidPanel* bidPanel() const { return bidPanel_; }
    PictureButton* bidButton(int index) const { return bidButtons_[index]; }
    PictureButton* suitButton(int suitIndex) const { return suitButtons_[suitIndex]; }

private:
    // Called by the constructor: build the bid panel (PBBid, PBBidDN, the
    // strips) and the suit buttons with the chosen pictures, as children
    // of this window at their designed places, all hidden.
    void createBidPanel();
    void createSuitButtons();
    // (private members of the bidding and trump files go here)
    struct SuitButtonRow;
    static const SuitButtonRow& suitRow(int suitIndex);
    void suitReleased(int suitIndex);
    BidPanel* bidPanel_ = nullptr;
    std::array<PictureButton*, 10> bidButtons_{};
    std::array<PictureButton*, 4> suitButtons_{};
    // ==================================================================

public:
    // ---- the components ----
    std::array<KortHand*, 4> Hand{};
    std::array<KortHand*, 4> Bord{};
    KortHand* KortKilled = nullptr;
    ::Packe Packe;
    // The deck's control, named "Packe" like the deck: 32 x 32 pixels with
    // its one label. The deck draws no cards and the table gives it no place
    // to be seen, so it lies hidden at the table's top left corner, as a
    // control only seen at design time.
    PackeControl* packeControl = nullptr;
    PlayState playState;
    // The play engine and its window on the table and the seat hands.
    EngineAdapter adapter{playState, *this};
    PlayEngine engine{adapter};

    // ---- timers (created in this order: ties fire in this order) ----
    platform::VbTimer Timer1{QStringLiteral("Timer1")};
    platform::VbTimer Timer2{QStringLiteral("Timer2")};
    platform::VbTimer Timer3{QStringLiteral("Timer3")};
    platform::VbTimer TimerAD{QStringLiteral("TimerAD")};

    // ---- labels ----
    QLabel* LblClickVidare = nullptr;
    QLabel* LblScore = nullptr;
    QLabel* LblGameOver = nullptr;
    QLabel* LlbAnimate = nullptr;
    QLabel* LblStatisticVi = nullptr;
    QLabel* LblStatisticDe = nullptr;
    QLabel* LblKilledCards = nullptr;
    QLabel* LblNotInPlay = nullptr;
    QLabel* LblSuggest = nullptr;
    QLabel* LblReplay = nullptr;
    QLabel* LlbDisabled = nullptr;
    QLabel* LblLogFileName = nullptr;
    QLabel* LblTicker = nullptr;
    std::array<QLabel*, 4> Label{};     // seat names
    std::array<QLabel*, 4> LabelBud{};  // seat bids
    std::array<QLabel*, 11> LabelVi{};  // score board rows
    std::array<QLabel*, 11> LabelDe{};

    // ---- images ----
    TableImage* ImgAboutUp = nullptr;
    TableImage* ImgAboutDn = nullptr;
    TableImage* ImgExitUp = nullptr;
    TableImage* ImgExitDn = nullptr;
    TableImage* ImgSuggestUp = nullptr;
    TableImage* ImgSuggestDn = nullptr;
    TableImage* ImgReplayUp = nullptr;
    TableImage* ImgReplayDn = nullptr;
    TableImage* ImgContUp = nullptr;
    TableImage* ImgContDn = nullptr;
    TableImage* ImgReloadUp = nullptr;
    TableImage* ImgReloadDn = nullptr;
    TableImage* ImgTraceUp = nullptr;
    TableImage* ImgTraceDn = nullptr;
    TableImage* ImgDebug = nullptr;
    TableImage* Image1 = nullptr;
    TableImage* Image2 = nullptr;
    std::array<TableImage*, 4> PakkoImageXP{};  // dealer markers
    std::array<TableImage*, 4> ImgPlayer{};     // seat pictures
    std::array<TableImage*, 11> ImgBudNamn{};   // score board: contract holder
    // Score board bid tiles: painted boxes, created with the score board.
    std::array<PaintedBox*, 11> PBBudet{};

    // ---- developer controls (hidden by the set-up) ----
    QPushButton* BtnDebugMsg = nullptr;
    QPushButton* BtnLoadlog = nullptr;
    QPushButton* BtnPlaylog = nullptr;
    QListWidget* LBTrace = nullptr;

    // ==================================================================
    // Developer tools (main_devtools.cpp): the replay and the reload of a
    // logged deal, the debug snapshot and the trace list. Their buttons
    // are hidden by the set-up and nothing shows them again; the
    // operations stay part of the window.
    // ------------------------------------------------------------------
    // "Replay log" / "Reload log": the open-log dialog picks LogFilePath,
    // the label shows it, then the replay / reload.
    void BtnPlaylog_Click();
    void BtnLoadlog_Click();
    // Trick play of the logged deal again, its hands as they stood after
    // buying, all face up (myGameStatus 7). Nothing when LogFilePath is
    // empty; a file that cannot give a sound deal is reported and the
    // table stays as it was.
    void ReplayFromLogfile();
    // The logged deck dealt again from the logged dealer (myGameStatus 1),
    // the whole deal run once more. Same rules for an empty path or a bad
    // file.
    void ReloadFromLogfile();
    // "FEL": asks for a file-name tag and a comment, logs the comment and
    // puts a picture of the window on the clipboard; the snapshot is saved
    // when the next deal starts (gbDEBUGCapture).
    void BtnDebugMsg_Click();
    // The picture button that shows (Up) and hides (Dn) the trace list.
    void ImgTraceUp_Click();
    void ImgTraceDn_Click();
    // Full path of the log file chosen in the open-log dialog; empty when
    // none is chosen. Set only by the dialog's OK; kept between uses.
    QString LogFilePath;

private:
    // Connects the developer buttons and the trace images to their handlers
    // (called once the controls exist).
    void wireDeveloperTools();
    void pickLogFile();
    void clearTableForReplay();
    // Replay markers shown, the deal not scored (bReplay), the animation
    // stopped.
    void showReplayMarkers();
    gamelog::DebugSnapshot debugSnapshot_;

public:
    // ==================================================================

    // ---- dealing ----
    std::int16_t DealStep = 0;  // 0..2 packet rounds, then idle and finishing ticks
    std::int32_t DealSeat = 0;  // seat that receives the next packet
    void StartaDelut();
    void DelutSteg();

    // ---- discard and buying (main_buying.cpp) ----
    void SlangRunda();
    void SlangEjFarg(std::int32_t& seat, std::int16_t& keep);
    void KopRunda();
    void KopKort(std::int32_t& seat);

    // Picture buttons of the table (press/release convention).
    PictureButton* aboutButton() const { return aboutButton_; }
    PictureButton* exitButton() const { return exitButton_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // construction (main_window.cpp)
    void createControls();
    void createHands();
    void createLabels();
    void createImages();
    void createScoreBoard();
    void createDeveloperControls();
    void setUpTimers();
    void setUpPictureButtons();
    // A click on w continues a paused game (AdvanceMe) and does nothing else.
    void advanceOnClick(QWidget* w);
    // A click on w does nothing (it does not reach the table behind it).
    void ignoreClicks(QWidget* w);

    // steps of Run (main_window.cpp)
    void runNewDeal();
    void runBidding();
    void runHighestBid();
    void runTrumpChoice();
    void runDiscard();
    void runBuying();
    void runPlayStart();

    // exit (main_window.cpp)
    void AvslutaMedFraga();
    void ShowAboutBox();

    // table set-up (main_setup.cpp)
    void InitBord();
    void setUpSeat(int i);
    void TomAllaKoptaKort();
    void RefreshAlla();
    void LayoutBordForDeal();
    void LayoutBordForPlay();
    void layoutBord(int horizontalWidthTwips, int verticalHeightTwips, std::int16_t cardsToShow);

    // dealing (main_dealing.cpp)
    void dealPacket();
    static QString dealTraceCard(const Kort& c);

    // score board, animation and ticker hooks (main_scoreboard_hooks.cpp)
    void ClearScoreboard();
    void StopAdTicker();
    void AnimationStep();

    // developer tools (main_devtools.cpp)
    void SaveDebugSnapshot();

    LogSink logSink_;
    PictureButton* aboutButton_ = nullptr;
    PictureButton* exitButton_ = nullptr;
    QWidget* clickPressed_ = nullptr;  // control a press started on, for its click
    bool backgroundPressed_ = false;
    bool unloaded_ = false;
};
