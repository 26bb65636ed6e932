#pragma once
// The two list boxes of the open-log dialog. FolderListBox shows a folder's
// path from its root down to it, then its sub-folders; activating an entry
// (a double click, or Enter) makes it the current folder. FileListBox lists
// the files of a folder that match a name pattern. Paths are written with
// the platform's separator.

#include <QListWidget>
#include <QString>
#include <functional>

class FolderListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget* parent = nullptr);

    // The current folder (an absolute path); setting it re-lists the box.
    QString Path() const { return path_; }
    void setPath(const QString& path);

    // Called whenever the current folder changes.
    std::function<void()> onChange;

private:
    void relist();
    void activate(QListWidgetItem* item);

    QString path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Path() const { return path_; }
    void setPath(const QString& path);
    // Wildcard pattern the files must match ("*.txt"), regardless of case.
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // The selected file's name; the empty text when none is selected.
    QString FileName() const;
    // Selects the file of that name (a user's click); false when not listed.
    bool selectFile(const QString& name);

private:
    void relist();

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};
