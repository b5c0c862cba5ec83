/*
 * Checks three habits of the model's managers: building one directly throws SingletonError,
 * destroying an instance discards its state, and the label lookup is exact. The two `_data`
 * methods fill tables whose rows Qt Test feeds one at a time to the test of the same name. The app
 * is reset before and after each row, so a value set in one test can't reach another.
 */
#include "TestEnvironment.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "model/managers/SettingsManager.h"

#include <QtTest>

#include <functional>

class TestModelSingletons : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestEnvironment::resetApp(); }
    void cleanup() { TestEnvironment::resetApp(); }

    void constructionWithoutTokenFails_data();
    void constructionWithoutTokenFails();
    void destroyInstanceGivesAFreshOne();
    void getLabel_data();
    void getLabel();
};

void TestModelSingletons::constructionWithoutTokenFails_data()
{
    // Each row holds a callable, since the four classes share no type that could be stored in the
    // column.
    QTest::addColumn<std::function<void()>>("construct");
    QTest::newRow("SettingsManager") << std::function<void()>([] { SettingsManager manager; });
    QTest::newRow("LocalDataManager") << std::function<void()>([] { LocalDataManager manager; });
    QTest::newRow("DatabaseManager") << std::function<void()>([] { DatabaseManager manager; });
    QTest::newRow("LocalizationModel") << std::function<void()>([] { LocalizationModel manager; });
}

void TestModelSingletons::constructionWithoutTokenFails()
{
    QFETCH(std::function<void()>, construct);
    try {
        construct();
        // Reached when the constructor returned normally, which is the failure here.
        QFAIL("constructed without the token");
    } catch (const SingletonError &error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("singleton Exception has occurred"));
    }
}

void TestModelSingletons::destroyInstanceGivesAFreshOne()
{
    LocalDataManager::getInstance().setTotalPlayers(3);
    QCOMPARE(LocalDataManager::getInstance().totalPlayers(), 3);
    LocalDataManager::destroyInstance();
    // 9 is a new instance's count, so the 3 set above went with the old one.
    QCOMPARE(LocalDataManager::getInstance().totalPlayers(), 9);
}

void TestModelSingletons::getLabel_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::newRow("ante") << "LBL_ANTE" << "Ante/Big Blind";
    QTest::newRow("shove position") << "LBL_SHOVE_POSITION" << "My Position";
    QTest::newRow("call big blinds") << "LBL_CALL_BIG_BLINDS" << "Effective Big Blinds";
    QTest::newRow("unknown") << "LBL_NONE" << "";
    // Keys are matched with their case; a miss gives an empty string.
    QTest::newRow("case matters") << "lbl_ante" << "";
}

void TestModelSingletons::getLabel()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(LocalizationModel::getInstance().getLabel(key), label);
}

QTEST_GUILESS_MAIN(TestModelSingletons)
#include "tst_modelsingletons.moc"
