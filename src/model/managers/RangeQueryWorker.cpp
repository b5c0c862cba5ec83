/*
 * Opens the encrypted range files, one connection per payout model, and answers queries on them by
 * signal. open() has to succeed first: the chip file is required, the scenario files are optional,
 * and what was found is announced before opened(). After that run() reads rows through cached
 * statements and margins() goes through a MarginSource, each ending in answered() or failed(). A
 * range query that fails marks its connection stale, and the next request on that model closes and
 * reopens the file before it reads.
 */
#include "RangeQueryWorker.h"

#include "MarginSource.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <stdexcept>

namespace {

// SQLCipher 3 writes whole pages of this size and nothing in the clear.
constexpr qint64 kPageSize = 1024;

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

}  // namespace

RangeQueryWorker::RangeQueryWorker(QObject *parent) : QObject(parent) {}

RangeQueryWorker::~RangeQueryWorker()
{
    closeAll();
}

QString RangeQueryWorker::modelFile(const QString &chipFile, engine::PayoutModel model)
{
    if (model == engine::PayoutModel::Chip)
        return chipFile;
    // completeBaseName() cuts at the last dot only, so "a.b.sqlite" and a model named "final" give
    // "a.b-final.sqlite" in the same folder.
    const QFileInfo chip(chipFile);
    const QString name = QStringLiteral("%1-%2.%3")
                             .arg(chip.completeBaseName(), QString::fromLatin1(engine::payoutModelName(model)),
                                  chip.suffix());
    return chip.dir().filePath(name);
}

void RangeQueryWorker::close(Connection &connection)
{
    // Statements go first: sqlite3_close() refuses with SQLITE_BUSY and leaves the connection open
    // while one of them is left.
    for (sqlite3_stmt *statement : std::as_const(connection.statements))
        sqlite3_finalize(statement);
    // The pointers are dead now; left in the cache, statement() would hand them out after a
    // reopen.
    connection.statements.clear();
    // The margin source reads the file through a reader of its own, which has to let go as well.
    if (connection.marginSource)
        connection.marginSource->closeFile();
    if (connection.db)
        sqlite3_close(connection.db);
    // Null is what run() and margins() take for "not open", and it makes a second close() do
    // nothing.
    connection.db = nullptr;
}

void RangeQueryWorker::closeAll()
{
    for (Connection &connection : m_connections)
        close(connection);
}

void RangeQueryWorker::open(const QString &file, const QByteArray &key)
{
    Connection &chip = connection(engine::PayoutModel::Chip);
    const QString problem = openProblem(chip, file, key);
    // Without the chip file nothing is offered: the scenario files are not tried, and opened()
    // carries the problem as the only signal.
    if (!problem.isEmpty()) {
        closeAll();
        emit opened(problem);
        return;
    }
    // Remembered only after success, because reopen() works from the file name and the key, and
    // run() takes an empty name to mean a connection that never opened.
    chip.file = file;
    m_key = key;
    QList<engine::PayoutModel> models{engine::PayoutModel::Chip};
    QList<engine::PayoutModel> withPlays;
    if (chip.hasPlays)
        withPlays.append(engine::PayoutModel::Chip);
    for (engine::PayoutModel model : engine::kPayoutModels) {
        if (model == engine::PayoutModel::Chip)
            continue;
        const QString path = modelFile(file, model);
        // A scenario that does not ship is simply not offered.
        if (!QFileInfo::exists(path))
            continue;
        Connection &scenario = connection(model);
        // A scenario that fails costs only itself: it is closed, keeps no file name and is left
        // out of the models, and the loop goes on.
        if (const QString scenarioProblem = openProblem(scenario, path, key); !scenarioProblem.isEmpty()) {
            qInfo("%s It is not offered.", qPrintable(scenarioProblem));
            close(scenario);
            continue;
        }
        scenario.file = path;
        models.append(model);
        if (scenario.hasPlays)
            withPlays.append(model);
    }
    // These three go out before opened(), so a receiver knows the tables, models and plays by the
    // time it hears that the file is ready. The table flags are those of the chip file.
    emit tablesFound(chip.hasOvercalls, chip.hasMixes);
    emit modelsFound(models);
    emit playsFound(withPlays);
    emit opened({});
}

void RangeQueryWorker::reopen(Connection &connection)
{
    // Closed first, since openProblem() overwrites the db pointer and the old handle would be
    // lost.
    close(connection);
    const QString problem = openProblem(connection, connection.file, m_key);
    if (!problem.isEmpty()) {
        qInfo("%s", qPrintable(problem));
        close(connection);
        return;
    }
    // Reached only on success; after a failure the connection stays stale and the next request
    // tries again.
    connection.stale = false;
}

// Returns an empty text when the file is open and its tables are there, else a sentence for the
// user. Plain file checks run before SQLite is involved, so that a missing, unreadable or
// unencrypted file gets its own message and not one about the key. A failure may leave db set, so
// each caller closes the connection when it gets a problem back.
QString RangeQueryWorker::openProblem(Connection &connection, const QString &file, const QByteArray &key)
{
    const QFileInfo info(file);
    if (!info.exists())
        return QStringLiteral("The range database is missing: %1 was not found.").arg(shown(file));
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("The range database %1 cannot be read: it is not a readable file.").arg(shown(file));
    if (key.isEmpty())
        return QStringLiteral("The range database cannot be opened: no database key is configured.");

    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly))
        return QStringLiteral("The range database %1 cannot be read: %2.").arg(shown(file), probe.errorString());
    const QByteArray head = probe.read(16);
    probe.close();
    // An unencrypted SQLite file starts with this text, so it can be told apart before the key is
    // tried.
    if (head.startsWith(QByteArrayLiteral("SQLite format 3")))
        return QStringLiteral("The range database %1 is not encrypted: it is not the app's range database.")
            .arg(shown(file));
    // A file of 3072 bytes is three pages and passes; 2560 bytes would be two and a half and is
    // refused, as is an empty file.
    if (info.size() < kPageSize || info.size() % kPageSize != 0)
        return QStringLiteral("The range database %1 is not a database.").arg(shown(file));

    const QByteArray path = QFile::encodeName(file);
    sqlite3 *&db = connection.db;
    // SQLite usually sets db even when opening fails, which lets the message be read from it; a
    // null one means there was no memory for the handle.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return QStringLiteral("The range database %1 cannot be opened: %2.")
            .arg(shown(file), QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK)
        return QStringLiteral("The range database %1 cannot be opened: %2.")
            .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(db)));
    // The file is in SQLCipher 3's format (which SQLCipher 4 reads only when
    // told so; 3.x ignores the pragma) and is never compacted.
    for (const char *pragma :
         {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 1024", "PRAGMA auto_vacuum = NONE"}) {
        const int rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return readProblem(connection, file, rc);
    }
    return checkTables(connection, file);
}

QString RangeQueryWorker::readProblem(const Connection &connection, const QString &file, int rc)
{
    // Pages decrypted with a wrong key do not look like a database, so this code cannot tell the
    // two causes apart and the message names both.
    if (rc == SQLITE_NOTADB)
        return QStringLiteral("The range database %1 cannot be read with the configured key: "
                              "the key does not match the file, or the file is not a database.")
            .arg(shown(file));
    return QStringLiteral("The range database %1 cannot be read: %2.")
        .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(connection.db)));
}

// The key is only proven by reading: a wrong one fails here with SQLITE_NOTADB.
QString RangeQueryWorker::checkTables(Connection &connection, const QString &file)
{
    sqlite3_stmt *names = nullptr;
    // A sample name may be a table or a view over the compact tables of a model file.
    int rc = sqlite3_prepare_v2(connection.db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1,
                                &names, nullptr);
    bool hasRanges = false;
    bool hasSamples = false;
    // Anchored at both ends, so HandedSample10 matches while HandedSample1 and HandedSample11 do
    // not; case is ignored as SQLite ignores it in table names.
    static const QRegularExpression sampleTable(QStringLiteral("^HandedSample([2-9]|10)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // A file written before overcalls and mixes were kept has neither table.
    connection.hasOvercalls = connection.hasMixes = connection.hasPlays = false;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(names)) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)));
            hasRanges = hasRanges || name.compare(QLatin1String("range"), Qt::CaseInsensitive) == 0;
            hasSamples = hasSamples || sampleTable.match(name).hasMatch();
            // One table stands for its whole family: the overcall tables start at three players,
            // the mixes and plays are looked for at two.
            connection.hasOvercalls = connection.hasOvercalls
                || name.compare(QLatin1String("OvercallSample3"), Qt::CaseInsensitive) == 0;
            connection.hasMixes = connection.hasMixes || name.compare(QLatin1String("MixSample2"), Qt::CaseInsensitive) == 0;
            connection.hasPlays = connection.hasPlays || name.compare(QLatin1String("PlaySample2"), Qt::CaseInsensitive) == 0;
        }
        // SQLITE_DONE is the normal end of the rows; after this, anything but SQLITE_OK is a real
        // error from the prepare or from a step.
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    // Also reached when the prepare failed: finalizing a null statement does nothing.
    sqlite3_finalize(names);

    if (rc != SQLITE_OK)
        return readProblem(connection, file, rc);
    if (!hasRanges || !hasSamples)
        return QStringLiteral("The range database %1 holds no ranges: it is not the app's range database.")
            .arg(shown(file));
    return {};
}

sqlite3_stmt *RangeQueryWorker::statement(Connection &connection, const QString &sql)
{
    // Keyed by the SQL text, so requests that differ only in their bound values share one
    // statement. The connection owns it until close(), and callers must not finalize it.
    if (sqlite3_stmt *cached = connection.statements.value(sql))
        return cached;
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(connection.db, sql.toUtf8().constData(), -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        // Nothing is cached, so the same text is prepared anew next time; run() reads the reason
        // from the connection.
        return nullptr;
    }
    connection.statements.insert(sql, prepared);
    return prepared;
}

void RangeQueryWorker::run(engine::PayoutModel model, const QString &sql, const QStringList &values)
{
    Connection &file = connection(model);
    RangeRows rows;
    if (file.stale)
        reopen(file);
    // The handle is null when the model never opened or when the reopen just above failed.
    sqlite3_stmt *query = file.db ? statement(file, sql) : nullptr;
    if (!query) {
        const QString problem =
            QStringLiteral("Range query cannot be prepared: %1")
                .arg(QString::fromUtf8(file.db ? sqlite3_errmsg(file.db) : "the database is not open"));
        qInfo("%s", qPrintable(problem));
        // A connection that once opened has a file name and gets a reopen on the next request; one
        // without a name has nothing to reopen and just fails again.
        file.stale = !file.file.isEmpty();
        emit failed(problem);
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray text = values[i].toUtf8();
        // Parameters count from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the bytes,
        // which it must, as `text` is gone after this pass.
        sqlite3_bind_text(query, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    const int columns = sqlite3_column_count(query);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        QVariantMap row;
        for (int c = 0; c < columns; ++c) {
            // The text is fetched before its length, because the byte count then refers to the
            // UTF-8 form just produced.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(query, c));
            const int bytes = sqlite3_column_bytes(query, c);
            // A NULL column becomes an empty string, so the row still has an entry for each column
            // name.
            row.insert(QString::fromUtf8(sqlite3_column_name(query, c)),
                       text ? QString::fromUtf8(text, bytes) : QString(QLatin1String("")));
        }
        rows.append(row);
    }
    // The message is taken before the reset below, since later calls on the connection may replace
    // it.
    const QString problem = rc == SQLITE_DONE
        ? QString()
        : QStringLiteral("Range query failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(file.db)));
    // The statement stays cached, so it is made ready for its next use here, on failure too. A
    // reset keeps the bound values, which is why they are cleared separately.
    sqlite3_reset(query);
    sqlite3_clear_bindings(query);
    if (!problem.isEmpty()) {
        // Rows read before the bad page are not the whole answer.
        qInfo("%s", qPrintable(problem));
        // The next request then drops the cached statements and opens the file afresh; this one is
        // not repeated.
        file.stale = true;
        emit failed(problem);
        return;
    }
    emit answered(rows);
}

void RangeQueryWorker::margins(const DecisionSpot &spot, const QString &tablesFolder)
{
    Connection &file = connection(spot.payouts);
    if (file.stale)
        reopen(file);
    try {
        // Thrown rather than returned, so a closed database is reported through the same handler
        // as the engine's errors.
        if (!file.db)
            throw std::runtime_error("the database is not open");
        // Created on the first request and kept, so `tablesFolder` counts only then. A reopen
        // closes its file but leaves the object and the matchups it has built.
        if (!file.marginSource)
            file.marginSource = std::make_unique<MarginSource>(file.file, m_key, tablesFolder);
        emit answered(file.marginSource->margins(spot));
    } catch (const std::exception &error) {
        // The range connection is not touched: the ranges still answer.
        const QString problem = QStringLiteral("Margins cannot be computed: %1").arg(QString::fromUtf8(error.what()));
        qInfo("%s", qPrintable(problem));
        emit failed(problem);
    }
}
