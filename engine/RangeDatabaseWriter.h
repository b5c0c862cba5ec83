#pragma once
// Writes the app's encrypted range database (SQLCipher 3 format, page size
// 1024): tables HandedSample2 ... HandedSample10 of the Shove and Call rows the
// app reads, OvercallSample2 ... OvercallSample10 of the Overcall rows
// (OvercallSample2 stays empty), MixSample2 ... MixSample10 with the
// equilibrium's mix of every one of those rows, and the table `range` of
// distinct range texts the sample rows point at by row id. Range row
// ids follow the order in which the texts first appear, so the same rows
// added in the same order give the same database. The file is written under
// a temporary name and renamed only when complete.
#include <map>
#include <string>
#include <vector>

#include "SituationRows.h"

namespace engine {

class RangeDatabaseWriter {
public:
    // `key`: the database key from the settings file, 16 UTF-8 bytes.
    explicit RangeDatabaseWriter(std::string key);

    // Shove and Call rows go to HandedSample, Overcall rows to OvercallSample,
    // and every row's mix to MixSample.
    void add(int players, const RangeRow& row);
    void write(const std::string& path) const;

    std::size_t rowCount() const;
    std::size_t rangeCount() const { return rangeTexts_.size(); }

    // The index every sample table gets; the app's queries compare Action,
    // ShovePosition and CallPosition in lower case.
    static std::string indexStatement(int players);
    // The same for OvercallSample and MixSample, with OvercallPosition too.
    static std::string overcallIndexStatement(int players);
    static std::string mixIndexStatement(int players);

private:
    struct SampleRow {
        RangeRow row;
        long long rangeId;
    };
    std::string key_;
    std::map<std::string, long long> rangeIds_;
    std::vector<std::pair<std::string, std::string>> rangeTexts_;  // (text, percentage) by row id - 1
    std::map<int, std::vector<SampleRow>> tables_;     // Shove and Call rows
    std::map<int, std::vector<SampleRow>> overcalls_;  // Overcall rows
};

}  // namespace engine
