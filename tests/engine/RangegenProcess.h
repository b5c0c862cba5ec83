#pragma once
// rangegen as a user runs it, for the tests of its commands: the program
// beside the test, its exit code and what it wrote, and a small database of
// one three-player situation to read back.
#include <QtTest>

#include <fstream>
#include <string>

#include "RangeDatabaseWriter.h"
#include "RangeNotation.h"
#include "SituationRows.h"

namespace rangegenprocess {

struct Run {
    int exitCode = -1;  // -1: it did not finish in time
    QStringList lines;
    QString errors;
};

// The databases' key, and a config at `config` that holds it.
constexpr const char* kKey = "0123456789abcdef";
inline void writeConfig(const QString& config) {
    std::ofstream(config.toStdString()) << "[database]\nkey=" << kKey << "\n";
}

inline Run run(const QStringList& args, int timeoutMs) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/rangegen", args);
    Run out;
    if (!process.waitForFinished(timeoutMs)) return out;
    out.exitCode = process.exitCode();
    out.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    out.errors = QString::fromUtf8(process.readAllStandardError());
    return out;
}

// Three players, ante 12.5 %, 7.3 BB: pure ranges, and an equilibrium that
// mixes a class of the shove, of a call and of the overcall, written to
// `db` with a config at `config` that holds its key.
struct ThreePlayerDatabase {
    engine::StrategyProfile ranges{3}, equilibrium{3};

    ThreePlayerDatabase(const QString& db, const QString& config) {
        using engine::classIndexFromName;
        const auto set = [&](int shover, engine::Decision d, const char* text) {
            ranges.setRange(shover, d, engine::RangeNotation::parse(text));
        };
        set(0, {0, -1}, "22+,A2s+,K9s+,A8o+,KTo+");
        set(0, {1, -1}, "55+,A9s+,ATo+");
        set(0, {2, -1}, "66+,ATs+,AJo+");
        set(0, {2, 1}, "TT+,AKs");
        set(1, {1, -1}, "22+,A2s+,K5s+,A2o+,K9o+");
        set(1, {2, -1}, "44+,A8s+,A9o+");
        equilibrium = ranges;
        equilibrium.push(0)[classIndexFromName("K9s")] = 0.402;
        equilibrium.call(0, 1)[classIndexFromName("A8s")] = 0.125;
        equilibrium.overcall(0, 1, 2)[classIndexFromName("AKo")] = 0.75;

        engine::RangeDatabaseWriter w(kKey);
        for (const engine::RangeRow& r : engine::SituationRows::rows(3, "12.5", "7.3", ranges, &equilibrium)) w.add(3, r);
        for (const engine::RangeRow& r : engine::SituationRows::overcallRows(3, "12.5", "7.3", ranges, &equilibrium))
            w.add(3, r);
        w.write(db.toStdString());
        writeConfig(config);
    }
};

}  // namespace rangegenprocess
