#pragma once

#include "types/RangeRows.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "model/DecisionSpot.h"

class MarginSource;
struct sqlite3;
struct sqlite3_stmt;

// The range database's connection. Lives on the database thread: every call
// comes in as a queued call and every result goes out as a queued signal.
class RangeQueryWorker : public QObject
{
    Q_OBJECT
public:
    explicit RangeQueryWorker(QObject *parent = nullptr);
    ~RangeQueryWorker() override;

    // Opens `file` read-only with `key` and proves the key by a first read.
    void open(const QString &file, const QByteArray &key);
    // Runs one query with `values` bound as text parameters ?1, ?2, ...; it
    // ends in `answered` or, when the file cannot be read, `failed`.
    // After a query has failed the next one opens the file afresh: a file that
    // was changed under the app and is whole again answers again.
    void run(const QString &sql, const QStringList &values);
    // The margins of the decision at `spot` against the situation's
    // equilibrium (MarginSource::margins, with the equity tables from
    // `tablesFolder`, read at the first request): `answered` with one
    // DecisionValues row per hand, no row when the file holds no such
    // situation, or `failed` when they cannot be had (a file without the
    // equilibrium's tables, equity tables missing).
    void margins(const DecisionSpot &spot, const QString &tablesFolder);

signals:
    // `problem` is empty when the database is open, else a message for the
    // player saying what is wrong with the file.
    void opened(const QString &problem);
    // Just before a successful `opened`: whether the file holds the overcall
    // rows and the equilibrium's mixes, which older files lack.
    void tablesFound(bool overcalls, bool mixes);
    void answered(const RangeRows &rows);
    void failed(const QString &problem);

private:
    QString openProblem(const QString &file, const QByteArray &key);
    QString checkTables(const QString &file);
    QString readProblem(const QString &file, int rc) const;
    sqlite3_stmt *statement(const QString &sql);
    void close();
    void reopen();

    sqlite3 *m_db = nullptr;
    QString m_file;
    QByteArray m_key;  // never logged
    bool m_stale = false;
    QHash<QString, sqlite3_stmt *> m_statements;
    bool m_hasOvercalls = false;
    bool m_hasMixes = false;
    std::unique_ptr<MarginSource> m_marginSource;
};
