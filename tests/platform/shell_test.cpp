/*
 * Checks how web and mail links are built and that opening one goes through the installed shell.
 * The fixture installs a recorder, so the tests see which addresses would be opened without
 * starting a browser. webLink() and mailLink() return an empty URL for an address they refuse, and
 * the opening of a refused web address must return false without reaching the shell.
 */
#include "platform/shell.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using platform::QueryItems;

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setShell(&recorder); }
    // The recorder is a member of the fixture and dies with it, so the global pointer must be
    // cleared first.
    void TearDown() override { platform::setShell(nullptr); }
    platform::RecordingShell recorder;
};

const QString kSite = QStringLiteral("www.velmora.example.org/");

}  // namespace

// An address without a scheme gets https, while a given http stays. Items are added to a query
// already there: ?lang=en becomes ?lang=en&p=230. Without items no question mark is added.
TEST_F(ShellTest, WebLinkAppendsTheQuery) {
    const QUrl url = platform::webLink(kSite, {{"p", "230"}, {"u", "17"}, {"t", "4"}});
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), "https://www.velmora.example.org/?p=230&u=17&t=4");
    EXPECT_EQ(platform::webLink("http://velmora.example.org/news", {{"p", "230"}}).toString(),
              "http://velmora.example.org/news?p=230");
    EXPECT_EQ(platform::webLink("velmora.example.org/?lang=en", {{"p", "230"}}).toString(),
              "https://velmora.example.org/?lang=en&p=230");
    EXPECT_EQ(platform::webLink(kSite, {}).toString(), "https://www.velmora.example.org/");
    // Parsed as it stands, the host before the colon would pass for a scheme; it must be taken as
    // host and port.
    EXPECT_EQ(platform::webLink("velmora.example.org:8080/", {{"p", "1"}}).toString(),
              "https://velmora.example.org:8080/?p=1");
}

TEST_F(ShellTest, FileTextOnlyEverBecomesAQueryValue) {
    // Each text holds something with a meaning of its own in a URL, such as a separator, a
    // fragment, a host, a path or a percent code.
    const QString hostile[] = {
        "a b", "x&t=9", "#fragment", "//evil.example/", "https://evil.example/?q=1", "@evil.example",
        "../../etc/passwd", "%41%2F", "?p=1", QString::fromUtf8("\xc3\xa5 \xe2\x82\xac"), "\r\nHost: x",
    };
    for (const QString& text : hostile) {
        const QUrl url = platform::webLink(kSite, {{"p", "230"}, {"u", text}, {"t", text}});
        ASSERT_TRUE(url.isValid()) << text.toStdString();
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), "www.velmora.example.org");
        EXPECT_EQ(url.path(), "/");
        EXPECT_FALSE(url.hasFragment());
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // The text is used for both u and t. If the & in "x&t=9" went in unescaped, the query
        // would split into five items instead of three.
        ASSERT_EQ(items.size(), 3) << text.toStdString();
        // Decoding must give back the very text: "%41%2F" stays those six characters, so its
        // percent signs have to be escaped as well.
        EXPECT_EQ(items[1].second, text);
        EXPECT_EQ(items[2].second, text);
    }
}

TEST_F(ShellTest, OnlyWebAddressesMakeWebLinks) {
    // Other schemes, a missing host and anything with user information before an @ are refused,
    // the last because the real host is the part after the @.
    for (const char* address : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://velmora.example.org/",
                                "https://", "mailto:support@velmora.example.org", "user:secret@velmora.example.org/",
                                "https://evil.example@velmora.example.org/"}) {
        EXPECT_TRUE(platform::webLink(address, {{"p", "230"}}).isEmpty()) << address;
        EXPECT_FALSE(platform::openWebLink(address, {{"p", "230"}})) << address;
    }
    EXPECT_TRUE(recorder.opened.empty());
}

TEST_F(ShellTest, MailLinkCarriesSubjectAndBody) {
    const QUrl url = platform::mailLink("support@velmora.example.org", "Velmora 2.5", "RE: Velmora 2.5");
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@velmora.example.org");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Velmora 2.5");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "RE: Velmora 2.5");
    // Blanks are written as %20 and not as +, since a mailto link does not read + as a blank.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "mailto:support@velmora.example.org?subject=Velmora%202.5&body=RE%3A%20Velmora%202.5");

    // A ? or & in the address would start or add header fields of its own, such as cc.
    for (const char* bad : {"", "support", "a@b.org?cc=x@y.org", "a@b.org&body=x", "a b@c.org"})
        EXPECT_TRUE(platform::mailLink(bad, "s", "b").isEmpty()) << bad;
}

TEST_F(ShellTest, OpeningGoesThroughTheInstalledShell) {
    EXPECT_TRUE(platform::openWebLink(kSite, {{"p", "230"}, {"u", "1"}, {"t", "1"}}));
    EXPECT_TRUE(platform::openMailLink("support@velmora.example.org", "Velmora 2.5", "RE: Velmora 2.5"));
    ASSERT_EQ(recorder.opened.size(), 2u);
    EXPECT_EQ(recorder.opened[0].toString(), "https://www.velmora.example.org/?p=230&u=1&t=1");
    EXPECT_EQ(recorder.opened[1].scheme(), "mailto");

    recorder.result = false;  // no browser: the failure is reported
    EXPECT_FALSE(platform::openWebLink(kSite, {}));
    // The failed attempt is counted too: the shell was asked and its false was passed on.
    EXPECT_EQ(recorder.opened.size(), 3u);
}
