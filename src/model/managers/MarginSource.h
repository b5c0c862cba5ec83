#pragma once

#include "types/RangeRows.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace engine {
class DecisionMargins;
class RangeDatabaseReader;
}  // namespace engine

// One decision's margins, each hand class's worth of acting over folding,
// against the equilibrium the range database holds for its situation. Lives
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

    // The decision named by seat codes as the database writes them: `seat`
    // alone shoves when folded to; with `shover` it calls; with `caller` too
    // it overcalls. One row per class in grid order, with "hand" ("A9o"),
    // "margin" (big blinds, acting less folding) and "frequency" (how often
    // the equilibrium acts). None when the file holds no such situation or
    // no equilibrium, or the equity tables cannot be read; the reason goes
    // to the debug output.
    RangeRows margins(int players, const QString &ante, const QString &stack, const QString &seat,
                      const QString &shover, const QString &caller);

private:
    bool load();

    QString m_file;
    QByteArray m_key;
    QString m_equityFolder;
    std::unique_ptr<engine::RangeDatabaseReader> m_reader;
    std::unique_ptr<engine::DecisionMargins> m_margins;
};
