/*
 * Starts the picture program as a child process with an output folder and scenario names, then
 * judges it by its exit code and the files in that folder. initTestCase finds the program next to
 * the test binary, and the other slots rely on that path. They each use a fresh temporary folder,
 * so the file counts cover a single run.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Runs the jamlet-screens program built beside this test.
class TestJamletScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/jamlet-screens");
        QVERIFY2(QFileInfo(m_program).isExecutable(), "build the jamlet-screens target first");
    }

    void writesOnePictureForEachScenarioAsked()
    {
        QTemporaryDir out;
        const QStringList scenarios{"shove-default", "bbcalc-over25"};
        QProcess run;
        run.start(m_program, QStringList{out.path()} + scenarios);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

        // Catches extra files as well as missing ones.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), scenarios.size());
        for (const QString &name : scenarios) {
            const QImage picture(out.filePath(name + ".png"));
            QVERIFY2(!picture.isNull(), qPrintable(name));
            QCOMPARE(picture.size(), QSize(360, 640));
            QSet<QRgb> colours;
            // Every eighth pixel both ways gives 45 x 80 samples, enough to tell a drawn screen
            // from a plain one.
            for (int y = 0; y < picture.height(); y += 8)
                for (int x = 0; x < picture.width(); x += 8)
                    colours.insert(picture.pixel(x, y));
            QVERIFY2(colours.size() > 10, qPrintable(name + " looks blank"));
        }
    }

    void refusesAnUnknownScenario()
    {
        QTemporaryDir out;
        QProcess run;
        run.start(m_program, {out.path(), "no-such-screen"});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 2);
        // A refused name must leave no file behind.
        QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    }

private:
    QString m_program;
};

QTEST_GUILESS_MAIN(TestJamletScreens)
#include "tst_jamletscreens.moc"
