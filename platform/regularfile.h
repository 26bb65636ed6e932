#pragma once
// Opening the files the game reads: the data files, the settings files,
// "Referal.txt", the game log and any log chosen for replay. A path is read
// only when it names a regular file. Anything else (a folder, a pipe, a
// device) is refused without waiting: opening a pipe for reading would wait
// for a writer, and a device may never end. The check is made on the file
// that was opened, so nothing can be swapped in between the check and the
// read.
//
// A whole-file read can be bounded: a file above the bound is refused as a
// whole (nothing of it is read), so no file can hold the game up for long.

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

// Size and modification time of a file as it was opened; a missing or
// unopenable file has size -1. Two readings of an unchanged file give equal
// stamps.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;  // nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

enum class FileStatus {
    Ok,
    Missing,      // no such file (or a folder on the way is missing)
    NotRegular,   // a folder, pipe, device or socket
    Unreadable,   // it exists but cannot be opened or read
    TooLarge,     // above the bound given to the read
};

// The bound on data files (rule files, bid base, suggestion file, settings,
// "Referal.txt"): 4 MB.
inline constexpr qint64 kDataFileLimit = 4LL * 1024 * 1024;

struct FileRead {
    FileStatus status = FileStatus::Missing;
    QByteArray bytes;   // the whole file when status is Ok, else empty
    FileStamp stamp;    // of the opened file (also for NotRegular, TooLarge)
    QString error;      // the system's reason when status is Unreadable
};

// Reads the whole file when it is a regular file of at most limit bytes (a
// negative limit: no bound).
FileRead readRegularFile(const QString& path, qint64 limit = kDataFileLimit);

// Opens the file for reading line by line (file stays open, positioned at
// its start) when it is a regular file; the file is left closed otherwise.
// error gets the system's reason for Unreadable.
FileStatus openRegularFile(QFile& file, const QString& path, FileStamp* stamp = nullptr,
                           QString* error = nullptr);

// The words the data file readers give for a status that is not Ok: "the
// file does not exist", "the file cannot be read", "the file is larger than
// 4 MB".
QString fileStatusText(FileStatus status);

}  // namespace platform
