/*
 * Runs the app up to its player settings screen and checks which table sizes the taps there leave
 * chosen, stored and offered to the input screens. Each test starts from a new app: init opens the
 * settings screen, follows its players entry and keeps the view for the tests to tap. The results
 * are read back from the stored indices and from LocalDataManager, so a test compares what was
 * saved as well as what the list draws. A size is stored as 10 minus its number, and the stored
 * order is the order of choosing.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "InputScreenProbe.h"
#include "SettingsProbe.h"
#include "TestEnvironment.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/CallView.h"
#include "view/components/SettingsView.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/PlayerSettingsView.h"
#include "view/components/settings/SettingsListView.h"

#include <QtTest>

using namespace SettingsProbe;
using SettingsType::DEFAULT_PLAYERS;

namespace {
const QString kPlayers = QStringLiteral("PlayerSettingsViewMediator");

// Reads the manager anew on each call, so the result reflects the last tap. The "..." entry that
// the tests expect at the end is one of the manager's own records and is not added here.
QStringList shortList()
{
    QStringList labels;
    for (const OptionRecord &size : LocalDataManager::getInstance().playerArraySmall())
        labels << size.label;
    return labels;
}
}  // namespace

class TestPlayerSettingsView : public QObject
{
    Q_OBJECT

private slots:
    // The steps depend on each other: the players entry belongs to the settings view, so that
    // screen has to be open before it can be followed.
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        SettingsView *settings = openSettings(*m_app);
        QVERIFY(settings);
        m_view = follow<PlayerSettingsView>(*m_app, settings->playersettings(), kPlayers);
        QVERIFY(m_view);
    }
    void cleanup() { m_app.reset(); }

    void firstRunSelectsTheLargestFive()
    {
        SettingsListView *list = m_view->list();
        QVERIFY(list->allowMultipleSelection());
        QCOMPARE(list->count(), 9);
        // The rows are compared as drawn, from the top down, which gives the largest size first
        // whatever the order of choosing was.
        QCOMPARE(drawnSelected(list), (QStringList{"10", "9", "8", "7", "6"}));
        QCOMPARE(m_app->analytics.last(), QString("view:SHOW_PLAYER_SETTINGS"));
    }

    // A tap toggles its row and is stored at once with the short list
    // rebuilt; a sixth row lets go of the one chosen longest ago, so the tap
    // just made always takes and five are never exceeded.
    void everyTapIsStoredAndASixthLetsTheOldestGo_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("chosen");  // in the order they were chosen
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<int>("totalPlayers");
        // On a first run 10 counts as chosen longest ago, so tapping 5 drops it. The total follows
        // the largest size left, which is 9.
        QTest::newRow("a sixth lets 10 go") << QStringList{"5"} << QStringList{"9", "8", "7", "6", "5"}
                                            << QStringList{"9", "8", "7", "6", "5", "..."} << 9;
        QTest::newRow("then 10 again lets 9 go")
            << QStringList{"5", "10"} << QStringList{"8", "7", "6", "5", "10"}
            << QStringList{"10", "8", "7", "6", "5", "..."} << 10;
        // Tapping 8 clears it and leaves 10, 9, 7, 6; 2 fills the fifth place; 3 would be the
        // sixth, so 10 goes and 9, 7, 6, 2, 3 remain.
        QTest::newRow("a size let go and chosen anew is the newest")
            << QStringList{"8", "2", "3"} << QStringList{"9", "7", "6", "2", "3"}
            << QStringList{"9", "7", "6", "3", "2", "..."} << 9;
        QTest::newRow("fewer than five stay as they are")
            << QStringList{"10", "6"} << QStringList{"9", "8", "7"} << QStringList{"9", "8", "7", "..."} << 9;
    }
    void everyTapIsStoredAndASixthLetsTheOldestGo()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, sizes);
        QFETCH(int, totalPlayers);
        SettingsListView *list = m_view->list();
        QSignalSpy changes(list, &SettingsListView::changed);
        for (const QString &tap : taps)
            QVERIFY(tapRow(list, tap));
        // One signal per tap, even for a tap that selects one row and lets another go.
        QCOMPARE(changes.count(), taps.size());
        QCOMPARE(selected(list), chosen);
        QStringList drawn = chosen;
        // Sizes are compared as numbers, because as text "10" would sort after "9" in this
        // descending order.
        std::sort(drawn.begin(), drawn.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        QCOMPARE(drawnSelected(list), drawn);

        QList<int> indices;
        // For example 8, 7, 6, 5, 10 becomes 2, 3, 4, 5, 0, still in the order of choosing.
        for (const QString &size : chosen)
            indices << 10 - size.toInt();
        QCOMPARE(storedIndices(DEFAULT_PLAYERS), indices);
        QCOMPARE(shortList(), sizes);
        QCOMPARE(LocalDataManager::getInstance().totalPlayers(), totalPlayers);
    }

    // Leaving with fewer than five, by Back or by any tab, tops the choice up
    // with the largest sizes not chosen; the input screens then offer five.
    void leavingTopsUpToFive_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QStringList>("sizes");
        // Clears 10, 9, 8 and 7 from the first-run choice, which leaves 6, then adds 5 and 4. The
        // stored indices start as 4, 5, 6, and leaving appends 0 and 1 for sizes 10 and 9.
        const QStringList fourFiveSix{"10", "9", "8", "7", "5", "4"};
        // Each tap clears one of the five first-run sizes, so nothing is chosen when the screen is
        // left and all five places are topped up.
        const QStringList none{"10", "9", "8", "7", "6"};
        const QStringList topped{"10", "9", "6", "5", "4", "..."};
        const QStringList largest{"10", "9", "8", "7", "6", "..."};
        QTest::newRow("6, 5, 4 by Back") << fourFiveSix << "Back" << QList<int>{4, 5, 6, 0, 1} << topped;
        QTest::newRow("6, 5, 4 by the Shove tab") << fourFiveSix << "Shove" << QList<int>{4, 5, 6, 0, 1} << topped;
        QTest::newRow("6, 5, 4 by the Settings tab")
            << fourFiveSix << "Settings" << QList<int>{4, 5, 6, 0, 1} << topped;
        QTest::newRow("none by Back") << none << "Back" << QList<int>{0, 1, 2, 3, 4} << largest;
        QTest::newRow("none by the Call tab") << none << "Call" << QList<int>{0, 1, 2, 3, 4} << largest;
        // Tapping 3 drops 10 and leaves 9, 8, 7, 6, 3. That is already five, so leaving must not
        // bring 10 back.
        QTest::newRow("five by Back, kept as chosen")
            << QStringList{"3"} << "Back" << QList<int>{1, 2, 3, 4, 7}
            << QStringList{"9", "8", "7", "6", "3", "..."};
    }
    void leavingTopsUpToFive()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, leaveBy);
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, sizes);
        for (const QString &tap : taps)
            QVERIFY(tapRow(m_view->list(), tap));

        // A tab's name also forms the name of the mediator to wait for, as in "Shove" and
        // "ShoveViewMediator". Back has no such name and returns to the settings screen.
        if (leaveBy == "Back") {
            InputScreenProbe::click(m_view->backbtn());
            QVERIFY(m_app->waitForScreen("SettingsViewMediator"));
        } else {
            QVERIFY(tapTab(*m_app, leaveBy));
            QVERIFY(m_app->waitForScreen(leaveBy + "ViewMediator"));
        }
        QCOMPARE(storedIndices(DEFAULT_PLAYERS), stored);
        QCOMPARE(shortList(), sizes);
        QCOMPARE(LocalDataManager::getInstance().totalPlayers(), sizes.first().toInt());

        // The other cases end on the settings screen, which has no row of players to compare.
        if (leaveBy == "Shove" || leaveBy == "Call") {
            auto *input = m_app->screen<InputScreenView>();
            QVERIFY(input);
            QCOMPARE(InputScreenProbe::rows(input->players()), QList<QStringList>{sizes});
        }
    }

    // Closing the app on this screen tops up as well: the screens and the
    // facade go before the model, as at the end of main().
    void closingTheAppTopsUpToo()
    {
        // Clearing 10 and 8 leaves 9, 7, 6, stored as 1, 3, 4. The top-up then appends 0 and 2,
        // the largest two sizes missing.
        QVERIFY(tapRow(m_view->list(), "10"));
        QVERIFY(tapRow(m_view->list(), "8"));
        QCOMPARE(storedIndices(DEFAULT_PLAYERS), (QList<int>{1, 3, 4}));
        // Only the facade is taken down here, so the stored setting can still be read afterwards.
        ApplicationFacade::destroyInstance();
        QCOMPARE(storedIndices(DEFAULT_PLAYERS), (QList<int>{1, 3, 4, 0, 2}));
    }

private:
    std::unique_ptr<AppHarness> m_app;
    // Points into the running app and is not owned; init sets it again for each test.
    PlayerSettingsView *m_view = nullptr;
};

QTEST_MAIN(TestPlayerSettingsView)
#include "tst_playersettingsview.moc"
