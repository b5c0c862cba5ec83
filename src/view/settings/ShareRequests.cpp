#include "ShareRequests.h"

#include "utils/AppConfig.h"

#include <QUrlQuery>

namespace {

// QUrlQuery leaves the characters a query may hold ("+", "@", "/", ":") as
// they are, and a "+" left so reads as a blank at most services. Each value
// is therefore encoded here down to the unreserved characters and handed over
// in that form, which QUrlQuery keeps.
void addEncoded(QUrlQuery &query, const QString &key, const QString &value)
{
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

QUrl request(const QString &endpoint, const QUrlQuery &query)
{
    QUrl url(endpoint);
    url.setQuery(query);
    return url;
}

}  // namespace

QString ShareRequests::facebookText(const AppConfig &config)
{
    return QStringLiteral("Jamlet is a mobile app designed to teach you the perfect ranges for any shove, fold or "
                          "call scenario when your stack gets short. Find out more information and download for "
                          "free at ")
        + config.webAddressWithoutScheme();
}

QString ShareRequests::twitterText(const AppConfig &config)
{
    return QStringLiteral("Never make a bad shove again, ") + config.twitterHandle()
        + QStringLiteral(" is an app to let you shove, fold and call perfect ranges with a short stack ")
        + config.webAddress();
}

QUrl ShareRequests::facebook(const AppConfig &config)
{
    QUrlQuery query;
    addEncoded(query, QStringLiteral("u"), config.webAddress());
    addEncoded(query, QStringLiteral("description"), facebookText(config));
    return request(FACEBOOK_SHARER, query);
}

QUrl ShareRequests::twitter(const AppConfig &config)
{
    QUrlQuery query;
    addEncoded(query, QStringLiteral("text"), twitterText(config));
    return request(TWITTER_INTENT, query);
}
