/*
 * Opens files for reading and sorts every outcome into a FileStatus. Both public functions go
 * through openChecked, which has one form for Unix and one for other systems and fills in status,
 * stamp and error as far as it gets. On Unix the descriptor is opened first and examined
 * afterwards, then handed to the QFile. readRegularFile adds the size bound and the read itself,
 * while openRegularFile leaves the file open for its caller.
 */
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#endif

namespace platform {

namespace {

#ifdef Q_OS_UNIX

// Opens without waiting (O_NONBLOCK: a pipe opens at once even with no
// writer) and keeps the descriptor only for a regular file. -1 otherwise.
int openNoWait(const QString& path, FileStatus& status, FileStamp& stamp, QString& error) {
    const QByteArray native = QFile::encodeName(path);
    // An empty path counts as a missing file, with no system reason given.
    if (native.isEmpty()) {
        status = FileStatus::Missing;
        return -1;
    }
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal; O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int e = errno;
        // ENOTDIR means that a part of the path is a file where a folder is needed, so the target
        // cannot exist either.
        status = (e == ENOENT || e == ENOTDIR) ? FileStatus::Missing : FileStatus::Unreadable;
        error = QString::fromLocal8Bit(std::strerror(e));
        return -1;
    }
    struct stat sb {};
    if (::fstat(fd, &sb) != 0) {
        // The reason is taken before close, which may change errno.
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        status = FileStatus::Unreadable;
        return -1;
    }
    // Filled in before the type check, so a refused folder or pipe still reports its stamp.
    stamp.size = static_cast<qint64>(sb.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = static_cast<qint64>(sb.st_mtim.tv_sec) * 1000000000LL + sb.st_mtim.tv_nsec;
    if (!S_ISREG(sb.st_mode)) {
        ::close(fd);
        status = FileStatus::NotRegular;
        return -1;
    }
    // Reads of a regular file never wait; blocking mode keeps them whole.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    status = FileStatus::Ok;
    return fd;
}

bool openChecked(QFile& file, const QString& path, FileStatus& status, FileStamp& stamp, QString& error) {
    const int fd = openNoWait(path, status, stamp, error);
    if (fd < 0) return false;
    // AutoCloseHandle passes the descriptor to the QFile, which closes it from then on. If open
    // fails, ownership stays here and it must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        status = FileStatus::Unreadable;
        error = file.errorString();
        return false;
    }
    return true;
}

#else

bool openChecked(QFile& file, const QString& path, FileStatus& status, FileStamp& stamp, QString& error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        status = FileStatus::Missing;
        return false;
    }
    stamp.size = info.size();
    // Milliseconds are scaled to the unit of the stamp; the digits below a millisecond are zero.
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000LL;
    if (!info.isFile()) {
        status = FileStatus::NotRegular;
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        status = FileStatus::Unreadable;
        error = file.errorString();
        return false;
    }
    status = FileStatus::Ok;
    return true;
}

#endif

}  // namespace

FileRead readRegularFile(const QString& path, qint64 limit) {
    FileRead r;
    QFile file;
    if (!openChecked(file, path, r.status, r.stamp, r.error)) return r;
    // Judged by the size at opening, before a single byte is read.
    if (limit >= 0 && r.stamp.size > limit) {
        r.status = FileStatus::TooLarge;
        return r;
    }
    // The file may have grown since it was opened: read at most one byte
    // past the bound to tell.
    r.bytes = limit >= 0 ? file.read(limit + 1) : file.readAll();
    // A read can fail part way and still return bytes; they are dropped so that a partial file
    // never passes for a whole one.
    if (file.error() != QFileDevice::NoError) {
        r.status = FileStatus::Unreadable;
        r.error = file.errorString();
        r.bytes.clear();
    } else if (limit >= 0 && r.bytes.size() > limit) {
        // The extra byte arrived, so the file outgrew the bound after its size was taken.
        r.status = FileStatus::TooLarge;
        r.bytes.clear();
    }
    return r;
}

FileStatus openRegularFile(QFile& file, const QString& path, FileStamp* stamp, QString* error) {
    FileStatus status = FileStatus::Missing;
    FileStamp s;
    QString e;
    // The returned bool is not needed, because openChecked sets status on every path.
    openChecked(file, path, status, s, e);
    if (stamp) *stamp = s;
    if (error) *error = e;
    return status;
}

QString fileStatusText(FileStatus status) {
    switch (status) {
    case FileStatus::Ok: return QString();
    case FileStatus::Missing: return QStringLiteral("the file does not exist");
    case FileStatus::TooLarge:
        return QStringLiteral("the file is larger than %1 MB").arg(kDataFileLimit / (1024 * 1024));
    // Both share the general wording below the switch.
    case FileStatus::NotRegular:
    case FileStatus::Unreadable: break;
    }
    return QStringLiteral("the file cannot be read");
}

}  // namespace platform
