#pragma once
// The about box (frmAbout): names the product and its version, shows the
// ownership notice and the contact text, offers a web link and a mail link,
// and resets the games-won statistics after a confirmation. The table
// window's About button shows it as a modal window; Form_Load runs on every
// showing, so the box always shows the current settings.
//
// The web link carries the referral codes of an installation: the first two
// lines of "Referal.txt" in the working folder become the query values u and
// t (percent-encoded, so a line cannot change where the link goes). Without
// that file, or with fewer than two lines in it, the link carries u=1, t=1;
// so does a "Referal.txt" that is no regular file or is larger than 4 MB.

#include "platform/shell.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    static inline const QString kVersionTitle = QStringLiteral("Velmora 2.5");
    static inline const QString kReferralFile = QStringLiteral("Referal.txt");
    static inline const QString kProductCode = QStringLiteral("230");

    // installPath: the working folder with a trailing separator (gbInstallPath).
    // lblStatisticVi / lblStatisticDe: the table's games-won labels, set to
    // "0" by the reset (either may be null).
    AboutBox(const QString& installPath, QLabel* lblStatisticVi, QLabel* lblStatisticDe, QWidget* parent = nullptr);

    void setInstallPath(const QString& installPath) { installPath_ = installPath; }

    // Loads the contents and shows the box modally until it is closed. The
    // game's timers hold their ticks meanwhile.
    void showModal();

    // ---- handlers ----
    void Form_Load();
    void cmdOK_Click();
    void LblURL_Click();
    void LblMailto_Click();
    void ResetStatistics_Click();

    // The web link's query: p=230, then u and t from the referral file (or
    // the fallback 1 and 1). Values are encoded when the link is built.
    static platform::QueryItems referralQuery(const QString& installPath);
    // A text with carriage-return line breaks as a label shows it.
    static QString shownText(const QString& text);

    // How showModal runs the box once its contents are loaded (inside the
    // ModalScope that holds the timers). By default exec(); a test installs
    // one that acts on the box and returns. An empty function restores exec().
    using ModalRunner = std::function<void(AboutBox&)>;
    static void setModalRunner(ModalRunner runner);

    // ---- controls ----
    QLabel* lblTitle = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* LblMoreInfo = nullptr;
    QLabel* LblURL = nullptr;
    QLabel* LblMailto = nullptr;
    QPushButton* ResetStatistics = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* picIcon = nullptr;
    std::array<QFrame*, 2> Line1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();

    QString installPath_;
    QLabel* lblStatisticVi_ = nullptr;
    QLabel* lblStatisticDe_ = nullptr;
    QObject* pressedLink_ = nullptr;
};
