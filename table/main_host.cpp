// What the hand components call on the table window.
#include "table/main.h"

#include <QLabel>
#include <QPalette>

void Main::clearSuggestion() {
    LblSuggest->setText(QString());
    LblSuggest->hide();
}

void Main::setBidLabel(int seat, const QString& text) {
    if (seat < 0 || seat > 3) return;
    LabelBud[seat]->setText(text);
    // Paints at once instead of waiting for the event loop, so the text shows even while the
    // caller runs on.
    LabelBud[seat]->repaint();
}

void Main::setSeatLabelColor(int seat, QRgb color) {
    if (seat < 0 || seat > 3) return;
    // Edits a copy: the label's other colours stay, and the new one takes effect only through
    // setPalette.
    QPalette p = Label[seat]->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(color));
    Label[seat]->setPalette(p);
}
