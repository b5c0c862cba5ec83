/*
 * Checks which rows the range list really builds and shows, and how pages holding such lists slide
 * over each other. A QML host provides a list and a page navigator. The tests feed the list with
 * grouped ranges and read the text items back from its content, waiting where needed because rows
 * appear only after the items are set. The navigator test pushes pages and follows their position
 * and visibility.
 */
#include "ControlHost.h"
#include "TestEnvironment.h"
#include "Pointer.h"
#include "utils/UtilMethods.h"
#include "view/ScreenUrls.h"
#include "view/components/CalculationBBLabel.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/PageNavigator.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// The list is kept 200 high so that a wide range overflows it and can be scrolled. The navigator
// opens with a list page of its own, which the page test takes as its first.
const QByteArray kHost = R"(
import QtQuick
import Jamlet
import Jamlet.Templates as T

Item {
    CalculationList {
        objectName: "grid"
        width: 360
        height: 200
    }
    T.PageNavigator {
        objectName: "pages"
        y: 240
        width: 360
        height: 300
        firstPage: "qrc:/Jamlet/view/components/CalculationListView.qml"
    }
}
)";

QVariantList grouped(const QString &range)
{
    return UtilMethods::prepareData({{{QStringLiteral("range"), range}}}).value_or(QVariantList());
}

// Keeps the place and width beside the text, so that the order and the full width of the rows can
// be checked as well.
struct ShownRow {
    qreal y;
    qreal width;
    QString text;
};

// The rows the list has built, top to bottom, with the text each one shows.
QList<ShownRow> shownRows(CalculationList *grid)
{
    QList<ShownRow> rows;
    auto *content = grid->listView()->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *delegate : content->childItems()) {
        // A list view can keep delegates that it no longer shows; these are not rows the user
        // sees.
        if (!delegate->isVisible())
            continue;
        // The class name is matched by its beginning, since a type declared in QML can carry a
        // suffix after QQuickText. Each text item found counts as one row.
        for (QQuickItem *part : delegate->childItems())
            if (QByteArray(part->metaObject()->className()).startsWith("QQuickText"))
                rows.append({delegate->y(), delegate->width(), part->property("text").toString()});
    }
    // The child items need not come in the order in which they are placed, so the rows are sorted
    // by height.
    std::sort(rows.begin(), rows.end(), [](const ShownRow &a, const ShownRow &b) { return a.y < b.y; });
    return rows;
}

QStringList shownTexts(CalculationList *grid)
{
    QStringList texts;
    for (const ShownRow &row : shownRows(grid))
        texts.append(row.text);
    return texts;
}

}  // namespace

class TestRangeGrid : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_host = std::make_unique<ControlHost>(kHost);
        QVERIFY(m_host->ready());
        m_grid = m_host->item<CalculationList>("grid");
        m_pages = m_host->item<PageNavigator>("pages");
        QVERIFY(m_grid && m_grid->listView() && m_pages);
    }
    void cleanup() { m_host.reset(); }

    void rowsShowTheItemsInOrder_data()
    {
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QStringList>("rows");
        // The first row is for pairs. After that, suited and offsuit hands with the same high card
        // share a row, as in "A2s+,A8o+".
        QTest::newRow("pairs, then a row per high card")
            << grouped("22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo")
            << QStringList{"22+", "A2s+,A8o+", "K9s+,KTo+", "Q9s+,QJo", "J9s+", "T9s", "98s"};
        QTest::newRow("no pairs: an empty first row") << grouped("A9s+,A5s,A7o+") << QStringList{"", "A9s+,A5s,A7o+"};
        // The rows for ace and queen stay empty, so king and jack keep their places. Nothing
        // follows the last letter in use.
        QTest::newRow("a skipped letter keeps its empty row")
            << grouped("55+,K9s+,J9s+,JTo") << QStringList{"55+", "", "K9s+", "", "J9s+,JTo"};
        QTest::newRow("a gapped pair range shows every pair")
            << grouped("88+,66,ATs+,AJo+") << QStringList{"88+,66", "ATs+,AJo+"};
        QTest::newRow("a plain text") << QVariantList{"No ranges found !!!"} << QStringList{"No ranges found !!!"};
    }
    void rowsShowTheItemsInOrder()
    {
        QFETCH(QVariantList, items);
        QFETCH(QStringList, rows);
        m_grid->setItems(items);
        // Waits for the delegates; the geometry below is read only once the texts are right.
        QTRY_COMPARE(shownTexts(m_grid), rows);
        const QList<ShownRow> shown = shownRows(m_grid);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].width, m_grid->width());
            if (i > 0)
                QVERIFY2(shown[i].y > shown[i - 1].y, "one row per line, top to bottom");
        }
    }

    void emptyItemListRemovesEveryRow()
    {
        m_grid->setItems(grouped("22+,A2s+,KQo"));
        QTRY_COMPARE(shownRows(m_grid).size(), 3);
        m_grid->setItems({});
        QTRY_COMPARE(shownRows(m_grid).size(), 0);
        // The count covers the model too, so rows that are merely hidden would not pass.
        QCOMPARE(m_grid->listView()->property("count").toInt(), 0);
    }

    void touchingOrDraggingOnlyScrolls()
    {
        // Thirteen rows of a wide range do not fit into the 200 high grid.
        const QVariantList items = grouped("22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s");
        // One row of pairs and one for each high card from the ace down to the 3, which is 1 + 12.
        QCOMPARE(items.size(), 13);
        m_grid->setItems(items);
        // Created after the items are set, so it counts only changes caused by the tap and the
        // drag.
        QSignalSpy itemsChanged(m_grid, &CalculationList::itemsChanged);
        QQuickItem *list = m_grid->listView();

        Pointer::click(m_grid);
        // Moves the pointer up by 180, from y 190 to 10, which scrolls towards the later rows.
        Pointer::drag(m_grid, 180, 190, 180, 10);
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
        // The list can go on moving after the release, so the final checks wait until it rests.
        QTRY_VERIFY(!list->property("moving").toBool());
        QCOMPARE(itemsChanged.count(), 0);
        QCOMPARE(m_grid->items(), items);
    }

    void gridPagesSlideOverEachOther()
    {
        auto *first = qobject_cast<CalculationListView *>(m_pages->currentPage());
        QVERIFY(first && first->list());
        QVERIFY2(!first->list()->hasItems(), "the first page starts without rows");

        const QVariantList rows = grouped("33+,A4s+,K8o+");
        // The rows travel as the page's initial `pageData` and must arrive unchanged in its list.
        auto *second = qobject_cast<CalculationListView *>(
            m_pages->pushPage(ScreenUrls::screen("CalculationListView"), {{"pageData", rows}}));
        QVERIFY(second && second->list());
        QCOMPARE(second->list()->items(), rows);
        QCOMPARE(m_pages->currentPage(), second);
        // Read straight after the push, with no wait in between that would let the slide run on.
        QVERIFY2(second->x() > 0, "the new page starts off to the right");
        QVERIFY2(first->isVisible(), "the covered page stays in view while the new one slides in");
        QTRY_COMPARE(second->x(), 0.0);
        QTRY_VERIFY(!first->isVisible());

        // A page of another type follows the same rules, and the depth counts it as the third.
        auto *bigBlind = qobject_cast<CalculationBBLabel *>(m_pages->pushPage(ScreenUrls::screen("CalculationBBLabel")));
        QVERIFY(bigBlind && bigBlind->label());
        QCOMPARE(m_pages->depth(), 3);
        QTRY_VERIFY(!second->isVisible());
        // Pages are never popped: the earlier ones stay alive and keep their rows.
        QCOMPARE(second->list()->items(), rows);
        // The first page still belongs to the navigator, though two others have covered it.
        QCOMPARE(first->parentItem(), m_pages);
    }

private:
    std::unique_ptr<ControlHost> m_host;
    CalculationList *m_grid = nullptr;
    PageNavigator *m_pages = nullptr;
};

QTEST_MAIN(TestRangeGrid)
#include "tst_rangegrid.moc"
