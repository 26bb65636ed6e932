/*
 * Keeps the picture at full size in source_ and derives the shown pixmap from it in
 * updatePixmap(), which runs after a new picture, a change of stretch and, when stretched, a
 * resize. Scaling starts from source_ each time, so repeated resizes do not blur the picture
 * further.
 */
#include "table/tableimage.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>

TableImage::TableImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TableImage::setPicture(const QString& name) {
    pictureName_ = name;
    source_ = QPixmap();
    if (!name.isEmpty()) {
        // The pictures are compiled in and never change: each is read once
        // for all the tables of a process.
        const QString path = QStringLiteral(":/assets/") + name;
        if (!QPixmapCache::find(path, &source_)) {
            source_ = QPixmap(path);
            QPixmapCache::insert(path, source_);
        }
    }
    updatePixmap();
}

void TableImage::setStretch(bool on) {
    stretch_ = on;
    updatePixmap();
}

void TableImage::updatePixmap() {
    if (source_.isNull()) {
        clear();
        return;
    }
    // Scaling to an empty size would give a null pixmap, so the natural size is used then.
    if (stretch_ && !size().isEmpty()) {
        setPixmap(source_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        setPixmap(source_);
    }
}

void TableImage::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (stretch_) updatePixmap();
}

void TableImage::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    if (onMouseDown) onMouseDown();
    e->accept();
}

void TableImage::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    // The flag is saved and cleared before onClick() runs, so the handler finds no press pending.
    const bool wasPressed = pressed_;
    pressed_ = false;
    e->accept();
    if (wasPressed && inside && onClick) onClick();
}
