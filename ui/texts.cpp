/*
 * Supplies the interface texts as functions, each building its string when called. Most are
 * constants, while the ticker and contact texts read an address from the settings at each call, so
 * a caller that keeps the result will not see a later change.
 */
#include "ui/texts.h"

#include "ui/settings.h"

#include <QLabel>

namespace Texts {

namespace {
const QChar kCR(13);
}  // namespace

QString QuitQuestionText() { return QStringLiteral("Do you really want to quit?"); }
QString MoreThanSixCardsText() { return QStringLiteral("has more than 6 cards"); }
QString CardsNotInPlayText() { return QStringLiteral("CARDS NOT IN PLAY"); }
QString ResetQuestionText() { return QStringLiteral("Are you sure?"); }

QString TickerMessageText() {
    // The blanks beside the address belong to the surrounding pieces, because the address is
    // inserted as stored.
    return QStringLiteral("Like this game? Check ") + Settings::webAddress() +
           QStringLiteral(" for updates and news.");
}

QString LblClickVidareCaption() { return QStringLiteral("Click to proceed..."); }
QString LblReplayCaption() { return QStringLiteral("Replay ..."); }
QString LlbDisabledCaption() { return QStringLiteral("Disabled"); }

QString AboutCaptionText() { return QStringLiteral("About Velmora"); }

QString AboutNoticeText() {
    return QStringLiteral("Velmora is the property of Plomvik.") + kCR +
           QStringLiteral("Copyright (C) Plomvik. All rights reserved.");
}

QString MoreInfoText() {
    // Two carriage returns separate the three lines; there is no line feed, so code that splits
    // this text must look for character 13.
    return QStringLiteral("Contact:") + kCR + Settings::mailAddress() + kCR + QStringLiteral("for support");
}

QString ResetStatisticsText() { return QStringLiteral("Reset Statistics"); }

void InitTexts(QLabel* lblClickVidare, QLabel* lblReplay, QLabel* llbDisabled) {
    // Each label is tested on its own, so a null one does not keep the others from getting their
    // captions.
    if (lblClickVidare) lblClickVidare->setText(LblClickVidareCaption());
    if (lblReplay) lblReplay->setText(LblReplayCaption());
    if (llbDisabled) llbDisabled->setText(LlbDisabledCaption());
}

}  // namespace Texts
