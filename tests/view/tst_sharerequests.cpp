/*
 * Checks the Facebook and Twitter share URLs built from a configuration, without starting the app.
 * Each row writes an address and an account to a temporary ini file, loads it as AppConfig and
 * hands that to ShareRequests. The resulting URLs are examined twice, in raw form for correct
 * escaping and decoded for the exact text.
 */
#include "utils/AppConfig.h"
#include "view/settings/ShareRequests.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Goes through a real file, so the values also pass the ini writing and loading. The directory
// must exist until this returns.
AppConfig configWith(const QTemporaryDir &dir, const QString &address, const QString &account)
{
    const QString path = dir.filePath("jamlet.ini");
    {
        // The inner block destroys the QSettings object, which writes the values to disk before
        // load() reads the file.
        QSettings file(path, QSettings::IniFormat);
        file.setValue("product/webAddress", address);
        file.setValue("product/twitterAccount", account);
    }
    return AppConfig::load(path);
}
}  // namespace

class TestShareRequests : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the configured address and account hold, each parameter is
    // encoded whole (only unreserved characters and escapes), the query has
    // exactly its parameters, and each decodes back to the exact text.
    void everyParameterIsEncodedWhole_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("addressWithoutScheme");
        QTest::newRow("plain") << "https://www.jamlet.example" << "Jamlet" << "www.jamlet.example";
        // Unescaped, "&" and "=" would break up the query and "#" would begin a fragment.
        QTest::newRow("delimiters and blanks")
            << "https://www.jamlet.example/r&d=1+2@x#top" << "@Jam+let&co=1 #2" << "www.jamlet.example/r&d=1+2@x#top";
    }
    void everyParameterIsEncodedWhole()
    {
        QFETCH(QString, address);
        QFETCH(QString, account);
        QFETCH(QString, addressWithoutScheme);
        QTemporaryDir dir;
        const AppConfig config = configWith(dir, address, account);
        // The handle carries one "@" whether or not the account was configured with it.
        const QString handle = account.startsWith('@') ? account : '@' + account;

        // Separators are left out on purpose: "r&d=1+2" passes only as "r%26d%3D1%2B2".
        const QRegularExpression encodedWhole("^[A-Za-z0-9%._~-]*$");
        // A failed check returns from the lambda only, so the test continues with the next URL.
        const auto check = [&](const QUrl &url, const QList<QPair<QString, QString>> &expected) {
            // Splits the encoded form, where only true separators are still bare.
            const QStringList pairs = url.query(QUrl::FullyEncoded).split('&');
            QCOMPARE(pairs.size(), expected.size());
            for (const QString &pair : pairs) {
                const QStringList parts = pair.split('=');
                QCOMPARE(parts.size(), 2);
                QVERIFY2(encodedWhole.match(parts[1]).hasMatch(), qPrintable(parts[1]));
            }
            QVERIFY(!url.hasFragment());
            for (const auto &[key, text] : expected)
                QCOMPARE(QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded), text);
        };

        const QUrl facebook = ShareRequests::facebook(config);
        QCOMPARE(facebook.toString(QUrl::RemoveQuery), QString("https://www.facebook.com/sharer/sharer.php"));
        // The link keeps the full address, while the description ends with it minus the scheme.
        check(facebook, {{"u", address},
                         {"description",
                          "Jamlet is a mobile app designed to teach you the perfect ranges for any shove, fold or "
                          "call scenario when your stack gets short. Find out more information and download for "
                          "free at "
                              + addressWithoutScheme}});

        const QUrl twitter = ShareRequests::twitter(config);
        QCOMPARE(twitter.toString(QUrl::RemoveQuery), QString("https://twitter.com/intent/tweet"));
        check(twitter, {{"text", "Never make a bad shove again, " + handle
                                     + " is an app to let you shove, fold and call perfect ranges with a short "
                                       "stack "
                                     + address}});
    }
};

// Supplies main() for this test program.
QTEST_MAIN(TestShareRequests)
#include "tst_sharerequests.moc"
