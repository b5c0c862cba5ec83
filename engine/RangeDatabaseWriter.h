#pragma once
// Writes the app's encrypted range database (SQLCipher 3 format, page size
// 1024) in one of two forms that answer the same queries.
//
// Every file has the table `range` of distinct range texts (the sample rows
// point at them by row id) and, for each table size N from 2 to 10, the names
// HandedSample{N} (the Shove and Call rows the app reads), OvercallSample{N}
// (the Overcall rows with the equilibrium's mix of each; empty for N = 2),
// MixSample{N} (Sample, Mix) and HandedMix{N}, the HandedSample rows with
// their mixes: the form every reader of mixes uses, since a view has no row
// id to join MixSample on.
//
// Rows kept compactly take no row of their own: Situation (Id, Ante,
// Blinds) and Spot{N} (Id, Action, ShovePosition, CallPosition,
// OvercallPosition) are small key tables, indexed on the columns the queries
// compare; SpotRanges{N} keeps each situation's range ids as the characters
// of a text, one per spot; SpotMix{N} keeps a decision's mix under
// Situation.Id * 256 + Spot{N}.Id, without the frequencies' "0.", which the
// views put back. The views join them by integer keys, so a query on a view
// searches the keys rather than scanning.
//  - The chip form keeps HandedSample{N} and MixSample{N} as plain tables
//    (MixSample by the HandedSample row id, only for rows that mix a class)
//    with the situation index; only the Overcall rows are compact, and
//    OvercallSample{N} is a view over them.
//  - The model form keeps every row compact; HandedSample{N},
//    OvercallSample{N}, MixSample{N} and HandedMix{N} are views. MixSample's
//    Sample there is the row's SpotMix key.
//
// A model file also keeps the few ranges that mix a class: SpotPlay{N}
// (Key, Play) under the SpotMix key, and the view PlaySample{N} (the
// decision's columns and Play, in MixNotation); a chip file has none.
//
// A mix is kept only where the equilibrium mixes a class at all. Range row
// ids, situation and spot ids follow the order in which they first appear,
// so the same rows added in the same order give the same database. The file
// is written under a temporary name and renamed only when complete.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "SituationRows.h"

namespace engine {

class RangeDatabaseWriter {
public:
    enum class Form { Chip, Model };

    // `key`: the database key from the settings file, 16 UTF-8 bytes.
    explicit RangeDatabaseWriter(std::string key, Form form = Form::Chip);

    // Throws std::invalid_argument for a table size outside 2 to 10, a
    // decision the compact tables already hold, more spots or distinct
    // ranges than their keys have room for, a mix whose frequencies do
    // not all have three decimals from 0 to 1, a malformed play, or a play
    // in the chip form.
    void add(int players, const RangeRow& row);
    void write(const std::string& path) const;

    std::size_t rowCount() const;
    std::size_t rangeCount() const { return rangeTexts_.size(); }
    Form form() const { return form_; }

    // The index every HandedSample table gets; the app's queries compare Action,
    // ShovePosition and CallPosition in lower case.
    static std::string indexStatement(int players);

private:
    struct SampleRow {
        RangeRow row;
        long long rangeId;
    };
    using SpotKey = std::tuple<std::string, std::string, std::string, std::string>;
    struct CompactTable {
        std::map<SpotKey, long long> spotIds;
        std::vector<SpotKey> spots;                  // by id - 1
        std::map<long long, std::vector<long long>> ranges;  // by situation id: range ids by spot id - 1, 0 for none
        std::map<long long, std::string> mixes;  // by situation id * 256 + spot id, as stored
        std::map<long long, std::string> plays;  // the same for the ranges that mix a class
        std::size_t rows = 0;
    };

    long long rangeId(const HandSet& hands);
    void addCompact(int players, const RangeRow& row, long long rangeId);

    std::string key_;
    Form form_;
    std::map<std::string, long long> rangeIds_;
    std::vector<std::pair<std::string, std::string>> rangeTexts_;  // (text, percentage) by row id - 1
    std::map<std::pair<std::string, std::string>, long long> situationIds_;
    std::vector<std::pair<std::string, std::string>> situations_;  // (ante, blinds) by id - 1
    std::map<int, std::vector<SampleRow>> handed_;  // Shove and Call rows of the chip form, in order
    std::map<int, CompactTable> compact_;
};

}  // namespace engine
