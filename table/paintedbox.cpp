#include "table/paintedbox.h"

#include "platform/dialogs.h"

#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Raster operations work on plain 32-bit pixels; pictures in other formats
// (alpha, palettes) are flattened onto white first, so a transparent part of
// a symbol acts like the white it was designed on.
QImage asRgb32(const QImage& src) {
    if (src.format() == QImage::Format_RGB32) return src;
    QImage flat(src.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, src);
    return flat;
}

}  // namespace

PaintedBox::PaintedBox(QWidget* parent) : QWidget(parent) {
    fitImage();
}

QImage PaintedBox::LoadPicture(const QString& path, QSize size) {
    // The game's own pictures are compiled in and never change: each is
    // rendered once per size and shared by every table of the process.
    static QHash<QString, QImage> rendered;
    const bool compiledIn = path.startsWith(QLatin1String(":/"));
    const QString key = path + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    if (compiledIn) {
        const auto it = rendered.constFind(key);
        if (it != rendered.constEnd()) return *it;
    }
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QString problem;
    if (!QFile::exists(path)) {
        problem = QStringLiteral("the picture is missing");
    } else if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            problem = QStringLiteral("the picture cannot be read");
        } else {
            QPainter p(&out);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
    } else {
        QImage img(path);
        if (img.isNull()) {
            problem = QStringLiteral("the picture cannot be read");
        } else {
            QPainter p(&out);
            p.drawImage(QRect(QPoint(0, 0), size), img);
        }
    }
    if (!problem.isEmpty()) {
        platform::MsgBox(QStringLiteral("Picture ") + path + QStringLiteral(": ") + problem, platform::mb::Exclamation,
                         QStringLiteral("Zavro"));
    } else if (compiledIn) {
        rendered.insert(key, out);
    }
    return out;
}

const QImage& PaintedBox::image() const {
    fitImage();
    return image_;
}

// A hidden widget gets its resize event only when shown, but painting into
// it must use its new size at once; so the image follows size() directly.
void PaintedBox::fitImage() const {
    if (image_.size() == size()) return;
    QImage next(size(), QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void PaintedBox::PaintPicture(const QImage& src, int dx, int dy, int w, int h, int sx, int sy, RasterOp op) {
    fitImage();
    if (src.isNull() || w <= 0 || h <= 0 || image_.isNull()) return;
    QRect source = QRect(sx, sy, w, h).intersected(src.rect());
    if (source.isEmpty()) return;
    QRect target(dx + (source.x() - sx), dy + (source.y() - sy), source.width(), source.height());
    {
        QPainter p(&image_);
        if (op == Copy) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
        } else {
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        }
        p.drawImage(target, asRgb32(src), source);
    }
    update();
}

void PaintedBox::PaintCell(const QImage& src, int sx, int cell, RasterOp op) {
    PaintPicture(src, 0, 0, cell, cell, sx, 0, op);
}

void PaintedBox::Cls(QRgb colour) {
    fitImage();
    image_.fill(colour);
    update();
}

void PaintedBox::paintEvent(QPaintEvent*) {
    fitImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PaintedBox::resizeEvent(QResizeEvent* e) {
    fitImage();
    QWidget::resizeEvent(e);
}

void PaintedBox::mousePressEvent(QMouseEvent* e) {
    // Taken here, not passed to the window beneath (a press on the window
    // itself means "continue the game").
    pressedInside_ = true;
    e->accept();
}

void PaintedBox::mouseReleaseEvent(QMouseEvent* e) {
    bool wasPressed = pressedInside_;
    pressedInside_ = false;
    e->accept();
    if (wasPressed && rect().contains(e->position().toPoint())) emit clicked();
}
