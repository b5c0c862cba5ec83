#pragma once

#include "model/DecisionSpot.h"
#include "types/RangeRows.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace engine {
class DecisionMargins;
class RangeDatabaseReader;
}  // namespace engine

// One decision's margins, each hand class's worth of acting over folding,
// against the equilibrium the range database holds for its situation (under
// payouts, the scenario's file and its tournament equity, in big blinds at
// the table's average chip value). Lives
// on the database thread beside the worker's connection: it reads the file
// through the engine's own reader and builds the matchups from the equity
// tables on its first question, then reuses both.
class MarginSource
{
public:
    // `equityFolder` holds equity169.bin and equity3.bin.
    MarginSource(const QString &databaseFile, const QByteArray &key, const QString &equityFolder);
    ~MarginSource();
    MarginSource(const MarginSource &) = delete;
    MarginSource &operator=(const MarginSource &) = delete;

    // One DecisionValues row per hand class, in grid order; none when the
    // file holds no such situation. Throws std::exception when the margins
    // cannot be had: the file lacks the equilibrium's tables, the equity
    // tables cannot be read, or the spot is not a decision of that table.
    RangeRows margins(const DecisionSpot &spot);
    // Lets go of the file, which the next question opens afresh; the
    // matchups stay.
    void closeFile();

private:
    QString m_file;
    QByteArray m_key;
    QString m_equityFolder;
    std::unique_ptr<engine::RangeDatabaseReader> m_reader;
    std::unique_ptr<engine::DecisionMargins> m_margins;
};
