/*
 * Drives the settings screen of a running app with clicks and drags, then checks what it shows,
 * what is stored and how the other screens change. A fresh AppHarness is started for every test
 * and every data row, with the settings screen already open. Tests that leave the screen and go on
 * using it fetch the view again on return, because m_view must point at the screen now showing.
 * Outcomes are read from the views, from SettingsManager and the stored values, and from the
 * harness's records of analytics, notifications and browser requests. The sharing tests judge the
 * recorded URLs.
 */
#include "AppHarness.h"
#include "InputScreenProbe.h"
#include "Jamlet.h"
#include "LookPart.h"
#include "Pointer.h"
#include "SettingsProbe.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/AppConfig.h"
#include "view/QuickTipRecord.h"
#include "view/components/BBCalculatorView.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CallView.h"
#include "view/components/CalculationView.h"
#include "view/components/SettingsView.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/settings/AboutView.h"
#include "view/components/settings/AnteSettingsView.h"
#include "view/components/settings/BigBlindSliderSettingsView.h"
#include "view/components/settings/SettingsListView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>
#include <QtTest>

using namespace SettingsProbe;
using namespace SettingsType;

namespace {
const QString kSettings = QStringLiteral("SettingsViewMediator");

// Joins the rows of a button group into one list, so {None, 1/5} and {1/4, 1/3, 1/2} compare equal
// to the same five captions on a single row. Use it where the line breaks are not part of the
// check.
QStringList captions(QQuickItem *group)
{
    QStringList all;
    for (const QStringList &row : InputScreenProbe::rows(group))
        all << row;
    return all;
}

// Whether a visible text of `root` reads `text`.
bool shows(QQuickItem *root, const QString &text)
{
    // A hidden item ends the search for its whole subtree, so a caption left inside a hidden group
    // does not count as shown.
    if (!root->isVisible())
        return false;
    // An item without a text property yields an invalid QVariant, which reads as an empty string,
    // so items of other types can be asked too. The whole text must match, not a part of it.
    if (root->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    // The search goes depth first and stops at the first match. A leaf has no children, and any_of
    // over an empty list is false, which ends the recursion.
    return std::any_of(children.begin(), children.end(), [&text](QQuickItem *child) { return shows(child, text); });
}

// Returns the parameter with its escapes resolved, so %26 compares as "&". QUrlQuery leaves a "+"
// as a plus sign, so a text whose blanks were sent as "+" would not compare equal.
QString queryValue(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}
}  // namespace

// Qt Test runs the private slots as tests. A slot with a _data partner runs once per row, and
// init() and cleanup() surround each of those runs, so no row sees the app of the row before.
class TestSettingsView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Comes first so that it is already in force while the app starts.
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        m_view = openSettings(*m_app);
        // When a check in init() fails, Qt Test skips the test function, so the tests can use
        // m_view without testing it for null.
        QVERIFY(m_view);
    }
    // Runs after a failed test as well. m_view keeps its old value here and must not be used until
    // init() has set it again.
    void cleanup() { m_app.reset(); }

    void firstRunShowsTheDefaults()
    {
        QCOMPARE(m_view->antesettingdefault(), QString("% of Big Blind"));
        QCOMPARE(m_view->slidersettingsdefault(), QString("0.5"));
        QCOMPARE(m_view->copyclipboard()->isSelected(), false);
        QCOMPARE(m_view->abbrposition()->isSelected(), false);
        QCOMPARE(m_view->helpposition()->isSelected(), true);
        QVERIFY(m_view->copyclipboardtip()->isVisible());
        QVERIFY(!m_view->actionsheetopened());
        QVERIFY(!m_view->socialactionsheet()->isVisible());
        // The number CMake's project() declares, not a copy of it.
        QCOMPARE(m_view->appversion(), QString(JAMLET_PROJECT_VERSION));
        // The harness is freshly started, so the newest entry comes from opening this screen and
        // nothing later.
        QCOMPARE(m_app->analytics.last(), QString("view:SHOW_SETTINGS"));

        InputScreenProbe::click(m_view->copyclipboardtip());
        // The tip may appear some time after the click, so this polls instead of checking once.
        QTRY_VERIFY(m_app->root()->quicktipgroup()->isVisible());
        QCOMPARE(m_app->root()->tipText(), TipType::SETTINGS_COPY_TIP);
    }

    // A choice on a sub-screen shows on the list when it is shown again, is
    // stored under both keys, is selected when the sub-screen reopens, and
    // reaches the Shove, Call, training and big blind calculator screens the
    // next time they show, the ante rows captioned by what they measure.
    void choicesShowOnTheListAndTheShoveScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QVariant>("storedType");
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<QStringList>("shoveAntes");
        QTest::addColumn<double>("shoveStep");
        QTest::addColumn<QString>("anteCaption");

        // These are the default antes and equal the big blind fractions below: 1/10 is 10%, 1/8 is
        // 12.5%, 1/6 is 16.67%. The small blind fractions are twice as large, which gives the same
        // antes when the small blind is half the big one.
        const QStringList percentages{"None", "10%", "12.5%", "16.67%", "25%"};
        QTest::newRow("ante, fraction of the small blind")
            << "ante" << "Fraction of Small Blind" << "Fraction of Small Blind" << QVariant(ANTE_TYPE_FRACTION_SB)
            << 2 << QStringList{"None", "1/5", "1/4", "1/3", "1/2"} << 0.5 << "Ante/Small Blind";
        QTest::newRow("ante, fraction of the big blind")
            << "ante" << "Fraction of Big Blind" << "Fraction of Big Blind" << QVariant(ANTE_TYPE_FRACTION_BB) << 1
            << QStringList{"None", "1/10", "1/8", "1/6", "1/4"} << 0.5 << "Ante/Big Blind";
        // The slider rows expect the default antes, and the ante rows above expect the default
        // step of 0.5: changing one setting must leave the other alone.
        QTest::newRow("slider, 1") << "slider" << "1" << "1" << QVariant(1.0) << 3 << percentages << 1.0
                                   << "Ante/Big Blind";
        // The choice is captioned ".1" but the list writes the number as "0.1", which is why the
        // choice and the list text have separate columns.
        QTest::newRow("slider, .1") << "slider" << ".1" << "0.1" << QVariant(0.1) << 0 << percentages << 0.1
                                    << "Ante/Big Blind";
    }
    void choicesShowOnTheListAndTheShoveScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, choice);
        QFETCH(QString, listText);
        QFETCH(QVariant, storedType);
        QFETCH(int, storedIndex);
        QFETCH(QStringList, shoveAntes);
        QFETCH(double, shoveStep);
        QFETCH(QString, anteCaption);
        // The caption that must not appear. The default percentages also measure against the big
        // blind, so only the small blind row expects "Ante/Small Blind".
        const QString otherCaption = anteCaption == "Ante/Big Blind" ? "Ante/Small Blind" : "Ante/Big Blind";

        const bool ante = screen == "ante";
        const QString mediator = ante ? "AnteSettingsViewMediator" : "BigBlindSliderSettingsViewMediator";
        // Reads m_view at the time of the call, so the second call below follows the row of the
        // view fetched after going back. The cast gives both branches of the conditional one
        // pointer type.
        const auto open = [&]() -> SettingsChoiceView * {
            QQuickItem *row = ante ? static_cast<QQuickItem *>(m_view->antesettings()) : m_view->slidersettings();
            return follow<SettingsChoiceView>(*m_app, row, mediator);
        };
        SettingsChoiceView *choices = open();
        QVERIFY(choices);
        QCOMPARE(m_app->analytics.last(), ante ? QString("view:SHOW_ANTE_SETTINGS") : QString("view:SHOW_SLIDER_SETTINGS"));
        QCOMPARE(selected(choices->list()), QStringList{ante ? "% of Big Blind" : ".5"});

        // The row already chosen: no change event, nothing written.
        QSignalSpy changes(choices->list(), &SettingsListView::changed);
        QVERIFY(tapRow(choices->list(), ante ? "% of Big Blind" : ".5"));
        QCOMPARE(changes.count(), 0);

        // The spy was set up before both taps, so a count of 1 here also shows that the tap on the
        // chosen row added nothing.
        QVERIFY(tapRow(choices->list(), choice));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(drawnSelected(choices->list()), QStringList{choice});
        const QString typeKey = ante ? ANTE_TYPE : SLIDER_TYPE;
        const QString indexKey = ante ? ANTE_INDEX : SLIDER_INDEX;
        // The manager's cached value is compared with its type, the stored one as text, so that a
        // store handing back strings passes as well: QVariant(1.0) reads as "1" in both cases.
        QCOMPARE(SettingsManager::getInstance().getCacheSetting(typeKey), storedType);
        QCOMPARE(stored(typeKey).toString(), storedType.toString());
        QCOMPARE(stored(indexKey).toInt(), storedIndex);

        InputScreenProbe::click(choices->backbtn());
        QVERIFY(m_app->waitForScreen(kSettings));
        // Must come before the next open(), which starts from m_view.
        m_view = m_app->screen<SettingsView>();
        QCOMPARE(ante ? m_view->antesettingdefault() : m_view->slidersettingsdefault(), listText);

        // The selection seen now has to come from the setting, since no row has been tapped since
        // the sub-screen was opened again.
        choices = open();
        QVERIFY(choices);
        QCOMPARE(selected(choices->list()), QStringList{choice});

        // Leaves straight from the sub-screen, without passing through the settings list.
        QVERIFY(tapTab(*m_app, "Shove"));
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        auto *shove = m_app->screen<ShoveView>();
        // Compared unflattened: the group must hold exactly one row with all the antes on it. The
        // screens after this one use captions(), which ignores row breaks.
        QCOMPARE(InputScreenProbe::rows(shove->antesizegroup()), QList<QStringList>{shoveAntes});
        // QCOMPARE compares doubles with a small tolerance, so a step of 0.1 need not match bit
        // for bit.
        QCOMPARE(shove->blindslider()->stepSize(), shoveStep);
        QVERIFY(shows(shove, anteCaption));
        QVERIFY(!shows(shove, otherCaption));

        auto *calculator = follow<BBCalculatorView>(*m_app, shove->bbcalculator(), "BBCalcualtorViewMediator");
        QVERIFY(calculator);
        QCOMPARE(captions(calculator->antesizegroup()), shoveAntes);
        QVERIFY(shows(calculator, anteCaption));
        QVERIFY(!shows(calculator, otherCaption));

        QVERIFY(tapTab(*m_app, "Call"));
        QVERIFY(m_app->waitForScreen("CallViewMediator"));
        auto *call = m_app->screen<CallView>();
        QCOMPARE(captions(call->antesizegroup()), shoveAntes);
        QCOMPARE(call->blindslider()->stepSize(), shoveStep);
        QVERIFY(shows(call, anteCaption));

        QVERIFY(tapTab(*m_app, "Training"));
        QVERIFY(m_app->waitForScreen("TrainingSettingsViewMediator"));
        auto *training = m_app->screen<TrainingSettingsView>();
        // Training offers the same antes and one more choice after them.
        QCOMPARE(captions(training->antesizegroup()), shoveAntes + QStringList{"Mixed"});
        QVERIFY(shows(training, anteCaption));
        QVERIFY(!shows(training, otherCaption));
    }

    // Each press on a switch is reported once and written through at once,
    // also when the next press puts the value back.
    void switchesWriteThrough_data()
    {
        // The firstRun column is the state before any press and must agree with what
        // firstRunShowsTheDefaults() expects.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("copy") << COPY_CLIPBOARD << "Clipboard Settings" << false;
        QTest::newRow("short names") << POSITION_ABBR << "Position ABBR Settings" << false;
        QTest::newRow("help") << HELP_POSITION << "Help Setting" << true;
    }
    void switchesWriteThrough()
    {
        QFETCH(QString, key);
        QFETCH(QString, report);
        QFETCH(bool, firstRun);
        // Any key other than the first two falls through to the help switch, so a new data row
        // needs its own branch here.
        ToggleSwitch *control = key == COPY_CLIPBOARD ? m_view->copyclipboard()
            : key == POSITION_ABBR                    ? m_view->abbrposition()
                                                      : m_view->helpposition();
        const QString click = "event:uiEvents/click/" + report;
        // Presses away from the first state and back. For help, which starts on, the expected
        // values are false, then true, so the switch ends where it began.
        for (bool expected : {!firstRun, firstRun}) {
            InputScreenProbe::click(control);
            QCOMPARE(control->isSelected(), expected);
            QCOMPARE(SettingsManager::getInstance().getCacheSetting(key), QVariant(expected));
            QCOMPARE(stored(key).toBool(), expected);
        }
        // QStringList::count() counts whole equal entries, so two presses must leave exactly two
        // reports.
        QCOMPARE(m_app->analytics.count(click), 2);

        // A short drag towards the other side springs back: the state stays,
        // and the press is still reported and written.
        QTRY_COMPARE(lookPart(control, "contentGroup")->x(), control->restingX(firstRun));
        // By now the moving part has come to rest from the last press, so the drag starts from a
        // settled switch.
        QQuickItem *area = control->switchButton();
        const double x = area->width() / 2;
        const double y = area->height() / 2;
        // Starts at the centre and moves 8 pixels, left when the switch is on and right when it is
        // off. On an area 100 wide, that is from 50 to 42 or to 58.
        Pointer::drag(area, x, y, firstRun ? x - 8 : x + 8, y);
        // Waiting for the third report makes sure the drag has been handled before the state is
        // read. Without that, the unchanged state would pass even if nothing had happened yet.
        QTRY_COMPARE(m_app->analytics.count(click), 3);
        QCOMPARE(control->isSelected(), firstRun);
        QCOMPARE(stored(key).toBool(), firstRun);
    }

    // Copy and short names switched on take effect on the next screens
    // without anything else being visited.
    void switchedSettingsReachTheOtherScreens()
    {
        // Both switches start off, so one click each turns them on.
        InputScreenProbe::click(m_view->copyclipboard());
        InputScreenProbe::click(m_view->abbrposition());
        // The clipboard belongs to the system and outlives the app, so text from an earlier run
        // could otherwise satisfy the last check.
        QGuiApplication::clipboard()->clear();

        QVERIFY(tapTab(*m_app, "Shove"));
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        auto *shove = m_app->screen<ShoveView>();
        QCOMPARE(InputScreenProbe::rows(shove->positions()).first(), (QStringList{"UTG", "UTG+1", "UTG+2"}));

        InputScreenProbe::click(shove->calculate());
        QVERIFY(m_app->waitForScreen("CalculationViewMediator"));
        // Only the start of the sentence is compared, and it is polled for, because the copy may
        // come after the screen has appeared.
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith("You can shove "));
    }

    // Whether the copy row has its help button is decided when the list
    // opens; a hidden one leaves no gap after the caption.
    void helpButtonFollowsTheSwitchOnlyOnReopening()
    {
        TipButton *tip = m_view->copyclipboardtip();
        QQuickItem *captions = tip->parentItem();
        // Measured while the button is visible, as the reference for the width after it has gone.
        const qreal withTip = captions->width();
        InputScreenProbe::click(m_view->helpposition());
        QVERIFY(tip->isVisible());

        QVERIFY(reopenFromTheSliderScreen());
        // The old pointer belongs to the list that was left, so the button is taken from the new
        // view.
        tip = m_view->copyclipboardtip();
        QVERIFY(!tip->isVisible());
        // The caption group loses the button and the 2 pixels of spacing before it: a group 120
        // wide with a button of 20 shrinks to 98. Polled, as the layout may settle later.
        QTRY_COMPARE(tip->parentItem()->width(), withTip - tip->width() - 2);
        // The same rule the other way round: switching help on does not bring the button back on a
        // list that is already open.
        InputScreenProbe::click(m_view->helpposition());
        QVERIFY(!tip->isVisible());

        QVERIFY(reopenFromTheSliderScreen());
        QVERIFY(m_view->copyclipboardtip()->isVisible());
    }

    void aboutPageShowsAndGoesBack()
    {
        auto *about = follow<AboutView>(*m_app, m_view->aboutgroup(), "AboutViewMediator");
        QVERIFY(about);
        QCOMPARE(about->version(), QString(JAMLET_PROJECT_VERSION));
        // The last two entries are compared in order, so the click must be reported before the
        // page view.
        QCOMPARE(m_app->analytics.mid(m_app->analytics.size() - 2),
                 (QStringList{"event:uiEvents/click/About", "view:SHOW_ABOUT_PAGE"}));
        InputScreenProbe::click(about->backbtn());
        QVERIFY(m_app->waitForScreen(kSettings));
        // lastMediator() names the screen just left, which after going back is the about page.
        QCOMPARE(LocalDataManager::getInstance().lastMediator(), QString("AboutViewMediator"));
    }

    // The texts arrive at the services exactly as written: every parameter
    // decodes back to its text, with the configured address and account.
    void shareButtonsOpenTheTwoPages()
    {
        const AppConfig &config = AppConfig::shipped();
        // host() drops the scheme and any path. It is empty for an address without a scheme, and
        // the expected description would then end after "at ", hence the check that follows.
        const QString host = QUrl(config.webAddress()).host();
        QVERIFY(!host.isEmpty());
        openSheet();
        InputScreenProbe::click(m_view->fbBtn());
        InputScreenProbe::click(m_view->twitterBtn());
        QCOMPARE(m_app->browserRequests.size(), 2);

        const QUrl facebook = m_app->browserRequests[0];
        QCOMPARE(facebook.scheme(), QString("https"));
        QCOMPARE(facebook.host(), QString("www.facebook.com"));
        QCOMPARE(facebook.path(), QString("/sharer/sharer.php"));
        // An unescaped "&" inside a text would split it and raise this count.
        QCOMPARE(QUrlQuery(facebook).queryItems().size(), 2);
        QCOMPARE(queryValue(facebook, "u"), config.webAddress());
        QCOMPARE(queryValue(facebook, "description"),
                 "Jamlet is a mobile app designed to teach you the perfect ranges for any shove, fold or call "
                 "scenario when your stack gets short. Find out more information and download for free at "
                     + host);

        const QUrl twitter = m_app->browserRequests[1];
        QCOMPARE(twitter.scheme(), QString("https"));
        QCOMPARE(twitter.path(), QString("/intent/tweet"));
        QCOMPARE(QUrlQuery(twitter).queryItems().size(), 1);
        QCOMPARE(queryValue(twitter, "text"),
                 "Never make a bad shove again, @" + config.twitterAccount()
                     + " is an app to let you shove, fold and call perfect ranges with a short stack "
                     + config.webAddress());
        // Sharing leaves the sheet open, and the notice of a missing browser stays away when the
        // page could be opened.
        QVERIFY(m_view->actionsheetopened());
        QVERIFY(!m_app->root()->quicktipgroup()->isVisible());
    }

    // With no browser to open, a share tap says so over the button tapped;
    // a tap anywhere puts the notice away and leaves the sheet open.
    void aShareWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<bool>("facebook");
        QTest::newRow("Facebook") << true;
        QTest::newRow("Twitter") << false;
    }
    void aShareWithoutABrowserSaysSo()
    {
        QFETCH(bool, facebook);
        // Must be set before the tap. The request is still recorded, only its outcome changes.
        m_app->browserOpens = false;
        openSheet();
        ToggleButton *button = facebook ? m_view->fbBtn() : m_view->twitterBtn();
        InputScreenProbe::click(button);
        QCOMPARE(m_app->browserRequests.size(), 1);
        Jamlet *root = m_app->root();
        QVERIFY(root->quicktipgroup()->isVisible());
        QCOMPARE(root->tipText(), QString("No web browser could be opened."));
        // The button's rectangle is mapped into root's coordinates to make the two comparable. An
        // unscaled button of 40 by 40 at (100, 300) in the window must give a tip area of exactly
        // that place and size.
        QCOMPARE(QRectF(root->quicktiparea()->position(), root->quicktiparea()->size()),
                 button->mapRectToItem(root, button->boundingRect()));
        // The notice lies over the window, in sight.
        QQuickItem *box = root->quicktiptext();
        QVERIFY(box->isVisible() && box->height() > 0);
        QVERIFY(QRectF(0, 0, root->width(), root->height()).contains(box->mapRectToItem(root, box->boundingRect())));

        Pointer::click(root->quicktipgroup());
        QVERIFY(!root->quicktipgroup()->isVisible());
        QVERIFY(m_view->actionsheetopened());
        // A browser found later opens the next tap's page without a word.
        m_app->browserOpens = true;
        InputScreenProbe::click(button);
        QCOMPARE(m_app->browserRequests.size(), 2);
        QVERIFY(!root->quicktipgroup()->isVisible());
    }

    // However often the sheet was opened, a share button opens one page per
    // tap; once it is closed, the place of its buttons is dead.
    void sheetOpensOneRequestPerTap_data()
    {
        QTest::addColumn<int>("openings");
        QTest::newRow("opened once") << 1;
        QTest::newRow("opened, closed and opened again") << 2;
    }
    void sheetOpensOneRequestPerTap()
    {
        QFETCH(int, openings);
        // For two openings the order is open, close, open, so the loop always ends with the sheet
        // open.
        for (int i = 0; i < openings; ++i) {
            if (i > 0)
                closeSheet();
            openSheet();
        }
        QCOMPARE(m_app->analytics.count("event:uiEvents/click/Friend Sharing"), openings);
        // Two taps must give two requests whatever the number of openings. A handler connected
        // again at each opening would give four in the second row.
        InputScreenProbe::click(m_view->fbBtn());
        InputScreenProbe::click(m_view->fbBtn());
        QCOMPARE(m_app->browserRequests.size(), 2);
        QVERIFY(m_view->actionsheetopened());

        // Taken while the sheet is still open, because the points must be where the buttons were
        // on screen, not where they are after closing.
        const QPoint facebook = m_view->fbBtn()->mapToScene(m_view->fbBtn()->boundingRect().center()).toPoint();
        const QPoint twitter =
            m_view->twitterBtn()->mapToScene(m_view->twitterBtn()->boundingRect().center()).toPoint();
        closeSheet();
        const QStringList before = m_app->notifications;
        // Clicks raw window points instead of the buttons, so that whatever now lies there
        // receives the click. The list of notifications must come out unchanged.
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, facebook);
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, twitter);
        QCOMPARE(m_app->browserRequests.size(), 2);
        QVERIFY(!m_view->actionsheetopened());
        QCOMPARE(m_app->notifications, before);
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), kSettings);
    }

private:
    // A failed QVERIFY in a helper returns only from the helper. The failure is recorded, but the
    // calling test goes on.
    void openSheet()
    {
        InputScreenProbe::click(m_view->friendgroup());
        QVERIFY(m_view->actionsheetopened());
        QVERIFY(m_view->socialactionsheet()->isVisible());
    }
    void closeSheet()
    {
        // Above the sheet, where the list lies under the shade.
        QQuickItem *around = m_view->socialactionsheetdisable();
        // The point is centred across the shaded area and 20 pixels below its top edge, so the
        // sheet has to leave that strip free.
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {},
                          around->mapToScene(QPointF(around->width() / 2, 20)).toPoint());
        QVERIFY(!m_view->actionsheetopened());
        QVERIFY(!m_view->socialactionsheet()->isVisible());
    }
    // Goes to the slider screen and back so that the list is opened anew, and points m_view at it.
    // Reports failure by its result, so the caller can stop with QVERIFY.
    bool reopenFromTheSliderScreen()
    {
        auto *slider = follow<BigBlindSliderSettingsView>(*m_app, m_view->slidersettings(),
                                                          "BigBlindSliderSettingsViewMediator");
        if (!slider)
            return false;
        InputScreenProbe::click(slider->backbtn());
        if (!m_app->waitForScreen(kSettings))
            return false;
        m_view = m_app->screen<SettingsView>();
        return m_view != nullptr;
    }

    // Owns the app under test; m_view below is only borrowed from it.
    std::unique_ptr<AppHarness> m_app;
    SettingsView *m_view = nullptr;
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
