#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace platform {

namespace {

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
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return std::nullopt;
    QStringList parts;
    for (const QString& part : keyPath.split(u'\\', Qt::SkipEmptyParts)) {
        if (part.contains(u'/')) return std::nullopt;
        parts << part;
    }
    parts << name;
    return parts.join(u'/');
}

// The stored value as text; lists (commas in a hand-edited file) are joined.
std::optional<QString> variantText(const QVariant& v) {
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
    if (!v.canConvert<QString>()) return std::nullopt;
    return v.toString();
}

bool writeVariant(Hive hive, const QString& keyPath, const QString& name, const QVariant& value) {
    const auto key = settingsKey(keyPath, name);
    if (!key) return false;
    const QString file = Registry::location(hive);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QSettings s(file, QSettings::IniFormat);
    if (!s.isWritable()) return false;
    s.setValue(*key, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace

void Registry::setLocations(const QString& userIni, const QString& machineIni) {
    g_userIni = userIni;
    g_machineIni = machineIni;
}

void Registry::resetLocations() { setLocations(QString(), QString()); }

QString Registry::location(Hive hive) {
    const QString& set = hive == Hive::CurrentUser ? g_userIni : g_machineIni;
    return set.isEmpty() ? defaultFile(hive) : set;
}

bool Registry::writeText(Hive hive, const QString& keyPath, const QString& name,
                         const QString& value) {
    return writeVariant(hive, keyPath, name, QVariant(value));
}

bool Registry::writeNumber(Hive hive, const QString& keyPath, const QString& name, qint32 value) {
    return writeVariant(hive, keyPath, name, QVariant(value));
}

std::optional<QString> Registry::readText(Hive hive, const QString& keyPath, const QString& name) {
    const auto key = settingsKey(keyPath, name);
    if (!key) return std::nullopt;
    const QString file = location(hive);
    if (!QFileInfo::exists(file)) return std::nullopt;
    QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError || !s.contains(*key)) return std::nullopt;
    return variantText(s.value(*key));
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
    if (!key) return false;
    const QString file = location(hive);
    if (!QFileInfo::exists(file)) return true;
    QSettings s(file, QSettings::IniFormat);
    if (!s.isWritable()) return false;
    s.remove(*key);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace platform
