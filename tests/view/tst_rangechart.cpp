/*
 * Checks the 13 by 13 chart of starting hands, both alone and inside the list that can show either
 * rows or a chart. A small QML host puts one of each in a window, and init waits until the chart's
 * cells exist, because the tests look cells up as soon as they begin. The tests then set a range,
 * a size or a list of items and compare the cells' state, their painted colour and their geometry.
 */
#include "ControlHost.h"
#include "TestEnvironment.h"
#include "utils/UtilMethods.h"
#include "view/components/CalculationList.h"
#include "view/components/RangeChart.h"

#include <QImage>
#include <QtTest>

namespace {

// The object names are what init finds the two controls by. The chart ends at y 352 and the list
// begins at 360, so neither covers the other in the grabbed picture.
const QByteArray kHost = R"(
import QtQuick
import Jamlet

Item {
    RangeChart {
        objectName: "chart"
        width: 360
        height: 352
    }
    CalculationList {
        objectName: "grid"
        y: 360
        width: 360
        height: 280
    }
}
)";

// The fill a lit cell must show. It is compared exactly, so a change of the accent colour in the
// look has to be made here too.
const QColor kAccent(0xf5, 0xc5, 0x42);

// Wraps the range as one record with a single "range" value, the form prepareData takes. If that
// gives no result, the list is empty.
QVariantList grouped(const QString &range)
{
    return UtilMethods::prepareData({{{QStringLiteral("range"), range}}}).value_or(QVariantList());
}

// Cells are counted from 0, so 168 is the last of 13 x 13 = 169 and its presence stands for the
// whole chart. Gives up after five seconds.
bool waitForCells(RangeChart *chart)
{
    return QTest::qWaitFor([chart] { return chart->cell(168) != nullptr; }, 5000);
}

}  // namespace

class TestRangeChart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_host = std::make_unique<ControlHost>(kHost);
        QVERIFY(m_host->ready());
        m_chart = m_host->item<RangeChart>("chart");
        m_grid = m_host->item<CalculationList>("grid");
        QVERIFY(m_chart && m_grid && m_grid->chart());
        QVERIFY(waitForCells(m_chart));
    }
    void cleanup() { m_host.reset(); }

    void knownRangeLightsExactlyItsCells_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("22+") << "22+"
                             << QStringList{"AA", "KK", "QQ", "JJ", "TT", "99", "88", "77", "66", "55", "44", "33",
                                            "22"};
        QTest::newRow("A2s+,K9o+") << "A2s+,K9o+"
                                   << QStringList{"AKs", "AQs", "AJs", "ATs", "A9s", "A8s", "A7s", "A6s", "A5s",
                                                  "A4s", "A3s", "A2s", "KQo", "KJo", "KTo", "K9o"};
        // TT lies inside 77+ and must still appear once. A5s stands apart from A9s+, so A8s, A7s
        // and A6s between them stay dark.
        QTest::newRow("gapped") << "TT,77+,A9s+,A5s,KJo,72o"
                                << QStringList{"AA", "KK", "QQ", "JJ", "TT", "99", "88", "77", "AKs", "AQs", "AJs",
                                               "ATs", "A9s", "A5s", "KJo", "72o"};
        // An empty range counts as readable and lights no cell.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void knownRangeLightsExactlyItsCells()
    {
        QFETCH(QString, range);
        QFETCH(QStringList, lit);
        m_chart->setRange(range);
        QVERIFY(m_chart->readable());
        // Taken once, after the range is set, so all cells are judged by the same frame.
        const QImage picture = m_host->window()->grabWindow();
        QStringList holds;
        QStringList painted;
        for (int i = 0; i < 169; ++i) {
            RangeChartCell *cell = m_chart->cell(i);
            if (cell->inRange())
                holds << cell->label();
            // The fill just inside the cell's top edge, clear of its label.
            const QPointF probe = cell->mapToScene(QPointF(cell->width() / 2, 2));
            // The state and the paint are collected separately: a cell could know that it is in
            // range and still be drawn in the wrong colour.
            if (QColor(picture.pixel(probe.toPoint())) == kAccent)
                painted << cell->label();
        }
        // The cells come in chart order and the expected hands in reading order, so the lists are
        // sorted before they are compared.
        lit.sort();
        holds.sort();
        painted.sort();
        QCOMPARE(holds, lit);
        QCOMPARE(painted, lit);
    }

    // Pairs on the diagonal, suited hands above it, offsuit below; ranks from
    // the ace down, across and down.
    void cellsLieInTheStandardGrid()
    {
        const QString ranks = QStringLiteral("AKQJT98765432");
        const QRectF area = m_chart->cellsArea();
        QSet<QString> seen;
        for (int row = 0; row < 13; ++row) {
            for (int column = 0; column < 13; ++column) {
                // The higher rank comes first on both sides of the diagonal: row 0, column 1 gives
                // "AKs", and row 1, column 0 gives "AKo".
                const QString hand = row == column ? QString(2, ranks[row])
                    : row < column ? QString(ranks[row]) + ranks[column] + "s"
                                   : QString(ranks[column]) + ranks[row] + "o";
                RangeChartCell *cell = m_chart->cell(hand);
                QVERIFY2(cell, qPrintable(hand));
                QCOMPARE(cell->label(), hand);
                seen.insert(cell->label());
                // One step is a cell and the gap after it, so column 3 starts three steps from the
                // left edge of the cells' area.
                const qreal step = cell->width() + m_chart->spacing();
                QCOMPARE(cell->x(), area.x() + column * step);
                QCOMPARE(cell->y(), area.y() + row * step);
            }
        }
        // A set drops duplicates, so this count also proves that no two places share a hand.
        QCOMPARE(seen.size(), 169);
    }

    void cellsFitThePhoneAndNeverShrinkBelowTheirMinimum_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qreal>("cell");
        QTest::newRow("a walk page of a 360 wide phone") << QSizeF(360, 352) << true << 24.0;
        // Only the height differs from the row before, and the cells grow from 24 to 26; at 352
        // the height was therefore the limit.
        QTest::newRow("the first page of a 360 wide phone") << QSizeF(360, 436) << true << 26.0;
        QTest::newRow("a tablet: the cells grow with the room") << QSizeF(768, 900) << true << 57.0;
        // Thirteen cells of 24 need 312 even without gaps, more than the 300 offered, so the cells
        // keep their minimum and run over.
        QTest::newRow("less room than the smallest cells need") << QSizeF(300, 200) << false << 24.0;
    }
    void cellsFitThePhoneAndNeverShrinkBelowTheirMinimum()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, fits);
        QFETCH(qreal, cell);
        m_chart->setSize(size);
        QCOMPARE(m_chart->cellSize(), cell);
        QCOMPARE(m_chart->cell("22")->size(), QSizeF(cell, cell));
        // The summary below the cells needs room as well, so its height is added at the bottom
        // before the fit is judged.
        const QRectF needed = m_chart->cellsArea().adjusted(0, 0, 0, RangeChart::summaryHeight);
        QCOMPARE(QRectF(QPointF(), size).contains(needed), fits);
        if (!fits) {
            // The look scrolls the chart over the room its smallest cells need.
            const QSizeF implicit(m_chart->implicitWidth(), m_chart->implicitHeight());
            m_chart->setSize(implicit);
            QCOMPARE(m_chart->cellSize(), 24.0);
            QVERIFY(QRectF(QPointF(), implicit)
                        .contains(m_chart->cellsArea().adjusted(0, 0, 0, RangeChart::summaryHeight)));
        }
    }

    void gridShowsTheChartOnlyForARange_data()
    {
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<bool>("chart");
        QTest::newRow("a range") << grouped("22+,A2s+,KTo+") << true;
        QTest::newRow("a plain message") << QVariantList{"No ranges found !!!"} << false;
        QTest::newRow("no items") << QVariantList{} << false;
    }
    void gridShowsTheChartOnlyForARange()
    {
        QFETCH(QVariantList, items);
        QFETCH(bool, chart);
        // The items go in before the chart is asked for; whether it then appears depends on their
        // holding a range.
        m_grid->setItems(items);
        m_grid->setChartShown(true);
        QCOMPARE(m_grid->showsChart(), chart);
        QCOMPARE(m_grid->chart()->isVisible(), chart);
        QCOMPARE(m_grid->listView()->isVisible(), !chart);
        if (chart) {
            // This is the list's own chart, a different one from the chart init waited for, so its
            // cells need a wait of their own.
            QVERIFY(waitForCells(m_grid->chart()));
            // KTo is the lowest hand of KTo+ and K9o the first one below it, which tests the edge
            // of the range.
            QVERIFY(m_grid->chart()->cell("KTo")->inRange());
            QVERIFY(!m_grid->chart()->cell("K9o")->inRange());
        }
        // With the chart turned off the rows are back in view, whatever the items are.
        m_grid->setChartShown(false);
        QVERIFY(!m_grid->showsChart());
        QVERIFY(m_grid->listView()->isVisible());
    }

private:
    std::unique_ptr<ControlHost> m_host;
    // Both pointers lead to items that belong to the host, and init finds them again for each
    // test.
    RangeChart *m_chart = nullptr;
    CalculationList *m_grid = nullptr;
};

QTEST_MAIN(TestRangeChart)
#include "tst_rangechart.moc"
