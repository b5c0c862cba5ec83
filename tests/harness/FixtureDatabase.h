#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "StrategyProfile.h"

// Builds a small encrypted range database with the shipped file's schema
// (SQLCipher 3 format, page size 1024, the same tables and index), so that a
// test knows every row the app can find. Add rows by appending to
// defaultRows() before create().
class FixtureDatabase
{
public:
    struct Row
    {
        int players;
        QString action;
        QString shovePosition;
        QString callPosition;
        QString ante;
        QString blinds;
        QString range;
        QString percentage;
        bool withoutRange = false;  // the sample row points at no range row
    };

    // A key of the tests' own, 16 ASCII characters.
    static QByteArray defaultKey();

    // For every table size, every seat in play shoving at ante "0" with 10 big
    // blinds; and, with nine players:
    //  - Shove HJ, ante "12.5", "10";
    //  - the Mucklet walk from HJ at ante "10" and "10": LJ 9.9, UTG+2 9.8,
    //    UTG+1 9.7, UTG 9.6, SB 8.4, BTN 7.8, CO 7.7, HJ 7.6 (and HJ 10 itself);
    //    the Jamlet step LJ 12.3; BTN 9.4 (one fold from SB); SB 8.9 and SB 11.3
    //    (the big blind hand folded or won, from HJ);
    //  - "shove"/"btn" stored in lower case at ante "10", "10";
    //  - Call CO -> BB, ante "12.5", "10";
    //  - Shove CO, ante "25", "10" without a range row;
    // with five players at ante "16.666": Shove HJ, CO, BTN, SB and Call CO -> BTN
    // with "7", and Shove HJ with "7.5".
    static QList<Row> defaultRows();

    // The range text the rows above give for a situation; empty when none.
    static QString rangeOf(const QList<Row> &rows, int players, const QString &action, const QString &seat,
                           const QString &ante, const QString &blinds, const QString &caller = {});

    // Writes the database to `path`, replacing any file there. Throws
    // std::runtime_error when it cannot.
    static void create(const QString &path, const QByteArray &key = defaultKey(),
                       const QList<Row> &rows = defaultRows());

    // A database in the shipped schema with the overcall and equilibrium
    // (mix) tables, written by the engine's own writer: three players
    // (BTN, SB, BB) at ante "0" for every stack from 5 to 10 big blinds in
    // tenths, and at ante "10" with 10 big blinds. Each situation holds
    // marginRanges() and, as its equilibrium, marginEquilibrium(). With
    // `modelFile`, in the form of a payout model's file, where every sample
    // name is a view over the compact tables.
    // `withPlays` (a model file only) ships marginPlays() beside the ranges.
    static void createWithMargins(const QString &path, const QByteArray &key = defaultKey(), bool modelFile = false,
                                  bool withPlays = false);
    // The pure ranges: BTN shoves 22+,A2s+,K9s+,A8o+,KTo+, SB calls
    // 55+,A9s+,ATo+ and BB 66+,ATs+,AJo+; BB overcalls BTN and SB with
    // TT+,AKs at ante "0" and with nothing at ante "10"; SB shoves
    // 22+,A2s+,K5s+,A2o+,K9o+ and BB calls it with 44+,A8s+,A9o+.
    static engine::StrategyProfile marginRanges(const QString &ante);
    // The same with one class at the edge of each of four decisions mixed:
    // BTN's K9s at 0.402, SB's call of A8s at 0.125, SB's shove of K4s at
    // 0.5 and BB's call of SB with A7s at 0.3.
    static engine::StrategyProfile marginEquilibrium(const QString &ante);
    // The strategy a payout model ships where no pure range comes close
    // enough: marginRanges() with a few classes played part of the time,
    // in and out of their ranges: BTN shoves K8s at 0.57 and A8o at 0.4, SB
    // shoves K4s at 0.5, BB calls SB with A7s at 0.3 and, at ante "0",
    // overcalls BTN and SB with AQs at 0.62.
    static engine::StrategyProfile marginPlays(const QString &ante);

    // Overwrites the root page of `table` in the database at `path` (a copy:
    // the shipped file or one made by create()) with noise, so that the file
    // still opens and every query of that table fails to read it. Throws
    // std::runtime_error when it cannot.
    static void damageTable(const QString &path, const QByteArray &key, const QString &table);
};
