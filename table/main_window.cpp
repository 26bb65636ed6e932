// The table window: construction and layout, start-up and shut-down, the
// state machine Run, the Timer1 tick, click to continue, About and Exit.
#include "table/main.h"

#include "cards/packecontrol.h"
#include "gamelog/records.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"
#include "ui/tablefonts.h"
#include "ui/texts.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace {

// The window's own size in pixels: room for the score board at the right
// and the developer buttons at the bottom.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 690;
const QColor kTableGreen(0, 128, 0);
// Dynamic property of the labels whose clicks continue nothing.
const char* const kIgnoresClicks = "velmoraIgnoresClicks";

// Adds half a pixel in twips before the integer division, so the result is rounded to the nearest
// pixel. At 15 twips per pixel a height of 1300 gives 1307 / 15 = 87, where plain division would
// give 86.
int px(int twips) { return (twips + Main::kTwipsPerPixel / 2) / Main::kTwipsPerPixel; }

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

QLabel* makeLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);  // captions may hold text from data files
    l->setAlignment(align);
    placeTwips(l, left, top, width, height);
    return l;
}

TableImage* makeImage(QWidget* parent, const QString& name, const QString& picture, int left, int top,
                      int width = 555, int height = 555) {
    auto* img = new TableImage(parent);
    img->setObjectName(name);
    img->setPicture(picture);
    placeTwips(img, left, top, width, height);
    return img;
}

void setTextColour(QLabel* l, QRgb colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
}

void setArialBold(QLabel* l, double points) { l->setFont(TableFonts::arial(points, true)); }

}  // namespace

QString Main::captionFor(const QString& webAddress) {
    return QStringLiteral("Velmora 2.5") + QStringLiteral(" --- ") + webAddress;
}

Main::Main(QWidget* parent, const std::function<void(Main&)>& beforeLoad) : QWidget(parent) {
    setObjectName(QStringLiteral("Main"));
    setFixedSize(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kTableGreen);
    setPalette(p);

    // The order matters: the picture buttons need the images made by createControls, and message
    // boxes need their parent before Form_Load can start the game. beforeLoad is the caller's
    // chance to change the finished window before the first deal, which begins inside this
    // constructor.
    createControls();
    setUpTimers();
    setUpPictureButtons();
    platform::setDialogParent(this);
    if (beforeLoad) beforeLoad(*this);
    Form_Load();
}

Main::~Main() {
    // The hands report to this window and hold the deck's cards: detach
    // them before the deck and the window go (the hands themselves go last,
    // with the window's children).
    for (std::array<KortHand*, 4>* hands : {&Hand, &Bord}) {
        for (KortHand* h : *hands) {
            h->setHost(nullptr);
            h->ClearHand();
        }
    }
    KortKilled->setHost(nullptr);
    KortKilled->ClearHand();
    // The dialogs must not keep a pointer to a window that is going away.
    platform::setDialogParent(nullptr);
    // A window that was closed has already closed its log in Form_Unload; this covers one
    // destroyed without a close event.
    if (!unloaded_) LogClose();
}

// ---------------------------------------------------------------- controls

void Main::createControls() {
    // createImages reads the geometry of the seat labels, so createLabels has to come before it.
    // Sibling widgets also stack in the order they are made, later ones on top, so moving a call
    // can change which control covers which.
    createHands();
    createLabels();
    createImages();
    createScoreBoard();
    createDeveloperControls();
    createBidPanel();
    createSuitButtons();
}

void Main::createHands() {
    // The index is the seat, and the positions are twips: 0 is the human at the bottom, then 1 at
    // the left, 2 at the top and 3 at the right. Hand holds the places at the edge, Bord those
    // nearer the middle.
    static const int kHandPos[4][2] = {{3120, 8280}, {240, 2880}, {3240, 600}, {10320, 2880}};
    static const int kBordPos[4][2] = {{3120, 5760}, {1560, 2880}, {3120, 3000}, {8880, 2880}};
    for (int i = 0; i < 4; ++i) {
        Bord[i] = new KortHand(this);
        Bord[i]->setObjectName(QStringLiteral("Bord%1").arg(i));
        Bord[i]->move(px(kBordPos[i][0]), px(kBordPos[i][1]));
        Bord[i]->setHost(this);
        Hand[i] = new KortHand(this);
        Hand[i]->setObjectName(QStringLiteral("Hand%1").arg(i));
        Hand[i]->move(px(kHandPos[i][0]), px(kHandPos[i][1]));
        Hand[i]->setHost(this);
    }
    KortKilled = new KortHand(this);
    KortKilled->setObjectName(QStringLiteral("KortKilled"));
    KortKilled->move(px(9120), px(8400));
    KortKilled->setHost(this);
    packeControl = new PackeControl(this);
    packeControl->label()->setFont(TableFonts::arial(8, false));
    packeControl->move(0, 0);
    packeControl->hide();
}

void Main::createLabels() {
    // Seat name and bid labels beside each hand.
    static const int kLabelPos[4][2] = {{3120, 9930}, {840, 2520}, {3240, 240}, {10320, 2520}};
    for (int i = 0; i < 4; ++i) {
        Label[i] = makeLabel(this, QStringLiteral("Label%1").arg(i), kLabelPos[i][0], kLabelPos[i][1], 1455, 285);
        setArialBold(Label[i], 10);
        setTextColour(Label[i], qRgb(0, 0, 0));
        advanceOnClick(Label[i]);
        // The bid label starts 1500 twips to the right of the name, which is 1455 wide, so 45
        // twips, or 3 pixels, stay free between them.
        LabelBud[i] = makeLabel(this, QStringLiteral("LabelBud%1").arg(i), kLabelPos[i][0] + 1500,
                                kLabelPos[i][1], 900, 285);
        setArialBold(LabelBud[i], 10);
        setTextColour(LabelBud[i], qRgb(255, 255, 0));
        advanceOnClick(LabelBud[i]);
    }

    LblClickVidare = makeLabel(this, QStringLiteral("LblClickVidare"), 3120, 7500, 3600, 330);
    setArialBold(LblClickVidare, 10);
    setTextColour(LblClickVidare, qRgb(255, 255, 0));
    LblClickVidare->hide();
    advanceOnClick(LblClickVidare);

    LblScore = makeLabel(this, QStringLiteral("LblScore"), 5880, 4560, 1335, 375, Qt::AlignCenter);
    setArialBold(LblScore, 12);
    setTextColour(LblScore, qRgb(255, 255, 0));
    LblScore->hide();

    LblGameOver = makeLabel(this, QStringLiteral("LblGameOver"), 2520, 2160, 6615, 975, Qt::AlignCenter);
    LblGameOver->setText(QStringLiteral("Game             Over"));
    setArialBold(LblGameOver, 36);
    setTextColour(LblGameOver, qRgb(255, 255, 0));
    LblGameOver->hide();
    advanceOnClick(LblGameOver);

    LlbAnimate = makeLabel(this, QStringLiteral("LlbAnimate"), 6000, 5400, 1095, 375, Qt::AlignCenter);
    LlbAnimate->setText(QStringLiteral("0 : 0"));
    setArialBold(LlbAnimate, 12);
    setTextColour(LlbAnimate, qRgb(192, 192, 0));
    // A label is transparent by default; the green fill keeps whatever lies under this one from
    // showing through its text.
    LlbAnimate->setAutoFillBackground(true);
    {
        QPalette p = LlbAnimate->palette();
        p.setColor(QPalette::Window, kTableGreen);
        LlbAnimate->setPalette(p);
    }
    LlbAnimate->hide();

    LblStatisticVi = makeLabel(this, QStringLiteral("LblStatisticVi"), 11880, 1800, 495, 255, Qt::AlignCenter);
    LblStatisticDe = makeLabel(this, QStringLiteral("LblStatisticDe"), 12720, 1800, 495, 255, Qt::AlignCenter);
    for (QLabel* l : {LblStatisticVi, LblStatisticDe}) {
        l->setFont(TableFonts::arial(8, false));
        setTextColour(l, qRgb(255, 255, 0));
    }

    // One line per seat that gave up surplus trumps: wide enough for four
    // lines with the longest seat name, clear of West's hand above it and
    // of the human's hand to its right.
    LblKilledCards = makeLabel(this, QStringLiteral("LblKilledCards"), 240, 8280, 2850, 1300,
                               Qt::AlignLeft | Qt::AlignTop);
    setArialBold(LblKilledCards, 8);
    setTextColour(LblKilledCards, qRgb(255, 255, 255));
    LblKilledCards->hide();
    LblNotInPlay = makeLabel(this, QStringLiteral("LblNotInPlay"), 9120, 8145, 2662, 255);
    setArialBold(LblNotInPlay, 8);
    setTextColour(LblNotInPlay, qRgb(255, 255, 255));
    LblNotInPlay->hide();

    // The suggestion text: in the band between the human's table area and
    // the human's hand, where no card lies in any layout (the bid buttons
    // there are hidden during trick play), two lines for the longest text.
    LblSuggest = makeLabel(this, QStringLiteral("LblSuggest"), 2940, 7410, 5880, 510);
    LblSuggest->setFont(TableFonts::arial(9, false));
    LblSuggest->setWordWrap(true);
    setTextColour(LblSuggest, qRgb(255, 255, 255));
    LblSuggest->hide();
    advanceOnClick(LblSuggest);

    LblReplay = makeLabel(this, QStringLiteral("LblReplay"), 11880, 600, 2400, 300);
    LlbDisabled = makeLabel(this, QStringLiteral("LlbDisabled"), 11880, 960, 2400, 300);
    for (QLabel* l : {LblReplay, LlbDisabled}) {
        setArialBold(l, 10);
        setTextColour(l, qRgb(255, 0, 0));
        l->hide();
    }
    LblLogFileName = makeLabel(this, QStringLiteral("LblLogFileName"), 7920, 120, 7095, 375);
    LblLogFileName->hide();

    LblTicker = makeLabel(this, QStringLiteral("LblTicker"), 2760, 8040, 6315, 255);
    setArialBold(LblTicker, 8.25);
    setTextColour(LblTicker, qRgb(192, 192, 0));
    LblTicker->setWordWrap(false);
    LblTicker->hide();

    // Labels without a click of their own: a click on them is not a click
    // on the table.
    for (QLabel* l : {LblScore, LlbAnimate, LblStatisticVi, LblStatisticDe, LblKilledCards, LblNotInPlay, LblReplay,
                      LlbDisabled, LblLogFileName, LblTicker})
        ignoreClicks(l);
}

void Main::createImages() {
    // The two pictures share one place, so just one of them may be visible at a time. The Up
    // picture shows first, and Form_Load then switches to the Dn one.
    ImgSuggestUp = makeImage(this, QStringLiteral("ImgSuggestUp"), QStringLiteral("btn_suggest_up.svg"), 12960, 120);
    ImgSuggestDn = makeImage(this, QStringLiteral("ImgSuggestDn"), QStringLiteral("btn_suggest_dn.svg"), 12960, 120);
    ImgSuggestDn->hide();
    // The toggle acts on the press itself, whereas About and Exit get their actions through the
    // PictureButton objects made in setUpPictureButtons.
    ImgSuggestUp->onMouseDown = [this] { ImgSuggestUp_MouseDown(); };
    ImgSuggestDn->onMouseDown = [this] { ImgSuggestDn_MouseDown(); };

    ImgAboutUp = makeImage(this, QStringLiteral("ImgAboutUp"), QStringLiteral("btn_about_up.svg"), 13560, 120);
    ImgAboutDn = makeImage(this, QStringLiteral("ImgAboutDn"), QStringLiteral("btn_about_dn.svg"), 13560, 120);
    ImgExitUp = makeImage(this, QStringLiteral("ImgExitUp"), QStringLiteral("btn_exit_up.svg"), 14160, 120);
    ImgExitDn = makeImage(this, QStringLiteral("ImgExitDn"), QStringLiteral("btn_exit_dn.svg"), 14160, 120);
    ImgAboutDn->hide();
    ImgExitDn->hide();

    // Round-end buttons, all hidden until the end of a deal.
    ImgReloadUp = makeImage(this, QStringLiteral("ImgReloadUp"), QStringLiteral("btn_reload_up.svg"), 7080, 7440);
    ImgReloadDn = makeImage(this, QStringLiteral("ImgReloadDn"), QStringLiteral("btn_reload_dn.svg"), 7080, 7440);
    ImgReplayUp = makeImage(this, QStringLiteral("ImgReplayUp"), QStringLiteral("btn_replay_up.svg"), 7680, 7440);
    ImgReplayDn = makeImage(this, QStringLiteral("ImgReplayDn"), QStringLiteral("btn_replay_dn.svg"), 7680, 7440);
    ImgContUp = makeImage(this, QStringLiteral("ImgContUp"), QStringLiteral("btn_continue_up.svg"), 8280, 7440);
    ImgContDn = makeImage(this, QStringLiteral("ImgContDn"), QStringLiteral("btn_continue_dn.svg"), 8280, 7440);
    for (TableImage* img : {ImgReloadUp, ImgReloadDn, ImgReplayUp, ImgReplayDn, ImgContUp, ImgContDn}) img->hide();

    ImgTraceUp = makeImage(this, QStringLiteral("ImgTraceUp"), QStringLiteral("btn_trace_up.svg"), 12360, 120);
    ImgTraceDn = makeImage(this, QStringLiteral("ImgTraceDn"), QStringLiteral("btn_trace_dn.svg"), 12360, 120);
    ImgTraceDn->hide();
    ImgDebug = makeImage(this, QStringLiteral("ImgDebug"), QString(), 0, 0, 15, 15);
    ImgDebug->hide();

    // Two decorative pictures of the table (no artwork yet).
    Image1 = makeImage(this, QStringLiteral("Image1"), QString(), 11880, 2280);
    Image2 = makeImage(this, QStringLiteral("Image2"), QString(), 12720, 2280);
    advanceOnClick(Image1);
    advanceOnClick(Image2);

    // Dealer markers: full size at first; PakkoStor / PakkoLiten place them.
    for (int i = 0; i < 4; ++i) {
        PakkoImageXP[i] = makeImage(this, QStringLiteral("PakkoImageXP%1").arg(i), QStringLiteral("dealer_marker.svg"),
                                    0, 0, 1305, 1740);
        PakkoImageXP[i]->hide();
        advanceOnClick(PakkoImageXP[i]);
    }
    // Seat pictures beside the seat names; the score board copies them.
    for (int i = 0; i < 4; ++i) {
        const QRect r = Label[i]->geometry();
        ImgPlayer[i] = makeImage(this, QStringLiteral("ImgPlayer%1").arg(i), QStringLiteral("player_%1.svg").arg(i), 0,
                                 0);
        // Puts the picture 4 pixels to the left of the name and centres it on the label's height.
        // For seat 0 that is x = 208 - 37 - 4 = 167 and y = 662 + 9 - 18 = 653, so the picture
        // ends at 690, the bottom edge of the window.
        ImgPlayer[i]->move(r.left() - ImgPlayer[i]->width() - 4, r.top() + r.height() / 2 - ImgPlayer[i]->height() / 2);
        advanceOnClick(ImgPlayer[i]);
    }
}

void Main::createScoreBoard() {
    // Rows are 600 twips apart and the tiles 555 high, which leaves 3 pixels between them. The
    // last row, i = 10, ends at 8880 + 555 = 9435 twips, just above the developer buttons at 9600.
    for (int i = 0; i < 11; ++i) {
        LabelVi[i] = makeLabel(this, QStringLiteral("LabelVi%1").arg(i), 12000, 3000 + 600 * i, 375, 255,
                               Qt::AlignRight | Qt::AlignVCenter);
        LabelDe[i] = makeLabel(this, QStringLiteral("LabelDe%1").arg(i), 12840, 3000 + 600 * i, 375, 255,
                               Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {LabelVi[i], LabelDe[i]}) {
            setArialBold(l, 12);
            setTextColour(l, qRgb(255, 255, 0));
            advanceOnClick(l);
        }
        ImgBudNamn[i] = makeImage(this, QStringLiteral("ImgBudNamn%1").arg(i), QString(), 14280, 2880 + 600 * i);
        ImgBudNamn[i]->hide();
        advanceOnClick(ImgBudNamn[i]);
        // The row's bid tile: 37 x 37 pixels, dark green until painted.
        PBBudet[i] = new PaintedBox(this);
        PBBudet[i]->setObjectName(QStringLiteral("PBBudet%1").arg(i));
        placeTwips(PBBudet[i], 13560, 2880 + 600 * i, 555, 555);
        PBBudet[i]->Cls(qRgb(0, 128, 0));
        PBBudet[i]->hide();
        advanceOnClick(PBBudet[i]);
    }
}

void Main::createDeveloperControls() {
    BtnDebugMsg = new QPushButton(QStringLiteral("FEL"), this);
    placeTwips(BtnDebugMsg, 11640, 9600, 975, 495);
    BtnLoadlog = new QPushButton(QStringLiteral("Reload log"), this);
    placeTwips(BtnLoadlog, 12720, 9600, 975, 495);
    BtnPlaylog = new QPushButton(QStringLiteral("Replay log"), this);
    placeTwips(BtnPlaylog, 13800, 9600, 975, 495);
    LBTrace = new QListWidget(this);
    LBTrace->setObjectName(QStringLiteral("LBTrace"));
    placeTwips(LBTrace, 3120, 3000, 5760, 2600);
    LBTrace->hide();
    // A list widget receives its mouse events through its viewport, so the filter has to sit there
    // and not on the list itself.
    advanceOnClick(LBTrace->viewport());
    wireDeveloperTools();
}

void Main::setUpTimers() {
    // Just the starting value: runHighestBid sets 300, and runDiscard a random length and then
    // 800. The timer can stay enabled throughout, because its tick does nothing while the Tag is
    // empty.
    Timer1.setInterval(1000);
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer1.setEnabled(true);
    Timer2.setInterval(180);
    Timer2.onTick = [this] { Timer2_Timer(); };
    Timer2.setEnabled(true);
    Timer3.setInterval(1200);
    Timer3.onTick = [this] { Timer3_Timer(); };
    Timer3.setEnabled(true);
    TimerAD.setInterval(20);
    TimerAD.onTick = [this] { TimerAD_Timer(); };
    // The only one of the four that starts switched off.
    TimerAD.setEnabled(false);
}

void Main::setUpPictureButtons() {
    // The image pointers are handed over here, so createImages must already have set them.
    aboutButton_ = new PictureButton(ImgAboutUp, ImgAboutDn, this);
    aboutButton_->onAction = [this] { ShowAboutBox(); };
    exitButton_ = new PictureButton(ImgExitUp, ImgExitDn, this);
    exitButton_->onAction = [this] { AvslutaMedFraga(); };
    createRoundEndButtons();
}

// The filter sends a full click on w to AdvanceMe, so pictures and labels lying on the table
// continue the game as the bare table does.
void Main::advanceOnClick(QWidget* w) { w->installEventFilter(this); }

void Main::ignoreClicks(QWidget* w) {
    // The mark is a dynamic property, so eventFilter can tell these labels from the ones that
    // continue the game without keeping a list of them.
    w->setProperty(kIgnoresClicks, true);
    w->installEventFilter(this);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    // Turns a press and a release on the same child into one call of AdvanceMe. Returning true
    // ends the event here; otherwise an unaccepted press would travel on to the window, whose
    // mousePressEvent would continue the game as well.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QWidget::eventFilter(watched, event);
    // A plain label does not accept mouse events, and Qt then offers them to its parent, where a
    // press continues the game. Returning true for the three mouse types prevents that; for other
    // types, such as painting, the result is false and the label handles them as usual.
    if (w->property(kIgnoresClicks).toBool()) {
        // A label without a click handler: the click ends there.
        const QEvent::Type type = event->type();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }
    // The trace list keeps working as a list; its clicks only also continue.
    const bool passOn = LBTrace && w == LBTrace->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        clickPressed_ = w;
        return !passOn;
    // The first release has set clickPressed_ back to null, so the release that follows a double
    // click does not count as a click either.
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no new click.
        return !passOn;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that took the press, even when the pointer has since
        // left it. The rect test is therefore what cancels a press that was dragged away.
        const bool click = clickPressed_ == w && w->rect().contains(me->position().toPoint());
        // Reset before AdvanceMe, which may run whole stages of the game, so no old press is
        // remembered while they run.
        clickPressed_ = nullptr;
        if (click) AdvanceMe();
        return !passOn;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// ---------------------------------------------------------------- start-up

void Main::Form_Load() {
    // The directory that is current at start-up serves as the install path. It ends in a
    // separator, so a file name can be appended directly. The log folder is set from it before the
    // first Run.
    gbInstallPath = QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator();
    logSink_.setFolder(gbInstallPath);
    setWindowTitle(captionFor(Settings::webAddress()));

    myGameStatus = StatusSetup;
    // While this is false AvslutaMedFraga closes without asking; runNewDeal sets it to true.
    GamePlaying = false;
    Run();

    // Suggestion mode starts switched on. Going through the click handler keeps bSuggest, the two
    // pictures and LblSuggest in step, and it happens before the first deal.
    ImgSuggestUp_MouseDown();

    myGameStatus = StatusNewDeal;
    Run();
}

void Main::Form_Unload() {
    // Both a repeated close event and the destructor rely on unloaded_, so the log is closed once
    // for the window.
    if (unloaded_) return;
    unloaded_ = true;
    LogClose();
}

void Main::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

// ---------------------------------------------------------------- Run

void Main::Run() {
    // Performs the one stage that myGameStatus names. A stage moves the game on by setting the
    // next status and then either calling Run itself or leaving a word in Timer1.Tag, after which
    // a tick or a click calls Run. The usual path is new deal, bidding, highest bid, trump choice,
    // discard, buying, play start.
    switch (myGameStatus) {
    case StatusSetup:
        gbDEBUGCapture = false;
        InitBord();
        break;
    case StatusNewDeal: runNewDeal(); break;
    case StatusBidding: runBidding(); break;
    case StatusHighestBid: runHighestBid(); break;
    case StatusTrumpChoice: runTrumpChoice(); break;
    case StatusDiscard: runDiscard(); break;
    case StatusBuying: runBuying(); break;
    case StatusPlayStart: runPlayStart(); break;
    default: platform::MsgBox(QStringLiteral("No GameStatus Defined"), platform::mb::OkOnly); break;
    }
}

void Main::runNewDeal() {
    // Words left over from the last deal go first; otherwise a tick or a click could still carry
    // out a step of that deal on the new one.
    Timer1.Tag.clear();
    Timer3.Tag.clear();
    ResetTableHighlight();
    Hand[0]->setHandAktivitat(0);
    for (QLabel* l : {LblScore, LblGameOver, LblClickVidare, LlbAnimate}) l->hide();
    LblStatisticVi->setText(RegGetSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, Settings::kZero));
    LblStatisticDe->setText(RegGetSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalDe, Settings::kZero));
    TomAllaBord();
    TomAllaHander();
    for (KortHand* h : Hand)
        if (h->HandSpelarTyp() == 0) h->VisaHanden = 1;
    // Every seat's trump counts 0, every trump rank unplayed.
    playState.ResetForNewDeal();
    ImgReplayUp->hide();
    ImgReplayDn->hide();
    LblKilledCards->hide();
    LblNotInPlay->hide();
    LblKilledCards->setText(QString());
    KortKilled->ClearHand();
    KortKilled->refresh();
    LblSuggest->setText(QString());
    LblSuggest->hide();
    LayoutBordForDeal();
    PakkoBort();
    GamePlaying = true;
    LogClose();
    if (gbDEBUGCapture) SaveDebugSnapshot();
    // Both values start from the dealer's seat. runBidding takes attBjuda equal to attSaka as the
    // end of the bidding, so a call of Run before attBjuda has moved on would skip the bids.
    attBjuda = attSaka;
    harPacko = attSaka;
    PakkoStor();
    PakkoImageXP[attSaka]->show();
    gbHogstaBudet = 0;
    StartaDelut();
    myGameStatus = StatusBidding;
}

void Main::runBidding() {
    if (attSaka != attBjuda) {
        BjudNext();
        return;
    }
    // The dealer has bid.
    myGameStatus = StatusHighestBid;
    Run();
}

void Main::runHighestBid() {
    Timer1.setEnabled(false);
    Timer1.setInterval(300);
    Timer1.setEnabled(true);
    // With an empty Tag the call only leaves HITTAHOGBUD and returns. The next tick changes that
    // to HogBud1 and the one after calls Run again, so the highest bid is looked up after two
    // ticks of the 300 interval.
    if (Timer1.Tag.isEmpty()) {
        Timer1.Tag = QStringLiteral("HITTAHOGBUD");
        return;
    }
    // Cleared before the next stages run: they may leave words of their own, and runDiscard skips
    // its pause when it finds the Tag filled.
    Timer1.Tag.clear();
    HittaHogBud();
    myGameStatus = StatusTrumpChoice;
    Run();
}

// Sets no next status itself. When the human picks a suit, suitReleased sets StatusDiscard and
// calls Run.
void Main::runTrumpChoice() { StartFargVal(); }

void Main::runDiscard() {
    // Drawn anew on every entry, so the pause before the discards varies. The first call leaves
    // FARGVALD and returns; the tick then calls Run, and this second call passes the test and
    // later replaces the interval with 800.
    Timer1.setInterval(platform::Random::instance().uniformInt(1200, 1499));
    if (Timer1.Tag.isEmpty()) {
        Timer1.Tag = QStringLiteral("FARGVALD");
        return;
    }
    Timer1.Tag.clear();
    // Logged ahead of SlangRunda, so the log has the hands as they stood before that round.
    LogForeKop(*this, Hand);
    SlangRunda();
    LblClickVidare->show();
    myGameStatus = StatusBuying;
    Timer1.setInterval(800);
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
    // From here the game waits for the human: for this word the tick only blinks the label, while
    // a click makes AdvanceMe clear it and call Run, which enters runBuying.
    Timer1.Tag = QStringLiteral("WAIT_KOR");
}

void Main::runBuying() {
    KopRunda();
    myGameStatus = StatusPlayStart;
    // Gives a pause of two ticks: the first turns OK into OK1, the second clears it and calls Run,
    // which enters runPlayStart.
    Timer1.Tag = QStringLiteral("OK");
}

void Main::runPlayStart() {
    TomAllaKoptaKort();
    TomAllaBord();
    playState.HighestUnplayed = 14;
    // From here on attSaka is the next deal's dealer; harPacko keeps this one's.
    attSaka = (attSaka + 1) % 4;
    PlayInit();
}

// ---------------------------------------------------------------- Timer1

void Main::Timer1_Timer() {
    // The Tag holds the one step that is pending; empty means that nothing is waiting for the
    // clock.
    if (Timer1.Tag.isEmpty()) return;
    // Each test reads the Tag afresh: an action may leave a word that a later
    // test of the same tick acts on. A stage word the tick sets itself is
    // tested before the word it replaces, so no stage advances twice.
    const QString& tag = Timer1.Tag;
    if (tag == QLatin1String("Bjudnext")) BjudNext();
    // For example, runDiscard leaves WAIT_KOR, which the last test meets in this same tick, so the
    // label just shown starts its blinking by going dark.
    if (tag == QLatin1String("FARGVALD")) Run();
    if (tag == QLatin1String("HogBud1")) Run();
    if (tag == QLatin1String("HITTAHOGBUD")) Timer1.Tag = QStringLiteral("HogBud1");
    if (tag == QLatin1String("Play")) Play();
    if (tag == QLatin1String("OK1")) {
        // Cleared before Run and not after it, because the stage may leave a new word that must
        // survive.
        Timer1.Tag.clear();
        Run();
    }
    if (tag == QLatin1String("OK")) Timer1.Tag = QStringLiteral("OK1");
    if (tag == QLatin1String("A_OK1")) Aftermath();
    if (tag == QLatin1String("A_OK")) Timer1.Tag = QStringLiteral("A_OK1");
    if (tag == QLatin1String("SuggestOK")) {
        Timer1.Tag.clear();
        SuggestSYD();
    }
    if (tag == QLatin1String("Suggest1")) Timer1.Tag = QStringLiteral("SuggestOK");
    // A suggestion takes three ticks: Suggest becomes Suggest1, then SuggestOK, and the third
    // calls SuggestSYD. The tests stand in reverse order so that each tick makes one step.
    if (tag == QLatin1String("Suggest")) Timer1.Tag = QStringLiteral("Suggest1");
    // isHidden tells the label's own state, where isVisible would also be false while the window
    // is not showing; so the blinking keeps alternating in both cases.
    if (tag == QLatin1String("WAIT_KOR")) LblClickVidare->setVisible(LblClickVidare->isHidden());
}

// ---------------------------------------------------------------- clicks

void Main::AdvanceMe() {
    // A click during the animation ends it and goes on to the next stage. There is no return
    // afterwards, so Timer1.Tag is then tested as that stage has left it.
    if (Timer3.Tag == QLatin1String("ANIMATE")) {
        Timer3.Tag.clear();
        ResetTableHighlight();
        ContinueAfterRound();
        Run();
    }
    if (Timer1.Tag.isEmpty()) return;
    // Just these two words wait for a click. Others, such as FARGVALD or OK, belong to the tick,
    // so clicking during a pause does not shorten it.
    if (Timer1.Tag == QLatin1String("WAIT_KOR") || Timer1.Tag == QLatin1String("STOP_RUNDA")) {
        Timer1.Tag.clear();
        LblClickVidare->hide();
        Run();
    }
}

// A click on the bare table reaches AdvanceMe twice, on the press and on the release. The second
// call does nothing unless the first has left another word that waits for a click.
void Main::Form_Click() { AdvanceMe(); }
void Main::Form_MouseDown() { AdvanceMe(); }

void Main::mousePressEvent(QMouseEvent* e) {
    backgroundPressed_ = true;
    e->accept();
    Form_MouseDown();
}

void Main::mouseReleaseEvent(QMouseEvent* e) {
    // The release counts only if the press also began on the window's own background and the
    // pointer is still inside the window.
    const bool click = backgroundPressed_ && rect().contains(e->position().toPoint());
    backgroundPressed_ = false;
    e->accept();
    if (click) Form_Click();
}

// ---------------------------------------------------------------- About, Exit

void Main::ImgAboutUp_MouseDown() { aboutButton_->press(); }
void Main::ImgAboutUp_MouseUp() { aboutButton_->release(); }
void Main::ImgExitUp_MouseDown() { exitButton_->press(); }
void Main::ImgExitUp_MouseUp() { exitButton_->release(); }

void Main::ShowAboutBox() {
    // Made on first use; it loads its contents afresh on every showing.
    if (!aboutBox_) aboutBox_ = new AboutBox(gbInstallPath, LblStatisticVi, LblStatisticDe, this);
    // The box is kept between showings, so it is given the current path each time.
    aboutBox_->setInstallPath(gbInstallPath);
    aboutBox_->showModal();
}

void Main::AvslutaMedFraga() {
    // Asks only once a deal has been started; with any answer but Yes the window stays open.
    if (GamePlaying) {
        const int answer = platform::MsgBox(Texts::QuitQuestionText(), platform::mb::YesNo | platform::mb::Critical,
                                            QStringLiteral("Zavro"));
        if (answer != platform::mb::Yes) return;
    }
    // Leads to closeEvent, which closes the log through Form_Unload. closeEvent does not ask, so
    // closing the window by its frame skips the question.
    close();
}
