#include "platform/DesktopOrientation.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using Kind = Orientation::Kind;

class TestDesktopOrientation : public QObject
{
    Q_OBJECT

private slots:
    void aTurnSwapsTheSizeAndTheMinimum_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the phone's own size") << QSize(360, 640);
        // A window made larger stays as large, turned.
        QTest::newRow("a larger window") << QSize(500, 900);
    }

    // The landscape quiz needs 640 x 360 at least, the portrait screens
    // 360 x 640: the minimum turns with the window, there and back.
    void aTurnSwapsTheSizeAndTheMinimum()
    {
        QFETCH(QSize, size);
        QWindow window;
        window.setMinimumSize({360, 640});
        window.resize(size);
        DesktopOrientation orientation(&window);
        QSignalSpy turned(&orientation, &Orientation::orientationChanged);

        orientation.request(Kind::RotatedLeft);
        QVERIFY(turned.wait());
        QCOMPARE(turned.takeFirst().at(0).value<Kind>(), Kind::RotatedLeft);
        QCOMPARE(window.size(), size.transposed());
        QCOMPARE(window.minimumSize(), QSize(640, 360));

        // Landscape to landscape is no turn of the window.
        orientation.request(Kind::RotatedRight);
        QVERIFY(turned.wait());
        QCOMPARE(window.size(), size.transposed());
        QCOMPARE(window.minimumSize(), QSize(640, 360));

        orientation.request(Kind::Default);
        QVERIFY(turned.wait());
        QCOMPARE(orientation.current(), Kind::Default);
        QCOMPARE(window.size(), size);
        QCOMPARE(window.minimumSize(), QSize(360, 640));
    }
};

QTEST_MAIN(TestDesktopOrientation)
#include "tst_desktoporientation.moc"
