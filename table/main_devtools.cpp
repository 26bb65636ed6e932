// The developer tools of the table window: the replay and the reload of a
// logged deal, the debug snapshot and the trace list. Their buttons are
// hidden by the table set-up and nothing shows them again; the operations
// stay callable.
//
// A replay or reload reads and checks the whole chosen file first; a file
// that cannot give a sound deal is reported and the table stays exactly as
// it was.
#include "table/main.h"

#include "gamelog/logreader.h"
#include "gamelog/logsink.h"
#include "gamelog/openlogdialog.h"
#include "platform/textnum.h"
#include "table/tableimage.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kStars30 = QString(30, QLatin1Char('*'));

}  // namespace

void Main::wireDeveloperTools() {
    connect(BtnPlaylog, &QPushButton::clicked, this, [this] { BtnPlaylog_Click(); });
    connect(BtnLoadlog, &QPushButton::clicked, this, [this] { BtnLoadlog_Click(); });
    connect(BtnDebugMsg, &QPushButton::clicked, this, [this] { BtnDebugMsg_Click(); });
    ImgTraceUp->onClick = [this] { ImgTraceUp_Click(); };
    ImgTraceDn->onClick = [this] { ImgTraceDn_Click(); };
}

// ---------------------------------------------------------------- choosing a log

void Main::pickLogFile() {
    OpenLogDialog::pick(LogFilePath, this);
    LblLogFileName->setText(QStringLiteral("Playing: ") + LogFilePath);
    LblLogFileName->show();
}

void Main::BtnPlaylog_Click() {
    pickLogFile();
    ReplayFromLogfile();
}

void Main::BtnLoadlog_Click() {
    pickLogFile();
    ReloadFromLogfile();
}

// ---------------------------------------------------------------- replay

void Main::ReplayFromLogfile() {
    if (LogFilePath.isEmpty()) return;
    logSink_.flush();  // the chosen log may be the game's own
    const std::optional<gamelog::ReplayLog> log = gamelog::loadReplayLog(LogFilePath, gbFarg);
    if (!log) return;

    clearTableForReplay();
    playState.ResetTrumpPlayed();
    for (int s = 0; s < 4; ++s) {
        LabelBud[s]->setText(QString());
        Hand[s]->VisaHanden = 0;  // every hand face up
    }

    if (log->vi) gbVi = *log->vi;
    if (log->de) gbDe = *log->de;
    const int bidder = gamelog::seatOfCode(log->bidderCode);
    if (bidder >= 0) gbBjuditHogst = bidder;
    gbHogstaBudet = log->bid;
    const int dealer = gamelog::seatOfCode(log->dealerCode);
    if (dealer >= 0) attSaka = dealer;
    harPacko = attSaka;
    attBjuda = attSaka;

    PakkoLiten();
    if (PlayState::validSeat(harPacko)) PakkoImageXP[harPacko]->show();
    if (PlayState::validSeat(gbBjuditHogst))
        LabelBud[gbBjuditHogst]->setText(platform::signPositionText(gbHogstaBudet));

    gbFarg = gamelog::replayTrump(*log, gbFarg);
    gamelog::buildReplayHands(*log, gbFarg, Packe, Hand);
    gamelog::setReplayTrumpCounts(*log, attSaka, playState);
    // A later Replay of this deal starts from these counts.
    SavePlayStartSnapshot();

    showReplayMarkers();
    Log(kStars30);
    Log(QStringLiteral("START REPLAY FROM LOGFILE"));
    Log(kStars30);
    myGameStatus = StatusPlayStart;
    Run();
}

void Main::clearTableForReplay() {
    TomAllaBord();
    TomAllaHander();
    KortKilled->ClearHand();
    KortKilled->refresh();
    PakkoBort();
    Timer1.Tag.clear();
    Timer2.Tag.clear();
    // Closing the bid panel runs the bidding step, which only arms a paced
    // step now that the Tag is empty; trick play then acts on it at once.
    UnloadBjudform();
    UnloadFargForm();
    createRoundEndButtons();
    ImgContUp->show();
    ImgContDn->show();
}

void Main::showReplayMarkers() {
    LblReplay->show();
    LlbDisabled->show();
    LblClickVidare->hide();
    LblScore->hide();
    LlbAnimate->hide();
    bReplay = true;
    Timer3.Tag.clear();
    ResetTableHighlight();
}

// ---------------------------------------------------------------- reload

void Main::ReloadFromLogfile() {
    if (LogFilePath.isEmpty()) return;
    logSink_.flush();  // the chosen log may be the game's own
    const std::optional<gamelog::ReloadLog> log = gamelog::loadReloadLog(LogFilePath);
    if (!log) return;

    createRoundEndButtons();
    ImgContUp->show();
    ImgContDn->show();
    playState.ResetTrumpPlayed();
    if (log->vi) gbVi = *log->vi;
    if (log->de) gbDe = *log->de;
    const int dealer = gamelog::seatOfCode(log->dealerField);
    if (dealer >= 0) attSaka = dealer;
    harPacko = attSaka;
    attBjuda = attSaka;
    // The deck in the logged order; the deal does not shuffle it while
    // bReplay is on.
    gamelog::restoreLoggedDeck(*log, Packe);

    showReplayMarkers();
    Log(kStars30);
    Log(QStringLiteral("START RELOAD FROM LOGFILE"));
    Log(kStars30);
    myGameStatus = StatusNewDeal;
    Run();
}

// ---------------------------------------------------------------- debug snapshot

void Main::BtnDebugMsg_Click() {
    debugSnapshot_.request([this](const QString& line) { Log(line); }, this);
    gbDEBUGCapture = true;
}

void Main::SaveDebugSnapshot() {
    gbDEBUGCapture = false;
    logSink_.flush();  // the copy holds every line logged so far
    const gamelog::DebugSnapshot::Saved saved =
        debugSnapshot_.save(gbInstallPath, QString::fromLatin1(LogSink::kFileName));
    if (!saved.image.isNull()) ImgDebug->setPixmap(QPixmap::fromImage(saved.image));
}

// ---------------------------------------------------------------- trace list

void Main::ImgTraceUp_Click() {
    ImgTraceUp->hide();
    ImgTraceDn->show();
    LBTrace->show();
}

void Main::ImgTraceDn_Click() {
    ImgTraceUp->show();
    ImgTraceDn->hide();
    LBTrace->hide();
}
