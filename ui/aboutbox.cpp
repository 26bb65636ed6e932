/*
 * Lays out a fixed-size dialog once and refills its texts at each showing. The constructor creates
 * the controls; showModal fills them through Form_Load and then runs the box until it closes. Two
 * plain labels act as links: an event filter turns a press and release on one of them into a call
 * to its handler. The reset button asks first, then writes zero to both stored totals and to the
 * labels the caller passed in.
 */
#include "ui/aboutbox.h"

#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "platform/vbtimer.h"
#include "ui/settings.h"
#include "ui/texts.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextStream>
#include <utility>

namespace {

// One runner shared by every box. It starts empty, which showModal takes to mean exec(), and being
// a function-local static it is built at first use, so it can be set before a box exists.
AboutBox::ModalRunner& modalRunner() {
    static AboutBox::ModalRunner runner;
    return runner;
}


// Gives a null pixmap when the drawing cannot be loaded, which leaves the label blank. The fill
// comes first because a new QPixmap holds undefined pixels that would show through the transparent
// parts.
QPixmap iconPicture() {
    QSvgRenderer svg(QStringLiteral(":/assets/about_icon.svg"));
    if (!svg.isValid()) return {};
    QPixmap pm(svg.defaultSize());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QFrame* makeLine(QWidget* parent, int index, int y) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1%1").arg(index));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(16, y, 368, 2);
    return line;
}

void styleAsLink(QLabel* l) {
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
}

}  // namespace

AboutBox::AboutBox(const QString& installPath, QLabel* lblStatisticVi, QLabel* lblStatisticDe, QWidget* parent)
    : QDialog(parent), installPath_(installPath), lblStatisticVi_(lblStatisticVi), lblStatisticDe_(lblStatisticDe) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    createControls();
}

void AboutBox::createControls() {
    setFixedSize(400, 290);

    picIcon = makeLabel(this, "picIcon", 16, 16, 64, 64);
    picIcon->setPixmap(iconPicture());

    lblTitle = makeLabel(this, "lblTitle", 96, 16, 288, 32);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblNotice = makeLabel(this, "lblNotice", 96, 56, 288, 48);
    lblNotice->setWordWrap(true);

    Line1[0] = makeLine(this, 0, 112);

    LblMoreInfo = makeLabel(this, "LblMoreInfo", 16, 124, 368, 56);
    LblURL = makeLabel(this, "LblURL", 16, 184, 368, 20);
    LblMailto = makeLabel(this, "LblMailto", 16, 206, 368, 20);
    // A QLabel has no clicked signal, so the box watches the mouse events of both labels itself in
    // eventFilter.
    for (QLabel* link : {LblURL, LblMailto}) {
        styleAsLink(link);
        link->installEventFilter(this);
    }

    Line1[1] = makeLine(this, 1, 234);

    ResetStatistics = new QPushButton(this);
    ResetStatistics->setObjectName(QStringLiteral("ResetStatistics"));
    ResetStatistics->setGeometry(16, 248, 140, 28);
    // Keeps Enter on OK: a push button in a dialog is auto-default otherwise, and with the focus
    // here Enter would start the reset.
    ResetStatistics->setAutoDefault(false);
    connect(ResetStatistics, &QPushButton::clicked, this, [this] { ResetStatistics_Click(); });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(304, 248, 80, 28);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void AboutBox::setModalRunner(ModalRunner runner) { modalRunner() = std::move(runner); }

void AboutBox::showModal() {
    Form_Load();
    // Lives until the function returns, so it covers an installed runner as well as exec().
    platform::ModalScope modal;
    if (modalRunner()) {
        modalRunner()(*this);
    } else {
        exec();
    }
}

QString AboutBox::shownText(const QString& text) {
    // A label breaks lines at line feeds only; the texts break at carriage
    // returns.
    QString shown = text;
    shown.replace(QChar(13), QChar(10));
    return shown;
}

void AboutBox::Form_Load() {
    setWindowTitle(Texts::AboutCaptionText());
    lblTitle->setText(kVersionTitle);
    lblNotice->setText(shownText(Texts::AboutNoticeText()));
    LblMoreInfo->setText(shownText(Texts::MoreInfoText()));
    LblURL->setText(Settings::webAddress());
    LblMailto->setText(QStringLiteral("mailto: ") + Settings::mailAddress());
    ResetStatistics->setText(Texts::ResetStatisticsText());
    cmdOK->setText(QStringLiteral("OK"));
}

void AboutBox::cmdOK_Click() { accept(); }

platform::QueryItems AboutBox::referralQuery(const QString& installPath) {
    platform::QueryItems query{{QStringLiteral("p"), kProductCode},
                               {QStringLiteral("u"), QStringLiteral("1")},
                               {QStringLiteral("t"), QStringLiteral("1")}};
    // Only a regular file of at most 4 MB, opened without waiting: a pipe in
    // its place must not hold the link up.
    QByteArray bytes = platform::readRegularFile(installPath + kReferralFile).bytes;
    QTextStream in(&bytes, QIODevice::ReadOnly);
    // No bytes at all ends here with the defaults. A single line, with or without a line break
    // after it, ends at the second check, so u and t are replaced together or not at all. A line
    // "abc" followed by a blank, terminated line gives u=abc and an empty t.
    if (in.atEnd()) return query;
    const QString referrer = in.readLine();
    if (in.atEnd()) return query;
    const QString tracking = in.readLine();
    // Positions 1 and 2 must stay u and t in the list built above.
    query[1].second = referrer;
    query[2].second = tracking;
    return query;
}

void AboutBox::LblURL_Click() {
    // Whether a browser took the link is not examined.
    platform::openWebLink(Settings::webAddress(), referralQuery(installPath_));
}

void AboutBox::LblMailto_Click() {
    platform::openMailLink(Settings::mailAddress(), kVersionTitle, QStringLiteral("RE: ") + kVersionTitle);
}

void AboutBox::ResetStatistics_Click() {
    const int answer = platform::MsgBox(Texts::ResetQuestionText(), platform::mb::YesNo | platform::mb::Critical,
                                        Texts::ResetStatisticsText());
    if (answer != platform::mb::Yes) return;
    // A failed write is silent; the labels show the reset all the same.
    RegSaveSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, Settings::kZero);
    RegSaveSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalDe, Settings::kZero);
    if (lblStatisticVi_) lblStatisticVi_->setText(Settings::kZero);
    if (lblStatisticDe_) lblStatisticDe_->setText(Settings::kZero);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LblURL && watched != LblMailto) return QDialog::eventFilter(watched, event);
    // The second press of a double click arrives as another event type and is not noted here, so
    // its release finds pressedLink_ null and the link opens once.
    if (event->type() == QEvent::MouseButtonPress) {
        pressedLink_ = watched;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the label that took the press even when the pointer has left it,
        // so the position is tested too: on the web label, 368 by 20, a release at (100, 30) is no
        // click.
        const bool click =
            pressedLink_ == watched && static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint());
        pressedLink_ = nullptr;
        if (click) {
            if (watched == LblURL) LblURL_Click();
            else LblMailto_Click();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
