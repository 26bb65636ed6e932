#pragma once
// The texts of the user interface that are not part of a window's own
// design: message texts, three captions of the table window and the about
// box's texts. English. Texts that name the product's web address or the
// support mail address take it from the settings (ui/settings.h) each time
// they are asked for. Line breaks inside a text are single carriage returns
// (character 13).

#include <QString>

class QLabel;

namespace Texts {

// Message texts.
QString QuitQuestionText();      // the exit confirmation
QString MoreThanSixCardsText();  // after a seat's name: the surplus-trump discard
QString CardsNotInPlayText();    // caption of LblNotInPlay
QString ResetQuestionText();     // the statistics reset question
QString TickerMessageText();     // the end-of-game ticker, around the web address

// Captions of the table window's labels.
QString LblClickVidareCaption();  // "Click to proceed..."
QString LblReplayCaption();       // "Replay ..."
QString LlbDisabledCaption();     // "Disabled"

// About box texts.
QString AboutCaptionText();
QString AboutNoticeText();
QString MoreInfoText();  // three lines around the support mail address
QString ResetStatisticsText();

// Sets the three captions on the table window's labels (any may be null).
// Calling it again sets the same captions.
void InitTexts(QLabel* lblClickVidare, QLabel* lblReplay, QLabel* llbDisabled);

}  // namespace Texts
