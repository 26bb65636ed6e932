// "Referal.txt": its first two lines become the web link's u and t. Whatever
// they hold, the link goes to the product's web address: the scheme, host
// and path never change, and the query names p, u and t.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "platform/shell.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"

#include <QUrl>
#include <QUrlQuery>

namespace fuzz {

void referral(const QByteArray& input) {
    Env& env = Env::get();
    env.write(AboutBox::kReferralFile, input);
    const platform::QueryItems query = AboutBox::referralQuery(env.dir());
    require(query.size() == 3, "the query has p, u and t");
    const QUrl link = platform::webLink(Settings::webAddress(), query);
    const QUrl plain = platform::webLink(Settings::webAddress(), {});
    require(link.isValid(), "the web link is valid");
    require(link.scheme() == plain.scheme() && link.host() == plain.host() && link.path() == plain.path(),
            "the web link goes to the product's address");
    const auto items = QUrlQuery(link).queryItems();
    require(items.size() == 3 && items[0].first == "p" && items[1].first == "u" && items[2].first == "t",
            "the query names p, u and t");
}

}  // namespace fuzz
