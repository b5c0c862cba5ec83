/*
 * Drives the big blind calculator in a running app with pointer and key events, then checks
 * captions, stored values and the screen the player returns to. init() builds a fresh AppHarness
 * for each test function and data row, and cleanup() destroys it. A test opens the calculator with
 * openFrom(), which brings up Shove or Call and taps that screen's link, and edits the chips
 * through type(). openFrom() returns null when a screen does not come up, so its result is checked
 * before use. Results are read both from the view and from LocalDataManager, because other screens
 * work from the stored values.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/BBCalculatorView.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CallView.h"
#include "view/components/NumericEntry.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QQuickWindow>
#include <QtTest>

namespace {

// These names serve both as screens to wait for and as the origin argument of the helpers. They
// must equal the names the app records as its current mediator, since showScreen() compares the
// two.
const QString kShove = QStringLiteral("ShoveViewMediator");
const QString kCall = QStringLiteral("CallViewMediator");
// The spelling must stay exactly as the app uses it. A different one would make every wait for the
// calculator fail, and would let the !hasMediator() check pass without proving anything.
const QString kCalculator = QStringLiteral("BBCalcualtorViewMediator");

// How an edit of a field ends.
enum class Finish { Enter, TapElsewhere, FocusLost };

// Collects toggle buttons exactly two levels down: the group's children are rows, and the buttons
// are children of those rows. A button placed directly in the group or deeper is not found. The
// result keeps child order, which the tests rely on when they pick an ante by position: 0 is no
// ante, then 10, 12.5, 16.666 and 25 percent.
QList<ToggleButton *> buttonsIn(QQuickItem *group)
{
    QList<ToggleButton *> buttons;
    for (QQuickItem *row : group->childItems())
        for (QQuickItem *child : row->childItems())
            if (auto *button = qobject_cast<ToggleButton *>(child))
                buttons << button;
    return buttons;
}

}  // namespace

// QTest::addColumn and QFETCH need the enum known as a metatype. The macro has to stand at global
// scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Finish)

class TestBBCalculatorView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the app starts, and again for each data row, so that startup comes under it
        // as well.
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
    }
    // Qt Test runs this after a failed check too, so the next row does not meet the previous app.
    void cleanup() { m_app.reset(); }

    // Each row starts from a stack of 6000 and a big blind of 600. Big blinds are stack / blind
    // rounded to one decimal, and the ante caption is that percentage of the blind rounded to
    // whole chips.
    void turnsChipsIntoBigBlindsAndAnte_data()
    {
        QTest::addColumn<QString>("stack");  // typed; empty: left as it is
        QTest::addColumn<QString>("blind");
        QTest::addColumn<int>("ante");  // position of the ante button pressed; -1: none
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("anteCaption");
        QTest::addColumn<QString>("anteSize");
        QTest::newRow("fresh start") << "" << "" << -1 << "10 Big Blinds" << "10" << "0 Ante" << "0";
        QTest::newRow("big blind 400") << "" << "400" << -1 << "15 Big Blinds" << "15" << "0 Ante" << "0";
        // 6000 / 700 = 8.571, shown and stored as 8.6.
        QTest::newRow("8.571 rounds to 8.6") << "" << "700" << -1 << "8.6 Big Blinds" << "8.6" << "0 Ante"
                                            << "0";
        // 1025 / 100 = 10.25, which must become 10.3 and not 10.2.
        QTest::newRow("a half rounds up") << "1025" << "100" << -1 << "10.3 Big Blinds" << "10.3" << "0 Ante"
                                          << "0";
        QTest::newRow("exactly 25") << "15000" << "" << -1 << "25 Big Blinds" << "25" << "0 Ante" << "0";
        // 6000 / 200 = 30. Only the caption turns into the error; the stored value remains the
        // real 30.
        QTest::newRow("over 25") << "" << "200" << -1 << "Error: Over 25 BB" << "30" << "0 Ante" << "0";
        // Division by a zero blind must not leave an infinite value in the store: 25 is stored
        // while the caption reports the error. The ante percentage stays 25, yet 25 percent of
        // nothing shows as 0.
        QTest::newRow("big blind 0") << "" << "0" << 4 << "Error: Over 25 BB" << "25" << "0 Ante" << "25";
        // With no chips the answer is 0 whatever the blind, so 0 / 0 does not end as an error or
        // as NaN.
        QTest::newRow("both 0") << "0" << "0" << -1 << "0 Big Blinds" << "0" << "0 Ante" << "0";
        QTest::newRow("stack 0") << "0" << "" << -1 << "0 Big Blinds" << "0" << "0 Ante" << "0";
        QTest::newRow("only digits are taken") << "6x0.0-0" << "4+00" << -1 << "15 Big Blinds" << "15"
                                               << "0 Ante" << "0";
        QTest::newRow("ante 12.5") << "" << "" << 2 << "10 Big Blinds" << "10" << "75 Ante" << "12.5";
        // 16.666 percent of 600 is 99.996, so the caption rounds to 100 while the stored
        // percentage keeps its decimals.
        QTest::newRow("ante 16.666 rounds to 100") << "" << "" << 3 << "10 Big Blinds" << "10" << "100 Ante"
                                                  << "16.666";
        QTest::newRow("ante 25") << "" << "" << 4 << "10 Big Blinds" << "10" << "150 Ante" << "25";
        // The ante is pressed while the blind is still 600, so 10 percent is 60 at first. Typing
        // 1000 afterwards must recompute it to 100.
        QTest::newRow("ante follows a new big blind") << "" << "1000" << 1 << "6 Big Blinds" << "6"
                                                      << "100 Ante" << "10";
    }
    void turnsChipsIntoBigBlindsAndAnte()
    {
        QFETCH(QString, stack);
        QFETCH(QString, blind);
        QFETCH(int, ante);
        QFETCH(QString, caption);
        QFETCH(QString, stored);
        QFETCH(QString, anteCaption);
        QFETCH(QString, anteSize);

        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        QCOMPARE(calculator->currentStackText(), "6000");
        QCOMPARE(calculator->bigBlindSizeText(), "600");
        const QList<ToggleButton *> antes = buttonsIn(calculator->antesizegroup());
        QCOMPARE(antes.size(), 5);
        QVERIFY(antes.first()->isSelected());

        if (ante >= 0) {
            // The ante is taken as the finger goes down.
            Pointer::press(antes[ante]);
            QVERIFY(antes[ante]->isSelected());
            Pointer::release(antes[ante]);
        }
        // The two edits end in different ways on purpose, so both Enter and a tap elsewhere are
        // shown to commit a value.
        if (!stack.isEmpty())
            type(calculator, calculator->currentstack(), stack, Finish::Enter);
        if (!blind.isEmpty())
            type(calculator, calculator->bigblindsize(), blind, Finish::TapElsewhere);

        QCOMPARE(calculator->bigblind()->label(), caption);
        QCOMPARE(calculator->noante()->label(), anteCaption);
        // Counts the selected buttons to show that the group is exclusive: pressing another ante
        // must release the first one.
        int selected = 0;
        for (ToggleButton *button : antes)
            selected += button->isSelected();
        QCOMPARE(selected, 1);

        const LocalDataManager &data = LocalDataManager::getInstance();
        QCOMPARE(data.bigblind(), stored);
        QCOMPARE(data.anteSize(), anteSize);
        QVERIFY(std::isfinite(data.bigblind().toDouble()));
        // An untouched field must still have its default in the store. A typed one is compared
        // through the field's text, which holds the digits left after filtering: "6x0.0-0" becomes
        // 6000.
        QCOMPARE(data.currentStack(), stack.isEmpty() ? 6000.0 : calculator->currentStackText().toDouble());
        QCOMPARE(data.bigBlindSize(), blind.isEmpty() ? 600.0 : calculator->bigBlindSizeText().toDouble());
    }

    // Checks the entry that is laid over a tapped field: its place, its keyboard hint, its length
    // limit and what its value does to the result.
    void entryLiesOverTheFieldAndTakesDigits()
    {
        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        NumericEntry *entry = calculator->entry();
        QVERIFY(!entry->isVisible());

        TapArea *field = calculator->bigblindsize();
        Pointer::click(field);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->input()->hasActiveFocus());
        // Opening blanks both the entry and the field beneath, so the old number neither shows
        // through nor mixes with the new digits.
        QCOMPARE(entry->text(), QString());
        QCOMPARE(calculator->bigBlindSizeText(), QString());
        // Item positions are relative to the parent, so the field's corner is mapped into the
        // entry's parent first. The entry then sits 20 units lower than the field.
        const QPointF fieldTop = field->mapToItem(entry->parentItem(), QPointF(0, 0));
        QCOMPARE(entry->position(), fieldTop + QPointF(0, 20));
        QCOMPARE(entry->size(), field->size());
        const auto hints = entry->input()->property("inputMethodHints").value<Qt::InputMethodHints>();
        QVERIFY(hints.testFlag(Qt::ImhDigitsOnly));

        // Fourteen digits are sent and the last two must be dropped. 6000 divided by the
        // twelve-digit blind is far below 0.05, so it rounds to 0 big blinds.
        typeKeys("12345678901234");
        QCOMPARE(entry->text(), QString("123456789012"));
        QTest::keyClick(m_app->window(), Qt::Key_Return);
        QVERIFY(!entry->isVisible());
        QCOMPARE(calculator->bigBlindSizeText(), "123456789012");
        QCOMPARE(calculator->bigblind()->label(), "0 Big Blinds");
    }

    void emptyEntryRestoresTheStoredValue_data()
    {
        QTest::addColumn<Finish>("finish");
        QTest::newRow("enter") << Finish::Enter;
        QTest::newRow("tap elsewhere") << Finish::TapElsewhere;
        QTest::newRow("keyboard dismissed") << Finish::FocusLost;
    }
    // Sets a stack of 4000 first, so that a restored value can be told from the default 6000. 4000
    // / 600 = 6.67 gives 6.7, and an ante of 12.5 percent gives 75. Leaving either field empty
    // must change none of these, however the edit ends.
    void emptyEntryRestoresTheStoredValue()
    {
        QFETCH(Finish, finish);
        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        Pointer::press(buttonsIn(calculator->antesizegroup())[2]);
        type(calculator, calculator->currentstack(), "4000", Finish::Enter);
        QCOMPARE(calculator->bigblind()->label(), "6.7 Big Blinds");

        for (TapArea *field : {calculator->currentstack(), calculator->bigblindsize()})
            type(calculator, field, "", finish);
        QCOMPARE(calculator->currentStackText(), "4000");
        QCOMPARE(calculator->bigBlindSizeText(), "600");
        QCOMPARE(calculator->bigblind()->label(), "6.7 Big Blinds");
        QCOMPARE(calculator->noante()->label(), "75 Ante");
        const LocalDataManager &data = LocalDataManager::getInstance();
        QCOMPARE(data.currentStack(), 4000.0);
        QCOMPARE(data.bigblind(), "6.7");
    }

    // The control column holds property names of the view, and report is the caption expected in
    // the analytics event. The slider column is what the origin screen shows afterwards: 30 is
    // held at 25, and 8.6 settles on the step at 8.5.
    void everyWayBackReturnsTheResult_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("blind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("report");
        QTest::addColumn<double>("slider");
        QTest::newRow("Shove, back") << kShove << "" << "backbtn" << "Back" << 10.0;
        QTest::newRow("Shove, result") << kShove << "" << "bigblind" << "10 Big Blinds" << 10.0;
        QTest::newRow("Shove, ante") << kShove << "" << "noante" << "0 Ante" << 10.0;
        QTest::newRow("Shove, over 25") << kShove << "200" << "bigblind" << "Error: Over 25 BB" << 25.0;
        QTest::newRow("Call, back") << kCall << "" << "backbtn" << "Back" << 10.0;
        QTest::newRow("Call, 8.6 onto the step") << kCall << "700" << "bigblind" << "8.6 Big Blinds" << 8.5;
    }
    void everyWayBackReturnsTheResult()
    {
        QFETCH(QString, origin);
        QFETCH(QString, blind);
        QFETCH(QString, control);
        QFETCH(QString, report);
        QFETCH(double, slider);

        BBCalculatorView *calculator = openFrom(origin);
        QVERIFY(calculator);
        QCOMPARE(m_app->analytics.last(), "view:SHOW_BB_CALCULATOR_VIEW");
        if (!blind.isEmpty())
            type(calculator, calculator->bigblindsize(), blind, Finish::Enter);
        // A name that is not a property of the view, or is no ToggleButton, yields null here and
        // fails the next check.
        auto *button = calculator->property(control.toLatin1()).value<ToggleButton *>();
        QVERIFY(button && button->isVisible());
        // Emptied just before the click, because the checks below go by position: the first
        // entries must come from this click and not from opening the screen.
        m_app->analytics.clear();
        m_app->notifications.clear();
        Pointer::click(button);

        QVERIFY(m_app->waitForScreen(origin));
        // The report goes out before the calculator is left.
        QCOMPARE(m_app->notifications.mid(0, 2),
                 QStringList({ApplicationEvent::ANALYTICS, ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW}));
        QCOMPARE(m_app->analytics.first(), "event:uiEvents/click/" + report);
        QCOMPARE(LocalDataManager::getInstance().lastMediator(), kCalculator);
        QVERIFY(!ApplicationFacade::getInstance().hasMediator(kCalculator));
        QCOMPARE(sliderOf(m_app->currentScreen())->value(), slider);
    }

    // A stored ante of 12.5 must not carry over into a calculator opened from Shove, nor come back
    // on the Shove screen afterwards.
    void openingFromShoveStartsWithNone()
    {
        // A Shove screen built anew takes the stored ante and its link stores it.
        LocalDataManager::getInstance().setAnteSize("12.5");
        // Sent directly because showScreen() does nothing when Shove is already current, and the
        // stored ante is to be picked up by a new screen.
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SHOVE);
        QVERIFY(m_app->waitForScreen(kShove));
        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        QVERIFY(buttonsIn(calculator->antesizegroup()).first()->isSelected());
        QCOMPARE(LocalDataManager::getInstance().anteSize(), "0");

        Pointer::click(calculator->backbtn());
        QVERIFY(m_app->waitForScreen(kShove));
        auto *shove = m_app->screen<ShoveView>();
        QVERIFY(shove);
        const QList<ToggleButton *> antes = buttonsIn(shove->antesizegroup());
        QVERIFY(!antes.isEmpty());
        QVERIFY(antes.first()->isSelected());
    }

    // Call has no ante choice, so the calculator hides its ante part and creates no buttons. The
    // ante stored earlier must survive both the opening and an edit of the blind.
    void openedFromCallHasNoAntePart()
    {
        LocalDataManager::getInstance().setAnteSize("12.5");
        BBCalculatorView *calculator = openFrom(kCall);
        QVERIFY(calculator);
        QCOMPARE(LocalDataManager::getInstance().anteSize(), "12.5");
        QVERIFY(!calculator->antetipgroup()->isVisible());
        QVERIFY(!calculator->noante()->isVisible());
        QVERIFY(buttonsIn(calculator->antesizegroup()).isEmpty());

        type(calculator, calculator->bigblindsize(), "400", Finish::Enter);
        QCOMPARE(calculator->bigblind()->label(), "15 Big Blinds");
        QCOMPARE(LocalDataManager::getInstance().anteSize(), "12.5");
    }

    // Leaves through the result button and opens the calculator again. The pointer is fetched
    // anew, since the first view was left with its screen. 4500 / 300 gives the 15 big blinds.
    void enteredChipsStayForTheNextOpening()
    {
        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        type(calculator, calculator->currentstack(), "4500", Finish::Enter);
        type(calculator, calculator->bigblindsize(), "300", Finish::Enter);
        Pointer::click(calculator->bigblind());
        QVERIFY(m_app->waitForScreen(kShove));

        calculator = openFrom(kShove);
        QVERIFY(calculator);
        QCOMPARE(calculator->currentStackText(), "4500");
        QCOMPARE(calculator->bigBlindSizeText(), "300");
        QCOMPARE(calculator->bigblind()->label(), "15 Big Blinds");
    }

    void anteTipFollowsTheHelpSetting_data()
    {
        QTest::addColumn<bool>("help");
        QTest::newRow("help on") << true;
        QTest::newRow("help off") << false;
    }
    void anteTipFollowsTheHelpSetting()
    {
        QFETCH(bool, help);
        // Has to come before openFrom(), so that the setting is in place when the calculator is
        // opened.
        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, help);
        BBCalculatorView *calculator = openFrom(kShove);
        QVERIFY(calculator);
        TipButton *tip = calculator->antetip();
        QCOMPARE(tip->isVisible(), help);
        if (!help)
            return;
        Pointer::click(tip);
        QVERIFY(m_app->notifications.contains(ApplicationEvent::SHOW_QUICK_TIP));
        QVERIFY(m_app->root()->quicktipgroup()->isVisible());
        // The tip area is placed in window terms, so the group's box is mapped to the scene before
        // its top edge, less 15, is compared.
        const QRectF target = calculator->antetipgroup()->mapRectToScene(calculator->antetipgroup()->boundingRect());
        QCOMPARE(m_app->root()->quicktiparea()->y(), target.y() - 15);
    }

private:
    // Does nothing when the origin is already current. Any origin other than kCall leads to Shove.
    bool showScreen(const QString &origin)
    {
        if (LocalDataManager::getInstance().currentMediator() == origin)
            return true;
        ApplicationFacade::getInstance().sendNotification(origin == kCall ? ApplicationEvent::SHOW_CALL
                                                                          : ApplicationEvent::SHOW_SHOVE);
        return m_app->waitForScreen(origin);
    }

    // Opens the calculator with the origin screen's own link.
    BBCalculatorView *openFrom(const QString &origin)
    {
        if (!showScreen(origin))
            return nullptr;
        // Exactly one of the two casts is expected to match; on another screen the link stays null
        // and the caller gets null.
        TapArea *link = nullptr;
        if (auto *shove = m_app->screen<ShoveView>())
            link = shove->bbcalculator();
        else if (auto *call = m_app->screen<CallView>())
            link = call->bbcalculator();
        if (!link)
            return nullptr;
        Pointer::click(link);
        if (!m_app->waitForScreen(kCalculator))
            return nullptr;
        return m_app->screen<BBCalculatorView>();
    }

    // Gives null for a screen that is neither Shove nor Call, so call it only after waiting for
    // one of them.
    static BlueHSlider *sliderOf(QQuickItem *screen)
    {
        if (auto *shove = qobject_cast<ShoveView *>(screen))
            return shove->blindslider();
        if (auto *call = qobject_cast<CallView *>(screen))
            return call->blindslider();
        return nullptr;
    }

    // QTest types strings into widgets only; a window takes one key at a time.
    void typeKeys(const QString &keys)
    {
        // Suits plain Latin-1 characters such as digits and the stray signs of the filter row. An
        // empty string sends no key, which is how an entry is left empty.
        for (const QChar key : keys)
            QTest::keyClick(m_app->window(), key.toLatin1());
    }

    // Taps the field, types the digits and ends the edit.
    void type(BBCalculatorView *calculator, TapArea *field, const QString &digits, Finish finish)
    {
        Pointer::click(field);
        NumericEntry *entry = calculator->entry();
        QVERIFY(entry->isOpen());
        typeKeys(digits);
        switch (finish) {
        case Finish::Enter:
            QTest::keyClick(m_app->window(), Qt::Key_Return);
            break;
        case Finish::TapElsewhere:
            // The screen's title area holds nothing that reacts to a tap.
            QTest::mouseClick(m_app->window(), Qt::LeftButton, Qt::NoModifier,
                              calculator->mapToScene(QPointF(calculator->width() - 10, 4)).toPoint());
            break;
        case Finish::FocusLost:
            // Takes the focus away without any key or tap, as when the keyboard is dismissed.
            entry->input()->setFocus(false);
            break;
        }
        QVERIFY(!entry->isOpen());
    }

    // Lives from init() to cleanup(); views obtained through it must not be kept from one test to
    // the next.
    std::unique_ptr<AppHarness> m_app;
};

// The moc file is included below because the Q_OBJECT class is declared in this source file, not
// in a header.
QTEST_MAIN(TestBBCalculatorView)
#include "tst_bbcalculatorview.moc"
