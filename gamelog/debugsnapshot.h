#pragma once
// The debug snapshot: a tester marks a moment of a game. Requesting one asks
// for a file-name tag and a comment, writes the comment into the game log
// between banner lines and puts a picture of the table window on the
// clipboard. Saving it (at the start of the next deal) copies the game log
// to "ZavroLOG_<n>_<tag>.txt" and the clipboard's picture to
// "ZavroDEBUG_<n>_<tag>.bmp" in the working folder, n being a counter kept
// per machine in the registry ("local", "Statistic", "Debug") that grows by
// one with every snapshot saved.
//
// The files always stay in the working folder: a tag typed with path
// separators or characters no file name may hold gets "_" in their place.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace gamelog {

// The tag as it stands in a file name.
QString fileNameSafe(const QString& attribute);
// "ZavroLOG_" n "_" tag ".txt" and "ZavroDEBUG_" n "_" tag ".bmp".
QString debugLogCopyName(int n, const QString& attribute);
QString debugPictureName(int n, const QString& attribute);
// The lines the request logs: three banner lines, the comment, three lines
// of 60 asterisks.
QStringList debugBannerLines(const QString& comment);

class DebugSnapshot {
public:
    using LogFn = std::function<void(const QString&)>;

    // The debug button: the tag and the comment from two input boxes (empty
    // when cancelled), the banner and comment to the log, then the window is
    // repainted and its picture replaces whatever the clipboard held.
    void request(const LogFn& log, QWidget* window);

    // What a save wrote: the paths of the files written (empty when a file
    // was not written) and the picture taken from the clipboard.
    struct Saved {
        int number = 0;
        QString logCopy;
        QString picture;
        QImage image;
    };
    // Saves the snapshot in the folder installPath (with its trailing
    // separator): the copy of the game log logFileName, the picture when the
    // clipboard holds one, and the counter raised by one (written with its
    // sign position). A log that is missing or a file that cannot be written
    // is skipped and named in one message box; the rest is still saved and
    // the counter still advances.
    Saved save(const QString& installPath, const QString& logFileName);

    // The tag typed for the last request; empty before the first.
    const QString& nameAttribute() const { return DebugNameAttribute; }

private:
    QString DebugNameAttribute;
};

}  // namespace gamelog
