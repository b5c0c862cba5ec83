/*
 * Drives the app through InputMonkey and ScreenDriver and judges its state after each random
 * event. run() calls its stages in order, and each returns false through fail(), which stops the
 * run and keeps the first reason together with the latest events. check() first lets the app
 * settle and then looks at pending answers, logged warnings and the screens on show. The closing
 * stage compares what the result screen displays with a row read straight from the database file.
 * Warnings reach check() through a list that the whole process shares under a lock.
 */
#include "MonkeyRun.h"

#include "InputMonkey.h"
#include "ScreenDriver.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/RangeQueryWorker.h"
#include "utils/AppConfig.h"
#include "utils/UtilMethods.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/ScreenView.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"

#include <sqlite3.h>

#include <QFile>
#include <cstdio>
#include <QMutex>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

const QString kShove = QStringLiteral("ShoveViewMediator");
const QString kResult = QStringLiteral("CalculationViewMediator");
constexpr int kRecentEvents = 12;
constexpr int kAnswerTimeoutMs = 10000;
constexpr int kOverlayEvents = 60;

// A message handler may be called from any thread, hence the lock. The list is never emptied, so a
// second run in the same process would fail on the warnings of the first.
QMutex warningsLock;
QStringList warnings;

// The situation calculated at the end, and the range it must show.
struct KnownSituation
{
    int players = 9;
    QString seat = QStringLiteral("HJ");
    QString ante = QStringLiteral("12.5");
    double stack = 10;
};

// The range and percentage the database holds for the situation, read with
// a connection of our own rather than through the app.
std::optional<QPair<QString, QString>> storedRange(const QString &file, const KnownSituation &situation)
{
    sqlite3 *db = nullptr;
    std::optional<QPair<QString, QString>> found;
    const QByteArray key = AppConfig::shipped().databaseKey();
    // The order matters: the key must be set before the first read, and the compatibility level
    // before the page size, because the level brings a page size of its own. A wrong key shows
    // only when the query is prepared, and then no range is found.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA cipher_page_size = 1024", nullptr, nullptr, nullptr) == SQLITE_OK) {
        // A table name cannot be bound as a parameter, so the player count goes into the text; the
        // other values are bound.
        const QByteArray sql = QStringLiteral("SELECT r.range, r.percentage FROM HandedSample%1 s JOIN range r "
                                              "ON r.rowid = s.Range WHERE lower(s.Action) = 'shove' AND "
                                              "lower(s.ShovePosition) = lower(?1) AND s.Ante = ?2 AND s.Blinds = ?3")
                                   .arg(situation.players)
                                   .toUtf8();
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &query, nullptr) == SQLITE_OK) {
            const QByteArray values[] = {situation.seat.toUtf8(), situation.ante.toUtf8(),
                                         UtilMethods::numberText(situation.stack).toUtf8()};
            for (int i = 0; i < 3; ++i)
                sqlite3_bind_text(query, i + 1, values[i].constData(), int(values[i].size()), SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW)
                found = QPair<QString, QString>(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0))),
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 1))));
        }
        // The statement must go before the connection, or sqlite3_close() refuses to close.
        // Finalizing a null statement does nothing, so a failed prepare needs no branch of its
        // own.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return found;
}

// An item counts as under itself; a null ancestor gives false.
bool under(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *up = item; up; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

template <typename Item>
void findAll(QQuickItem *root, QList<Item *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (auto *item = qobject_cast<Item *>(child))
            found.append(item);
        findAll(child, found);
    }
}

}  // namespace

MonkeyRun::MonkeyRun(QString database, std::uint64_t seed, int events)
    : m_database(std::move(database)), m_seed(seed), m_events(events)
{
}

// Defined here because the header only declares InputMonkey and ScreenDriver, and unique_ptr needs
// the full types to delete them. The monkey goes first, before the driver whose window it points
// to.
MonkeyRun::~MonkeyRun() = default;

void MonkeyRun::noteWarning(const QString &message)
{
    QMutexLocker lock(&warningsLock);
    warnings.append(message);
}

bool MonkeyRun::fail(const QString &why)
{
    // Only the first failure is kept, so a later one cannot hide the cause.
    if (m_failure.isEmpty()) {
        m_failure = why;
        if (!m_recent.isEmpty())
            m_failure += QStringLiteral("\nlast events:\n  ") + m_recent.join(QStringLiteral("\n  "));
    }
    return false;
}

bool MonkeyRun::run()
{
    if (!boot() || !check(QStringLiteral("start")))
        return false;
    // A screen laid over the window (the quiz) holds a monkey for long: after
    // a while there it makes for the way out, so the run reaches the rest.
    int overlaid = 0;
    for (int i = 1; i <= m_events; ++i) {
        // Counts events in a row under an overlay and starts again once it is gone: the first 60
        // are random, and from the 61st on the monkey heads for the way out.
        overlaid = overlaidScreens().isEmpty() ? 0 : overlaid + 1;
        const QString action = overlaid > kOverlayEvents ? towardsTheShoveTab(overlaid) : m_monkey->act();
        const QString event = QStringLiteral("%1: %2").arg(i).arg(action);
        // Set after the event went out but before its check, so a hang inside check() is reported
        // with this event's number.
        m_progress = i;
        if (!check(event))
            return false;
    }
    // The calculation needs the Shove screen, so it runs only once that has been reached. The
    // progress counter no longer moves from here on.
    return backToShove() && calculateKnownSituation();
}

bool MonkeyRun::check(const QString &event)
{
    m_recent.append(event);
    if (m_verbose)
        std::printf("%s\n", qPrintable(event));
    if (m_recent.size() > kRecentEvents)
        m_recent.removeFirst();
    // Let what the event started run: queued calls, deferred deletes, a frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The wait comes before the busy test, so that a queued call gets the chance to ask for its
    // answer first.
    QTest::qWait(2);
    if (!answersArrived())
        return fail(QStringLiteral("an answer that was asked for did not arrive within %1 ms")
                        .arg(kAnswerTimeoutMs));
    {
        // The lock is still held while fail() builds the report. Nothing called under it may log a
        // warning, because noteWarning() would then wait for the same lock.
        QMutexLocker lock(&warningsLock);
        if (!warnings.isEmpty())
            return fail(QStringLiteral("the app warned:\n  ") + warnings.join(QStringLiteral("\n  ")));
    }
    const QString problem = screenProblem();
    if (!problem.isEmpty())
        return fail(problem);
    const QList<ScreenView *> overlays = overlaidScreens();
    // The keys are of two kinds: the mediator's name for a screen in the navigator, the class name
    // for an overlay. Only checks that held are counted.
    ++m_screensSeen[overlays.isEmpty() ? LocalDataManager::getInstance().currentMediator()
                                       : QString::fromLatin1(overlays.first()->metaObject()->className())];
    return true;
}

bool MonkeyRun::answersArrived()
{
    const DatabaseManager &db = DatabaseManager::getInstance();
    // qWaitFor() runs the event loop while it polls, so the app can go on handling events until
    // the answer is in.
    return !db.busy() || QTest::qWaitFor([&db] { return !db.busy(); }, kAnswerTimeoutMs);
}

// Exactly one screen shows: the navigator's current one, or one screen laid
// over the whole window (the landscape quiz), and the screen record names a
// mediator that is registered.
QString MonkeyRun::screenProblem() const
{
    AppHarness &app = m_driver->app();
    if (!app.window()->isExposed())
        return QStringLiteral("the window is no longer shown");
    ScreenNavigator *navigator = app.navigator();
    if (!navigator || !navigator->currentItem())
        return QStringLiteral("the navigator has no current screen");

    const qsizetype overlays = overlaidScreens().size();
    int shown = 0;
    for (QQuickItem *child : navigator->childItems())
        shown += child->isVisible() ? 1 : 0;
    if (overlays > 1)
        return QStringLiteral("%1 screens are laid over the window").arg(overlays);
    // Without an overlay the one visible child must also be the current item; two visible children
    // fail even if the current one is among them. Under a single overlay the navigator may show
    // any number.
    if (overlays == 0 && (shown != 1 || !navigator->currentItem()->isVisible()))
        return QStringLiteral("%1 screens show in the navigator").arg(shown);

    const QString &mediator = LocalDataManager::getInstance().currentMediator();
    if (!ApplicationFacade::getInstance().hasMediator(mediator))
        return QStringLiteral("the screen record names %1, which is not registered")
            .arg(mediator.isEmpty() ? QStringLiteral("no mediator") : mediator);
    return {};
}

QList<ScreenView *> MonkeyRun::overlaidScreens() const
{
    AppHarness &app = m_driver->app();
    QList<ScreenView *> views;
    findAll(app.window()->contentItem(), views);
    const QSizeF window = app.window()->size();
    QList<ScreenView *> overlays;
    for (ScreenView *view : std::as_const(views)) {
        if (!view->isVisible() || under(view, app.navigator()))
            continue;
        // The view's rectangle is mapped to the scene first, so a rotated view is measured by the
        // area it covers there. In a window of 400 by 800, a view showing 400 by 730 counts as an
        // overlay and one showing 400 by 700 does not.
        const QRectF shown = view->mapRectToScene(view->boundingRect()).intersected(QRectF(QPointF(), window));
        if (shown.width() * shown.height() >= 0.9 * window.width() * window.height())
            overlays.append(view);
    }
    return overlays;
}

bool MonkeyRun::boot()
{
    m_driver = std::make_unique<ScreenDriver>(m_database);
    if (!m_driver->boot())
        return fail(m_driver->failure());
    m_monkey = std::make_unique<InputMonkey>(m_driver->app().window(), m_seed);
    return true;
}

// The tab bar may be out of reach (the quiz over the window, a tip over the
// tabs): the monkey aims at the Shove tab and at buttons that leave or go
// back, and now and then at anything, should a way out need a step first.
QString MonkeyRun::towardsTheShoveTab(int attempt)
{
    // The word must start the label and end there: "Back to list" matches, "Background" does not.
    static const QRegularExpression leaving(QStringLiteral("^(Leave|Back|Close|Done|Exit|Quit)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<InputMonkey::Target> ways;
    for (const InputMonkey::Target &target : m_monkey->targets()) {
        if (!target.item)
            continue;
        const QString label = target.item->property("label").toString();
        if (label == QLatin1String("Shove") && under(target.item, m_driver->app().root()->navbar()))
            return m_monkey->tapTarget(target);
        if (leaving.match(label).hasMatch())
            ways.append(target);
    }
    // Three attempts in four tap a way out, taking turns: with two ways, attempts 4, 5 and 6 tap
    // the first, the second and the first again, and attempt 7 is a random event.
    if (!ways.isEmpty() && attempt % 4 != 3)
        return m_monkey->tapTarget(ways[attempt % ways.size()]);
    return m_monkey->act();
}

bool MonkeyRun::backToShove()
{
    m_recent.append(QStringLiteral("end: back to the Shove screen"));
    for (int attempt = 0; attempt < 400; ++attempt) {
        // Tested before acting, so a run that already ended on the Shove screen sends nothing
        // more.
        if (LocalDataManager::getInstance().currentMediator() == kShove && m_driver->app().screen<ShoveView>())
            return true;
        const QString event = towardsTheShoveTab(attempt);
        if (!check(QStringLiteral("end %1: %2").arg(attempt).arg(event)))
            return false;
    }
    return fail(QStringLiteral("the Shove screen could not be reached"));
}

bool MonkeyRun::calculateKnownSituation()
{
    KnownSituation known;
    // The taps may have chosen a payout scenario: its file holds the range.
    const QString file = RangeQueryWorker::modelFile(m_database, DatabaseManager::getInstance().payoutModel());
    auto stored = storedRange(file, known);
    if (!stored)
        return fail(QStringLiteral("the database holds no range for the known situation"));

    ScreenDriver &d = *m_driver;
    ShoveView *shove = d.screen<ShoveView>(kShove);
    if (!shove)
        return fail(d.failure());
    const QString players = QString::number(known.players);
    // When the table size is not among the options on offer, "..." is tapped first to bring it up.
    if (!d.option(shove->players(), players) && !d.tapOption(shove->players(), QStringLiteral("..."), "table size"))
        return fail(d.failure());
    if (!d.tapOption(shove->players(), players, "table size") || !d.tapOption(shove->positions(), known.seat, "seat")
        || !d.tapOption(shove->antesizegroup(), known.ante, "ante"))
        return fail(d.failure());

    // The thumb is dragged, and dragged again by what is left, until the
    // slider shows the stack.
    BlueHSlider *slider = shove->blindslider();
    for (int attempt = 0; attempt < 12 && slider->value() != known.stack; ++attempt) {
        QQuickItem *thumb = slider->thumb();
        // Pixels per unit of the slider's value. With a width of 300 and a range of 30 that is 10,
        // so going from 25 to 10 drags the thumb's centre 150 pixels to the left.
        const double perValue = slider->width() / (slider->maximum() - slider->minimum());
        const double x = thumb->mapToItem(slider, QPointF(thumb->width() / 2, 0)).x();
        const double step = (known.stack - slider->value()) * perValue;
        // A step shorter than one pixel is stretched to a full one in the same direction, so that
        // the drag still moves: 0.4 becomes 1 and -0.4 becomes -1.
        if (!d.dragTo(slider, thumb, x + (std::abs(step) < 1 ? std::copysign(1.0, step) : step), "stack slider"))
            return fail(d.failure());
    }
    // A coarse step or a short track may skip 10 BB: the stack the slider
    // holds then makes the situation, as long as the database has it.
    if (slider->value() != known.stack) {
        known.stack = slider->value();
        // The range is read again, because the checks below compare the screen with the stack
        // really used.
        stored = storedRange(file, known);
        if (!stored)
            return fail(QStringLiteral("the stack slider could not be set to a stack the database holds"));
    }

    if (!d.tap(shove->calculate(), "Calculate") || !d.waitForScreen(kResult) || !d.waitForAnswers())
        return fail(d.failure());
    auto *result = d.app().screen<CalculationView>();
    if (!check(QStringLiteral("end: calculated the known situation")))
        return false;
    if (!result)
        return fail(QStringLiteral("no result screen after Calculate"));
    // The tags are part of the search, so a stored 2.4 is not found inside a displayed 12.4.
    const QString percentage = QStringLiteral("<b>%1</b>").arg(stored->second);
    if (!result->info().startsWith(QStringLiteral("You can shove ")) || !result->info().contains(percentage))
        return fail(QStringLiteral("the result says \"%1\", not the stored %2").arg(result->info(), stored->second));
    // The stored notation becomes grid items before the comparison. If prepareData() gives
    // nothing, the expected list is empty and the grid must be empty too.
    const QVariantList expected =
        UtilMethods::prepareData({{{QStringLiteral("range"), stored->first}}}).value_or(QVariantList());
    // The cast gives null for a page of another type, which then fails like a wrong range.
    auto *page = qobject_cast<CalculationListView *>(result->shoveView()->currentPage());
    if (!page || !page->list() || page->list()->items() != expected)
        return fail(QStringLiteral("the result grid does not show the stored range %1").arg(stored->first));
    return true;
}
