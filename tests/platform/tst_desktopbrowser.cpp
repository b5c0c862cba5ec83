#include "platform/DesktopBrowser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QtTest>

namespace {

// Stands where the system's browser would: the desktop services hand it
// every https address they are asked to open.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

}  // namespace

class TestDesktopBrowser : public QObject
{
    Q_OBJECT

private slots:
    void opensTheRequestInTheSystemBrowser()
    {
        BrowserStandIn standIn;
        QDesktopServices::setUrlHandler("https", &standIn, "open");
        const QUrl request("https://twitter.com/intent/tweet?text=a%2Bb%26c");
        const bool opened = DesktopBrowser().openInNewWindow(request);
        QDesktopServices::unsetUrlHandler("https");
        QVERIFY(opened);
        QCOMPARE(standIn.opened, QList<QUrl>{request});
        QCOMPARE(standIn.opened.first().toEncoded(), request.toEncoded());
    }

    // The headless platform the tests run on has no browser to start.
    void saysWhenNoBrowserCouldBeOpened()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openUrl"));
        QVERIFY(!DesktopBrowser().openInNewWindow(QUrl("https://twitter.com/intent/tweet?text=x")));
    }
};

QTEST_MAIN(TestDesktopBrowser)
#include "tst_desktopbrowser.moc"
