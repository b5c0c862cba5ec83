/*
 * Reads the INI file once into a single shared object and derives the display forms of its web
 * address and account name. load() does not throw or abort: it returns an object whose problem()
 * text tells the caller what went wrong, with the values left empty when the file could not be
 * opened. The remaining methods compute their result from the stored strings on each call.
 */
#include "AppConfig.h"

#include "ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

const AppConfig &AppConfig::shipped()
{
    // Loaded on the first call and kept until exit. That call has to come after the application
    // object exists, since the path is built from applicationDirPath().
    static const AppConfig config = load(ShippedFiles::filePath(QStringLiteral("jamlet.ini")));
    return config;
}

AppConfig AppConfig::load(const QString &path)
{
    AppConfig config;
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // Checked by hand because QSettings treats a missing file as an empty one and reports no
    // error.
    if (!info.exists()) {
        config.m_problem = QStringLiteral("The app's configuration file %1 is missing.").arg(shown);
        return config;
    }
    if (!info.isFile() || !info.isReadable()) {
        config.m_problem = QStringLiteral("The app's configuration file %1 cannot be read.").arg(shown);
        return config;
    }
    QSettings file(path, QSettings::IniFormat);
    config.m_databaseKey = file.value(QStringLiteral("database/key")).toString().toUtf8();
    config.m_trackingId = file.value(QStringLiteral("analytics/trackingId")).toString();
    config.m_webAddress = file.value(QStringLiteral("product/webAddress")).toString();
    config.m_twitterAccount = file.value(QStringLiteral("product/twitterAccount")).toString();
    // Only the key is required; the other values may be absent and then stay empty without a
    // message.
    if (config.m_databaseKey.isEmpty())
        config.m_problem = file.status() == QSettings::NoError
            ? QStringLiteral("The app's configuration file %1 holds no database key (key in [database]).").arg(shown)
            : QStringLiteral("The app's configuration file %1 cannot be read: it is not a settings file.").arg(shown);
    return config;
}

QString AppConfig::bareWebDomain() const
{
    const QUrl url = QUrl::fromUserInput(m_webAddress);
    QString host = url.host();
    if (host.startsWith(QStringLiteral("www.")))
        host.remove(0, 4);
    return host;
}

QString AppConfig::webAddressWithoutScheme() const
{
    const QUrl url = QUrl::fromUserInput(m_webAddress);
    QString address = url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    // Removing the scheme leaves the two slashes before the host, so they are cut here.
    while (address.startsWith(QLatin1Char('/')))
        address.remove(0, 1);
    return address;
}

QString AppConfig::twitterHandle() const
{
    return m_twitterAccount.startsWith(QLatin1Char('@')) ? m_twitterAccount : QLatin1Char('@') + m_twitterAccount;
}
