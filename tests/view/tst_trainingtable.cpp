/*
 * Loads a TrainingTable into a ControlHost window of a chosen size, seats players for one poker
 * question through seatPlayers, and reads the resulting pods back to compare their contents and
 * geometry. Data slots supply the questions, and the helpers at the top turn a pod into a short
 * text and any item into a rectangle in table coordinates, so that overlaps and distances can be
 * measured directly. Expected seat positions come from TableSeats::places, in units of a 1334 x
 * 750 table, and are scaled to the window under test. The last tests build single pods with
 * TrainingPods::create and feed them SeatRecords, to check when a pod draws itself and which cards
 * it shows.
 */
#include "ControlHost.h"
#include "TestEnvironment.h"
#include "view/TableSeats.h"
#include "view/components/Picture.h"
#include "view/components/TrainingPods.h"
#include "view/components/TrainingTableArea.h"

#include <QtTest>

namespace {

// The area fills the root item, so the size given to ControlHost is also the table size. The tests
// look the area up by its objectName, which must stay "area".
const QByteArray kTable = R"(
import QtQuick
import Jamlet
Item {
    TrainingTable { objectName: "area"; anchors.fill: parent }
}
)";

// A seat as drawn: "seat picture stack chips", the chips the seat's own
// chip's label and "D" for the dealer button, "-" for none; a folded seat
// shows no stack ("-").
QString drawn(const TrainingPods *pod)
{
    // Without a picture there are no fields to read, so the seat's whole text becomes "undrawn",
    // which no expected row contains.
    const Picture *picture = pod->pod();
    if (!picture)
        return QStringLiteral("undrawn");
    // The stack text can be more than a number. In "BTN Player Shove 7.3 D" the picture is
    // "Player", its "bb" field reads "Shove", the chip label is 7.3 and D is the button.
    const QString stack = picture->field(QStringLiteral("bb"));
    QStringList chips;
    if (const Picture *chip = pod->chip())
        chips << chip->field(QStringLiteral("label"));
    // The dealer button is expected in its own colours. A tint changes the text to "tinted
    // button", so the comparison with a row's "D" fails.
    if (const Picture *button = pod->dealerButton())
        chips << (button->tint().isValid() ? QStringLiteral("tinted button") : QStringLiteral("D"));
    return QStringList{pod->data().seat(), picture->name(), stack.isEmpty() ? QStringLiteral("-") : stack,
                       chips.isEmpty() ? QStringLiteral("-") : chips.join(QLatin1Char(' '))}
        .join(QLatin1Char(' '));
}

// Every question a table of `players` can ask: a shove from each seat but
// the big blind, and a call from each seat after each shover.
void addEveryQuestion(int players)
{
    // The rows fill the columns players, kind, shover and caller, which the calling data slot must
    // have declared in that order. With seats BTN, SB and BB this adds five rows: BTN shoves, SB
    // calls BTN, BB calls BTN, SB shoves, BB calls SB.
    const OptionTable seats = TableSeats::seatsInOrder(players);
    // Stopping one short leaves out the last seat, the big blind, which has nobody after it to
    // call.
    for (qsizetype s = 0; s + 1 < seats.size(); ++s) {
        const QString shover = seats[s].data.toString();
        QTest::addRow("%d players, %s shoves", players, qPrintable(shover)) << players << "Shove" << shover << "";
        for (qsizetype c = s + 1; c < seats.size(); ++c) {
            const QString caller = seats[c].data.toString();
            QTest::addRow("%d players, %s calls %s", players, qPrintable(caller), qPrintable(shover))
                << players << "Call" << shover << caller;
        }
    }
}

// Mapping takes in the position and scale of every item in between, so parts of differently placed
// pods can be compared with one another and with the table's frame.
QRectF areaRect(const TrainingTableArea *area, const QQuickItem *item)
{
    return item->mapRectToItem(area, item->boundingRect());
}

// Where a text item's letters lie, in `frame`'s coordinates: its content
// placed in its box by its alignment.
QRectF paintedRect(const QQuickItem *text, const QQuickItem *frame)
{
    // Read as properties by name, because the class behind a QML Text is not part of Qt's public
    // API. The alignments arrive as the matching Qt::Alignment bits.
    const QSizeF content(text->property("contentWidth").toReal(), text->property("contentHeight").toReal());
    const int h = text->property("horizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    // For a box 100 wide holding letters 40 wide, x is 60 when aligned right, 30 when centred and
    // 0 otherwise. The vertical case works the same way.
    const qreal x = h & Qt::AlignRight ? text->width() - content.width()
        : h & Qt::AlignHCenter         ? (text->width() - content.width()) / 2
                                       : 0;
    const qreal y = v & Qt::AlignBottom ? text->height() - content.height()
        : v & Qt::AlignVCenter          ? (text->height() - content.height()) / 2
                                        : 0;
    return text->mapRectToItem(frame, QRectF(QPointF(x, y), content));
}

// Collects the non-empty texts at any depth below the item, each ahead of its own descendants.
// Visibility is not looked at, so a hidden text counts too.
QList<const QQuickItem *> textsOf(const QQuickItem *item)
{
    QList<const QQuickItem *> texts;
    for (const QQuickItem *child : item->childItems()) {
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            texts << child;
        texts << textsOf(child);
    }
    return texts;
}

}  // namespace

// Each test slot with a partner ending in _data runs once per row which that partner adds; QtTest
// pairs them by name. Every test builds its own ControlHost, so no table state passes from one row
// to the next.
class TestTrainingTable : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before each data row.
    void init() { TestEnvironment::failOnWarnings(); }

    void seatsAreTurnedAndDrawn_data();
    void seatsAreTurnedAndDrawn();
    void chipsLieBesideTheirPod_data();
    void chipsLieBesideTheirPod();
    void seatsGoRoundClockwiseFromTheHero_data();
    void seatsGoRoundClockwiseFromTheHero();
    void seatsStayApartOnTheTable_data();
    void seatsStayApartOnTheTable();
    void chipsStayClearAndReadable_data();
    void chipsStayClearAndReadable();
    void panelsHoldTheirLongestFigures_data();
    void panelsHoldTheirLongestFigures();
    void seatsAndPanelsFollowTheTableSize();
    void aSeatDrawsOnceOnTheStage();
    void everyCardHasItsPicture();
};

void TestTrainingTable::seatsAreTurnedAndDrawn_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shover");
    // Empty in "Shove" rows, where the shover is the hero. In "Call" rows the caller is the hero
    // and the shover is another seat.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<double>("stack");
    QTest::addColumn<QStringList>("seats");  // by seat number from the hero

    // The small blind is the dealer: the button and no ".5" chip.
    QTest::newRow("heads-up dealer") << 2 << "Shove" << "SB" << "" << 10.0
                                     << QStringList{"SB PlayerHero 9.5 BB D", "BB PlayerBB 9.0 BB 1"};
    // The shover shows its stack chip beside the dealer button; the folded
    // small blind shows neither blind nor stack.
    QTest::newRow("button shover") << 6 << "Call" << "BTN" << "BB" << 7.3
                                   << QStringList{"BB PlayerHero 6.3 BB 1", "LJ PlayerFold - -",
                                                  "HJ PlayerFold - -",      "CO PlayerFold - -",
                                                  "BTN Player Shove 7.3 D", "SB PlayerFold - -"};
    // Heads-up the small blind also holds the button. As the shover it shows its full 12.5 on the
    // chip, while the big blind's stack is 12.5 - 1 = 11.5.
    QTest::newRow("heads-up dealer shover") << 2 << "Call" << "SB" << "BB" << 12.5
                                            << QStringList{"BB PlayerHero 11.5 BB 1", "SB Player Shove 12.5 D"};
    // Only the big blind is still to act, so the seven seats from UTG to BTN have folded. The
    // folded button seat keeps its dealer button although its stack is gone.
    QTest::newRow("small-blind hero") << 9 << "Shove" << "SB" << "" << 10.0
                                      << QStringList{"SB PlayerHero 9.5 BB .5", "BB PlayerBB 9.0 BB 1",
                                                     "UTG PlayerFold - -",      "UTG+1 PlayerFold - -",
                                                     "UTG+2 PlayerFold - -",    "LJ PlayerFold - -",
                                                     "HJ PlayerFold - -",       "CO PlayerFold - -",
                                                     "BTN PlayerFold - D"};
    // Every seat but the caller and the shover is folded, including BTN and SB, which sit between
    // the two. The whole stack of 10.0 is written "10" on the shover's chip.
    QTest::newRow("big-blind caller") << 9 << "Call" << "CO" << "BB" << 10.0
                                      << QStringList{"BB PlayerHero 9.0 BB 1", "UTG PlayerFold - -",
                                                     "UTG+1 PlayerFold - -",   "UTG+2 PlayerFold - -",
                                                     "LJ PlayerFold - -",      "HJ PlayerFold - -",
                                                     "CO Player Shove 10",     "BTN PlayerFold - D",
                                                     "SB PlayerFold - -"};
    // Everyone after the hero is still to act; only the seat before the
    // first one (wrapping past the big blind) has folded.
    QTest::newRow("early seat of ten") << 10 << "Shove" << "UTG+1" << "" << 12.5
                                       << QStringList{"UTG+1 PlayerHero 12.5 BB -", "UTG+2 Player 12.5 BB -",
                                                      "UTG+3 Player 12.5 BB -",     "LJ Player 12.5 BB -",
                                                      "HJ Player 12.5 BB -",        "CO Player 12.5 BB -",
                                                      "BTN Player 12.5 BB D",       "SB PlayerSB 12.0 BB .5",
                                                      "BB PlayerBB 11.5 BB 1",      "UTG PlayerFold - -"};
    // A table of three has no UTG, so the first seat in order, BTN, becomes the hero. Its
    // untouched stack reads "8 BB", while the stacks that posted a blind keep one decimal.
    QTest::newRow("unknown seat puts the hero first") << 3 << "Shove" << "UTG" << "" << 8.0
                                                      << QStringList{"BTN PlayerHero 8 BB D", "SB PlayerSB 7.5 BB .5",
                                                                     "BB PlayerBB 7.0 BB 1"};
}

void TestTrainingTable::seatsAreTurnedAndDrawn()
{
    QFETCH(int, players);
    QFETCH(QString, kind);
    QFETCH(QString, shover);
    QFETCH(QString, caller);
    QFETCH(double, stack);
    QFETCH(QStringList, seats);

    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    area->showTable();
    // The pods come back in seat order from the hero, the same order as the "seats" column.
    area->seatPlayers({players, kind, shover, caller, stack, "As", "Kd"});

    QStringList shown;
    for (const TrainingPods *pod : area->pods())
        shown << drawn(pod);
    QCOMPARE(shown, seats);

    const QList<TableSeats::Place> &places = TableSeats::places(players);
    for (qsizetype j = 0; j < area->pods().size(); ++j) {
        const TrainingPods *pod = area->pods()[j];
        // Each axis has its own factor: 640 / 1334 is about 0.4798 and 360 / 750 is 0.48. A place
        // at (667, 375) must therefore come out at (320, 180).
        QCOMPARE(pod->position(), QPointF(places[j].point.x() * 640 / 1334, places[j].point.y() * 360 / 750));
        QCOMPARE(pod->data().bbpos, places[j].side);
        // Only the hero's seat shows the cards face up, and exactly them.
        const bool hero = j == 0;
        QCOMPARE(pod->card(0) != nullptr, hero);
        if (hero) {
            QCOMPARE(pod->card(0)->name(), QStringLiteral("CardAs"));
            QCOMPARE(pod->card(1)->name(), QStringLiteral("CardKd"));
        }
        // Backs belong to opponents still holding cards, that is the shover and the seats yet to
        // act. The hero has face-up cards instead, and a folded seat has neither.
        QCOMPARE(pod->cardBacks() != nullptr, !hero && pod->kind() != TrainingPods::Kind::Folded);
        if (const Picture *chip = pod->chip(); chip && chip->tint().isValid()) {
            const QString label = chip->field(QStringLiteral("label"));
            // The tint follows the label: dark red for the small blind's ".5", red for the big
            // blind's "1" and orange for a shover's stack. Chips without a valid tint are passed
            // over.
            const QColor expected = label == ".5" ? QColor(0x9E0B0F) : label == "1" ? QColor(0xED1C24) : QColor(0xFFAE20);
            QCOMPARE(chip->tint(), expected);
        }
    }
    // In a "Shove" question the hero is the one who shoves and is drawn as the hero, so a pod of
    // kind Shover there fails the check whatever its tint.
    const bool call = kind == "Call";
    for (const TrainingPods *pod : area->pods())
        if (pod->kind() == TrainingPods::Kind::Shover)
            QVERIFY2(call && pod->pod()->tint() == QColor(0xFFAE20), "the shover's pod is tinted orange");
}

void TestTrainingTable::chipsLieBesideTheirPod_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shover");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("seat");  // seat number from the hero

    // The shover is the hero, so seat 0 is SB itself. Its side may be any that starts with L,
    // since those share the same horizontal rule.
    QTest::newRow("hero, left and up") << 3 << "Shove" << "SB" << "" << 0;
    QTest::newRow("below, big blind at the top") << 3 << "Shove" << "SB" << "" << 1;
    QTest::newRow("right, big blind on the left") << 5 << "Shove" << "BTN" << "" << 2;
    QTest::newRow("left, shover on the right") << 5 << "Call" << "CO" << "SB" << 4;
    // Seat 1 is the small blind, which is still to act after BTN. It therefore has card backs,
    // which the check for side "T" needs.
    QTest::newRow("above the card backs") << 5 << "Shove" << "BTN" << "" << 1;
    // Below rather than to the left: a stack chip there would reach the
    // big blind's pod beside it.
    QTest::newRow("below, the top right seat") << 8 << "Shove" << "UTG+1" << "" << 5;
}

// Each chip lies 5 units off its pod on the side facing the table's middle,
// and never over the pod or the card backs.
void TestTrainingTable::chipsLieBesideTheirPod()
{
    QFETCH(int, players);
    QFETCH(QString, kind);
    QFETCH(QString, shover);
    QFETCH(QString, caller);
    QFETCH(int, seat);

    // At 1334 x 750 the pods have scale 1, so the gap of 5 units can be compared without
    // conversion.
    ControlHost host(kTable, {1334, 750});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    area->seatPlayers({players, kind, shover, caller, 10, "Qh", "Qc"});
    // value() returns null for an index past the end, so a wrong seat number in a row stops at the
    // next check instead of reading out of range.
    const TrainingPods *pod = area->pods().value(seat);
    QVERIFY(pod && (pod->chip() || pod->dealerButton()));
    const QRectF box = areaRect(area, pod->pod());
    // The stack or blind chip is measured if the seat has one, otherwise its dealer button. A seat
    // with neither has already failed above.
    const QRectF chip = areaRect(area, pod->chip() ? pod->chip() : pod->dealerButton());
    const QString side = pod->data().bbpos;
    // Covers "L", "LT" and "LB": all three put the chip's right edge 5 units left of the pod, so a
    // pod starting at x = 400 needs a chip ending at 395.
    if (side.startsWith('L'))
        QCOMPARE(chip.right(), box.left() - 5);
    if (side == "R")
        QCOMPARE(chip.left(), box.right() + 5);
    if (side == "B")
        QCOMPARE(chip.top(), box.bottom() + 5);
    // On this side the card backs lie between pod and chip, so the gap is measured from their top
    // edge and not from the pod's.
    if (side == "T") {
        QVERIFY(pod->cardBacks());
        QCOMPARE(chip.bottom(), areaRect(area, pod->cardBacks()).top() - 5);
    }
    // QRectF::intersects is false for rectangles that only share an edge, so touching would pass
    // here; the exact gap is what the comparisons above hold.
    QVERIFY(!chip.intersects(box));
    if (pod->cardBacks())
        QVERIFY(!chip.intersects(areaRect(area, pod->cardBacks())));
}

void TestTrainingTable::seatsGoRoundClockwiseFromTheHero_data()
{
    QTest::addColumn<int>("players");
    for (int players = 2; players <= 10; ++players)
        QTest::addRow("%d players", players) << players;
}

// The hero sits at the bottom; the seats after it go on clockwise (left
// side, top, right side, bottom right) and less than once round; every
// other seat's chip lies on the side that faces the middle of the table.
void TestTrainingTable::seatsGoRoundClockwiseFromTheHero()
{
    QFETCH(int, players);
    ControlHost host(kTable, {1334, 750});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    // Naming BB as the shover makes it the hero at every table size, as it is a seat at all of
    // them.
    area->seatPlayers({players, "Shove", "BB", "", 10, "Ah", "Kh"});
    const QList<TrainingPods *> &pods = area->pods();
    QCOMPARE(pods.size(), players);
    QCOMPARE(pods.first()->data().seat(), QStringLiteral("BB"));

    const QPointF middle(area->width() / 2, area->height() / 2);
    for (const TrainingPods *pod : pods)
        QVERIFY2(pod->y() <= pods.first()->y(), "no seat lies below the hero");
    // Angles on the screen, whose y runs down, grow clockwise.
    const auto angle = [&](const TrainingPods *pod) {
        // Gives -180 to 180 degrees: right is 0, down 90, left 180 and up -90. The hero at the
        // bottom starts near 90.
        return std::atan2(pod->y() - middle.y(), pod->x() - middle.x()) * 180 / M_PI;
    };
    double previous = angle(pods.first());
    const double start = previous;
    // One direction for each side code, with y running down. LT and LB lean only a little up or
    // down, because their chips lie mainly to the left.
    const QHash<QString, QPointF> towards{{"T", {0, -1}}, {"B", {0, 1}},     {"L", {-1, 0}},
                                          {"R", {1, 0}},  {"LT", {-1, -0.25}}, {"LB", {-1, 0.25}}};
    for (qsizetype j = 1; j < pods.size(); ++j) {
        double next = angle(pods[j]);
        // Lifts the angle by full turns until it passes the previous seat. From a hero at 90,
        // seats at the left, top and right read 180, -90 and 0 and become 180, 270 and 360, all
        // below 90 + 360 = 450. A seat out of order, say 180 after 270, is lifted to 540 and
        // fails, and so does one at the same angle as its predecessor.
        while (next <= previous)
            next += 360;
        QVERIFY2(next < start + 360, qPrintable(QStringLiteral("seat %1 goes round past the hero").arg(j)));
        previous = next;

        const QString side = pods[j]->data().bbpos;
        // Checked first because value() would return a zero vector for an unknown code and the
        // failure below would blame the direction.
        QVERIFY2(towards.contains(side), qPrintable(side));
        const QPointF inward = middle - pods[j]->position();
        const QPointF chip = towards.value(side);
        // The dot product is positive when the chip's direction and the way to the middle are less
        // than 90 degrees apart. A seat at (200, 375) has the middle at (467, 0) from itself: side
        // "R" gives 467 and passes, "L" gives -467 and fails.
        QVERIFY2(chip.x() * inward.x() + chip.y() * inward.y() > 0,
                 qPrintable(QStringLiteral("seat %1's chip faces away from the middle").arg(j)));
    }
}

void TestTrainingTable::seatsStayApartOnTheTable_data()
{
    QTest::addColumn<int>("players");
    for (int players = 2; players <= 10; ++players)
        QTest::addRow("%d players", players) << players;
}

// No pod covers another seat's pod or cards, and everything lies on the frame.
void TestTrainingTable::seatsStayApartOnTheTable()
{
    QFETCH(int, players);
    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    area->showTable();
    area->seatPlayers({players, "Shove", "UTG", "", 10, "Ah", "2h"});
    // The hero sits in the first seat (UTG or, at small tables, none), so
    // every other seat is still to act and shows its card backs.
    QList<QList<QRectF>> seats;
    // Rectangles are grouped by seat, because parts of one pod may overlap each other and only
    // different seats are compared.
    for (const TrainingPods *pod : area->pods()) {
        QList<QRectF> parts;
        for (const QQuickItem *part : pod->parts())
            parts << areaRect(area, part);
        seats << parts;
    }
    const QRectF frame(0, 0, area->width(), area->height());
    for (qsizetype a = 0; a < seats.size(); ++a)
        for (const QRectF &part : seats[a]) {
            QVERIFY2(frame.contains(part), qPrintable(QStringLiteral("seat %1 leaves the table").arg(a)));
            // Starting after a compares each pair of seats once.
            for (qsizetype b = a + 1; b < seats.size(); ++b)
                for (const QRectF &other : seats[b])
                    QVERIFY2(!part.intersects(other), qPrintable(QStringLiteral("seats %1 and %2 overlap").arg(a).arg(b)));
        }
}

void TestTrainingTable::chipsStayClearAndReadable_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shover");
    QTest::addColumn<QString>("caller");
    // With one seat per player, n players make (n - 1)(n + 2) / 2 questions: 2 at two players, 54
    // at ten and 210 over all sizes.
    for (int players = 2; players <= 10; ++players)
        addEveryQuestion(players);
}

// Wherever the button and the blinds fall, no chip lies over the dealer
// button, its own pod or cards, or any part of another seat; every label
// fits its chip and reads at 10 px or more on a 640 x 360 table.
void TestTrainingTable::chipsStayClearAndReadable()
{
    QFETCH(int, players);
    QFETCH(QString, kind);
    QFETCH(QString, shover);
    QFETCH(QString, caller);

    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    // A stack with the widest label a drawn question has.
    area->seatPlayers({players, kind, shover, caller, 12.5, "7c", "2d"});
    const QList<TrainingPods *> &pods = area->pods();
    const QRectF frame(0, 0, area->width(), area->height());
    int buttons = 0;
    for (const TrainingPods *pod : pods) {
        const QString seat = pod->data().seat();
        QList<const Picture *> chips;
        // Either may be null, so only those present are kept. A seat that is both a blind and the
        // dealer, or shoves from the button, has its chip and button checked in turn.
        for (const Picture *chip : {pod->chip(), pod->dealerButton()})
            if (chip)
                chips << chip;
        buttons += pod->dealerButton() ? 1 : 0;
        // Without this, a shover with no chip at all would pass every overlap check below.
        if (pod->kind() == TrainingPods::Kind::Shover)
            QVERIFY2(pod->chip() && pod->chip()->field("label") == "12.5", qPrintable(seat + " hides its stack"));
        for (const Picture *chip : chips) {
            const QRectF box = areaRect(area, chip);
            QVERIFY2(frame.contains(box), qPrintable(seat + "'s chip leaves the table"));
            // The seat's own parts include its other chip, so this also keeps the stack or blind
            // chip off the dealer button.
            for (const QQuickItem *part : pod->parts())
                if (part != chip)
                    QVERIFY2(!box.intersects(areaRect(area, part)),
                             qPrintable(seat + "'s chip lies over " + part->objectName()));
            for (const TrainingPods *other : pods)
                if (other != pod)
                    for (const QQuickItem *part : other->parts())
                        QVERIFY2(!box.intersects(areaRect(area, part)),
                                 qPrintable(seat + "'s chip lies over " + other->data().seat() + "'s "
                                            + part->objectName()));
            for (const QQuickItem *text : textsOf(chip)) {
                QVERIFY2(box.contains(paintedRect(text, area)), qPrintable(seat + "'s label leaves its chip"));
                // The font size is in the pod's own units and shrinks with its scale, here 640 /
                // 1334, about 0.48. Size 21 gives about 10.07 px and passes; 20 gives about 9.6
                // and fails. A font sized in points reports a pixelSize of -1 and fails too.
                const qreal pixels = text->property("font").value<QFont>().pixelSize() * pod->scale();
                QVERIFY2(pixels >= 10, qPrintable(QStringLiteral("%1's label is %2 px").arg(seat).arg(pixels)));
            }
        }
    }
    // Counted over the whole table: the button must be drawn once, even when its seat has folded.
    QCOMPARE(buttons, 1);
}

void TestTrainingTable::panelsHoldTheirLongestFigures_data()
{
    QTest::addColumn<QString>("panel");
    // Field names of the panel's picture with the text to put in each. The largest pot adds up as
    // 25 + 10 x 0.25 in antes + 0.5 + 1 in blinds = 29.
    QTest::addColumn<QVariantMap>("fields");
    QTest::newRow("score panel, the last of a hundred questions")
        << "ScorePanel"
        << QVariantMap{{"qcounter", "100/100"}, {"scounter", "20000"}, {"tcounter", "59:59"},
                       {"result", "<font color='#ff6363'>Incorrect </font>- 0 Points"}};
    // 25 BB all in at ten players with an ante of a quarter.
    QTest::newRow("middle panel, the largest pot") << "MiddlePanel" << QVariantMap{{"info", "29.000 BB\n0.250 BB"}};
}

// Every figure stays inside its panel and clear of the others.
void TestTrainingTable::panelsHoldTheirLongestFigures()
{
    QFETCH(QString, panel);
    QFETCH(QVariantMap, fields);
    ControlHost host(kTable, {1334, 750});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    area->showPanels();
    // Any name other than "ScorePanel" selects the middle panel.
    Picture *picture = panel == "ScorePanel" ? area->scorePanel() : area->middlePanel();
    QVERIFY(picture && picture->isVisible());
    for (auto it = fields.begin(); it != fields.end(); ++it)
        picture->setField(it.key(), it.value().toString());
    QVERIFY(QTest::qWaitForWindowExposed(host.window()));
    // The spy is set up before the update is requested, so the swap cannot slip by unseen. Waiting
    // for a frame gives the items their polish step, in which Qt Quick finishes pending layout,
    // before the texts are measured.
    QSignalSpy frame(host.window(), &QQuickWindow::frameSwapped);
    host.window()->update();
    QVERIFY(frame.wait());

    const QList<const QQuickItem *> texts = textsOf(picture);
    // Each figure is shown, whatever markup the look adds.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList shown;
    for (const QQuickItem *text : texts)
        shown << text->property("text").toString().remove(tag);
    // Each line is looked for separately, so a panel may split a field over several text items.
    // The copy is stripped of tags like the shown texts: the score result is searched as
    // "Incorrect - 0 Points". This also keeps the geometry checks below from passing on a panel
    // without texts.
    for (const QVariant &value : fields)
        for (QString line : value.toString().split('\n'))
            QVERIFY2(shown.join('\n').contains(line.remove(tag)), qPrintable(line + " is not shown"));
    // Box and letters are both in the panel's own coordinates, so its scale on the table does not
    // enter.
    const QRectF box(0, 0, picture->width(), picture->height());
    for (qsizetype a = 0; a < texts.size(); ++a) {
        // The letters are measured and not the text items' boxes, which may be wider than what
        // they show and overlap harmlessly.
        const QRectF letters = paintedRect(texts[a], picture);
        const QString what = texts[a]->property("text").toString();
        QVERIFY2(box.contains(letters), qPrintable(what + " leaves the panel"));
        for (qsizetype b = a + 1; b < texts.size(); ++b)
            QVERIFY2(!letters.intersects(paintedRect(texts[b], picture)),
                     qPrintable(what + " runs into " + texts[b]->property("text").toString()));
    }
}

// A window turned or resized under a question: the seats keep their places
// on the table and the panels their scale.
void TestTrainingTable::seatsAndPanelsFollowTheTableSize()
{
    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    area->showTable();
    area->seatPlayers({6, "Call", "CO", "BB", 10, "As", "Kd"});
    area->showPanels();
    // The second size has another shape than the table's 1334 x 750, which separates the two axes:
    // a place at (667, 375) goes to (450, 300), while the scale follows the width alone, 900 /
    // 1334 or about 0.67.
    const QSizeF sizes[] = {{1334, 750}, {900, 600}};
    for (const QSizeF &size : sizes) {
        // The question is not seated again and no events are processed before the checks, so pods
        // and panels must follow within this call.
        host.root()->setSize(size);
        const QList<TableSeats::Place> &places = TableSeats::places(6);
        for (qsizetype j = 0; j < area->pods().size(); ++j) {
            const TrainingPods *pod = area->pods()[j];
            QCOMPARE(pod->position(), QPointF(places[j].point.x() * size.width() / 1334,
                                              places[j].point.y() * size.height() / 750));
            QCOMPARE(pod->scale(), size.width() / 1334);
        }
        for (const Picture *panel : {area->scorePanel(), area->middlePanel()})
            QCOMPARE(panel->scale(), size.width() / 1334);
    }
}

void TestTrainingTable::aSeatDrawsOnceOnTheStage()
{
    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");

    SeatRecord record;
    record.delear = "BTN";
    record.bb = 7.5;
    // This entry is the seat HJ, as the name check below shows. It is neither dealer nor blind, so
    // the pod has no chip or button.
    record.type = TableSeats::positionDataArray().at(5);
    record.bbpos = "T";

    // Data before the stage: drawn when it arrives there.
    TrainingPods *early = TrainingPods::create(area);
    QVERIFY(early);
    // Takes the pod off the table as a visual item only; its QObject parent is unchanged.
    early->setParentItem(nullptr);
    early->setData(record);
    QVERIFY(!early->drawn());
    QVERIFY(!early->pod());
    early->setParentItem(area);
    QVERIFY(early->drawn());
    QVERIFY(early->isVisible());
    QCOMPARE(early->pod()->field("pname"), QStringLiteral("HJ"));
    QCOMPARE(early->pod()->field("bb"), QStringLiteral("7.5 BB"));
    QCOMPARE(early->pod()->name(), QStringLiteral("Player"));

    // On the stage first: nothing shows until the data comes, then the seat
    // is drawn once.
    TrainingPods *late = TrainingPods::create(area);
    QVERIFY(!late->drawn());
    QVERIFY(!late->isVisible());
    late->setData(record);
    QVERIFY(late->drawn());
    const QList<Picture *> parts = late->parts();
    // Exactly two parts, the backs before the pod.
    QCOMPARE(parts, (QList<Picture *>{late->cardBacks(), late->pod()}));
    // Leaving the stage and returning must not draw a second set. The same part pointers show that
    // nothing was replaced, and the child count would reveal extra items that parts() does not
    // list.
    const qsizetype items = late->childItems().size();
    late->setParentItem(nullptr);
    late->setParentItem(area);
    QCOMPARE(late->parts(), parts);
    QCOMPARE(late->childItems().size(), items);
}

// The hero shows each of the 52 codes as its own card picture, and no card
// for any other code.
void TestTrainingTable::everyCardHasItsPicture()
{
    ControlHost host(kTable, {640, 360});
    QVERIFY(host.ready());
    auto *area = host.item<TrainingTableArea>("area");
    TrainingPods *hero = TrainingPods::create(area);
    QVERIFY(hero);
    SeatRecord record;
    record.delear = "BTN";
    record.bb = 10;
    record.type = TableSeats::positionDataArray().at(7);
    // Marks the seat as the hero's, which shows its cards face up. The record is reused below,
    // with only the card codes changing.
    record.player = true;
    record.bbpos = "LT";
    // Lists the visible card pictures in child order. Since one pod is redrawn for every code, a
    // card left showing from the previous code would appear here as an extra name.
    const auto faceUp = [hero] {
        QStringList names;
        for (const QQuickItem *part : hero->childItems())
            if (part->isVisible() && part->objectName().startsWith("Card"))
                names << part->objectName();
        return names;
    };

    QSet<QString> names;
    for (const QChar rank : QStringLiteral("AKQJT98765432"))
        for (const QChar suit : QStringLiteral("scdh")) {
            const QString code = QString(rank) + suit;
            record.card1 = code;
            // The second card stays the same throughout. When the code is itself "2h", the list
            // must hold "Card2h" twice.
            record.card2 = "2h";
            hero->setData(record);
            const Picture *card = hero->card(0);
            QVERIFY2(card, qPrintable(code));
            QCOMPARE(card->name(), "Card" + code);
            QCOMPARE(card->field("rank") + card->field("suit"), code);
            QVERIFY(card->width() > 0 && card->height() > 0);
            QCOMPARE(faceUp(), (QStringList{"Card" + code, "Card2h"}));
            names.insert(card->name());
        }
    // 13 ranks times 4 suits; a picture name used for two codes would make the set smaller.
    QCOMPARE(names.size(), 52);
    // In turn: no code, no suit, an unknown rank, an unknown suit, a lower-case rank, one
    // character too many, and a ten written with two digits instead of T. The second card must
    // stay visible each time.
    for (const QString &code : {"", "A", "1s", "Ax", "as", "AsK", "10h"}) {
        record.card1 = code;
        hero->setData(record);
        QVERIFY2(!hero->card(0), qPrintable(code));
        QCOMPARE(faceUp(), QStringList{"Card2h"});
    }
}

// The class is declared in this source file, so the moc output included next has to come after its
// definition.
QTEST_MAIN(TestTrainingTable)
#include "tst_trainingtable.moc"
