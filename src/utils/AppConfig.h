#pragma once

#include <QByteArray>
#include <QString>

// The values the app is configured with, from the settings file shipped with
// it (jamlet.ini, see ShippedFiles). Read once, on first use.
class AppConfig
{
public:
    static const AppConfig &shipped();
    static AppConfig load(const QString &path);

    const QByteArray &databaseKey() const { return m_databaseKey; }
    const QString &trackingId() const { return m_trackingId; }
    const QString &webAddress() const { return m_webAddress; }
    const QString &twitterAccount() const { return m_twitterAccount; }
    // The web address as a bare domain: no scheme, no leading "www.".
    QString bareWebDomain() const;
    // The web address as written, without its scheme ("www.example.com").
    QString webAddressWithoutScheme() const;
    // The Twitter account name with its leading at-sign, whether or not the
    // file writes one.
    QString twitterHandle() const;
    // Empty when the file was read and holds a database key; otherwise a
    // message for the player saying what is wrong with the file. It never
    // holds a value from the file.
    const QString &problem() const { return m_problem; }

private:
    QByteArray m_databaseKey;  // UTF-8 bytes; never logged
    QString m_trackingId;
    QString m_webAddress;
    QString m_twitterAccount;
    QString m_problem;
};
