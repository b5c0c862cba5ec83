#include "ControlHost.h"
#include "TestEnvironment.h"
#include "utils/UtilMethods.h"
#include "view/components/CalculationList.h"
#include "view/components/RangeChart.h"

#include <QImage>
#include <QtTest>

namespace {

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

const QColor kAccent(0xf5, 0xc5, 0x42);

QVariantList grouped(const QString &range)
{
    return UtilMethods::prepareData({{{QStringLiteral("range"), range}}}).value_or(QVariantList());
}

const QString kEveryHand = QStringLiteral(
    "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,"
    "A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,62o+,52o+,42o+,32o");

// A drawn outline or ring: the band between its outer and inner edges.
struct Stroke
{
    QRectF outer;
    QRectF inner;
    QString owner;
};

void collectStrokes(const QQuickItem *item, const QString &owner, QList<Stroke> &strokes)
{
    for (const QQuickItem *child : item->childItems()) {
        const auto *pen = child->property("border").value<QObject *>();
        const qreal width = pen ? pen->property("width").toReal() : 0;
        if (child->isVisible() && width > 0) {
            const QRectF outer = child->mapRectToScene(child->boundingRect());
            strokes.append({outer, outer.adjusted(width, width, -width, -width), owner});
        }
        collectStrokes(child, owner, strokes);
    }
}

const QQuickItem *labelOf(const QQuickItem *cell)
{
    for (const QQuickItem *child : cell->childItems())
        if (child->inherits("QQuickText"))
            return child;
    return nullptr;
}

// The first label a stroke runs through: one that reaches into a stroke's
// outer edge lies wholly inside its inner edge.
QString labelCrossed(RangeChart *chart)
{
    QList<Stroke> strokes;
    for (int i = 0; i < 169; ++i)
        collectStrokes(chart->cell(i), chart->cell(i)->label(), strokes);
    for (int i = 0; i < 169; ++i) {
        const QQuickItem *text = labelOf(chart->cell(i));
        const QRectF letters = text->mapRectToScene(
            QRectF(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal()));
        for (const Stroke &stroke : std::as_const(strokes))
            if (letters.intersects(stroke.outer) && !stroke.inner.contains(letters))
                return chart->cell(i)->label() + " under the line of " + stroke.owner;
    }
    return {};
}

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
        QTest::newRow("gapped") << "TT,77+,A9s+,A5s,KJo,72o"
                                << QStringList{"AA", "KK", "QQ", "JJ", "TT", "99", "88", "77", "AKs", "AQs", "AJs",
                                               "ATs", "A9s", "A5s", "KJo", "72o"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void knownRangeLightsExactlyItsCells()
    {
        QFETCH(QString, range);
        QFETCH(QStringList, lit);
        m_chart->setRange(range);
        QVERIFY(m_chart->readable());
        const QImage picture = m_host->window()->grabWindow();
        QStringList holds;
        QStringList painted;
        for (int i = 0; i < 169; ++i) {
            RangeChartCell *cell = m_chart->cell(i);
            if (cell->inRange())
                holds << cell->label();
            // The fill just inside the cell's top edge, clear of its label.
            const QPointF probe = cell->mapToScene(QPointF(cell->width() / 2, 2));
            if (QColor(picture.pixel(probe.toPoint())) == kAccent)
                painted << cell->label();
        }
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
                const QString hand = row == column ? QString(2, ranks[row])
                    : row < column ? QString(ranks[row]) + ranks[column] + "s"
                                   : QString(ranks[column]) + ranks[row] + "o";
                RangeChartCell *cell = m_chart->cell(hand);
                QVERIFY2(cell, qPrintable(hand));
                QCOMPARE(cell->label(), hand);
                seen.insert(cell->label());
                const qreal step = cell->width() + m_chart->spacing();
                QCOMPARE(cell->x(), area.x() + column * step);
                QCOMPARE(cell->y(), area.y() + row * step);
            }
        }
        QCOMPARE(seen.size(), 169);
    }

    void cellsFitThePhoneAndNeverShrinkBelowTheirMinimum_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qreal>("cell");
        QTest::newRow("a walk page of a 360 wide phone") << QSizeF(360, 352) << true << 24.0;
        QTest::newRow("the first page of a 360 wide phone") << QSizeF(360, 436) << true << 26.0;
        QTest::newRow("a tablet: the cells grow with the room") << QSizeF(768, 900) << true << 57.0;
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

    void labelsAreReadableAndClearOfEveryLine_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<qreal>("scale");  // of the screen the chart is drawn on
        QTest::addColumn<bool>("dealing");
        QTest::newRow("a walk page of a 360 wide phone") << QSizeF(360, 352) << 1.0 << 1.0 << false;
        QTest::newRow("the first page of a 360 wide phone") << QSizeF(360, 436) << 1.0 << 1.0 << false;
        QTest::newRow("a tablet") << QSizeF(768, 900) << 1.0 << 1.0 << false;
        // The quiz's reveal: laid out on its 1334 x 750 frame, drawn at 640 x 360.
        QTest::newRow("the quiz's reveal") << QSizeF(706, 726) << 3.0 << 640.0 / 1334 << true;
    }
    // Every label is 10 px or more on the screen and no outline of change
    // and no ring round a dealt hand, its own or a neighbour's, runs through
    // a label: checked with every hand joined, every hand left, and each hand
    // in turn dealt.
    void labelsAreReadableAndClearOfEveryLine()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, spacing);
        QFETCH(qreal, scale);
        QFETCH(bool, dealing);
        m_chart->setSize(size);
        m_chart->setSpacing(spacing);
        for (int i = 0; i < 169; ++i) {
            const QQuickItem *text = labelOf(m_chart->cell(i));
            QVERIFY(text);
            const qreal pixels = text->property("font").value<QFont>().pixelSize() * scale;
            QVERIFY2(pixels >= 10, qPrintable(QStringLiteral("%1 at %2 px").arg(m_chart->cell(i)->label()).arg(pixels)));
        }

        m_chart->setRange(kEveryHand);
        m_chart->setPreviousRange("22");
        QCOMPARE(m_chart->joinedCount(), 168);
        QCOMPARE(labelCrossed(m_chart), QString());
        m_chart->setRange("22");
        m_chart->setPreviousRange(kEveryHand);
        QCOMPARE(m_chart->leftCount(), 168);
        QCOMPARE(labelCrossed(m_chart), QString());

        if (!dealing)
            return;
        m_chart->setPreviousRange({});
        for (const QString &range : {kEveryHand, QStringLiteral("AA")}) {
            m_chart->setRange(range);
            for (int dealt = 0; dealt < 169; ++dealt) {
                m_chart->setDealtHand(dealt);
                QVERIFY(m_chart->cell(dealt)->dealt());
                const QString crossed = labelCrossed(m_chart);
                QVERIFY2(crossed.isEmpty(), qPrintable(crossed));
            }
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
        m_grid->setItems(items);
        m_grid->setChartShown(true);
        QCOMPARE(m_grid->showsChart(), chart);
        QCOMPARE(m_grid->chart()->isVisible(), chart);
        QCOMPARE(m_grid->listView()->isVisible(), !chart);
        if (chart) {
            QVERIFY(waitForCells(m_grid->chart()));
            QVERIFY(m_grid->chart()->cell("KTo")->inRange());
            QVERIFY(!m_grid->chart()->cell("K9o")->inRange());
        }
        m_grid->setChartShown(false);
        QVERIFY(!m_grid->showsChart());
        QVERIFY(m_grid->listView()->isVisible());
    }

private:
    std::unique_ptr<ControlHost> m_host;
    RangeChart *m_chart = nullptr;
    CalculationList *m_grid = nullptr;
};

QTEST_MAIN(TestRangeChart)
#include "tst_rangechart.moc"
