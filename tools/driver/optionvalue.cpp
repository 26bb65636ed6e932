/*
 * Turns option texts into numbers, returning either an empty text or a complete problem message
 * that names the option. The target is written only after the checks pass, so a rejected value
 * leaves the caller's earlier number standing.
 */
#include "tools/driver/optionvalue.h"

namespace driver {

namespace {

QString readInt(const QString& option, const QString& text, int lowest, const char* what, int& into) {
    bool ok = false;
    const int v = text.toInt(&ok);
    // The flag is needed because toInt also returns 0 for text it cannot read or that does not fit
    // an int.
    if (!ok || v < lowest) return QStringLiteral("%1 wants a whole number %2, not \"%3\"").arg(option, QLatin1String(what), text);
    into = v;
    return QString();
}

}  // namespace

QString ReadPositive(const QString& option, const QString& text, int& into) {
    return readInt(option, text, 1, "above 0", into);
}

QString ReadWhole(const QString& option, const QString& text, int& into) {
    return readInt(option, text, 0, "from 0", into);
}

QString ReadSeed(const QString& option, const QString& text, std::uint32_t& into) {
    bool ok = false;
    const std::uint32_t v = text.toUInt(&ok);
    if (!ok) return QStringLiteral("%1 wants a whole number from 0, not \"%2\"").arg(option, text);
    into = v;
    return QString();
}

}  // namespace driver
