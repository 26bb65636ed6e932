// The human's trump choice: four suit picture buttons in the row of the bid
// buttons, and the chosen suit's picture in the middle of the table.
#include "table/main.h"

#include "gamelog/records.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"

// Builds and runs the four trump buttons from one table, so that creating, showing, hiding and
// choosing all work on the same rows. createSuitButtons has to run first, as it fills the image
// members and suitButtons_ that the rest use. LoadFargForm shows the Up images, a press changes a
// button's look, and the release goes to suitReleased, which stores and logs the choice and calls
// Run for the discard stage.
struct Main::SuitButtonRow {
    std::int32_t farg;
    const char* code;  // of the control names: Img<code>Up, Img<code>Dn, Img<code>Chosen
    int leftTwips;
    TableImage* Main::*up;
    TableImage* Main::*dn;
    TableImage* Main::*chosen;
    const char* upPicture;
    const char* dnPicture;
    const char* chosenPicture;
    QString trace;
};

namespace {

// The positions are in twips and are divided by kTwipsPerPixel on use; the two sizes are already
// pixels.
constexpr int kButtonTopTwips = 7440;
constexpr int kButtonSize = 37;
constexpr int kChosenLeftTwips = 4800;
constexpr int kChosenTopTwips = 4680;
constexpr int kChosenSize = 65;

}  // namespace

// Clubs, diamonds, hearts, spades: suit index i has the suit code 2^i.
const Main::SuitButtonRow& Main::suitRow(int suitIndex) {
    // Static, so the references handed out stay valid. On screen leftTwips gives the order clubs,
    // hearts, spades, diamonds, which differs from the index order.
    static const SuitButtonRow rows[4] = {
        {1, "Kl", 6480, &Main::ImgKlUp, &Main::ImgKlDn, &Main::ImgKlChosen,  //
         "suit_clubs_up.svg", "suit_clubs_dn.svg", "suit_clubs_chosen.svg",
         QStringLiteral("HUMAN Selects color Klöver")},
        {2, "Ru", 8280, &Main::ImgRuUp, &Main::ImgRuDn, &Main::ImgRuChosen,  //
         "suit_diamonds_up.svg", "suit_diamonds_dn.svg", "suit_diamonds_chosen.svg",
         QStringLiteral("HUMAN Selects color Ruter")},
        {4, "Hj", 7080, &Main::ImgHjUp, &Main::ImgHjDn, &Main::ImgHjChosen,  //
         "suit_hearts_up.svg", "suit_hearts_dn.svg", "suit_hearts_chosen.svg",
         QStringLiteral("HUMAN Selects color Hjärter")},
        {8, "Sp", 7680, &Main::ImgSpUp, &Main::ImgSpDn, &Main::ImgSpChosen,  //
         "suit_spades_up.svg", "suit_spades_dn.svg", "suit_spades_chosen.svg",
         QStringLiteral("HUMAN Selects color Spader")},
    };
    // suitIndex must be 0 to 3. It is a position, not a suit code: hearts is 2 here but 4 in
    // gbFarg.
    return rows[suitIndex];
}

void Main::createSuitButtons() {
    const int px = kTwipsPerPixel;
    auto make = [this](const QString& name, const char* picture, int left, int top, int size) {
        auto* img = new TableImage(this);
        img->setObjectName(name);
        img->setPicture(QLatin1String(picture));
        img->setGeometry(left, top, size, size);
        img->hide();
        return img;
    };
    for (int i = 0; i < 4; ++i) {
        const SuitButtonRow& row = suitRow(i);
        const QString name = QStringLiteral("Img") + QLatin1String(row.code);
        // Assigns through the member pointer, so the pass with i = 0 sets ImgKlUp.
        this->*row.up = make(name + QStringLiteral("Up"), row.upPicture, row.leftTwips / px, kButtonTopTwips / px,
                             kButtonSize);
        this->*row.dn = make(name + QStringLiteral("Dn"), row.dnPicture, row.leftTwips / px, kButtonTopTwips / px,
                             kButtonSize);
        this->*row.chosen = make(name + QStringLiteral("Chosen"), row.chosenPicture, kChosenLeftTwips / px,
                                 kChosenTopTwips / px, kChosenSize);
        advanceOnClick(this->*row.chosen);

        auto* button = new PictureButton(this->*row.up, this->*row.dn, this);
        button->onMouseDown = [button] { button->pressLook(); };
        // i is captured by value, so each button keeps its own suit; the choice is made on
        // release, not on press.
        button->onMouseUp = [this, i] { suitReleased(i); };
        suitButtons_[i] = button;
    }
}

void Main::LoadFargForm() {
    for (int i = 0; i < 4; ++i) (this->*suitRow(i).up)->show();
}

void Main::UnloadFargForm() {
    // Both looks are hidden, because a button may be in its pressed state at this moment.
    for (int i = 0; i < 4; ++i) {
        (this->*suitRow(i).up)->hide();
        (this->*suitRow(i).dn)->hide();
    }
}

void Main::showChosenSuit(std::int32_t farg) {
    for (int i = 0; i < 4; ++i) {
        // A code of 4 matches row 2 and shows ImgHjChosen; a code in no row, such as 0, shows
        // nothing.
        if (suitRow(i).farg == farg) (this->*suitRow(i).chosen)->show();
    }
}

// Pressed look: the suit's Up image hidden, its Dn image shown.
void Main::ImgKlUp_MouseDown() { suitButtons_[0]->pressLook(); }
void Main::ImgRuUp_MouseDown() { suitButtons_[1]->pressLook(); }
void Main::ImgHjUp_MouseDown() { suitButtons_[2]->pressLook(); }
void Main::ImgSpUp_MouseDown() { suitButtons_[3]->pressLook(); }
void Main::ImgKlUp_MouseUp() { suitReleased(0); }
void Main::ImgRuUp_MouseUp() { suitReleased(1); }
void Main::ImgHjUp_MouseUp() { suitReleased(2); }
void Main::ImgSpUp_MouseUp() { suitReleased(3); }

// The human names the suit trump and the deal goes on to discarding.
void Main::suitReleased(int suitIndex) {
    const SuitButtonRow& row = suitRow(suitIndex);
    for (int i = 0; i < 4; ++i) (this->*suitRow(i).up)->hide();
    (this->*row.dn)->hide();
    gbFarg = row.farg;
    Hand[gbBjuditHogst]->MinFarg = gbFarg;
    Log(row.trace);
    LogFarg(*this, gbFarg);
    (this->*row.chosen)->show();
    setSeatLabelColor(gbBjuditHogst, qRgb(0, 0, 0));
    // Run picks the stage from myGameStatus, so the status is set first. With an empty Timer1.Tag
    // runDiscard then only leaves a word there, and a later tick does the discarding.
    myGameStatus = StatusDiscard;
    Log(gamelog::asterisks60());
    Run();
}
