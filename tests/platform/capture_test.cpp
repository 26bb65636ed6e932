/*
 * Checks two ways of keeping a picture: a window grabbed to the clipboard and an image saved as a
 * bitmap file. Both are read back and compared by size and by the colour of one pixel, and both
 * are also given input that must be refused without leaving anything behind.
 */
#include "platform/capture.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A plain window of a known colour and size.
struct RedWindow {
    QWidget widget;
    // Declared after its parent, so it is destroyed first and takes itself off the parent's list
    // of children; Qt would otherwise delete a member.
    QWidget child{&widget};
    RedWindow() {
        widget.resize(120, 80);
        widget.setAutoFillBackground(true);
        QPalette pal = widget.palette();
        pal.setColor(QPalette::Window, QColor(200, 0, 0));
        widget.setPalette(pal);
        child.setGeometry(10, 10, 20, 20);
    }
};

}  // namespace

TEST(Capture, WindowPictureGoesToTheClipboard) {
    // The clipboard outlives a single test, so it is emptied first.
    platform::clearClipboard();
    EXPECT_FALSE(platform::clipboardHasImage());
    EXPECT_TRUE(platform::clipboardImage().isNull());

    RedWindow w;
    ASSERT_TRUE(platform::captureWindowToClipboard(&w.child));  // a child grabs its whole window
    ASSERT_TRUE(platform::clipboardHasImage());
    const QImage picture = platform::clipboardImage();
    EXPECT_EQ(picture.size(), QSize(120, 80));
    // The point lies outside the child, which covers 10 to 29 both ways.
    EXPECT_EQ(QColor(picture.pixel(100, 60)), QColor(200, 0, 0));

    // Emptied again, so the last check would show a picture left by the refused call.
    platform::clearClipboard();
    EXPECT_FALSE(platform::clipboardHasImage());
    EXPECT_FALSE(platform::captureWindowToClipboard(nullptr));
    EXPECT_FALSE(platform::clipboardHasImage());
}

TEST(Capture, SavesABitmapFileReplacingAnOldOne) {
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    const QString path = testenv::tempDir() + "/ZavroDEBUG_0_.bmp";
    {
        // The inner block closes the old file before the new one is saved over it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file of the same name");
    }
    ASSERT_TRUE(platform::saveImageAsBitmap(picture, path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A bitmap file begins with these two letters, so this shows the format as well as the
    // replacement.
    EXPECT_EQ(saved.read(2), "BM");
    saved.close();
    const QImage back(path);
    ASSERT_EQ(back.size(), QSize(30, 20));
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(0, 0, 255));

    EXPECT_FALSE(platform::saveImageAsBitmap(QImage(), testenv::tempDir() + "/null.bmp"));
    EXPECT_FALSE(QFile::exists(testenv::tempDir() + "/null.bmp"));
    EXPECT_FALSE(platform::saveImageAsBitmap(picture, testenv::tempDir() + "/no/such/folder/x.bmp"));
}
