#include "MarginSource.h"

#include "DecisionMargins.h"
#include "HandClass.h"
#include "MarginQuery.h"
#include "RangeDatabaseReader.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <exception>

MarginSource::MarginSource(const QString &databaseFile, const QByteArray &key, const QString &equityFolder)
    : m_file(databaseFile), m_key(key), m_equityFolder(equityFolder)
{
}

MarginSource::~MarginSource() = default;

bool MarginSource::load()
{
    if (m_reader && m_margins)
        return true;
    const QDir folder(m_equityFolder);
    try {
        if (!m_reader)
            m_reader = std::make_unique<engine::RangeDatabaseReader>(QFile::encodeName(m_file).toStdString(),
                                                                     m_key.toStdString());
        if (!m_margins)
            m_margins = engine::DecisionMargins::load(
                QFile::encodeName(folder.filePath(QStringLiteral("equity169.bin"))).toStdString(),
                QFile::encodeName(folder.filePath(QStringLiteral("equity3.bin"))).toStdString());
    } catch (const std::exception &error) {
        qInfo("Margins cannot be computed: %s", error.what());
        return false;
    }
    return true;
}

RangeRows MarginSource::margins(int players, const QString &ante, const QString &stack, const QString &seat,
                                const QString &shover, const QString &caller)
{
    if (!load())
        return {};
    const engine::MarginRequest request{players,
                                        ante.toStdString(),
                                        stack.toStdString(),
                                        seat.toStdString(),
                                        shover.toStdString(),
                                        caller.toStdString()};
    std::optional<engine::MarginAnswer> answer;
    try {
        answer = engine::MarginQuery(*m_reader, *m_margins).answer(request);
    } catch (const std::exception &error) {
        // A file without the equilibrium's tables, or a question it cannot
        // hold: the decision simply has no margins.
        qInfo("Margins of %s at %d players, ante %s, %s BB: %s", qPrintable(seat), players, qPrintable(ante),
              qPrintable(stack), error.what());
        return {};
    }
    if (!answer)
        return {};
    RangeRows rows;
    rows.reserve(engine::kClasses);
    for (int h = 0; h < engine::kClasses; ++h)
        rows.append({{QStringLiteral("hand"), QString::fromStdString(engine::HandClass::fromIndex(h).name())},
                     {QStringLiteral("margin"), answer->margins.margin[h]},
                     {QStringLiteral("frequency"), answer->frequencies[h]}});
    return rows;
}
