#include "RepackCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "CommandLine.h"
#include "DatabaseOptions.h"
#include "RangeDatabaseReader.h"
#include "RangeDatabaseWriter.h"
#include "Situations.h"

using namespace engine;

namespace {

int actionOrder(const std::string& action) { return action == "Shove" ? 0 : action == "Call" ? 1 : 2; }

}  // namespace

// Every row of one file written again in either form, situation by situation
// in ante and stack order (each situation's rows in the order the file keeps
// them), so that repacking a file and repacking its repack give the same rows
// in the same order. With --heads-up-from, the two-player rows are that
// file's instead (a payout model's heads-up rows are the chip database's).
int runRepackCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"in", "out", "config", "heads-up-from"}, {"model-file"});
    const auto in = cl.value("in");
    const auto out = cl.value("out");
    if (!in || !out) throw std::invalid_argument("repack needs --in FILE and --out FILE");
    if (std::filesystem::exists(*out) && std::filesystem::equivalent(*in, *out))
        throw std::invalid_argument("repack writes a new file: --out must not be --in");
    const std::string key = databaseKey(cl);
    const RangeDatabaseReader reader(*in, key);
    const auto form = cl.flag("model-file") ? RangeDatabaseWriter::Form::Model : RangeDatabaseWriter::Form::Chip;
    RangeDatabaseWriter writer(key, form);
    const auto headsUpFrom = cl.value("heads-up-from");
    for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players) {
        std::vector<RangeRow> rows = players == 2 && headsUpFrom ? RangeDatabaseReader(*headsUpFrom, key).table(2)
                                                                 : reader.table(players);
        if (players == 2 && headsUpFrom && rows.size() != reader.table(2).size())
            throw std::invalid_argument(*headsUpFrom + " does not hold the same heads-up rows as " + *in);
        std::stable_sort(rows.begin(), rows.end(), [](const RangeRow& a, const RangeRow& b) {
            const auto order = [](const RangeRow& r) {
                return std::tuple(Situations::anteBigBlinds(r.ante), Situations::stackTenths(r.blinds),
                                  actionOrder(r.action));
            };
            return order(a) < order(b);
        });
        for (const RangeRow& row : rows) writer.add(players, row);
    }
    writer.write(*out);
    std::printf("%s: %zu rows, %zu distinct ranges, %s form, %.1f MB\n", out->c_str(), writer.rowCount(),
                writer.rangeCount(), form == RangeDatabaseWriter::Form::Model ? "model" : "chip",
                double(std::filesystem::file_size(*out)) / (1024.0 * 1024.0));
    return 0;
}
