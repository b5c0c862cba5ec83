/*
 * Checks how rows of toggle buttons are built from tables of options inside a group item. Building
 * appends the new buttons to the caller's list, shares the group's width between them, and may
 * report one button whose data matches a preselected text. Clearing empties the list and detaches
 * the row at once but leaves its destruction to the event loop, which lets a button's own tap
 * handler clear and rebuild the group it belongs to. Selection is left to the caller's callbacks,
 * so a button is expected to be unselected unless a callback selected it.
 */
#include "ControlHost.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "types/OptionRecord.h"
#include "view/components/ButtonRows.h"
#include "view/components/OptionRow.h"
#include "view/components/ToggleButton.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
const QByteArray kGroup = R"(
import QtQuick
Item {
    Column {
        objectName: "group"
        x: 10; y: 40; width: 300
    }
}
)";

// The ante table's shape: a number for "None", texts for the rest.
const OptionTable kAntes = {
    {"None", 0, {}, -1},
    {"10%", QString("10"), {}, -1},
    {"12.5%", QString("12.5"), {}, -1},
    {"25%", QString("25"), {}, -1},
};
// The third text is the caption when a row is asked for short captions, otherwise the first is.
// The data in the second place is what a preselection is compared with.
const OptionTable kSeats = {
    {"Under the gun", QString("UTG"), "UTG", -1},
    {"Cutoff", QString("CO"), "CO", -1},
    {"Button", QString("BTN"), "BTN", -1},
};
const OptionTable kSizes = {
    {"9", 9, {}, 1},
    {"6", 6, {}, 4},
};
}  // namespace

class TestButtonRows : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    void aRowSharesTheGroupsWidth_data()
    {
        QTest::addColumn<bool>("abbr");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("labels") << false << QStringList{"Under the gun", "Cutoff", "Button"};
        QTest::newRow("seat codes") << true << QStringList{"UTG", "CO", "BTN"};
    }
    void aRowSharesTheGroupsWidth()
    {
        QFETCH(bool, abbr);
        QFETCH(QStringList, captions);
        ControlHost host(kGroup);
        QVERIFY(host.ready());
        auto *group = host.item<QQuickItem>("group");
        QList<ToggleButton *> buttons;
        // The empty arguments stand for no tap handler, no preselected data and nobody to tell of
        // a preselected button.
        QQuickItem *row = ButtonRows::getButtonRow(group, kSeats, buttons, {}, {}, {}, abbr);
        QVERIFY(row);
        QCOMPARE(row->parentItem(), group);
        QCOMPARE(row->size(), QSizeF(300, 50));
        QCOMPARE(buttons.size(), kSeats.size());
        // Three buttons overlapping by one unit fill 300: each about (300 + 2) / 3
        // wide, on whole units so that every border between them shows.
        const auto verifyShares = [&](qreal width) {
            // Two overlaps of one unit mean that the widths add up to width + 2. At 300 the share
            // is 100.67, which whole units can fill as 101, 101 and 100; at 200 it is 67.33. The
            // checks on both outer edges make sure that rounding leaves no gap at the end.
            const qreal share = (width + 2) / 3;
            for (int i = 0; i < buttons.size(); ++i) {
                ToggleButton *button = buttons[i];
                QVERIFY(std::abs(button->width() - share) < 1);
                QCOMPARE(button->width(), std::round(button->width()));
                QCOMPARE(button->x(), std::round(button->x()));
                if (i > 0)
                    QCOMPARE(button->x(), buttons[i - 1]->x() + buttons[i - 1]->width() - 1);
            }
            QCOMPARE(buttons.first()->x(), 0.0);
            QCOMPARE(buttons.last()->x() + buttons.last()->width(), width);
        };
        for (int i = 0; i < buttons.size(); ++i) {
            ToggleButton *button = buttons[i];
            QCOMPARE(button->parentItem(), row);
            QCOMPARE(button->label(), captions[i]);
            QCOMPARE(button->record(), kSeats[i]);
            QCOMPARE(button->cornerRadius(), 0.0);
            QCOMPARE(button->height(), 50.0);
            QVERIFY(!button->isSelected());
        }
        verifyShares(300);

        // Resizing after the build shows that the row follows its group: nothing calls ButtonRows
        // again.
        group->setWidth(200);
        QCOMPARE(row->width(), 200.0);
        verifyShares(200);
    }

    void preselectionComparesLoosely_data()
    {
        QTest::addColumn<OptionTable>("records");
        QTest::addColumn<QString>("selectedData");
        QTest::addColumn<int>("selectedIndex");
        QTest::newRow("number 0, text 0") << kAntes << "0" << 0;
        QTest::newRow("text") << kAntes << "12.5" << 2;
        QTest::newRow("number 9, text 9") << kSizes << "9" << 0;
        QTest::newRow("seat code") << kSeats << "BTN" << 2;
        QTest::newRow("no match") << kAntes << "16.666" << -1;
        QTest::newRow("empty text matches no number") << kAntes << "" << -1;
    }
    void preselectionComparesLoosely()
    {
        QFETCH(OptionTable, records);
        QFETCH(QString, selectedData);
        QFETCH(int, selectedIndex);
        ControlHost host(kGroup);
        QVERIFY(host.ready());
        QList<ToggleButton *> buttons;
        QList<ToggleButton *> chosen;
        // Starts at -1 so that a callback that did not run cannot pass for one that did. For
        // "12.5", at index 2 of four records, it has to end at 3: the callback comes while the row
        // is still being built, before the fourth button is in the list.
        qsizetype builtWhenChosen = -1;
        ButtonRows::getButtonRow(host.item<QQuickItem>("group"), records, buttons, {}, selectedData,
                                 [&](ToggleButton *button) {
                                     button->setSelected(true);
                                     chosen << button;
                                     builtWhenChosen = buttons.size();
                                 });
        if (selectedIndex < 0) {
            QVERIFY(chosen.isEmpty());
            return;
        }
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first(), buttons.at(selectedIndex));
        // The button is already in the list when the screen is told of it.
        QCOMPARE(builtWhenChosen, selectedIndex + 1);
        QVERIFY(chosen.first()->isSelected());
    }

    void handlersFireOnTapOrOnPress_data()
    {
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<int>("callsAfterPress");
        QTest::addColumn<int>("callsAfterRelease");
        QTest::newRow("option row: when the tap ends") << false << 0 << 1;
        QTest::newRow("pressed row: when the finger goes down") << true << 1 << 1;
    }
    void handlersFireOnTapOrOnPress()
    {
        QFETCH(bool, onPress);
        QFETCH(int, callsAfterPress);
        QFETCH(int, callsAfterRelease);
        ControlHost host(kGroup);
        QVERIFY(host.ready());
        auto *group = host.item<QQuickItem>("group");
        QList<ToggleButton *> buttons;
        QList<ToggleButton *> tapped;
        const auto handler = [&](ToggleButton *button) { tapped << button; };
        if (onPress)
            ButtonRows::getPressedButtonRow(group, kSeats, buttons, handler);
        else
            ButtonRows::getButtonRow(group, kSeats, buttons, handler);
        QCOMPARE(buttons.size(), kSeats.size());
        // The pressed variant always captions with the label.
        QCOMPARE(buttons.at(1)->label(), "Cutoff");

        // Press and release are sent apart so that the count can be read with the finger still
        // down. That separates a row that acts on the press from one that waits for the whole tap.
        Pointer::press(buttons.at(1));
        QCOMPARE(tapped.size(), callsAfterPress);
        Pointer::release(buttons.at(1));
        QCOMPARE(tapped.size(), callsAfterRelease);
        QCOMPARE(tapped.last(), buttons.at(1));
        // A tap does not select by itself; that is up to the handler, and this one just records
        // the button.
        QVERIFY(!buttons.at(1)->isSelected());
    }

    void aGroupRebuiltFromItsOwnButtonsTap()
    {
        ControlHost host(kGroup);
        QVERIFY(host.ready());
        auto *group = host.item<QQuickItem>("group");
        QList<ToggleButton *> buttons;
        int taps = 0;
        // Held as a std::function because the handler passes itself on to the new rows, and a
        // lambda cannot name itself. It captures by reference, so it has to outlive the clicks
        // made in this test.
        std::function<void(ToggleButton *)> rebuild = [&](ToggleButton *) {
            ++taps;
            ButtonRows::clearGroup(group, buttons);
            ButtonRows::getButtonRow(group, kSizes, buttons, rebuild);
            ButtonRows::getButtonRow(group, kSizes, buttons, rebuild);
        };
        ButtonRows::getButtonRow(group, kAntes, buttons, rebuild);
        // These pointers turn null when their objects are destroyed, which lets the test see the
        // deletion without touching a dead button.
        QPointer<ToggleButton> old = buttons.first();
        QPointer<QQuickItem> oldRow = old->parentItem();

        Pointer::click(old);
        QCOMPARE(taps, 1);
        // Two rows of two records each: the four old ante buttons are no longer in the list.
        QCOMPARE(buttons.size(), 2 * kSizes.size());
        QList<OptionRow *> rows;
        for (QQuickItem *child : group->childItems())
            if (auto *row = qobject_cast<OptionRow *>(child))
                rows << row;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(buttons.first()->record(), kSizes.first());
        // The tapped row is gone once the tap is over.
        QTRY_VERIFY(!oldRow);
        QVERIFY(!old);

        // Tapping a button of the new rows works as before.
        Pointer::click(buttons.last());
        QCOMPARE(taps, 2);
    }

    void aClearedGroupsButtonsNoLongerReachTheScreen()
    {
        ControlHost host(kGroup);
        QVERIFY(host.ready());
        auto *group = host.item<QQuickItem>("group");
        QList<ToggleButton *> buttons;
        int taps = 0;
        ButtonRows::getButtonRow(group, kSeats, buttons, [&](ToggleButton *) { ++taps; });
        QPointer<ToggleButton> old = buttons.first();
        QPointer<QQuickItem> oldRow = old->parentItem();

        ButtonRows::clearGroup(group, buttons);
        QVERIFY(buttons.isEmpty());
        QVERIFY(group->childItems().isEmpty());
        // The row is out of the group but not yet destroyed, so a click can still be emitted in
        // between. It must not reach the handler, whose screen may have moved on.
        QVERIFY(old && oldRow);
        emit old->clicked();
        QCOMPARE(taps, 0);
        QTRY_VERIFY(!oldRow);
        QVERIFY(!old);
    }

    void looseEquality_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("equal");
        QTest::newRow("9, \"9\"") << QVariant(9) << "9" << true;
        QTest::newRow("0, \"0\"") << QVariant(0) << "0" << true;
        QTest::newRow("12.5, \"12.5\"") << QVariant(12.5) << "12.5" << true;
        QTest::newRow("9.0, \"9\"") << QVariant(9.0) << "9" << true;
        QTest::newRow("9, \"10\"") << QVariant(9) << "10" << false;
        QTest::newRow("0, \"\"") << QVariant(0) << "" << false;
        QTest::newRow("0, \"None\"") << QVariant(0) << "None" << false;
        QTest::newRow("texts") << QVariant("16.666") << "16.666" << true;
        // Two texts are not turned into numbers, so "9" and "9.0" differ, while the number 9.0
        // equals the text "9" above.
        QTest::newRow("texts are compared as texts") << QVariant("9") << "9.0" << false;
        // A record without data matches nothing, not even an empty text.
        QTest::newRow("nothing") << QVariant() << "" << false;
    }
    void looseEquality()
    {
        QFETCH(QVariant, data);
        QFETCH(QString, text);
        QFETCH(bool, equal);
        QCOMPARE(ButtonRows::looseEquals(data, text), equal);
    }
};

QTEST_MAIN(TestButtonRows)
#include "tst_buttonrows.moc"
