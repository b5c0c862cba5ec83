#pragma once

#include <QString>
#include <QUrl>

class AppConfig;

// The two pages that recommend the app, as GET requests with their texts in
// the query. Every parameter is percent-encoded whole: a "+", "&", "=", "#"
// or "@" in a text or in the configured values reaches the service as that
// character, never as a blank or a second parameter.
class ShareRequests
{
public:
    static inline const QString FACEBOOK_SHARER = QStringLiteral("https://www.facebook.com/sharer/sharer.php");
    static inline const QString TWITTER_INTENT = QStringLiteral("https://twitter.com/intent/tweet");

    static QString facebookText(const AppConfig &config);
    static QString twitterText(const AppConfig &config);

    // The sharer with `u` (the web address with its scheme) and `description`.
    static QUrl facebook(const AppConfig &config);
    // The tweet intent with `text`.
    static QUrl twitter(const AppConfig &config);
};
