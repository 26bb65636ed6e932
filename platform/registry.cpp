/*
 * Maps registry-style addresses onto lines of two INI files. Each call stands alone: it turns the
 * address into a slash-separated key, loads the hive's file afresh and, for a change, saves the
 * whole file again. Nothing is cached between calls; the only shared state is the pair of file
 * paths that setLocations replaces.
 */
#include "platform/registry.h"

#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

// An empty path means the default file, which is how resetLocations works.
QString g_userIni;
QString g_machineIni;

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velmora");
}

QString defaultFile(Hive hive) {
    return configFolder() + (hive == Hive::CurrentUser ? QStringLiteral("/registry-user.ini")
                                                       : QStringLiteral("/registry-machine.ini"));
}

// The QSettings key of a value ("SOFTWARE/A/B/name"), or nothing when a part
// cannot be represented (a "/" inside a name, an empty value name).
std::optional<QString> settingsKey(const QString& keyPath, const QString& name) {
    // A separator inside the name would be read as a further key level, so two different addresses
    // could meet in one entry.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return std::nullopt;
    QStringList parts;
    for (const QString& part : keyPath.split(u'\\', Qt::SkipEmptyParts)) {
        if (part.contains(u'/')) return std::nullopt;
        parts << part;
    }
    parts << name;
    return parts.join(u'/');
}

// Writes one value into the hive's file. A file that could not be read
// whole (no regular file, unreadable, too large) is never written over:
// what it holds would be lost.
bool writeValue(Hive hive, const QString& keyPath, const QString& name, const QString& value) {
    const auto key = settingsKey(keyPath, name);
    if (!key) return false;
    const QString file = Registry::location(hive);
    // The folder may not exist before the first write; mkpath also succeeds when it is already
    // there.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    IniFile ini;
    // A missing file loads as Ok and empty, so the first write creates it.
    if (ini.load(file) != IniFile::Load::Ok) return false;
    ini.setValue(*key, value);
    return ini.save(file);
}

}  // namespace

void Registry::setLocations(const QString& userIni, const QString& machineIni) {
    g_userIni = userIni;
    g_machineIni = machineIni;
}

void Registry::resetLocations() { setLocations(QString(), QString()); }

QString Registry::location(Hive hive) {
    const QString& set = hive == Hive::CurrentUser ? g_userIni : g_machineIni;
    // The path is looked up on each call, so a change of location takes effect at the next read or
    // write.
    return set.isEmpty() ? defaultFile(hive) : set;
}

bool Registry::writeText(Hive hive, const QString& keyPath, const QString& name,
                         const QString& value) {
    return writeValue(hive, keyPath, name, value);
}

bool Registry::writeNumber(Hive hive, const QString& keyPath, const QString& name, qint32 value) {
    return writeValue(hive, keyPath, name, QString::number(value));
}

std::optional<QString> Registry::readText(Hive hive, const QString& keyPath, const QString& name) {
    const auto key = settingsKey(keyPath, name);
    if (!key) return std::nullopt;
    IniFile ini;
    // An unusable file looks the same to the caller as a missing value.
    if (ini.load(location(hive)) != IniFile::Load::Ok) return std::nullopt;
    return ini.value(*key);
}

QString Registry::readText(Hive hive, const QString& keyPath, const QString& name,
                           const QString& defaultValue) {
    return readText(hive, keyPath, name).value_or(defaultValue);
}

bool Registry::contains(Hive hive, const QString& keyPath, const QString& name) {
    return readText(hive, keyPath, name).has_value();
}

bool Registry::remove(Hive hive, const QString& keyPath, const QString& name) {
    const auto key = settingsKey(keyPath, name);
    // An address that cannot be stored is reported as a failure, not as already gone.
    if (!key) return false;
    const QString file = location(hive);
    // Nothing to remove, and returning here avoids creating an empty file.
    if (!QFileInfo::exists(file)) return true;
    IniFile ini;
    if (ini.load(file) != IniFile::Load::Ok) return false;
    // Without a readable entry the file is left untouched rather than rewritten with the same
    // lines.
    if (!ini.value(*key)) return true;
    ini.remove(*key);
    return ini.save(file);
}

}  // namespace platform
