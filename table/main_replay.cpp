// The round-end picture buttons and the replay of the last deal.
//
// Continue starts the next deal, Reload only says it is not there yet, and
// Replay plays the card play of the deal just finished once more: every
// card back in its seat's hand, all hands face up, the trumps laid away
// before play counted as played, and the play state as it stood when trick
// play of that deal first began. A replayed deal is not scored.
#include "table/main.h"

#include "platform/dialogs.h"
#include "platform/random.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"

#include <QLabel>

void Main::createRoundEndButtons() {
    if (contButton_) return;
    // A shown round-end button has both its pictures visible at one place:
    // the Up picture must lie on top to take the press.
    for (TableImage* up : {ImgContUp, ImgReloadUp, ImgReplayUp}) up->raise();
    contButton_ = new PictureButton(ImgContUp, ImgContDn, this);
    contButton_->onAction = [this] { continueReleased(); };
    reloadButton_ = new PictureButton(ImgReloadUp, ImgReloadDn, this);
    reloadButton_->onAction = [this] { reloadReleased(); };
    replayButton_ = new PictureButton(ImgReplayUp, ImgReplayDn, this);
    replayButton_->onAction = [this] { replayReleased(); };
}

// ---- mouse handlers (press and release, as the mouse does) ----

void Main::ImgcontUp_MouseDown() { contButton()->press(); }
void Main::ImgContUp_Mouseup() { contButton()->release(); }
void Main::ImgReloadUp_MouseDown() { reloadButton()->press(); }
void Main::ImgReloadUp_Mouseup() { reloadButton()->release(); }
void Main::ImgReplayUp_MouseDown() { replayButton()->press(); }
void Main::ImgReplayUp_Mouseup() { replayButton()->release(); }

PictureButton* Main::contButton() {
    createRoundEndButtons();
    return contButton_;
}
PictureButton* Main::reloadButton() {
    createRoundEndButtons();
    return reloadButton_;
}
PictureButton* Main::replayButton() {
    createRoundEndButtons();
    return replayButton_;
}

// ---- actions (after the Up image is restored) ----

void Main::continueReleased() {
    Timer3.Tag.clear();  // the points animation stops
    ResetTableHighlight();
    myGameStatus = StatusNewDeal;
    ContinueAfterRound();
    Run();
}

void Main::reloadReleased() { platform::MsgBox(QStringLiteral("Under Construction...."), platform::mb::OkOnly); }

void Main::replayReleased() {
    ImgContUp->show();
    ImgContDn->show();
    ImgReloadUp->hide();
    ImgReloadDn->hide();
    // The count starts again; the Tag keeps the end-of-deal wait's word, so
    // the first computer turn of the replay acts at once.
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
    showReplayMarkers();

    ReplayRestoreHands();
    ReplayRestorePlayState();

    Log(QString(30, QLatin1Char('*')));
    Log(QStringLiteral("START REPLAY"));
    Log(QString(30, QLatin1Char('*')));
    // Trick play moves the dealer on by one seat again.
    attSaka = harPacko;
    platform::Random::instance().seedFromClock();
    myGameStatus = StatusPlayStart;
    Run();
}

void Main::ReplayRestoreHands() {
    for (int s = 0; s < 4; ++s) {
        KortHand* hand = Hand[s];
        KortHand* bord = Bord[s];
        for (Kort* c : bord->colHand.cards()) hand->AddACard(c, true);
        hand->VisaHanden = 0;  // face up, the computer seats too
        bord->ClearHand();
        hand->refresh();
        bord->refresh();
    }
}

void Main::ReplayRestorePlayState() {
    // The engine raised the trump counts as the first play went on; the
    // replay starts from what the seats knew when that play began.
    if (hasPlayStartSnapshot_) playState = playStartSnapshot_;
    // The surplus trumps laid away before play count as played, as they did
    // the first time.
    playState.ResetTrumpPlayed();
    for (const Kort* c : KortKilled->colHand)
        if (c->Rang < PlayState::kRanks) playState.TrumpPlayed[c->Rang] = PlayState::True;
}

void Main::SavePlayStartSnapshot() {
    playStartSnapshot_ = playState;
    hasPlayStartSnapshot_ = true;
}
