/*
 * Maps a location word, section and name to a registry hive and key path, and reads or writes one
 * text value there. The address functions are plain reads with fixed defaults, so they follow the
 * same fallback rules as other values.
 */
#include "ui/settings.h"

#include "platform/registry.h"

namespace Settings {

QString keyPath(const QString& location, const QString& section) {
    if (location == kLocal) return QStringLiteral("SOFTWARE\\") + kProductName + u'\\' + section + u'\\';
    return QStringLiteral("SOFTWARE\\Plomvik\\") + kProductName + u'\\' + section + u'\\';
}

QString webAddress() { return RegGetSetting(kLocal, kLinks, kWebAddress, kDefaultWebAddress); }
QString mailAddress() { return RegGetSetting(kLocal, kLinks, kMailAddress, kDefaultMailAddress); }

}  // namespace Settings

namespace {

// A text value is read through a buffer of 255 bytes that also holds its
// terminating zero: 254 characters fit, longer values read as the default.
constexpr qsizetype kLongestValue = 254;

// Must test the location just as keyPath does, since the hive and the path are chosen separately
// and have to belong together.
platform::Hive hiveOf(const QString& location) {
    return location == Settings::kLocal ? platform::Hive::LocalMachine : platform::Hive::CurrentUser;
}

}  // namespace

bool RegSaveSetting(const QString& location, const QString& section, const QString& name,
                    const QString& value) {
    // An empty text therefore reads back as one blank, not as empty.
    const QString stored = value.isEmpty() ? QStringLiteral(" ") : value;
    return platform::Registry::writeText(hiveOf(location), Settings::keyPath(location, section), name,
                                         stored);
}

QString RegGetSetting(const QString& location, const QString& section, const QString& name,
                      const QString& defaultValue) {
    const auto value =
        platform::Registry::readText(hiveOf(location), Settings::keyPath(location, section), name);
    // The limit counts bytes in the local 8-bit encoding, not characters: in UTF-8, 127 two-byte
    // letters make 254 bytes and fit, while 128 do not.
    if (!value || value->toLocal8Bit().size() > kLongestValue) return defaultValue;
    return *value;
}
