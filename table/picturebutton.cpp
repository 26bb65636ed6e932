/*
 * Runs one press at a time through beginPress() and endPress(), whether it comes from the mouse
 * through eventFilter() or from press(), release() and click(). A filter on the Up widget catches
 * presses. A second one on the application is added by beginPress() and removed by endPress(), so
 * releases elsewhere pass untouched while nothing is pending.
 */
#include "table/picturebutton.h"

#include <QCoreApplication>
#include <QEvent>

PictureButton::PictureButton(QWidget* up, QWidget* dn, QObject* parent)
    : QObject(parent), up_(up), dn_(dn) {
    if (up_) up_->installEventFilter(this);
}

PictureButton::~PictureButton() {
    watchReleases(false);
    if (up_) up_->removeEventFilter(this);
}

void PictureButton::pressLook() {
    if (up_) up_->hide();
    if (dn_) dn_->show();
}

void PictureButton::idleLook() {
    if (up_) up_->show();
    if (dn_) dn_->hide();
}

void PictureButton::hideBoth() {
    if (up_) up_->hide();
    if (dn_) dn_->hide();
}

void PictureButton::showBoth() {
    if (up_) up_->show();
    if (dn_) dn_->show();
}

void PictureButton::press() {
    // isHidden() tests the widget's own hidden state, not its parent's, so a child widget can be
    // pressed before its window is shown.
    if (!up_ || up_->isHidden() || pressed_) return;
    beginPress();
}

void PictureButton::release() {
    if (pressed_) endPress();
}

void PictureButton::click() {
    press();
    release();
}

void PictureButton::beginPress() {
    pressed_ = true;
    watchReleases(true);
    if (onMouseDown) {
        onMouseDown();
    } else {
        pressLook();
    }
}

void PictureButton::endPress() {
    // Cleared before the callbacks run, so a callback may start a new press without being refused.
    pressed_ = false;
    watchReleases(false);
    if (onMouseUp) {
        onMouseUp();
        return;
    }
    idleLook();
    if (onAction) onAction();
}

void PictureButton::watchReleases(bool on) {
    if (on == watching_ || !QCoreApplication::instance()) return;
    watching_ = on;
    if (on) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A second button pressed while one is held belongs to the same
        // press, as it would on a captured control.
        if (watched == up_ && !pressed_) {
            beginPress();
            return true;
        }
        return pressed_ && watched == up_;
    case QEvent::MouseButtonRelease:
        // Mouse buttons are not told apart: with left and right both held, whichever is released
        // first ends the press.
        if (pressed_) {
            endPress();
            return true;
        }
        return false;
    default:
        return false;
    }
}
