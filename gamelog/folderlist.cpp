/*
 * Two lists that read the disk anew each time their path or pattern is set; nothing watches the
 * folder, so setting the same path again refreshes them. Neither list knows the other: the folder
 * list announces a change through onChange, and its owner passes the new path on.
 */
#include "gamelog/folderlist.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Holds an entry's full path, since its text is only an indented folder name.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kIndent = 2;  // blanks per level of the path

// Gives one spelling per path, so that setPath can compare texts: "/a/b/../c" becomes "/a/c".
QString nativeAbsolute(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { activate(item); });
}

void FolderListBox::setPath(const QString& path) {
    const QString p = nativeAbsolute(path);
    const bool changed = p != path_;
    path_ = p;
    relist();
    // Called last, so the callback already sees the new path and the finished list.
    if (changed && onChange) onChange();
}

void FolderListBox::relist() {
    clear();
    // The chain from the root down to the current folder.
    QStringList chain;
    QDir d(QDir::fromNativeSeparators(path_));
    // For "/srv/logs" the chain becomes "/", "/srv", "/srv/logs", indented by 0, 2 and 4 blanks;
    // sub-folders then get 6.
    chain.prepend(d.absolutePath());
    while (d.cdUp()) chain.prepend(d.absolutePath());
    int depth = 0;
    for (const QString& folder : chain) {
        // A root has no folder name, so its path is shown instead.
        const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QDir(folder).dirName();
        auto* item = new QListWidgetItem(QString(depth * kIndent, QLatin1Char(' ')) + name, this);
        item->setData(kFolderRole, QDir::toNativeSeparators(folder));
        ++depth;
    }
    setCurrentRow(static_cast<int>(chain.size()) - 1);
    // Its sub-folders, one level deeper.
    const QDir here(QDir::fromNativeSeparators(path_));
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * kIndent, QLatin1Char(' ')) + sub, this);
        item->setData(kFolderRole, QDir::toNativeSeparators(here.absoluteFilePath(sub)));
    }
}

void FolderListBox::activate(QListWidgetItem* item) {
    if (!item) return;
    // The path is copied out first, because relisting deletes the item.
    setPath(item->data(kFolderRole).toString());
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

void FileListBox::setPath(const QString& path) {
    path_ = nativeAbsolute(path);
    relist();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    relist();
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// The name must match in case too, unlike the pattern.
bool FileListBox::selectFile(const QString& name) {
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() == name) {
            setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return false;
}

void FileListBox::relist() {
    clear();
    // An empty path would make QDir list the program's working directory; this happens when the
    // pattern is set first.
    if (path_.isEmpty()) return;
    const QDir here(QDir::fromNativeSeparators(path_));
    // Name filters match regardless of case unless asked otherwise.
    for (const QString& name : here.entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        addItem(name);
    // No file stays selected after a relist, so FileName is empty until a new choice.
    clearSelection();
    setCurrentRow(-1);
}
