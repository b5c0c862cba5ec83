/*
 * Turns a stream of seeded random numbers into mouse and key events for one window. act() rolls
 * the kind of event, and taps and drags then walk the item tree afresh through targets() and
 * collect(), so they aim at the layout of that moment. All choices draw from one generator, so a
 * repeat needs the same seed and the same tree at each step. An action that finds nothing suitable
 * turns into a tap or a pause.
 */
#include "InputMonkey.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The captions of the buttons a player taps most; the monkey favours them so
// that a short run still walks ranges and calculates often.
const QStringList kFavoured{QStringLiteral("Calculate"), QStringLiteral("Mucklet"), QStringLiteral("Jamlet")};

bool isDragTarget(const QQuickItem *item)
{
    // className() gives the most derived class, so a subclass counts by what its own name
    // contains, while inherits() also looks through the base classes.
    const QString kind = QString::fromLatin1(item->metaObject()->className());
    return kind.contains(QLatin1String("Slider")) || kind.contains(QLatin1String("Switch"))
        || item->inherits("QQuickFlickable");
}

bool takesTaps(const QQuickItem *item)
{
    return (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents();
}

bool textEntryHasFocus()
{
    QObject *focus = QGuiApplication::focusObject();
    return focus && focus->inherits("QQuickTextInput");
}

}  // namespace

InputMonkey::InputMonkey(QQuickWindow *window, std::uint64_t seed) : m_window(window), m_random(seed) {}

int InputMonkey::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

QPoint InputMonkey::pointIn(const QRectF &rect)
{
    // Rounding inwards keeps the point on a pixel inside the rectangle: 10.4 to 30.6 gives 11 to
    // 29. max() keeps the range valid for between() when the rectangle is too thin.
    const int left = int(std::ceil(rect.left()));
    const int top = int(std::ceil(rect.top()));
    const int right = std::max(left, int(std::floor(rect.right())) - 1);
    const int bottom = std::max(top, int(std::floor(rect.bottom())) - 1);
    return {between(left, right), between(top, bottom)};
}

QString InputMonkey::describe(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(gone)");
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        text += QLatin1Char('#') + item->objectName();
    const QString label = item->property("label").toString();
    if (!label.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(label);
    return text;
}

// Walks the tree depth first; clip is the part of the scene that the ancestors leave visible.
// Items are not tested for others lying over them, so a tap may land on whatever covers its
// target.
void InputMonkey::collect(QQuickItem *item, const QRectF &clip, QList<Target> &found) const
{
    // isVisible() and isEnabled() already include the item's ancestors.
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01)
        return;
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    const QRectF shown = rect.intersected(clip);
    if (takesTaps(item) && shown.width() >= 2 && shown.height() >= 2) {
        double weight = 1;
        const QString label = item->property("label").toString();
        if (!label.isEmpty())
            weight = kFavoured.contains(label) ? 12 : 3;
        // Items of one kind side by side (a chart's cells, a list's rows)
        // share one control's chance, so a grid of many does not drown the
        // buttons around it.
        int alike = 0;
        if (QQuickItem *parent = item->parentItem())
            for (const QQuickItem *sibling : parent->childItems())
                alike += sibling->metaObject() == item->metaObject() ? 1 : 0;
        // The square root shares the weight only in part: 16 unlabelled siblings weigh 1/4 each
        // and 4 together. max() covers an item without a parent, where alike stays 0.
        found.append({item, shown, weight / std::max(1.0, std::sqrt(double(alike)))});
    }
    // Only an item that clips narrows the area for its children; the children of others may stick
    // out of it and still be tapped.
    const QRectF inner = item->clip() ? shown : clip;
    for (QQuickItem *child : item->childItems())
        collect(child, inner, found);
}

QList<InputMonkey::Target> InputMonkey::targets() const
{
    QList<Target> found;
    if (QQuickItem *root = m_window->contentItem())
        collect(root, QRectF(QPointF(0, 0), m_window->size()), found);
    return found;
}

QString InputMonkey::act()
{
    // Of the 100 possible rolls, 62 tap, 18 drag, 12 type, 5 send a back key and 3 pause.
    const int roll = between(0, 99);
    if (roll < 62)
        return tap();
    if (roll < 80)
        return drag();
    if (roll < 92)
        return type();
    if (roll < 97)
        return backKey();
    return pause();
}

QString InputMonkey::tapTarget(const Target &target)
{
    const QPoint point = pointIn(target.shown);
    // The text is made before the click, which may delete the item and leave describe() with a
    // null pointer.
    const QString what = QStringLiteral("tap %1 at %2,%3").arg(describe(target.item)).arg(point.x()).arg(point.y());
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point);
    return what;
}

QString InputMonkey::tap()
{
    // The all_of() below is also true for an empty list, so past it there is at least one target
    // for all.last().
    const QList<Target> all = targets();
    // Nothing but text to tap (a screen loading, a timer running): wait instead.
    if (std::all_of(all.begin(), all.end(), [](const Target &t) { return t.item && t.item->inherits("QQuickText"); }))
        return pause();
    double total = 0;
    for (const Target &target : all)
        total += target.weight;
    // Each target takes a stretch of the total as long as its weight: with weights 3, 12 and 1, a
    // pick of 10 drops to 7, then to -5, and the second is tapped.
    double pick = std::uniform_real_distribution<double>(0, total)(m_random);
    for (const Target &target : all) {
        pick -= target.weight;
        if (pick < 0)
            return tapTarget(target);
    }
    return tapTarget(all.last());
}

QString InputMonkey::drag()
{
    QList<Target> all = targets();
    QList<Target> preferred;
    for (const Target &target : std::as_const(all))
        if (isDragTarget(target.item))
            preferred.append(target);
    // Now and then a drag starts on anything at all: a finger slides off a button.
    const QList<Target> &pool = preferred.isEmpty() || between(0, 4) == 0 ? all : preferred;
    if (pool.isEmpty())
        return pause();
    const Target &target = pool[between(0, int(pool.size()) - 1)];
    const QPoint from = pointIn(target.shown);
    const bool across = !target.item->inherits("QQuickFlickable");
    const int reach = across ? 220 : 400;
    const QPoint shift = across ? QPoint(between(-reach, reach), between(-12, 12))
                                : QPoint(between(-20, 20), between(-reach, reach));
    const QPoint to(std::clamp(from.x() + shift.x(), 0, m_window->width() - 1),
                    std::clamp(from.y() + shift.y(), 0, m_window->height() - 1));
    const int steps = between(2, 12);
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
    // The last step lands exactly on the end point: x from 100 to 160 in 3 steps goes over 120,
    // 140 and 160.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_window, from + (to - from) * i / steps, between(0, 12));
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to, between(0, 30));
    // Unlike in tapTarget(), the item is described after the event, so one deleted by the drag is
    // logged as gone.
    return QStringLiteral("drag %1 from %2,%3 to %4,%5 in %6 steps")
        .arg(describe(target.item))
        .arg(from.x())
        .arg(from.y())
        .arg(to.x())
        .arg(to.y())
        .arg(steps);
}

QString InputMonkey::type()
{
    if (!textEntryHasFocus())
        return tap();
    // Mostly digits, as the numeric keyboard gives; sometimes a key it lacks.
    static const QString strays = QStringLiteral("-+., eE0x");
    QString typed;
    const int count = between(1, 16);
    for (int i = 0; i < count; ++i) {
        const int roll = between(0, 19);
        if (roll == 0) {
            QTest::keyClick(m_window, Qt::Key_Backspace);
            typed += QStringLiteral("<bs>");
        } else if (roll == 1) {
            const QChar c = strays[between(0, int(strays.size()) - 1)];
            QTest::keyClick(m_window, c.toLatin1());
            typed += c;
        } else {
            const char digit = char('0' + between(0, 9));
            QTest::keyClick(m_window, digit);
            typed += QLatin1Char(digit);
        }
    }
    const bool enter = between(0, 9) < 6;
    if (enter)
        QTest::keyClick(m_window, Qt::Key_Return);
    return QStringLiteral("type \"%1\"%2").arg(typed, enter ? QStringLiteral(" and Enter") : QString());
}

QString InputMonkey::backKey()
{
    const Qt::Key key = between(0, 3) == 0 ? Qt::Key_Escape : Qt::Key_Back;
    QTest::keyClick(m_window, key);
    return key == Qt::Key_Back ? QStringLiteral("back key") : QStringLiteral("escape key");
}

QString InputMonkey::pause()
{
    const int ms = between(0, 400);
    // qWait() keeps the event loop running, so timers fire and frames are drawn meanwhile.
    QTest::qWait(ms);
    return QStringLiteral("pause %1 ms").arg(ms);
}
