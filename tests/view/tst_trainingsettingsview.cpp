/*
 * Works the training settings screen inside the whole application: what it shows on opening, how
 * its table sizes are listed, and what Start stores and sends. Tests open the screen by
 * notification through openTraining(), tap choices by caption and read the result back from the
 * view, the settings cache, the settings file and the recorded notifications. Settings and local
 * data are singletons, so tests that need other starting values write them before opening the
 * screen. The later tests follow the choices into the quiz, back out of it and across a restart.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "InputScreenProbe.h"
#include "Jamlet.h"
#include "LookPart.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/BlueHSliderMultipleThumb.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/components/TrainingSettingsView.h"

#include <QSettings>
#include <QtTest>

using namespace InputScreenProbe;

namespace {
// Serves both as the screen to wait for and as the value expected from currentMediator().
const QString kTraining = QStringLiteral("TrainingSettingsViewMediator");
// The order matters: each `stored` list below is compared with these keys by position. Index 0 is
// the random switch, 1 the players, 2 the ante, 3 and 4 the ends of the stack band, 5 the question
// type and 6 the number of questions.
const QStringList kTrainingKeys{SettingsType::TRAINING_RANDOM,        SettingsType::TRAINING_PLAYER,
                                SettingsType::TRAINING_ANTES,         SettingsType::TRAINING_BLINDS_START,
                                SettingsType::TRAINING_BLINDS_ENDS,   SettingsType::TRAINING_QUESTION_TYPE,
                                SettingsType::TRAINING_QUESTION_TOTAL};
// Nine sizes and the "..." button make ten captions, in two rows of five.
const QList<QStringList> kFullList{{"10", "9", "8", "7", "6"}, {"5", "4", "3", "2", "..."}};

// The training keys as the settings store holds them at the moment `name` is
// sent.
class StoredAt : public QObject
{
public:
    // Reads the cache inside the signal handler, so a value written only after `name` was sent
    // does not make it into `values`. With `this` as context the connection ends with the object.
    explicit StoredAt(const QString &name)
    {
        connect(&ApplicationFacade::getInstance(), &Facade::notificationSent, this,
                [this, name](const QString &sent) {
                    if (sent != name)
                        return;
                    // If `name` is sent again, the later reading replaces the earlier one and the
                    // list keeps one entry per key.
                    values.clear();
                    for (const QString &key : kTrainingKeys)
                        values << SettingsManager::getInstance().getCacheSetting(key);
                });
    }
    // Stays empty until `name` is sent, so comparing it with the expected choices also fails when
    // the notification never came.
    QVariantList values;
};
}  // namespace

class TestTrainingSettingsView : public QObject
{
    Q_OBJECT

private slots:
    // Every test and every data row gets an application of its own, so choices tapped in one do
    // not show in the next.
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
    }
    void cleanup() { m_app.reset(); }

    void theScreenOpensOnTheFirstChoices()
    {
        QVERIFY(openTraining());
        TrainingSettingsView *view = training();
        // rows() gives the captions row by row, hence the nested lists: one inner list means that
        // the group fits in a single row.
        QCOMPARE(rows(view->types()), (QList<QStringList>{{"Shove", "Call", "Mixed"}}));
        QCOMPARE(selected(view->types()), QStringList{"Shove"});
        QCOMPARE(rows(view->questionnumber()), (QList<QStringList>{{"10", "25", "50", "100"}}));
        QCOMPARE(selected(view->questionnumber()), QStringList{"10"});
        QCOMPARE(rows(view->players()), (QList<QStringList>{{"10", "9", "8", "7", "6", "..."}}));
        QCOMPARE(selected(view->players()), QStringList{"10"});
        QCOMPARE(rows(view->antesizegroup()),
                 (QList<QStringList>{{"None", "10%", "12.5%", "16.67%", "25%", "Mixed"}}));
        QCOMPARE(selected(view->antesizegroup()), QStringList{"None"});
        QVERIFY(!view->randomToggle()->isSelected());
        QVERIFY(view->randomToggle()->isEnabled());

        BlueHSliderMultipleThumb *slider = view->blindslider();
        QCOMPARE(slider->minimum(), 1.0);
        QCOMPARE(slider->maximum(), 25.0);
        QCOMPARE(slider->stepSize(), 0.1);
        QCOMPARE(slider->startValue(), 5.0);
        QCOMPARE(slider->endValue(), 10.0);
        QCOMPARE(lookPart(slider, "dataLabel")->property("text").toString(), QString("5.0 BB"));
        QCOMPARE(lookPart(slider, "dataLabel2")->property("text").toString(), QString("10.0 BB"));

        // The comparison starts at the first report of the default type, so anything reported
        // during start-up is left out. The list is exact and ordered: "Player 10" is expected
        // twice, and the view's own report comes after the choices.
        const qsizetype start = m_app->analytics.indexOf("event:uiEvents/click/Training Question Type Shove");
        QVERIFY(start >= 0);
        QCOMPARE(reportsSince(m_app->analytics, start),
                 (QStringList{"Training Question Type Shove", "Player 10", "Player 10", "Ante None",
                              "Training Question Number 10", "view:SHOW_TRAINING_SETTINGS"}));
    }

    void mixedIsAddedToACopyOfTheAnteTable()
    {
        // Taken before the first opening. If "Mixed" went into the shared table, the table would
        // differ from this copy, and the second opening could show the caption twice.
        const OptionTable before = SettingsManager::getInstance().getAnteArray();
        QVERIFY(openTraining());
        QVERIFY(reopen(*m_app, ApplicationEvent::SHOW_TRAINING_SETTINGS, kTraining));
        QCOMPARE(SettingsManager::getInstance().getAnteArray(), before);
        QCOMPARE(rows(training()->antesizegroup()).value(0).count("Mixed"), 1);
        // The Shove screen offers no "Mixed".
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SHOVE);
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        QVERIFY(!find(m_app->screen<ShoveView>()->antesizegroup(), "Mixed"));
    }

    // DEFAULT_PLAYERS holds indices of the full list: 0 is 10 players, 8 is 2.
    void theTableSizeRows_data()
    {
        QTest::addColumn<QList<int>>("defaults");
        // The size in force when the screen opens. It may be missing from `defaults`, and then has
        // to take the place of one of them.
        QTest::addColumn<int>("totalPlayers");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QList<QStringList>>("sizes");
        QTest::addColumn<QString>("size");
        // Indices 0 to 4 stand for 10, 9, 8, 7 and 6 players.
        const QList<int> firstRun{0, 1, 2, 3, 4};
        // A missing size goes where its order puts it, after the sizes larger than itself, and
        // replaces what stood there. The defaults are 9, 8, 7, 6, 5; none is larger than 10, so 10
        // takes index 0 and the 9 drops out.
        QTest::newRow("10 takes index 0 of 9 to 5")
            << QList<int>{1, 2, 3, 4, 5} << 10 << QStringList{}
            << QList<QStringList>{{"10", "8", "7", "6", "5", "..."}} << "10";
        // 7 is among the defaults, so the list made after the tap needs no replacement and shows
        // its 9 again.
        QTest::newRow("the 9 stays out until the list is made again")
            << QList<int>{1, 2, 3, 4, 5} << 10 << QStringList{"...", "7"}
            << QList<QStringList>{{"9", "8", "7", "6", "5", "..."}} << "7";
        // All five of 10, 9, 8, 7, 6 are larger than 3, which would mean index 5. The last place
        // is 4, so 3 replaces the 6.
        QTest::newRow("3 would take index 5, held at 4")
            << firstRun << 3 << QStringList{} << QList<QStringList>{{"10", "9", "8", "7", "3", "..."}} << "3";
        // Three sizes, 10, 9 and 8, are larger than 4, so it takes index 3 and replaces the 3,
        // leaving the 2 in place.
        QTest::newRow("4 takes index 3 of 10, 9, 8, 3, 2")
            << QList<int>{0, 1, 2, 7, 8} << 4 << QStringList{}
            << QList<QStringList>{{"10", "9", "8", "4", "2", "..."}} << "4";
        QTest::newRow("... shows the full list in two rows") << firstRun << 10 << QStringList{"..."} << kFullList
                                                              << "10";
        // The same rule after a tap: 4 would go to index 5, is held at 4 and replaces the 6.
        QTest::newRow("a size from the full list joins the short list")
            << firstRun << 10 << QStringList{"...", "4"}
            << QList<QStringList>{{"10", "9", "8", "7", "4", "..."}} << "4";
        QTest::newRow("... on the full list returns to the short list")
            << firstRun << 10 << QStringList{"...", "..."}
            << QList<QStringList>{{"10", "9", "8", "7", "6", "..."}} << "10";
        // With nine defaults the short list is already the full one, so "..." has nothing to add
        // and the next row expects the same picture.
        QTest::newRow("every size a default: two rows at once")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 10 << QStringList{} << kFullList << "10";
        QTest::newRow("every size a default: ... looks the same")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 10 << QStringList{"..."} << kFullList << "10";
    }
    void theTableSizeRows()
    {
        QFETCH(QList<int>, defaults);
        QFETCH(int, totalPlayers);
        QFETCH(QStringList, taps);
        QFETCH(QList<QStringList>, sizes);
        QFETCH(QString, size);
        // The defaults are cached first, as updatePlayerArray() is what brings them into the local
        // data. The size follows, and the screen opens last, so it finds both.
        SettingsManager::getInstance().cacheSetting(SettingsType::DEFAULT_PLAYERS, QVariant::fromValue(defaults));
        LocalDataManager &state = LocalDataManager::getInstance();
        state.updatePlayerArray();
        state.setTotalPlayers(totalPlayers);
        QVERIFY(openTraining());
        // Taps run in order, and training() and its group are looked up again for each one.
        for (const QString &caption : taps)
            QVERIFY2(tap({training()->players()}, caption), qPrintable(caption));
        QCOMPARE(rows(training()->players()), sizes);
        QCOMPARE(selected(training()->players()), QStringList{size});
        // The selected caption and the shared table size must agree, also where no tap was made.
        QCOMPARE(state.totalPlayers(), size.toInt());
    }

    // At 360 by 640 the whole screen fits above Start without scrolling, even
    // with every table size on offer: nothing lies under the scroll cue.
    void theFullListFitsAboveStart()
    {
        QVERIFY(openTraining());
        QVERIFY(tap({training()->players()}, "..."));
        // The second row has just been added; the geometry below is meaningful only once the
        // layout has come to rest.
        settle(m_app->window());
        TrainingSettingsView *view = training();
        QCOMPARE(view->window()->size(), QSize(360, 640));
        QCOMPARE(rowsOf(view->players()).size(), 2);

        // Climbs from the switch to the Flickable around it. The class is matched by name because
        // its C++ type is not part of Qt's public headers; without a match the loop ends on null
        // and the check below fails.
        QQuickItem *scroller = view->randomToggle()->parentItem();
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        QVERIFY(scroller);
        // Both rectangles are mapped to the scene, as the scroller and the Start button need not
        // share a parent.
        const QRectF visible = scroller->mapRectToScene(scroller->boundingRect());
        const QRectF start = view->startButton()->mapRectToScene(view->startButton()->boundingRect());
        QVERIFY(visible.bottom() <= start.top());
        // On failure the message gives the number of units by which the content is too high.
        QVERIFY2(scroller->property("contentHeight").toReal() <= scroller->height(),
                 qPrintable(QString::number(scroller->property("contentHeight").toReal() - scroller->height())));
        // Groups are taken row by row, so a failure points to the row that sticks out and not only
        // to its group.
        QList<QQuickItem *> parts{view->blindslider(), view->randomToggle()};
        for (QQuickItem *group : {view->types(), view->questionnumber(), view->players(), view->antesizegroup()})
            parts << rowsOf(group);
        for (QQuickItem *part : parts) {
            const QRectF place = part->mapRectToScene(part->boundingRect());
            QVERIFY2(visible.contains(place), qPrintable(part->objectName() + " of " + part->metaObject()->className()));
        }
    }

    void aSizeChosenHereIsTheShoveScreensNext()
    {
        QVERIFY(openTraining());
        // 3 is not on the short list, so the full list has to be opened before it can be tapped.
        QVERIFY(tap({training()->players()}, "..."));
        QVERIFY(tap({training()->players()}, "3"));
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SHOVE);
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        QCOMPARE(selected(m_app->screen<ShoveView>()->players()), QStringList{"3"});
    }

    // Taps by "group:caption"; "random" taps the switch, "high" and "low"
    // drag a thumb of the stack band to the right end of the track.
    void startStoresEveryChoiceThenTurnsToTheQuiz_data()
    {
        QTest::addColumn<bool>("storedRandom");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QVariantList>("stored");
        // Reads as: not random, 10 players, no ante, a band from 5 to 10, type 1 and 10 questions.
        // Across the rows the types are stored as 0 for Mixed, 1 for Shove and 2 for Call.
        QTest::newRow("the first choices")
            << false << QStringList{} << QVariantList{false, 10, 0.0, 5.0, 10.0, 1, 10};
        QTest::newRow("call, 50, 12.5 %, six players")
            << false << QStringList{"types:Call", "questionnumber:50", "ante:12.5%", "players:6"}
            << QVariantList{false, 6, 12.5, 5.0, 10.0, 2, 50};
        // The "Mixed" ante is stored as -1.0, apart from the real sizes, where "None" is 0.0.
        // Three players need "..." first, as the short list ends at 6.
        QTest::newRow("mixed questions and antes, 100, three players")
            << false << QStringList{"types:Mixed", "ante:Mixed", "questionnumber:100", "players:...", "players:3"}
            << QVariantList{false, 3, -1.0, 5.0, 10.0, 0, 100};
        // Random does not blank the other choices: the tapped ante of 25 is stored along with it.
        QTest::newRow("random on: the choices are stored too")
            << false << QStringList{"random", "ante:25%"} << QVariantList{true, 10, 25.0, 5.0, 10.0, 1, 10};
        QTest::newRow("random stored on, tapped off")
            << true << QStringList{"random"} << QVariantList{false, 10, 0.0, 5.0, 10.0, 1, 10};
        QTest::newRow("random stored on, left on")
            << true << QStringList{} << QVariantList{true, 10, 0.0, 5.0, 10.0, 1, 10};
        // The high thumb goes first, to 25, which makes room for the low one. Dragged to the same
        // end, the low thumb comes to rest at 20 and does not meet the other.
        QTest::newRow("the band dragged to the top")
            << false << QStringList{"high", "low"} << QVariantList{false, 10, 0.0, 20.0, 25.0, 1, 10};
    }
    void startStoresEveryChoiceThenTurnsToTheQuiz()
    {
        QFETCH(bool, storedRandom);
        QFETCH(QStringList, taps);
        QFETCH(QVariantList, stored);
        // Cached before the screen opens, because the switch takes its first state from the stored
        // value.
        SettingsManager::getInstance().cacheSetting(SettingsType::TRAINING_RANDOM, storedRandom);
        QVERIFY(openTraining());
        TrainingSettingsView *view = training();
        QCOMPARE(view->randomToggle()->isSelected(), storedRandom);

        const QHash<QString, QQuickItem *> groups{{"types", view->types()},
                                                  {"questionnumber", view->questionnumber()},
                                                  {"ante", view->antesizegroup()},
                                                  {"players", view->players()}};
        BlueHSliderMultipleThumb *slider = view->blindslider();
        for (const QString &step : taps) {
            if (step == "random") {
                click(view->randomToggle()->switchButton());
            } else if (step == "high" || step == "low") {
                QQuickItem *thumb = step == "high" ? slider->thumb2() : slider->thumb();
                // The slider is brought into view and the layout left to settle before the thumb
                // is measured, or the drag could start from an outdated place.
                reveal(slider);
                settle(m_app->window());
                const double y = thumb->y() + thumb->height() / 2;
                // Runs from the thumb's centre to the last unit inside the slider, keeping the
                // same height.
                Pointer::drag(slider, thumb->x() + thumb->width() / 2, y, slider->width() - 1, y);
            } else {
                // Splits at the first colon: "ante:12.5%" gives the group "ante" and the caption
                // "12.5%".
                const QString group = step.section(':', 0, 0);
                QVERIFY2(tap({groups.value(group)}, step.section(':', 1)), qPrintable(step));
            }
        }
        // Nothing is stored before Start.
        QCOMPARE(SettingsManager::getInstance().getCacheSetting(SettingsType::TRAINING_RANDOM).toBool(), storedRandom);

        // Taken before Start, to be compared with the screen after the quiz has been left.
        const QList<QStringList> choices{selected(view->types()), selected(view->questionnumber()),
                                         selected(view->players()), selected(view->antesizegroup())};
        // Has to exist before the click. HIDE_MAIN_VIEW is the first notification Start sends, so
        // finding the choices at that moment proves that they were stored before anything was
        // sent.
        StoredAt storedAtHide(ApplicationEvent::HIDE_MAIN_VIEW);
        const qsizetype before = m_app->notifications.size();
        click(view->startButton());
        QCOMPARE(storedAtHide.values, stored);
        // Only what came after the click counts, and of that only the first two, as the quiz sends
        // more once it is prepared.
        const QStringList sent = m_app->notifications.mid(before);
        QCOMPARE(sent.mid(0, 2), (QStringList{ApplicationEvent::HIDE_MAIN_VIEW, ApplicationEvent::PREPARE_TRAINING}));

        // Each value is in the persistent store as well.
        QSettings store(SettingsManager::storePath(), QSettings::IniFormat);
        // An INI file gives its values back as text, so each goes through normalised() for its key
        // before it is compared with the typed one.
        for (qsizetype i = 0; i < kTrainingKeys.size(); ++i)
            QCOMPARE(SettingsManager::normalised(kTrainingKeys[i], store.value(kTrainingKeys[i])), stored[i]);

        // The frame turns the window and lays the quiz over it.
        QVERIFY(!m_app->root()->mainview()->isVisible());
        // The quiz comes up some time after the click, so its mediator is polled for.
        QTRY_VERIFY(ApplicationFacade::getInstance().hasMediator("TrainingViewMediator"));
        QVERIFY(m_app->notifications.contains(ApplicationEvent::SHOW_TRAINING_PAGE));
        // While the quiz is up, the current mediator is still this screen.
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), kTraining);

        // Leaving the quiz shows this screen again as it was.
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        // The two notifications that leave the quiz: it is hidden, then disposed of, and the main
        // view is waited for after both.
        facade.sendNotification(ApplicationEvent::HIDE_TRAINING_PAGE);
        facade.sendNotification(ApplicationEvent::DISPOSE_TRAINING);
        QTRY_VERIFY(m_app->root()->mainview()->isVisible());
        // The same object, not a new screen filled with the same choices.
        QCOMPARE(training(), view);
        QCOMPARE((QList<QStringList>{selected(view->types()), selected(view->questionnumber()),
                                     selected(view->players()), selected(view->antesizegroup())}),
                 choices);
        QCOMPARE(view->randomToggle()->isSelected(), stored[0].toBool());
        // Indexes 3 and 4 of `stored` are the ends of the band, in the order of kTrainingKeys.
        QCOMPARE(view->blindslider()->startValue(), stored[3].toDouble());
        QCOMPARE(view->blindslider()->endValue(), stored[4].toDouble());
    }

    // The next run finds what the last Start stored: the switch shows it,
    // and the quiz would draw from it.
    void theStoredChoicesComeBackAfterARestart_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QVariantList>("stored");
        QTest::newRow("random on") << QStringList{"random"} << QVariantList{true, 10, 0.0, 5.0, 10.0, 1, 10};
        QTest::newRow("random off, call, 25 %, 50 questions")
            << QStringList{"types:Call", "ante:25%", "questionnumber:50"}
            << QVariantList{false, 10, 25.0, 5.0, 10.0, 2, 50};
    }
    void theStoredChoicesComeBackAfterARestart()
    {
        QFETCH(QStringList, taps);
        QFETCH(QVariantList, stored);
        QVERIFY(openTraining());
        TrainingSettingsView *view = training();
        const QHash<QString, QQuickItem *> groups{{"types", view->types()},
                                                  {"questionnumber", view->questionnumber()},
                                                  {"ante", view->antesizegroup()}};
        for (const QString &step : taps) {
            if (step == "random")
                click(view->randomToggle()->switchButton());
            else
                QVERIFY2(tap({groups.value(step.section(':', 0, 0))}, step.section(':', 1)), qPrintable(step));
        }
        // Waiting for the quiz makes sure that Start has been carried out before the application
        // is restarted.
        click(view->startButton());
        QTRY_VERIFY(ApplicationFacade::getInstance().hasMediator("TrainingViewMediator"));

        // `view` and `groups` belong to the application before the restart, so from here on the
        // screen is fetched anew through training().
        QVERIFY(m_app->restart({}));
        // Read before the screen is opened again, so the values are those the restart loaded and
        // not ones the screen might have written.
        QVariantList cached;
        for (const QString &key : kTrainingKeys)
            cached << SettingsManager::getInstance().getCacheSetting(key);
        QCOMPARE(cached, stored);
        QVERIFY(openTraining());
        QCOMPARE(training()->randomToggle()->isSelected(), stored[0].toBool());
    }

private:
    TrainingSettingsView *training() const { return m_app->screen<TrainingSettingsView>(); }
    // Waiting by mediator name and then checking the pointer lets callers use training() without a
    // null check, provided they verify this result first.
    bool openTraining()
    {
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_TRAINING_SETTINGS);
        return m_app->waitForScreen(kTraining) && training();
    }

    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestTrainingSettingsView)
#include "tst_trainingsettingsview.moc"
