/*
 * Runs cpack, cmake, dpkg-deb and the app itself as child processes and judges them by exit code,
 * output and the files they leave. initTestCase must come first: it makes the package, unpacks it
 * and installs a second tree, and stores their paths in the members that later slots read. If it
 * fails, Qt Test runs none of the others. The slots that damage an install make a prefix of their
 * own, so the shared trees stay as they were built.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package made from this build folder, and `cmake --install` of it:
// the files they hold, what the package depends on, and the installed app
// starting from another working folder and finding its data there.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packageIsNamedForItsVersion();
    void packageHoldsTheAppAndItsDataOnly();
    void cmakeInstallLaysOutTheSameFiles();
    void controlFields_data();
    void controlFields();
    void desktopEntryNamesTheInstalledProgramAndIcon();
    void appStartsFromAnotherFolder_data();
    void appStartsFromAnotherFolder();
    void appWithoutItsDatabaseFailsTheCheck();
    void appWithAnUnreadableScenarioFailsTheCheck();
    void packagedProgramHoldsNoPathOfTheBuild();

private:
    // exitCode stays -1 when the program did not start, crashed or ran out of time, so a
    // comparison with 0 fails in those cases too.
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Blocks until the program ends. An empty `folder` means the test's temporary folder.
    Result run(const QString &program, const QStringList &arguments, const QString &folder = {}) const;
    // Every file under `root`, as paths relative to it.
    static QStringList filesUnder(const QString &root);
    // The payout scenarios' database files in the sources' db/.
    static QStringList shippedScenarioFiles();

    // Holds everything the test makes, and is deleted with the test object.
    QTemporaryDir m_dir;
    QString m_build;
    QString m_deb;
    QString m_root;    // the package unpacked: its files under usr/
    QString m_prefix;  // `cmake --install --prefix`
};

TestPackage::Result TestPackage::run(const QString &program, const QStringList &arguments,
                                     const QString &folder) const
{
    QProcess process;
    // A player's fresh settings, away from the machine's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runs share these two folders, so what one start of the app saves there is found by the
    // next.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/config")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? m_dir.path() : folder);
    process.start(program, arguments);
    Result result;
    // False from waitForFinished covers a program that could not start as well as one still
    // running after two minutes. The process is killed and waited for, so none outlives the call.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QStringList TestPackage::filesUnder(const QString &root)
{
    QStringList files;
    // Hidden files are asked for explicitly; without that, a stray dot file in the package would
    // go unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // Folders are read in no fixed order, while the callers compare lists position by position.
    files.sort();
    return files;
}

void TestPackage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The programs run from bin/ of their build folder.
    m_build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalPath();
    // Shows that the parent of bin/ really is a configured build folder before cpack is pointed at
    // it.
    QVERIFY(QFileInfo::exists(m_build + QStringLiteral("/CPackConfig.cmake")));
    // dpkg-shlibdeps is not started from here; cpack uses it to work out the library dependencies.
    for (const char *tool : {"cpack", "cmake", "dpkg-deb", "dpkg-shlibdeps"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/setup.sh").arg(tool)));

    // cpack is told to write here, so the build folder gets no package and an older one cannot be
    // picked up by mistake.
    const QString packages = m_dir.filePath(QStringLiteral("packages"));
    const Result made = run(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                      QStringLiteral("--config"), m_build + "/CPackConfig.cmake",
                                                      QStringLiteral("-B"), packages});
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Must hold before first() is called on the list.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(packages).filePath(debs.first());

    // `dpkg-deb -x` only unpacks: it needs no root rights and runs no install scripts.
    m_root = m_dir.filePath(QStringLiteral("root"));
    const Result unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.err));

    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    const Result installed =
        run(QStringLiteral("cmake"), {QStringLiteral("--install"), m_build, QStringLiteral("--prefix"), m_prefix});
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.out + installed.err));
    // An empty working folder for the app: data looked up relative to it would not be found. It
    // has to exist, or the process could not start there.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("elsewhere"))));
}

QStringList TestPackage::shippedScenarioFiles()
{
    QStringList files;
    // Read from the environment at run time. It must name the sources this build was made from, or
    // the expected list and the package may differ.
    const QDir db(qEnvironmentVariable("JAMLET_SOURCE_DIR") + QStringLiteral("/db"));
    for (const char *model : {"final", "bubble", "satellite"})
        if (const QString file = QStringLiteral("jamletssecure-%1.sqlite").arg(QLatin1String(model));
            db.exists(file))
            files << file;
    return files;
}

void TestPackage::packageIsNamedForItsVersion()
{
    // The version is compiled into the test: for 1.2.3 the name would be jamlet_1.2.3_amd64.deb.
    QCOMPARE(QFileInfo(m_deb).fileName(), QStringLiteral("jamlet_%1_amd64.deb").arg(JAMLET_PROJECT_VERSION));
}

void TestPackage::packageHoldsTheAppAndItsDataOnly()
{
    QStringList expected{
        QStringLiteral("usr/bin/jamlet"),
        QStringLiteral("usr/share/applications/jamlet.desktop"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/jamlet.svg"),
        QStringLiteral("usr/share/jamlet/equity169.bin"),
        QStringLiteral("usr/share/jamlet/equity3.bin"),
        QStringLiteral("usr/share/jamlet/jamlet.ini"),
        QStringLiteral("usr/share/jamlet/jamletssecure.sqlite"),
    };
    // arg() replaces both places of %1, so 48 gives 48x48.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/jamlet.png").arg(size);
    // The payout scenarios' databases ship when the sources hold them.
    for (const QString &file : shippedScenarioFiles())
        expected << QStringLiteral("usr/share/jamlet/") + file;
    // filesUnder returns sorted paths, so the expected ones need the same order.
    expected.sort();
    // Nothing else: no tool, test or benchmark, no build leftovers.
    QCOMPARE(filesUnder(m_root), expected);
    // The list of names says nothing about permissions, so the executable bit is checked
    // separately.
    QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/bin/jamlet")).isExecutable());
}

void TestPackage::cmakeInstallLaysOutTheSameFiles()
{
    QStringList packaged;
    // Cuts the first four characters, so usr/bin/jamlet becomes bin/jamlet. The order survives
    // because the paths share that start.
    for (const QString &file : filesUnder(m_root))
        packaged << file.mid(int(qstrlen("usr/")));
    // Compares names only, not contents.
    QCOMPARE(filesUnder(m_prefix), packaged);
}

void TestPackage::controlFields_data()
{
    // `holds` lists fragments that must all occur in the field's value, not the whole value.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("holds");

    QTest::newRow("name") << "Package" << QStringList{"jamlet"};
    QTest::newRow("version") << "Version" << QStringList{JAMLET_PROJECT_VERSION};
    QTest::newRow("architecture") << "Architecture" << QStringList{"amd64"};
    QTest::newRow("maintainer") << "Maintainer" << QStringList{"Jamlet", "<", "@", ">"};
    // In a control file the longer description follows on lines that begin with a space.
    QTest::newRow("description") << "Description" << QStringList{"push/fold", "\n Jamlet tells"};
    // The libraries found in the binary, and the QML modules it imports,
    // which no tool finds there.
    QTest::newRow("depends") << "Depends"
                             << QStringList{"libqt6core6", "libqt6gui6", "libqt6qml6", "libqt6quick6",
                                            "libsqlcipher0", "libc6", "qml6-module-qtquick,",
                                            "qml6-module-qtquick-window", "qml6-module-qtquick-layouts",
                                            "qml6-module-qtqml-workerscript"};
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QStringList, holds);
    // With a single field named, dpkg-deb prints its value without the field's name.
    const Result fields = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, field});
    QCOMPARE(fields.exitCode, 0);
    // A plain substring search: the comma in "qml6-module-qtquick," keeps the entry from being
    // satisfied by qml6-module-qtquick-window.
    for (const QString &part : holds)
        QVERIFY2(fields.out.contains(part), qPrintable(field + ": " + fields.out + " lacks " + part));
}

void TestPackage::desktopEntryNamesTheInstalledProgramAndIcon()
{
    // Desktop entries are close enough to INI for QSettings. A missing file raises no error here;
    // its values are empty and the comparison of Type fails.
    QSettings entry(m_root + QStringLiteral("/usr/share/applications/jamlet.desktop"), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Jamlet"));
    // Exec may carry arguments after the program: "jamlet %U" gives "jamlet".
    const QString program = entry.value(QStringLiteral("Exec")).toString().section(QLatin1Char(' '), 0, 0);
    QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/bin/") + program).isExecutable());
    // The entry gives a name without folder or extension, so one name has to fit both the SVG and
    // the PNG.
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/%1.svg").arg(icon)));
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon)));
}

// Qt Test calls this after initTestCase, so the paths are already set.
void TestPackage::appStartsFromAnotherFolder_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("package") << m_root + QStringLiteral("/usr");
    QTest::newRow("cmake --install") << m_prefix;
    // The build folder is treated as a prefix too, and so needs the same bin/ and share/jamlet/
    // layout.
    QTest::newRow("build folder") << m_build;
}

void TestPackage::appStartsFromAnotherFolder()
{
    QFETCH(QString, prefix);
    const Result check =
        run(prefix + QStringLiteral("/bin/jamlet"), {QStringLiteral("--self-check")}, m_dir.filePath("elsewhere"));
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
    // The full path in the output proves that the app took the database of this prefix and not one
    // installed elsewhere on the machine.
    const QString database = QDir(prefix).filePath(QStringLiteral("share/jamlet/jamletssecure.sqlite"));
    QVERIFY2(check.out.contains(QStringLiteral("self-check passed")), qPrintable(check.out));
    QVERIFY2(check.out.contains(database), qPrintable(check.out));
    // It names the payout scenarios it offers: those whose files lie beside
    // its database.
    const QString offered = check.out.section(QStringLiteral("payout scenarios: "), 1).trimmed();
    // Compared as a list, so the app must name the scenarios in the order used here.
    QStringList scenarios;
    for (const char *model : {"final", "bubble", "satellite"})
        if (QFileInfo::exists(QDir(prefix).filePath(QStringLiteral("share/jamlet/jamletssecure-%1.sqlite").arg(model))))
            scenarios << QLatin1String(model);
    // Splitting an empty text would give one empty item instead of an empty list.
    QCOMPARE(offered.isEmpty() ? QStringList{} : offered.split(QStringLiteral(", ")), scenarios);
}

void TestPackage::appWithoutItsDatabaseFailsTheCheck()
{
    // A separate install, because the database is about to be removed from it.
    const QString prefix = m_dir.filePath(QStringLiteral("broken"));
    const Result installed =
        run(QStringLiteral("cmake"), {QStringLiteral("--install"), m_build, QStringLiteral("--prefix"), prefix});
    QCOMPARE(installed.exitCode, 0);
    const QString database = prefix + QStringLiteral("/share/jamlet/jamletssecure.sqlite");
    // Also fails if the file was never installed, in which case the check below would prove
    // nothing.
    QVERIFY(QFile::remove(database));

    const Result check =
        run(prefix + QStringLiteral("/bin/jamlet"), {QStringLiteral("--self-check")}, m_dir.filePath("elsewhere"));
    // Also true for the -1 of a program that did not finish, which is why the app's own message is
    // looked for next.
    QVERIFY(check.exitCode != 0);
    QVERIFY2(check.err.contains(QStringLiteral("self-check failed")), qPrintable(check.err));
    QVERIFY2(check.err.contains(database), qPrintable(check.err));
    // The failure is reported on the error stream alone, with no partial report before it.
    QVERIFY(check.out.isEmpty());
}

// A scenario's file that ships but cannot be read is a broken install, not a
// scenario to leave out quietly.
void TestPackage::appWithAnUnreadableScenarioFailsTheCheck()
{
    const QString prefix = m_dir.filePath(QStringLiteral("garbled"));
    const Result installed =
        run(QStringLiteral("cmake"), {QStringLiteral("--install"), m_build, QStringLiteral("--prefix"), prefix});
    QCOMPARE(installed.exitCode, 0);
    const QString scenario = prefix + QStringLiteral("/share/jamlet/jamletssecure-bubble.sqlite");
    // Opening for writing creates the file when it is absent, so the test works whether or not the
    // sources hold this scenario.
    QFile garbled(scenario);
    QVERIFY(garbled.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One repeated byte is a file that exists but is no database, so looking for its presence
    // alone would not catch it.
    garbled.write(QByteArray(8192, '\x5a'));
    // Writes out the buffered bytes before the app reads the file.
    garbled.close();

    const Result check =
        run(prefix + QStringLiteral("/bin/jamlet"), {QStringLiteral("--self-check")}, m_dir.filePath("elsewhere"));
    QVERIFY(check.exitCode != 0);
    QVERIFY2(check.err.contains(QStringLiteral("self-check failed")), qPrintable(check.err));
    QVERIFY2(check.err.contains(scenario), qPrintable(check.err));
}

// Debug information and __FILE__ would carry the build machine's folders.
void TestPackage::packagedProgramHoldsNoPathOfTheBuild()
{
    QFile program(m_root + QStringLiteral("/usr/bin/jamlet"));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray bytes = program.readAll();
    QStringList folders{m_build};
    const QString source = qEnvironmentVariable("JAMLET_SOURCE_DIR");
    // An empty name counts as contained in any bytes and would fail the test, so an unset variable
    // is left out.
    if (!source.isEmpty())
        folders << source;
    for (const QString &folder : std::as_const(folders))
        QVERIFY2(!bytes.contains(QFile::encodeName(folder)), qPrintable(folder));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
