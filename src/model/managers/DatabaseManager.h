#pragma once

#include "BaseManager.h"
#include "model/DecisionSpot.h"
#include "types/RangeRows.h"

#include "Payouts.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <stdexcept>

class AppConfig;
class LocalDataManager;
class RangeQueryWorker;
class Responder;

// A request the range database cannot take now: it is not open yet, or the
// previous request has not delivered its rows.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The read-only, encrypted range database. It is opened and queried on one
// worker thread with its own connection; each answer (rows, or a failure to
// read them) is emitted on the requesting Responder on this object's thread,
// with the manager already idle so that the answer's handler may ask again;
// becameIdle() follows an answer whose handlers asked for nothing more.
class DatabaseManager : public BaseManager, public ManagerSingleton<DatabaseManager>
{
    Q_OBJECT
public:
    // What the screens tell the player when the file cannot be opened or a
    // query cannot read it: the shipped file is damaged, and only a fresh
    // copy mends it.
    static inline const QString UNREADABLE = QStringLiteral("The range database could not be read.");
    static inline const QString REPAIR = QStringLiteral("Reinstall Jamlet to repair it.");

    explicit DatabaseManager(const Token *token = nullptr);
    ~DatabaseManager() override;

    // Starts opening the shipped database and returns at once. Only the first
    // call of either overload opens a file; later ones are ignored, so a test
    // may open a fixture before the start-up asks for the shipped file.
    void initialiseDB();
    void initialiseDB(const QString &file, const QByteArray &key);
    // With the key of `config`; a configuration without one is reported as a
    // failed open with the configuration's own message.
    void initialiseDB(const QString &file, const AppConfig &config);

    bool ready() const { return m_ready; }
    bool busy() const { return m_busy; }
    QString openError() const { return m_openError; }

    // The payout models whose files are open, chip EV first; only chip EV
    // until the database has opened, or when no scenario's file ships.
    const QList<engine::PayoutModel> &offeredModels() const { return m_models; }
    // The model the range requests read: the PAYOUTS setting when its file
    // is open, else chip EV.
    engine::PayoutModel payoutModel() const;

    // Each request throws DatabaseError when not ready or busy; otherwise its
    // rows, or its failure, arrive later on `responder` (nothing arrives if it
    // is gone by then). The range requests read the file of payoutModel().
    void calculateShove(Responder *responder);
    void calculateCaller(Responder *responder);
    // `value`: the hand that ends is the one played in the big blind.
    void calculateMucklet(Responder *responder, bool value = false);
    void calculateJamlet(Responder *responder, bool value = false);
    void getAllRanges(Responder *responder, int player, const QString &action, double ante, double bigblind);

    // Whether the open file holds overcall rows and the equilibrium's mixes
    // that margins are computed against (with the equity tables shipped
    // beside it); files written before them hold neither, and every other
    // request works as before.
    bool hasOvercallRanges() const { return m_hasOvercalls; }
    bool hasMargins() const { return m_hasMixes; }
    // Whether the file of `model` holds the plays of the ranges that mix a
    // hand. Every range answer (shove, call, overcall, getAllRanges) carries
    // a "play" column beside "range": the decision's ShippedPlay text, empty
    // when it mixes nothing or the file holds no plays.
    bool hasPlays(engine::PayoutModel model) const { return m_playModels.contains(model); }
    // The stored caller's overcall of the stored shove and the other
    // caller's call (`otherCallerPosition`); no rows from a file without
    // overcall rows.
    void calculateOvercall(Responder *responder);
    // The other caller's own call of the stored shove.
    void calculateOtherCaller(Responder *responder);

    // The decision the last range request looked up (a shove, a walk step,
    // a call, an overcall): the one its page shows.
    const DecisionSpot &lastRangeSpot() const { return m_lastRangeSpot; }
    // Each hand's margin at `spot` against the situation's equilibrium,
    // computed on the database thread (MarginSource): one DecisionValues row
    // per hand; no row when the file holds no such situation or no mixes
    // (hasMargins()); `failed` when they cannot be computed.
    void calculateMargins(Responder *responder, const DecisionSpot &spot);
    // The decision of `spot` at every stack the file holds: rows of "Blinds"
    // and "range" (StackThresholds reads them), from the range tables alone.
    void calculateStackChain(Responder *responder, const DecisionSpot &spot);
    // The range of `spot` (a shove, a call or an overcall) from the file of
    // spot.payouts, as its own request answers it: the chip-EV range beside
    // a scenario's. lastRangeSpot() stays the page's.
    void calculateRange(Responder *responder, const DecisionSpot &spot);

    // "jamletssecure.sqlite" among the files shipped with the app.
    static QString shippedDatabasePath();
    // The file of `model` among them: "jamletssecure-final.sqlite" and the
    // like; the chip file for chip EV.
    static QString shippedDatabasePath(engine::PayoutModel model);
    // "HandedSample<N>" for 2 to 10 players, empty otherwise.
    static QString sampleTable(int players);
    // "OvercallSample<N>" for 3 to 10 players, empty otherwise.
    static QString overcallTable(int players);
    // Where the equity tables ship: beside the database.
    static QString equityTablesFolder();

signals:
    // Once, when the file is open and its tables are there; ready() is true from then on.
    void opened();
    // Once, instead of opened(): `problem` says what is wrong with the file.
    void openFailed(const QString &problem);
    // After an answer whose handlers made no new request.
    void becameIdle();

private:
    void checkCanRequest() const;
    // One hand of the walk: the big-blind hand's stack change comes before the
    // seat moves on, any other hand's after it.
    using StackStep = QString (LocalDataManager::*)();
    void walk(Responder *responder, bool bigBlindHand, StackStep bigBlindStep, StackStep step);
    void shoveQuery(Responder *responder, int players, const QString &action, const QString &seat,
                    const QString &ante, const QString &blinds);
    void send(Responder *responder, engine::PayoutModel model, int players, const char *sqlTemplate,
              const QStringList &values);
    void sendTo(Responder *responder, engine::PayoutModel model, const QString &table, const char *sqlTemplate,
                const QStringList &values, const QString &play = {});
    // The SQL of a sample row's play in the file of `model`: its PlaySample
    // row's, or the empty text for a file without plays.
    QString playColumn(engine::PayoutModel model, int players, bool overcallRows) const;
    void openFinished(const QString &problem);
    void answered(const RangeRows &rows);
    void queryFailed(const QString &problem);
    void finishAnswer();

    QThread m_thread;
    std::unique_ptr<RangeQueryWorker> m_worker;
    QPointer<Responder> m_responder;
    bool m_opening = false;
    bool m_ready = false;
    bool m_busy = false;
    QString m_openError;
    bool m_hasOvercalls = false;
    bool m_hasMixes = false;
    QList<engine::PayoutModel> m_models{engine::PayoutModel::Chip};
    QList<engine::PayoutModel> m_playModels;
    DecisionSpot m_lastRangeSpot;
};
