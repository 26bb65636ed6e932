#pragma once
// The window picture the debug snapshot keeps: the stand-in for the Print
// Screen key puts a picture of a window on the clipboard; the clipboard and
// bitmap-file helpers take it from there.

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// Repaints the widget's window and puts a picture of it on the clipboard.
// False when there is nothing to grab (no widget, or an empty picture).
bool captureWindowToClipboard(QWidget* widget);

// Empties the clipboard.
void clearClipboard();
// True when the clipboard holds a picture.
bool clipboardHasImage();
// The clipboard's picture; a null image when it holds none.
QImage clipboardImage();

// Saves the picture as a Windows bitmap file, replacing a file of that name.
// False when the picture is null or the file cannot be written.
bool saveImageAsBitmap(const QImage& image, const QString& path);

}  // namespace platform
