/*
 * Moves pictures between a window, the clipboard and a bitmap file. Each function that can fail
 * reports it by false or a null image and shows no message.
 */
#include "platform/capture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace platform {

namespace {
QClipboard* clipboard() { return QGuiApplication::clipboard(); }
}  // namespace

bool captureWindowToClipboard(QWidget* widget) {
    if (!widget || !clipboard()) return false;
    // A child widget leads to its top-level window, so the whole window is captured.
    QWidget* window = widget->window();
    window->repaint();  // the picture shows the window as it stands now
    const QImage picture = window->grab().toImage();
    if (picture.isNull()) return false;
    clipboard()->setImage(picture);
    return true;
}

void clearClipboard() {
    if (clipboard()) clipboard()->clear();
}

bool clipboardHasImage() {
    if (!clipboard()) return false;
    const QMimeData* data = clipboard()->mimeData();
    // The clipboard may announce an image that cannot be decoded, so the image itself is tested
    // too.
    return data && data->hasImage() && !clipboard()->image().isNull();
}

QImage clipboardImage() { return clipboardHasImage() ? clipboard()->image() : QImage(); }

bool saveImageAsBitmap(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    if (QFile::exists(path) && !QFile::remove(path)) return false;
    // Bitmap files hold no transparency: flatten onto white first.
    QImage flat(image.size(), QImage::Format_RGB32);
    // Both images need the same ratio before painting: at ratio 2, a 200-pixel-wide image draws
    // 100 units wide and would otherwise fill half the target.
    flat.setDevicePixelRatio(image.devicePixelRatio());
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&flat);
        p.drawImage(QPoint(0, 0), image);
    }
    return flat.save(path, "BMP");
}

}  // namespace platform
