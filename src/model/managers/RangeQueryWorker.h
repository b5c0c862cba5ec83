#pragma once

#include "types/RangeRows.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

#include "Payouts.h"
#include "model/DecisionSpot.h"

class MarginSource;
struct sqlite3;
struct sqlite3_stmt;

// The range database's connections: the chip-EV file and, beside it, the file
// of each payout scenario that is there, every one opened with the same key
// and asked the same SQL. Lives on the database thread: every call comes in
// as a queued call and every result goes out as a queued signal.
class RangeQueryWorker : public QObject
{
    Q_OBJECT
public:
    explicit RangeQueryWorker(QObject *parent = nullptr);
    ~RangeQueryWorker() override;

    // Opens `file` read-only with `key` and proves the key by a first read;
    // then each scenario's file beside it (modelFile) that is there. A
    // scenario whose file is missing or cannot be read is left out, and
    // only the chip file decides whether the database opened.
    void open(const QString &file, const QByteArray &key);
    // Runs one query with `values` bound as text parameters ?1, ?2, ...
    // against the file of `model`; it ends in `answered` or, when the file
    // cannot be read, `failed`. After a query has failed the next one opens
    // the file afresh: a file that was changed under the app and is whole
    // again answers again.
    void run(engine::PayoutModel model, const QString &sql, const QStringList &values);
    // The margins of the decision at `spot` against the situation's
    // equilibrium (MarginSource::margins, with the equity tables from
    // `tablesFolder`, read at the first request): `answered` with one
    // DecisionValues row per hand, no row when the file holds no such
    // situation, or `failed` when they cannot be had (a file without the
    // equilibrium's tables, equity tables missing).
    void margins(const DecisionSpot &spot, const QString &tablesFolder);

    // The file of `model` beside the chip file `chipFile`:
    // "jamletssecure-bubble.sqlite" beside "jamletssecure.sqlite"; the chip
    // file itself for chip EV.
    static QString modelFile(const QString &chipFile, engine::PayoutModel model);

signals:
    // `problem` is empty when the database is open, else a message for the
    // player saying what is wrong with the file.
    void opened(const QString &problem);
    // Just before a successful `opened`: whether the file holds the overcall
    // rows and the equilibrium's mixes, which older files lack.
    void tablesFound(bool overcalls, bool mixes);
    // Just before a successful `opened`: the models whose files are open,
    // chip EV first.
    void modelsFound(const QList<engine::PayoutModel> &models);
    // Just before a successful `opened`: the models whose files hold the
    // plays of the ranges that mix a hand (PlaySample); older files and the
    // chip file have none, and nothing they answer is mixed.
    void playsFound(const QList<engine::PayoutModel> &models);
    void answered(const RangeRows &rows);
    void failed(const QString &problem);

private:
    // One file's connection and what hangs on it.
    struct Connection
    {
        sqlite3 *db = nullptr;
        QString file;
        bool stale = false;
        // What its tables hold; the chip file's say what the database offers.
        bool hasOvercalls = false;
        bool hasMixes = false;
        bool hasPlays = false;
        QHash<QString, sqlite3_stmt *> statements;
        std::unique_ptr<MarginSource> marginSource;
    };

    Connection &connection(engine::PayoutModel model) { return m_connections[size_t(model)]; }
    QString openProblem(Connection &connection, const QString &file, const QByteArray &key);
    QString checkTables(Connection &connection, const QString &file);
    static QString readProblem(const Connection &connection, const QString &file, int rc);
    static sqlite3_stmt *statement(Connection &connection, const QString &sql);
    static void close(Connection &connection);
    void closeAll();
    void reopen(Connection &connection);

    std::array<Connection, engine::kPayoutModels.size()> m_connections;
    QByteArray m_key;  // never logged
};
