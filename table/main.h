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
//   main_scoring.cpp  end of deal, scoring, animation and ticker hooks

#include "cards/korthand.h"
#include "cards/packe.h"
#include "cards/tablehost.h"
#include "cards/tablestate.h"
#include "table/bidpanel.h"
#include "gamelog/logsink.h"
#include "platform/vbtimer.h"
#include "players/playstate.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class PictureButton;
class BidPanel;
class TableImage;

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
    void PlayInit();
    void Play();
    void PlayNext();
    void PlayCardIDX(std::int16_t& rang);
    std::int16_t GetPlayCardIDX(std::int16_t& rang);
    std::int16_t GetRoundDataRang(std::int16_t& seat);
    // The play suggestion on Hand(0) (the "SuggestOK" stage of Timer1).
    void SuggestSYD();

    // ---- end of deal (main_scoring.cpp) ----
    void Aftermath();
    void ContinueAfterRound();
    void ResetTableHighlight();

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
    PlayState playState;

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

    // score board, animation and ticker hooks (main_scoring.cpp)
    void ClearScoreboard();
    void StopAdTicker();
    void AnimationStep();

    // developer tools
    void SaveDebugSnapshot();

    LogSink logSink_;
    PictureButton* aboutButton_ = nullptr;
    PictureButton* exitButton_ = nullptr;
    QWidget* clickPressed_ = nullptr;  // control a press started on, for its click
    bool backgroundPressed_ = false;
    bool unloaded_ = false;
};
