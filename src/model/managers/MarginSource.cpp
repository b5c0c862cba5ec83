/*
 * Turns one decision into table rows by putting it to the engine's margin query. The file reader
 * and the matchups are built when first needed and held separately, so closeFile() can drop the
 * one and keep the other. Failures leave as exceptions for the caller to report, while a situation
 * the file does not hold gives an empty list.
 */
#include "MarginSource.h"

#include "model/DecisionValues.h"

#include "DecisionMargins.h"
#include "HandClass.h"
#include "MarginQuery.h"
#include "RangeDatabaseReader.h"

#include <QDir>
#include <QFile>

MarginSource::MarginSource(const QString &databaseFile, const QByteArray &key, const QString &equityFolder)
    : m_file(databaseFile), m_key(key), m_equityFolder(equityFolder)
{
}

// Defaulted here because unique_ptr needs the complete engine types to delete them, and the header
// only declares those.
MarginSource::~MarginSource() = default;

void MarginSource::closeFile()
{
    m_reader.reset();
}

RangeRows MarginSource::margins(const DecisionSpot &spot)
{
    if (!m_reader)
        m_reader = std::make_unique<engine::RangeDatabaseReader>(QFile::encodeName(m_file).toStdString(),
                                                                 m_key.toStdString());
    // One thread: the app's work runs on this thread and the UI thread only.
    if (!m_margins) {
        const QDir folder(m_equityFolder);
        // If load() throws, m_margins stays empty and the next question tries again.
        m_margins = engine::DecisionMargins::load(
            QFile::encodeName(folder.filePath(QStringLiteral("equity169.bin"))).toStdString(),
            QFile::encodeName(folder.filePath(QStringLiteral("equity3.bin"))).toStdString(), 1);
    }
    // This file's equilibrium is the scenario's; its outcomes are valued by the scenario's payouts.
    const std::optional<engine::PayoutModel> payouts =
        spot.payouts == engine::PayoutModel::Chip ? std::nullopt : std::optional(spot.payouts);
    const engine::MarginRequest request{spot.players,           spot.ante.toStdString(),   spot.blinds.toStdString(),
                                        spot.seat.toStdString(), spot.shover.toStdString(), spot.caller.toStdString(),
                                        payouts};
    const std::optional<engine::MarginAnswer> answer = engine::MarginQuery(*m_reader, *m_margins).answer(request);
    RangeRows rows;
    if (!answer)
        return rows;
    rows.reserve(engine::kClasses);
    // Name, margin, frequency and reached flag share one index, so they must be read together to
    // describe the same hand.
    for (int hand = 0; hand < engine::kClasses; ++hand)
        rows.append(DecisionValues::row(QString::fromStdString(engine::HandClass::fromIndex(hand).name()),
                                        answer->margins.margin[size_t(hand)], answer->frequencies[size_t(hand)],
                                        answer->margins.reached(hand)));
    return rows;
}
