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
    close();
}

void RangeQueryWorker::close()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    if (m_marginSource)
        m_marginSource->closeFile();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

void RangeQueryWorker::open(const QString &file, const QByteArray &key)
{
    const QString problem = openProblem(file, key);
    if (!problem.isEmpty()) {
        close();
    } else {
        m_file = file;
        m_key = key;
        emit tablesFound(m_hasOvercalls, m_hasMixes);
    }
    emit opened(problem);
}

void RangeQueryWorker::reopen()
{
    close();
    const QString problem = openProblem(m_file, m_key);
    if (!problem.isEmpty()) {
        qInfo("%s", qPrintable(problem));
        close();
        return;
    }
    m_stale = false;
}

QString RangeQueryWorker::openProblem(const QString &file, const QByteArray &key)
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
    if (head.startsWith(QByteArrayLiteral("SQLite format 3")))
        return QStringLiteral("The range database %1 is not encrypted: it is not the app's range database.")
            .arg(shown(file));
    if (info.size() < kPageSize || info.size() % kPageSize != 0)
        return QStringLiteral("The range database %1 is not a database.").arg(shown(file));

    const QByteArray path = QFile::encodeName(file);
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return QStringLiteral("The range database %1 cannot be opened: %2.")
            .arg(shown(file), QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
        return QStringLiteral("The range database %1 cannot be opened: %2.")
            .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(m_db)));
    // The file is in SQLCipher 3's format (which SQLCipher 4 reads only when
    // told so; 3.x ignores the pragma) and is never compacted.
    for (const char *pragma :
         {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 1024", "PRAGMA auto_vacuum = NONE"}) {
        const int rc = sqlite3_exec(m_db, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return readProblem(file, rc);
    }
    return checkTables(file);
}

QString RangeQueryWorker::readProblem(const QString &file, int rc) const
{
    if (rc == SQLITE_NOTADB)
        return QStringLiteral("The range database %1 cannot be read with the configured key: "
                              "the key does not match the file, or the file is not a database.")
            .arg(shown(file));
    return QStringLiteral("The range database %1 cannot be read: %2.")
        .arg(shown(file), QString::fromUtf8(sqlite3_errmsg(m_db)));
}

// The key is only proven by reading: a wrong one fails here with SQLITE_NOTADB.
// A sample name may be a table or a view over the compact tables of a model file.
QString RangeQueryWorker::checkTables(const QString &file)
{
    sqlite3_stmt *names = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1, &names, nullptr);
    bool hasRanges = false;
    bool hasSamples = false;
    static const QRegularExpression sampleTable(QStringLiteral("^HandedSample([2-9]|10)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // A file written before overcalls and mixes were kept has neither table.
    m_hasOvercalls = m_hasMixes = false;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(names)) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)));
            hasRanges = hasRanges || name.compare(QLatin1String("range"), Qt::CaseInsensitive) == 0;
            hasSamples = hasSamples || sampleTable.match(name).hasMatch();
            m_hasOvercalls = m_hasOvercalls || name.compare(QLatin1String("OvercallSample3"), Qt::CaseInsensitive) == 0;
            m_hasMixes = m_hasMixes || name.compare(QLatin1String("MixSample2"), Qt::CaseInsensitive) == 0;
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(names);

    if (rc != SQLITE_OK)
        return readProblem(file, rc);
    if (!hasRanges || !hasSamples)
        return QStringLiteral("The range database %1 holds no ranges: it is not the app's range database.")
            .arg(shown(file));
    return {};
}

sqlite3_stmt *RangeQueryWorker::statement(const QString &sql)
{
    if (sqlite3_stmt *cached = m_statements.value(sql))
        return cached;
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    m_statements.insert(sql, prepared);
    return prepared;
}

void RangeQueryWorker::run(const QString &sql, const QStringList &values)
{
    RangeRows rows;
    if (m_stale)
        reopen();
    sqlite3_stmt *query = m_db ? statement(sql) : nullptr;
    if (!query) {
        const QString problem = QStringLiteral("Range query cannot be prepared: %1")
                                    .arg(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "the database is not open"));
        qInfo("%s", qPrintable(problem));
        m_stale = !m_file.isEmpty();
        emit failed(problem);
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray text = values[i].toUtf8();
        sqlite3_bind_text(query, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    const int columns = sqlite3_column_count(query);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        QVariantMap row;
        for (int c = 0; c < columns; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(query, c));
            const int bytes = sqlite3_column_bytes(query, c);
            row.insert(QString::fromUtf8(sqlite3_column_name(query, c)),
                       text ? QString::fromUtf8(text, bytes) : QString(QLatin1String("")));
        }
        rows.append(row);
    }
    const QString problem = rc == SQLITE_DONE
        ? QString()
        : QStringLiteral("Range query failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
    sqlite3_reset(query);
    sqlite3_clear_bindings(query);
    if (!problem.isEmpty()) {
        // Rows read before the bad page are not the whole answer.
        qInfo("%s", qPrintable(problem));
        m_stale = true;
        emit failed(problem);
        return;
    }
    emit answered(rows);
}

void RangeQueryWorker::margins(const DecisionSpot &spot, const QString &tablesFolder)
{
    if (m_stale)
        reopen();
    try {
        if (!m_db)
            throw std::runtime_error("the database is not open");
        if (!m_marginSource)
            m_marginSource = std::make_unique<MarginSource>(m_file, m_key, tablesFolder);
        emit answered(m_marginSource->margins(spot));
    } catch (const std::exception &error) {
        // The range connection is not touched: the ranges still answer.
        const QString problem = QStringLiteral("Margins cannot be computed: %1").arg(QString::fromUtf8(error.what()));
        qInfo("%s", qPrintable(problem));
        emit failed(problem);
    }
}
