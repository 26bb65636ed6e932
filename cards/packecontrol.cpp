/*
 * Centres one label in a widget whose size is reapplied at construction and after each resize.
 */
#include "cards/packecontrol.h"

#include <QLabel>
#include <QResizeEvent>

PackeControl::PackeControl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Packe"));
    label_ = new QLabel(QStringLiteral("Packe"), this);
    label_->setObjectName(QStringLiteral("Packe"));
    label_->setAlignment(Qt::AlignCenter);
    UserControl_Resize();
}

void PackeControl::UserControl_Resize() {
    // Changes nothing once the size is fixed, so resizeEvent does not recurse endlessly.
    setFixedSize(kSidePixels, kSidePixels);
    label_->setGeometry(rect());
}

void PackeControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}
