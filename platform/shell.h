#pragma once
// Opening a web or mail link in the user's browser or mail program (the
// shell's "open"). The program hands links to QDesktopServices; a test
// installs a RecordingShell that keeps each link instead of opening it.
//
// Links are built here so that text from outside the program (a referral
// file, a setting) can only ever become a percent-encoded query value: it
// cannot change the scheme, the host or the path of the link.

#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

namespace platform {

using QueryItems = std::vector<std::pair<QString, QString>>;

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens the link; false when it could not be handed on.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The service in use; by default QDesktopServices::openUrl.
ShellService& shell();
// Installs a service (not owned); nullptr restores the real one.
void setShell(ShellService* service);

// The web link: the address ("host/path", with or without "http://" or
// "https://"; "https://" is assumed when it has none) with the query items
// appended, every key and value percent-encoded. An empty URL when the
// address is not a web address (another scheme, no host).
QUrl webLink(const QString& address, const QueryItems& query);
// "mailto:" link to the address with the subject and body encoded as query
// values. An empty URL when the address is not a plain mail address.
QUrl mailLink(const QString& address, const QString& subject, const QString& body);

// Builds and opens a link; false when the link is empty or could not be opened.
bool openWebLink(const QString& address, const QueryItems& query);
bool openMailLink(const QString& address, const QString& subject, const QString& body);

// Test double: records every link, opens nothing.
class RecordingShell : public ShellService {
public:
    std::vector<QUrl> opened;
    bool result = true;  // what openUrl reports
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return result;
    }
};

}  // namespace platform
