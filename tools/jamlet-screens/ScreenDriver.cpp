/*
 * Starts the app on a chosen range database and operates it through mouse and key events, as a
 * user would. The boot functions prepare a file and its key and end in bootOn, which replaces the
 * running app; the other calls need an app that has been booted. Taps go through one path: find
 * the item, check that it is shown, scroll it into view, click, and let the layout settle.
 * Failures return false and pass through fail, which keeps the first reason.
 */
#include "ScreenDriver.h"

#include "FixtureDatabase.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "utils/AppConfig.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/RangeQueryWorker.h"
#include "view/components/ButtonRows.h"
#include "view/components/InputScreenView.h"
#include "view/components/PageNavigator.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <stdexcept>
#include <QQuickWindow>
#include <QTest>

namespace {

// Collects depth first, an item ahead of its own children and without the root itself, so the
// first match in a search is the first in item order. A null root gives an empty list.
template <typename Item>
QList<Item *> descendants(QQuickItem *root)
{
    QList<Item *> found;
    if (!root)
        return found;
    for (QQuickItem *child : root->childItems()) {
        if (auto *item = qobject_cast<Item *>(child))
            found << item;
        found << descendants<Item>(child);
    }
    return found;
}

// Says that an item is shown and has a size, not that it lies within the visible part of a
// scroller; reveal sees to that.
bool onScreen(QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Finds the innermost flickable around the item, or null when the item does not scroll.
QQuickItem *scrollingAncestor(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            return up;
    return nullptr;
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

}  // namespace

ScreenDriver::ScreenDriver(QString database) : m_database(std::move(database)) {}

ScreenDriver::~ScreenDriver() = default;

bool ScreenDriver::boot()
{
    return bootOn(m_database, AppConfig::shipped().databaseKey(), true);
}

// `key` has to be the one the file was made with. waitForShove is false for a file that may not
// let the app get as far as the Shove screen.
bool ScreenDriver::bootOn(const QString &database, const QByteArray &key, bool waitForShove)
{
    // Ends the old app before the new one is built; assigning alone would construct the second
    // while the first was still alive.
    m_app.reset();
    m_app = std::make_unique<AppHarness>();
    AppHarness::Options options;
    options.waitForShove = waitForShove;
    if (!database.isEmpty()) {
        // The first open wins, so the harness's own call with its key is a no-op.
        DatabaseManager::getInstance().initialiseDB(database, key);
        options.databaseFile = database;
    }
    if (!m_app->start(options))
        return fail(waitForShove ? QStringLiteral("the app did not reach the Shove screen")
                                 : QStringLiteral("the app did not start"));
    settle();
    return true;
}

// Damages a copy, so the database the driver was given stays as it is. Without one, a fixture is
// created and damaged instead.
bool ScreenDriver::bootOnDamagedCopy(const QString &table)
{
    const QString copy = m_scratch.filePath(QStringLiteral("damaged.sqlite"));
    // QFile::copy does not overwrite, so a copy left by an earlier boot would make it fail.
    QFile::remove(copy);
    QByteArray key = AppConfig::shipped().databaseKey();
    try {
        // A fixture has its own key, which must then serve for the damage and the boot too. A
        // copied file takes over the source's permissions, so it is made writable before
        // damageTable changes it.
        if (m_database.isEmpty()) {
            key = FixtureDatabase::defaultKey();
            FixtureDatabase::create(copy, key);
        } else if (!QFile::copy(m_database, copy)
                   || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
            return fail(QStringLiteral("cannot copy %1").arg(m_database));
        }
        FixtureDatabase::damageTable(copy, key, table);
    } catch (const std::runtime_error &error) {
        return fail(QString::fromStdString(error.what()));
    }
    return bootOn(copy, key, true);
}

// Lays out a folder with the chip database and one file per other payout model, named by modelFile
// from the database's path. A model without a file of its own gets a link to the chip file.
bool ScreenDriver::bootWithPayoutScenarios()
{
    QByteArray key = AppConfig::shipped().databaseKey();
    QString chip = m_database;
    try {
        if (chip.isEmpty()) {
            key = FixtureDatabase::defaultKey();
            chip = m_scratch.filePath(QStringLiteral("fixture.sqlite"));
            FixtureDatabase::create(chip, key);
        }
    } catch (const std::runtime_error &error) {
        return fail(QString::fromStdString(error.what()));
    }
    // Links, not copies: the files are large and only read.
    const QString folder = m_scratch.filePath(QStringLiteral("payouts"));
    const QString database = folder + QStringLiteral("/jamletssecure.sqlite");
    // Clears the links of an earlier boot, since QFile::link fails on a name that exists. The
    // files they point to are not touched.
    QDir(folder).removeRecursively();
    // The link target is made absolute because a relative one would be resolved from the link's
    // own folder.
    if (!QDir().mkpath(folder) || !QFile::link(QFileInfo(chip).absoluteFilePath(), database))
        return fail(QStringLiteral("cannot lay out %1").arg(folder));
    for (engine::PayoutModel model : engine::kPayoutModels) {
        if (model == engine::PayoutModel::Chip)
            continue;
        const QString shipped = RangeQueryWorker::modelFile(chip, model);
        // Looks beside the original database, while the link is made beside the new one.
        const QString source = QFileInfo::exists(shipped) ? shipped : chip;
        if (!QFile::link(QFileInfo(source).absoluteFilePath(), RangeQueryWorker::modelFile(database, model)))
            return fail(QStringLiteral("cannot lay out %1").arg(folder));
    }
    return bootOn(database, key, true);
}

// Uses the fixture even when the driver was given a database, since the scenarios on it rely on
// its mixed hands.
bool ScreenDriver::bootOnMixedFixture()
{
    const QString file = m_scratch.filePath(QStringLiteral("mixed.sqlite"));
    try {
        FixtureDatabase::createWithMargins(file, FixtureDatabase::defaultKey(), true, true);
    } catch (const std::exception &error) {
        return fail(QString::fromStdString(error.what()));
    }
    return bootOn(file, FixtureDatabase::defaultKey(), true);
}

bool ScreenDriver::bootOnFile(const QByteArray &contents)
{
    const QString file = m_scratch.filePath(QStringLiteral("jamletssecure.sqlite"));
    QFile out(file);
    // A short write counts as a failure too, as the byte count is compared.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(contents) != contents.size())
        return fail(QStringLiteral("cannot write %1").arg(file));
    // Closing flushes the buffer; the app opens the file by its path and needs all of it on disk.
    out.close();
    return bootOn(file, AppConfig::shipped().databaseKey(), false);
}

bool ScreenDriver::fail(const QString &why)
{
    // Later failures tend to follow from the first, so that one is kept. Returning false lets
    // callers write `return fail(...)` or `|| fail(...)`.
    if (m_failure.isEmpty())
        m_failure = why;
    return false;
}

void ScreenDriver::settle()
{
    // Long enough for a queued layout pass and a frame; nothing here animates
    // for longer without saying so (the page slides are waited for apart, an
    // input screen gliding to its caller rows here).
    QTest::qWait(50);
    auto *input = qobject_cast<InputScreenView *>(m_app->currentScreen());
    // A glide that outlasts two seconds gives a warning, not a failure.
    if (input && !QTest::qWaitFor([input] { return !input->gliding(); }, 2000))
        qWarning("the input screen is still scrolling");
}

bool ScreenDriver::waitForScreen(const QString &mediatorName)
{
    if (!m_app->waitForScreen(mediatorName))
        return fail(QStringLiteral("%1 was not shown").arg(mediatorName));
    settle();
    return true;
}

// Drags the nearest scroller until the item is in view, at most six times. An item outside any
// scroller counts as in view.
bool ScreenDriver::reveal(QQuickItem *item, const char *what)
{
    QQuickItem *scroller = scrollingAncestor(item);
    for (int attempt = 0; scroller && attempt < 6; ++attempt) {
        // Both rectangles are read again on each attempt, because the last drag has moved the
        // content.
        const QRectF view = sceneRect(scroller);
        const QRectF target = sceneRect(item);
        if (view.contains(target))
            return true;
        // How far the content has to move up; at the end of the content a
        // button may stay cut by the edge, which is fine while its centre shows.
        const double shift = target.bottom() > view.bottom() ? target.bottom() - view.bottom() + 8
                                                             : target.top() - view.top() - 8;
        // The centre is enough only after one drag, so an item cut by the edge is first brought in
        // fully where the content allows it.
        if (attempt > 0 && view.contains(target.center()))
            return true;
        // A slow drag moves the content by the finger's travel and barely flicks.
        const double x = scroller->width() / 2;
        // Starts near the edge that leaves the most room to drag. In a view 600 high with the item
        // ending 300 below it, shift is 308 and the drag goes from 480 to 172.
        const double from = shift > 0 ? scroller->height() * 0.8 : scroller->height() * 0.2;
        // A longer way is cut off at the scroller's edge, and the next attempt covers the rest.
        const double to = std::clamp(from - shift, 1.0, scroller->height() - 1);
        QQuickWindow *window = scroller->window();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, scroller->mapToScene({x, from}).toPoint());
        constexpr int steps = 20;
        // Twenty moves of 30 ms each spread the drag over about 600 ms; the pause after them lets
        // the speed die down before the release.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, scroller->mapToScene({x, from + (to - from) * i / steps}).toPoint(), 30);
        QTest::qWait(150);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, scroller->mapToScene({x, to}).toPoint());
        if (!QTest::qWaitFor([scroller] { return !scroller->property("moving").toBool(); }, 3000))
            return fail(QStringLiteral("%1 kept scrolling").arg(QLatin1String(what)));
        settle();
    }
    if (!scroller || sceneRect(scroller).contains(sceneRect(item).center()))
        return true;
    return fail(QStringLiteral("%1 cannot be scrolled into view").arg(QLatin1String(what)));
}

bool ScreenDriver::tap(QQuickItem *item, const char *what)
{
    // Checked before reveal, which would otherwise scroll towards an item that is hidden or has no
    // size.
    if (!onScreen(item))
        return fail(QStringLiteral("%1 is not on the screen").arg(QLatin1String(what)));
    if (!reveal(item, what))
        return false;
    Pointer::click(item);
    settle();
    return true;
}

// Takes the same path as tap but sends the press and the release as separate calls.
bool ScreenDriver::press(QQuickItem *item, const char *what)
{
    if (!onScreen(item))
        return fail(QStringLiteral("%1 is not on the screen").arg(QLatin1String(what)));
    if (!reveal(item, what))
        return false;
    Pointer::press(item);
    Pointer::release(item);
    settle();
    return true;
}

// Matches the button's data or its caption, so "SB" and "..." can both be looked up. Returns null
// without recording a failure, which lets callers probe for a button.
ToggleButton *ScreenDriver::option(QQuickItem *group, const QString &data) const
{
    for (ToggleButton *button : descendants<ToggleButton>(group))
        if (ButtonRows::looseEquals(button->record().data, data) || button->label() == data)
            return button;
    return nullptr;
}

bool ScreenDriver::tapOption(QQuickItem *group, const QString &data, const char *what)
{
    ToggleButton *button = option(group, data);
    if (!button)
        return fail(QStringLiteral("no %1 button %2").arg(QLatin1String(what), data));
    return tap(button, what);
}

bool ScreenDriver::tapTab(const QString &caption)
{
    for (ToggleButton *tab : descendants<ToggleButton>(m_app->root()->navbar()))
        if (tab->label() == caption)
            return tap(tab, "tab");
    return fail(QStringLiteral("no tab %1").arg(caption));
}

// The tap comes first because the keys go to the window, not to the field. With `enter` false the
// entry is left without a Return.
bool ScreenDriver::typeInto(TapArea *field, const QString &digits, bool enter)
{
    if (!tap(field, "number field"))
        return false;
    QQuickWindow *window = field->window();
    for (const QChar digit : digits)
        QTest::keyClick(window, digit.toLatin1());
    if (enter)
        QTest::keyClick(window, Qt::Key_Return);
    settle();
    return true;
}

bool ScreenDriver::dragTo(QQuickItem *item, QQuickItem *handle, double x, const char *what)
{
    if (!onScreen(item) || !onScreen(handle))
        return fail(QStringLiteral("%1 is not on the screen").arg(QLatin1String(what)));
    // The drag starts at the handle's centre in the item's coordinates, the system `x` is given in
    // too, and keeps its height. Nothing is scrolled here, so the item must already be in view.
    const QPointF from = handle->mapToItem(item, QPointF(handle->width() / 2, handle->height() / 2));
    Pointer::drag(item, from.x(), from.y(), x, from.y());
    settle();
    return true;
}

bool ScreenDriver::waitForAnswers()
{
    // Quiet means that the database has no work and no page of the current screen is sliding.
    const auto quiet = [this] {
        if (DatabaseManager::getInstance().busy())
            return false;
        for (PageNavigator *pages : descendants<PageNavigator>(m_app->currentScreen()))
            if (pages->sliding())
                return false;
        return true;
    };
    // A screen may ask again as soon as an answer is in, so quiet must last.
    for (int calm = 0; calm < 3;) {
        if (!QTest::qWaitFor(quiet, 10000))
            return fail(QStringLiteral("the range database did not answer"));
        QTest::qWait(40);
        // One busy check starts the count again: quiet, quiet, busy needs three more quiet checks
        // in a row, 40 ms apart.
        calm = quiet() ? calm + 1 : 0;
    }
    return true;
}

bool ScreenDriver::save(const QString &file)
{
    const QImage picture = m_app->window()->grabWindow();
    if (picture.isNull())
        return fail(QStringLiteral("the window could not be grabbed"));
    // The picture's format follows from the file name's suffix, as none is passed.
    if (!picture.save(file))
        return fail(QStringLiteral("cannot write %1").arg(file));
    return true;
}
