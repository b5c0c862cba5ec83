/*
 * Runs range requests against the database on a worker thread and hands each answer to the
 * caller's Responder. A request passes checkCanRequest(), picks a payout model, a table and a
 * query, and is queued to the worker; the worker's signals come back to this object's thread,
 * where answered() or queryFailed() frees the manager and informs the responder. Only one request
 * runs at a time, tracked by m_busy, and none is accepted until opening has succeeded. Requests
 * that no table can serve still answer asynchronously, with no rows, so callers see a single
 * pattern.
 */
#include "DatabaseManager.h"

#include "LocalDataManager.h"
#include "RangeQueryWorker.h"
#include "SettingsManager.h"
#include "model/PayoutScenarios.h"
#include "model/Responder.h"
#include "types/SettingsType.h"
#include "utils/AppConfig.h"
#include "utils/ShippedFiles.h"
#include "utils/UtilMethods.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

// In these templates %1 is the table name, which SQL cannot bind as a parameter, and %2 the play
// column. The ?n numbers fix the order of the values list each caller passes. The left join keeps
// a sample row even when its range id matches nothing, leaving range and percentage null.
const char *const kShoveQuery =
    "SELECT r.range AS range, r.percentage AS percentage, %2 AS play FROM %1 s LEFT JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND lower(s.ShovePosition) = lower(?2) AND s.Ante = ?3 AND s.Blinds = ?4";
const char *const kCallQuery =
    "SELECT r.range AS range, r.percentage AS percentage, %2 AS play FROM %1 s LEFT JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND lower(s.ShovePosition) = lower(?2) AND s.Ante = ?3 AND s.Blinds = ?4 "
    "AND lower(s.CallPosition) = lower(?5)";
// No seat is filtered, so one answer covers all seats for the action. The range column is named
// "Range" here and "range" in the other queries, and map keys are case-sensitive.
const char *const kAllRangesQuery =
    "SELECT s.Action AS Action, s.ShovePosition AS ShovePosition, s.CallPosition AS CallPosition, "
    "s.Ante AS Ante, s.Blinds AS Blinds, r.range AS Range, r.percentage AS percentage, %2 AS play "
    "FROM %1 s LEFT JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND s.Blinds = ?3";
const char *const kOvercallQuery =
    "SELECT r.range AS range, r.percentage AS percentage, %2 AS play FROM %1 s LEFT JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND s.Blinds = ?3 AND lower(s.ShovePosition) = lower(?4) "
    "AND lower(s.CallPosition) = lower(?5) AND lower(s.OvercallPosition) = lower(?6)";
// Blinds is selected instead of filtered, which gives one decision at all its stacks, under the
// column names StackThresholds::fromRows() reads. The inner join drops a stack whose range id
// matches nothing. The coalesce is needed because a comparison with NULL is never true in SQL.
const char *const kChainQuery =
    "SELECT s.Blinds AS Blinds, r.range AS range FROM %1 s JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND lower(s.ShovePosition) = lower(?3) "
    "AND lower(coalesce(s.CallPosition, '')) = lower(?4)";
const char *const kOvercallChainQuery =
    "SELECT s.Blinds AS Blinds, r.range AS range FROM %1 s JOIN range r ON r.rowid = s.Range "
    "WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND lower(s.ShovePosition) = lower(?3) "
    "AND lower(s.CallPosition) = lower(?4) AND lower(s.OvercallPosition) = lower(?5)";
// The play of the sample row `s` from PlaySample%1, by the decision's own
// columns (which the view's indexes serve); %2 is the row's overcall seat.
const char *const kPlayColumn =
    "coalesce((SELECT q.Play FROM PlaySample%1 q WHERE q.Ante = s.Ante AND q.Blinds = s.Blinds "
    "AND lower(q.Action) = lower(s.Action) AND lower(q.ShovePosition) = lower(s.ShovePosition) "
    "AND lower(q.CallPosition) = lower(coalesce(s.CallPosition, '')) "
    "AND lower(q.OvercallPosition) = lower(%2)), '')";

}  // namespace

// The worker is created without a parent, since Qt refuses to move a parented object to another
// thread. Its signals are delivered through this object's event loop, so the members the handlers
// set are touched by one thread only and need no lock.
DatabaseManager::DatabaseManager(const Token *token)
    : BaseManager(token), m_worker(std::make_unique<RangeQueryWorker>())
{
    m_thread.setObjectName(QStringLiteral("RangeDatabase"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker.get(), &RangeQueryWorker::opened, this, &DatabaseManager::openFinished);
    connect(m_worker.get(), &RangeQueryWorker::answered, this, &DatabaseManager::answered);
    connect(m_worker.get(), &RangeQueryWorker::failed, this, &DatabaseManager::queryFailed);
    connect(m_worker.get(), &RangeQueryWorker::tablesFound, this, [this](bool overcalls, bool mixes) {
        m_hasOvercalls = overcalls;
        m_hasMixes = mixes;
    });
    connect(m_worker.get(), &RangeQueryWorker::modelsFound, this,
            [this](const QList<engine::PayoutModel> &models) { m_models = models; });
    connect(m_worker.get(), &RangeQueryWorker::playsFound, this,
            [this](const QList<engine::PayoutModel> &models) { m_playModels = models; });
}

DatabaseManager::~DatabaseManager()
{
    // Waiting lets a query already running finish before the worker is destroyed.
    m_thread.quit();
    m_thread.wait();
    // The thread has stopped, so the connection can be closed from here.
    m_worker.reset();
}

QString DatabaseManager::shippedDatabasePath()
{
    return ShippedFiles::filePath(QStringLiteral("jamletssecure.sqlite"));
}

QString DatabaseManager::shippedDatabasePath(engine::PayoutModel model)
{
    return RangeQueryWorker::modelFile(shippedDatabasePath(), model);
}

engine::PayoutModel DatabaseManager::payoutModel() const
{
    const QString stored = SettingsManager::getInstance().getCacheSetting(SettingsType::PAYOUTS).toString();
    const std::optional<engine::PayoutModel> chosen = PayoutScenarios::fromSetting(stored);
    // A stored scenario counts only if the worker reported a database for it. An unknown value, or
    // a model that is not there, falls back to chip EV.
    return chosen && m_models.contains(*chosen) ? *chosen : engine::PayoutModel::Chip;
}

QString DatabaseManager::sampleTable(int players)
{
    // The number becomes part of the SQL text, so it is limited to the sizes that have a table. An
    // empty name makes sendTo() answer with no rows.
    if (players < 2 || players > 10)
        return {};
    return QStringLiteral("HandedSample%1").arg(players);
}

QString DatabaseManager::overcallTable(int players)
{
    // An overcall takes a shover, a caller and a third player, so the smallest table is 3.
    if (players < 3 || players > 10)
        return {};
    return QStringLiteral("OvercallSample%1").arg(players);
}

QString DatabaseManager::equityTablesFolder()
{
    return QFileInfo(shippedDatabasePath()).absolutePath();
}

void DatabaseManager::initialiseDB()
{
    initialiseDB(shippedDatabasePath(), AppConfig::shipped());
}

void DatabaseManager::initialiseDB(const QString &file, const AppConfig &config)
{
    if (config.problem().isEmpty()) {
        initialiseDB(file, config.databaseKey());
        return;
    }
    if (m_opening)
        return;
    m_opening = true;
    // The failure is queued, not reported at once, so openFailed() arrives after this call
    // returns, as it does when the worker fails to open a file.
    QMetaObject::invokeMethod(this, [this, problem = config.problem()] { openFinished(problem); }, Qt::QueuedConnection);
}

void DatabaseManager::initialiseDB(const QString &file, const QByteArray &key)
{
    // Further calls are ignored once an opening has begun, so the worker is not asked to open
    // twice.
    if (m_opening)
        return;
    m_opening = true;
    m_thread.start();
    // The lambda holds a plain pointer to the worker. That holds up because the destructor stops
    // the thread before it releases the worker.
    RangeQueryWorker *worker = m_worker.get();
    QMetaObject::invokeMethod(worker, [worker, file, key] { worker->open(file, key); }, Qt::QueuedConnection);
}

void DatabaseManager::openFinished(const QString &problem)
{
    if (!problem.isEmpty()) {
        m_openError = problem;
        // The text goes through "%s" so that a percent sign in it is not taken for a format
        // directive.
        qInfo("%s", qPrintable(problem));
        emit openFailed(problem);
        // m_ready stays false, so later requests throw in checkCanRequest().
        return;
    }
    m_ready = true;
    emit opened();
}

// The request methods call this before changing anything, so a refused request leaves the
// responder, the remembered spot and the walk's state as they were. It throws because asking too
// early or twice is a caller's mistake, not an answer.
void DatabaseManager::checkCanRequest() const
{
    if (!m_ready)
        throw DatabaseError("the range database is not open");
    if (m_busy)
        throw DatabaseError("a range request is still in flight");
}

QString DatabaseManager::playColumn(engine::PayoutModel model, int players, bool overcallRows) const
{
    // Without plays for this model the column becomes an empty literal, so the result still has a
    // "play" column and the query does not touch a PlaySample table.
    if (!m_playModels.contains(model))
        return QStringLiteral("''");
    // Only overcall rows name their overcall seat; for other rows the play is looked up with an
    // empty one.
    return QString::fromLatin1(kPlayColumn)
        .arg(QString::number(players),
             overcallRows ? QStringLiteral("s.OvercallPosition") : QStringLiteral("''"));
}

// For shove and call rows, which live in the HandedSample tables. Overcalls go to sendTo() with
// their own table and play column.
void DatabaseManager::send(Responder *responder, engine::PayoutModel model, int players, const char *sqlTemplate,
                           const QStringList &values)
{
    sendTo(responder, model, sampleTable(players), sqlTemplate, values, playColumn(model, players, false));
}

void DatabaseManager::sendTo(Responder *responder, engine::PayoutModel model, const QString &table,
                             const char *sqlTemplate, const QStringList &values, const QString &play)
{
    // The responder and the busy flag are set before either path below, so the queued empty answer
    // and a real one end the request in the same way.
    m_responder = responder;
    m_busy = true;
    if (table.isEmpty()) {
        // No table holds that size; answer as for a situation the file does not hold.
        QMetaObject::invokeMethod(this, [this] { answered({}); }, Qt::QueuedConnection);
        return;
    }
    // A template without a play column ignores `play`.
    QString sql = QString::fromLatin1(sqlTemplate);
    // Passing both texts to one arg() call fills the placeholders in a single pass, so nothing
    // inside an inserted text is taken for a placeholder.
    sql = sql.contains(QLatin1String("%2")) ? sql.arg(table, play) : sql.arg(table);
    RangeQueryWorker *worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker, model, sql, values] { worker->run(model, sql, values); }, Qt::QueuedConnection);
}

// Idle before the answer goes out, so that its handler may make the next
// request; becameIdle() only goes out if none did.
void DatabaseManager::answered(const RangeRows &rows)
{
    m_busy = false;
    if (Responder *responder = m_responder.data())
        emit responder->result(rows);
    finishAnswer();
}

void DatabaseManager::queryFailed(const QString &problem)
{
    // A failure frees the manager just as an answer does, so one unreadable situation does not
    // block the next request.
    m_busy = false;
    if (Responder *responder = m_responder.data())
        emit responder->failed(problem);
    finishAnswer();
}

void DatabaseManager::finishAnswer()
{
    // A handler that has just made another request has set m_busy again, and the idle signal then
    // waits for that request to end.
    if (!m_busy)
        emit becameIdle();
}

// Does not check for readiness itself; its callers have to do so first. The spot is remembered
// with the model used for the query, so later questions about it refer to the same scenario even
// if the setting changes.
void DatabaseManager::shoveQuery(Responder *responder, int players, const QString &action, const QString &seat,
                                 const QString &ante, const QString &blinds)
{
    m_lastRangeSpot = {players, ante, blinds, seat, {}, {}, payoutModel()};
    send(responder, m_lastRangeSpot.payouts, players, kShoveQuery, {action, seat, ante, blinds});
}

void DatabaseManager::calculateShove(Responder *responder)
{
    checkCanRequest();
    const LocalDataManager &state = LocalDataManager::getInstance();
    shoveQuery(responder, state.totalPlayers(), QStringLiteral("Shove"), state.playerPosition(), state.anteSize(),
               state.bigblind());
}

void DatabaseManager::calculateCaller(Responder *responder)
{
    checkCanRequest();
    const LocalDataManager &state = LocalDataManager::getInstance();
    // The spot lists the deciding seat first and the shover second, while the query's values put
    // the shover before the caller. The two orders are independent.
    m_lastRangeSpot = {state.totalPlayers(), state.anteSize(), state.bigblind(), state.callPosition(),
                       state.playerPosition(), {}, payoutModel()};
    send(responder, m_lastRangeSpot.payouts, state.totalPlayers(), kCallQuery,
         {QStringLiteral("Call"), state.playerPosition(), state.anteSize(), state.bigblind(), state.callPosition()});
}

void DatabaseManager::calculateMucklet(Responder *responder, bool value)
{
    walk(responder, value, &LocalDataManager::getMuckletBigBlindInfinite, &LocalDataManager::getMuckletBigBlind);
}

void DatabaseManager::calculateJamlet(Responder *responder, bool value)
{
    walk(responder, value, &LocalDataManager::getJamletBigBlindInfinite, &LocalDataManager::getJamletBigBlind);
}

// Shared by both walks, which differ only in the member functions that supply the stack. These and
// getNextPlayer() work on the same state object, so each call can affect the next.
void DatabaseManager::walk(Responder *responder, bool bigBlindHand, StackStep bigBlindStep, StackStep step)
{
    checkCanRequest();
    LocalDataManager &state = LocalDataManager::getInstance();
    m_responder = responder;
    QString stack;
    // The order is deliberate: a big blind hand takes its stack before getNextPlayer() is called,
    // any other hand after it. Swapping them would pair the seat with a stack taken from a
    // different state.
    if (bigBlindHand)
        stack = (state.*bigBlindStep)();
    const QString seat = state.getNextPlayer();
    if (!bigBlindHand)
        stack = (state.*step)();
    shoveQuery(responder, state.totalPlayers(), state.action(), seat, state.anteSize(), stack);
}

// `player` is the number of players at the table, not a seat. The spot is not remembered, since
// the answer covers many decisions.
void DatabaseManager::getAllRanges(Responder *responder, int player, const QString &action, double ante,
                                   double bigblind)
{
    checkCanRequest();
    send(responder, payoutModel(), player, kAllRangesQuery,
         {action, UtilMethods::numberText(ante), UtilMethods::numberText(bigblind)});
}

void DatabaseManager::calculateOvercall(Responder *responder)
{
    checkCanRequest();
    const LocalDataManager &state = LocalDataManager::getInstance();
    // callPosition() is the player deciding here, so it goes into the spot's seat and is bound
    // last, as OvercallPosition. otherCallerPosition() is the one who called first and is bound as
    // CallPosition.
    m_lastRangeSpot = {state.totalPlayers(),   state.anteSize(),           state.bigblind(), state.callPosition(),
                       state.playerPosition(), state.otherCallerPosition(), payoutModel()};
    // Without overcall tables the name is left empty, which sendTo() turns into an answer with no
    // rows.
    sendTo(responder, m_lastRangeSpot.payouts, m_hasOvercalls ? overcallTable(state.totalPlayers()) : QString(),
           kOvercallQuery,
           {QStringLiteral("Overcall"), state.anteSize(), state.bigblind(), state.playerPosition(),
            state.otherCallerPosition(), state.callPosition()},
           playColumn(m_lastRangeSpot.payouts, state.totalPlayers(), true));
}

// Asks for the range of the first caller in an overcall situation: the same query as
// calculateCaller(), with the other caller's seat. It also replaces the remembered spot, so that
// then describes this call.
void DatabaseManager::calculateOtherCaller(Responder *responder)
{
    checkCanRequest();
    const LocalDataManager &state = LocalDataManager::getInstance();
    m_lastRangeSpot = {state.totalPlayers(), state.anteSize(), state.bigblind(), state.otherCallerPosition(),
                       state.playerPosition(), {}, payoutModel()};
    send(responder, m_lastRangeSpot.payouts, state.totalPlayers(), kCallQuery,
         {QStringLiteral("Call"), state.playerPosition(), state.anteSize(), state.bigblind(),
          state.otherCallerPosition()});
}

void DatabaseManager::calculateMargins(Responder *responder, const DecisionSpot &spot)
{
    checkCanRequest();
    // This request runs worker code instead of a query template, so it bypasses sendTo() and has
    // to set the responder and the busy flag itself.
    m_responder = responder;
    m_busy = true;
    if (!m_hasMixes) {
        // Nothing to compute them against; answer as for a situation the file does not hold.
        QMetaObject::invokeMethod(this, [this] { answered({}); }, Qt::QueuedConnection);
        return;
    }
    RangeQueryWorker *worker = m_worker.get();
    // The spot and the folder are copied into the lambda, because the caller's reference may be
    // gone by the time the worker runs it.
    QMetaObject::invokeMethod(
        worker, [worker, spot, tables = equityTablesFolder()] { worker->margins(spot, tables); },
        Qt::QueuedConnection);
}

void DatabaseManager::calculateStackChain(Responder *responder, const DecisionSpot &spot)
{
    checkCanRequest();
    // The spot may name a model with no database here, so it gets the same chip EV fallback as the
    // setting.
    const engine::PayoutModel model = m_models.contains(spot.payouts) ? spot.payouts : engine::PayoutModel::Chip;
    // Overcall is tested first, so a spot that passes both tests is not treated as a plain call.
    // spot.blinds is left out, as the answer spans all stacks.
    if (spot.isOvercall())
        sendTo(responder, model, m_hasOvercalls ? overcallTable(spot.players) : QString(), kOvercallChainQuery,
               {QStringLiteral("Overcall"), spot.ante, spot.shover, spot.caller, spot.seat});
    else if (spot.isCall())
        send(responder, model, spot.players, kChainQuery, {QStringLiteral("Call"), spot.ante, spot.shover, spot.seat});
    else
        send(responder, model, spot.players, kChainQuery, {QStringLiteral("Shove"), spot.ante, spot.seat, QString()});
}

// Fetches the range of a given spot, independent of the current input state, and leaves the
// remembered spot alone. The values follow each template's own numbering: ante and stack come
// before the seats for an overcall, but after the shover for a call or a shove.
void DatabaseManager::calculateRange(Responder *responder, const DecisionSpot &spot)
{
    checkCanRequest();
    const engine::PayoutModel model = m_models.contains(spot.payouts) ? spot.payouts : engine::PayoutModel::Chip;
    if (spot.isOvercall())
        sendTo(responder, model, m_hasOvercalls ? overcallTable(spot.players) : QString(), kOvercallQuery,
               {QStringLiteral("Overcall"), spot.ante, spot.blinds, spot.shover, spot.caller, spot.seat},
               playColumn(model, spot.players, true));
    else if (spot.isCall())
        send(responder, model, spot.players, kCallQuery,
             {QStringLiteral("Call"), spot.shover, spot.ante, spot.blinds, spot.seat});
    else
        send(responder, model, spot.players, kShoveQuery, {QStringLiteral("Shove"), spot.seat, spot.ante, spot.blinds});
}
