#pragma once
// The deal logs a match runner leaves in a folder, one deal per "*.txt"
// file, read back by the tools that study them.

#include <QString>
#include <QStringList>
#include <optional>

namespace driver {

// The "*.txt" files of a folder by name, as paths.
QStringList dealLogFiles(const QString& folder);

// The lines of one log file without their line ends; empty, with the
// reason in error, when it cannot be read.
std::optional<QStringList> readLogLines(const QString& path, QString& error);

}  // namespace driver
