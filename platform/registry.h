#pragma once
// The stand-in for the system registry: per-user and per-machine values kept
// in two INI files (QSettings) under the user's configuration folder. A user
// cannot write the system's folders, so the per-machine file lives there too.
//
// A value is addressed by hive, key path and value name, as in the registry:
// the key path is a backslash-separated list of key names ("SOFTWARE\A\B\");
// empty parts (a trailing backslash) are ignored. Key and value names that
// contain "/" cannot be stored and are refused.
//
// Reads never fail loudly: a missing file, key or value gives no value.
// Writes report honestly whether the value reached the file.
//
// The files are kept whole (platform/inifile.h): a write changes only the
// line of its value, so a line that cannot be read survives as it stands,
// and a file that is no regular file or cannot be read whole reads as empty
// and is never written over.

#include <QString>
#include <optional>

namespace platform {

enum class Hive { CurrentUser, LocalMachine };

class Registry {
public:
    // Points both hives at the given INI files (tests use a temporary folder).
    static void setLocations(const QString& userIni, const QString& machineIni);
    // Back to the files under the user's configuration folder.
    static void resetLocations();
    static QString location(Hive hive);

    // Stores a text value (REG_SZ); the key is created when missing.
    // False when the file cannot be written or the address is not storable.
    static bool writeText(Hive hive, const QString& keyPath, const QString& name,
                          const QString& value);
    // Stores a 32-bit number (REG_DWORD); it reads back as its decimal text.
    static bool writeNumber(Hive hive, const QString& keyPath, const QString& name, qint32 value);

    // The stored value as text (a number as decimal text), or nothing when
    // the key or the value does not exist.
    static std::optional<QString> readText(Hive hive, const QString& keyPath, const QString& name);
    // The same, with the default given for a missing key or value.
    static QString readText(Hive hive, const QString& keyPath, const QString& name,
                            const QString& defaultValue);

    // True when the key holds the value.
    static bool contains(Hive hive, const QString& keyPath, const QString& name);
    // Removes one value; true when it is gone afterwards.
    static bool remove(Hive hive, const QString& keyPath, const QString& name);
};

}  // namespace platform
