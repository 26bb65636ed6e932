// The painted box keeps its drawing in its own image, and its two raster
// operations are a plain copy and a bitwise AND.
#include "table/paintedbox.h"

#include "tests/support/testenv.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QImage solid(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

TEST(PaintedBox, AndCombinesBitsAndCopyReplaces) {
    PaintedBox box;
    box.resize(37, 37);
    box.PaintPicture(solid(37, 37, qRgb(0xCC, 0xF0, 0x3C)), 0, 0, 37, 37, 0, 0, PaintedBox::Copy);
    box.PaintPicture(solid(37, 37, qRgb(0xAA, 0x0F, 0xFF)), 0, 0, 37, 37, 0, 0, PaintedBox::And);
    EXPECT_EQ(box.image().pixel(10, 10) & 0xFFFFFF, qRgb(0x88, 0x00, 0x3C) & 0xFFFFFF);

    // White under AND leaves the box alone; a copy replaces whatever was there.
    box.PaintPicture(solid(37, 37, qRgb(255, 255, 255)), 0, 0, 37, 37, 0, 0, PaintedBox::And);
    EXPECT_EQ(box.image().pixel(36, 36) & 0xFFFFFF, qRgb(0x88, 0x00, 0x3C) & 0xFFFFFF);
    box.PaintPicture(solid(37, 37, qRgb(0x12, 0x34, 0x56)), 0, 0, 37, 37, 0, 0, PaintedBox::Copy);
    EXPECT_EQ(box.image().pixel(0, 0) & 0xFFFFFF, qRgb(0x12, 0x34, 0x56) & 0xFFFFFF);
}

TEST(PaintedBox, TransparentSourceActsAsWhiteUnderAnd) {
    PaintedBox box;
    box.resize(37, 37);
    box.Cls(qRgb(0x40, 0x80, 0xC0));
    QImage symbol(37, 37, QImage::Format_ARGB32);
    symbol.fill(Qt::transparent);
    symbol.setPixel(5, 5, qRgba(0, 0, 0, 255));
    box.PaintPicture(symbol, 0, 0, 37, 37, 0, 0, PaintedBox::And);
    EXPECT_EQ(box.image().pixel(20, 20) & 0xFFFFFF, qRgb(0x40, 0x80, 0xC0) & 0xFFFFFF);
    EXPECT_EQ(box.image().pixel(5, 5) & 0xFFFFFF, 0u);
}

TEST(PaintedBox, CopiesTheSourceCellOfAStrip) {
    // Ten cells of 37 pixels, each its own grey level.
    QImage strip(370, 37, QImage::Format_RGB32);
    for (int c = 0; c < 10; ++c) {
        for (int x = 0; x < 37; ++x)
            for (int y = 0; y < 37; ++y) strip.setPixel(37 * c + x, y, qRgb(c * 20, c * 20, c * 20));
    }
    PaintedBox box;
    box.resize(37, 37);
    box.PaintCell(strip, 37 * 7, 37, PaintedBox::Copy);
    EXPECT_EQ(box.image().pixel(0, 0), qRgb(140, 140, 140));
    EXPECT_EQ(box.image().pixel(36, 36), qRgb(140, 140, 140));

    // A source rectangle running off the strip is clipped, not wrapped.
    box.Cls();
    box.PaintCell(strip, 370 - 10, 37, PaintedBox::Copy);
    EXPECT_EQ(box.image().pixel(9, 0), qRgb(180, 180, 180));
    EXPECT_EQ(box.image().pixel(10, 0), qRgb(255, 255, 255));
}

TEST(PaintedBox, KeepsItsDrawingWhileHidden) {
    QWidget table;
    table.resize(200, 100);
    auto* box = new PaintedBox(&table);
    box->hide();
    // Sized and painted while hidden (never shown yet): the drawing must use
    // the new size at once, not wait for the box to be shown.
    box->setGeometry(10, 10, 37, 37);
    box->PaintPicture(solid(37, 37, qRgb(0, 128, 255)), 0, 0, 37, 37, 0, 0, PaintedBox::Copy);
    table.show();
    EXPECT_FALSE(box->isVisible());
    box->show();
    box->hide();
    box->show();
    const QImage shown = box->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(37, 37));
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, qRgb(0, 128, 255) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(36, 36) & 0xFFFFFF, qRgb(0, 128, 255) & 0xFFFFFF);
}

TEST(PaintedBox, MissingPictureIsReportedAndComesBackWhite) {
    const QString path = testenv::tempDir() + QStringLiteral("/nothing.png");
    const QImage img = PaintedBox::LoadPicture(path, QSize(74, 37));
    EXPECT_EQ(img.size(), QSize(74, 37));
    EXPECT_EQ(img.pixel(3, 3), qRgb(255, 255, 255));
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(path));
}

}  // namespace
