#pragma once
// A picture box that is painted into: rectangles of other pictures (strip
// pictures of button backgrounds, symbols and overlays) are copied into the
// box's own image with a raster operation. The drawing lives in that image,
// not in the screen, so the box keeps it while hidden and shows it again
// unchanged. Coordinates are pixels.
//
// The two raster operations the button pictures are designed for:
//   Copy -- the source replaces what the box shows (SRCCOPY);
//   And  -- the source is ANDed bit by bit with what the box shows (SRCAND):
//           white source pixels keep the box, dark ones darken it.

#include <QImage>
#include <QString>
#include <QWidget>

class PaintedBox : public QWidget {
    Q_OBJECT
public:
    enum RasterOp { Copy, And };

    explicit PaintedBox(QWidget* parent = nullptr);

    // Free text carried by the box (a bid button marks its suggestion here).
    QString Tag;

    // The box's drawing. Its size follows the widget's size; what is painted
    // survives a resize where the two overlap (new area is white).
    const QImage& image() const;

    // Copies the source rectangle (sx, sy, w, h) of src to (dx, dy) of the
    // box, combined by op. Parts outside either picture are clipped.
    void PaintPicture(const QImage& src, int dx, int dy, int w, int h, int sx, int sy, RasterOp op);
    // The common case: cell-sized square from source x sx at the box's origin.
    void PaintCell(const QImage& src, int sx, int cell, RasterOp op);

    // Reads a picture (PNG, or SVG drawn at size) and flattens it onto white
    // in the pixel format the raster operations use. A picture that cannot
    // be read is reported in a message box naming the file; the result is
    // then a white picture of size, so painting with it leaves no mark under
    // And and a white cell under Copy.
    static QImage LoadPicture(const QString& path, QSize size);

    // The whole box to one colour.
    void Cls(QRgb colour = qRgb(255, 255, 255));

signals:
    // Press and release inside the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void fitImage() const;

    mutable QImage image_;
    bool pressedInside_ = false;
};
