/*
 * Builds web and mail links and hands them to the installed ShellService. webLink and mailLink
 * signal a refused address with an empty QUrl, and the open functions stop there, so the service
 * only gets links that passed the checks. Query text is encoded piece by piece before it is
 * joined.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace platform {

namespace {

class RealShell : public ShellService {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

RealShell g_real;
// Null selects g_real; an installed service must outlive its use here.
ShellService* g_service = nullptr;

// Percent-encoding leaves plain ASCII, so Latin-1 loses nothing. An "&" in a value becomes "%26"
// and cannot start another item.
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString encodedQuery(const QueryItems& query) {
    QStringList parts;
    for (const auto& [key, value] : query) parts << encoded(key) + u'=' + encoded(value);
    return parts.join(u'&');
}

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// "name:rest" where rest is not a port number: an address of another scheme
// ("mailto:", "javascript:"), not a host.
bool namesAnotherScheme(const QString& text) {
    // The digit test lets "localhost:8080" pass as host and port, while "mailto:someone" matches
    // as a scheme.
    static const QRegularExpression schemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    return schemePrefix.match(text).hasMatch();
}

}  // namespace

ShellService& shell() { return g_service ? *g_service : static_cast<ShellService&>(g_real); }
void setShell(ShellService* service) { g_service = service; }

QUrl webLink(const QString& address, const QueryItems& query) {
    QString text = address.trimmed();
    if (!text.contains(QLatin1String("://"))) {
        if (namesAnotherScheme(text)) return {};
        text.prepend(QLatin1String("https://"));
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url.scheme()) || url.host().isEmpty() ||
        !url.userInfo().isEmpty())
        return {};
    url.setFragment(QString());
    if (!query.empty()) {
        const QString own = encodedQuery(query);
        // Taken in encoded form, so escapes in the address's own query survive being joined: "a=1"
        // and "b=2" give "a=1&b=2".
        const QString kept = url.query(QUrl::FullyEncoded);
        url.setQuery(kept.isEmpty() ? own : kept + u'&' + own, QUrl::StrictMode);
    }
    return url;
}

QUrl mailLink(const QString& address, const QString& subject, const QString& body) {
    // The pattern covers the whole address and admits no "?" or "&", so the address cannot bring
    // header fields of its own.
    static const QRegularExpression plainAddress(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$"));
    const QString to = address.trimmed();
    if (!plainAddress.match(to).hasMatch()) return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(to);
    url.setQuery(encodedQuery({{QStringLiteral("subject"), subject}, {QStringLiteral("body"), body}}),
                 QUrl::StrictMode);
    return url;
}

bool openWebLink(const QString& address, const QueryItems& query) {
    const QUrl url = webLink(address, query);
    // An empty link never reaches the service.
    return !url.isEmpty() && shell().openUrl(url);
}

bool openMailLink(const QString& address, const QString& subject, const QString& body) {
    const QUrl url = mailLink(address, subject, body);
    return !url.isEmpty() && shell().openUrl(url);
}

}  // namespace platform
