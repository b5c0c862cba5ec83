/*
 * Prints, hand by hand, at which stack depths one seat's stored range holds that hand. The command
 * line settles the situation first: seat, shover, caller and action, with the missing ones derived
 * from those given. The reader then returns one row per stack, and those rows drive everything
 * after. Each hand class becomes one line, built by running the same interval search twice, once
 * for range membership and once for mixed frequencies. A closing line counts irregularities over
 * the same rows.
 */
#include "ChainCommand.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "DatabaseOptions.h"
#include "RangeDatabaseReader.h"
#include "Situations.h"
#include "StackChains.h"

using namespace engine;

namespace {

std::string stack(int tenths) { return Situations::stackText(tenths); }

// "1–9.4, 11.2–12" for the stacks where `in` holds, "" when none.
template <typename In>
std::string intervals(const std::vector<StoredRow>& rows, In in) {
    // Rows must come in ascending stack order, since runs are found by comparing neighbours.
    // Tenths 10, 11 and 13, all holding, give "1–1.1, 1.3": 13 is not 11 + 1, so a stack absent
    // from the rows breaks the run.
    std::string out;
    for (std::size_t s = 0; s < rows.size();) {
        if (!in(rows[s])) {
            ++s;
            continue;
        }
        std::size_t e = s;
        // Only consecutive stacks make an interval.
        while (e + 1 < rows.size() && in(rows[e + 1]) && rows[e + 1].tenths == rows[e].tenths + 1) ++e;
        if (!out.empty()) out += ", ";
        out += stack(rows[s].tenths);
        if (e > s) out += "\u2013" + stack(rows[e].tenths);
        // Resuming after the run's last row keeps a stack from being printed twice.
        s = e + 1;
    }
    return out;
}

// `text` padded with blanks to `width` characters on the screen (the dashes take three bytes).
std::string padded(std::string text, std::size_t width) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "1–9.4" counts 5
    // characters from 7 bytes and gets 39 blanks at width 44. A printf width would count bytes and
    // shift the last column.
    std::size_t shown = 0;
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    // Text already at or over the width stays uncut; the test also keeps the unsigned subtraction
    // from wrapping.
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int runChainCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"players", "ante", "seat", "shover", "caller", "action", "db", "config", "payouts"});
    const int players = int(cl.number("players", 2));
    const std::string ante = cl.value("ante", "0");
    const auto seat = cl.value("seat");
    if (!seat) throw std::invalid_argument("--seat names the seat whose ranges to print");
    // Without --shover the seat is its own shover, which is what makes "shove" the default action
    // below.
    const std::string shover = cl.value("shover", *seat);
    const std::string caller = cl.value("caller", "");
    // A caller implies an overcall, a shover other than the seat a call, and --seat alone a shove.
    // An explicit --action overrides this, so the combination is checked again afterwards.
    const std::string action =
        lower(cl.value("action", !caller.empty() ? "overcall" : shover == *seat ? "shove" : "call"));
    std::string title;
    if (action == "shove") title = "Shove";
    else if (action == "call") title = "Call";
    else if (action == "overcall") title = "Overcall";
    else throw std::invalid_argument("--action is shove, call or overcall");
    if (title == "Overcall" && caller.empty()) throw std::invalid_argument("an overcall needs --caller");
    // This covers overcalls too: with --caller but no --shover, the shover has defaulted to the
    // seat and the command stops here.
    if (title != "Shove" && lower(shover) == lower(*seat)) throw std::invalid_argument("a call needs --shover");

    const std::string path = databasePath(cl);
    const RangeDatabaseReader reader(path, databaseKey(cl));
    const std::vector<StoredRow> rows = reader.chain(players, ante, title, *seat, shover, caller);
    // Past this point front() and back() are valid, which the header line relies on.
    if (rows.empty()) throw std::runtime_error("no such rows in " + path);

    if (const auto model = payoutsOption(cl)) std::printf("under %s\n", payoutsText(model).c_str());
    std::printf("%d players, ante %s%% of the big blind: %s %s%s%s, %s to %s BB (%zu stacks), from %s\n", players,
                ante.c_str(), title.c_str(), seat->c_str(), title == "Shove" ? "" : (" vs " + shover).c_str(),
                caller.empty() ? "" : (" " + caller).c_str(), stack(rows.front().tenths).c_str(),
                stack(rows.back().tenths).c_str(), rows.size(), path.c_str());
    std::printf("%-4s %-44s %s\n", "hand", "in the range at (BB)", "the equilibrium mixes it at (BB: lowest-highest frequency)");
    std::vector<HandSet> ranges;
    for (const StoredRow& r : rows) ranges.push_back(r.hands);
    for (int h = 0; h < kClasses; ++h) {
        // Strictly between 0 and 1: a hand always or never played at a stack is not mixed there.
        const auto mixes = [h](const StoredRow& r) { return r.frequencies[h] > 0 && r.frequencies[h] < 1; };
        std::string band = intervals(rows, mixes);
        if (!band.empty()) {
            // Starting from the opposite ends lets the first mixed row replace both; a non-empty
            // band guarantees there is one.
            double lo = 1, hi = 0;
            for (const StoredRow& r : rows)
                if (mixes(r)) {
                    lo = std::min(lo, r.frequencies[h]);
                    hi = std::max(hi, r.frequencies[h]);
                }
            char f[40];
            std::snprintf(f, sizeof f, " (%.3f\u2013%.3f)", lo, hi);
            band += f;
        }
        std::string in = intervals(rows, [h](const StoredRow& r) { return r.hands[h]; });
        if (in.empty()) in = "never";
        std::printf("%-4s %s %s\n", HandClass::fromIndex(h).name().c_str(), padded(in, 44).c_str(), band.c_str());
    }
    std::vector<ClassVector> mixed;
    for (const StoredRow& r : rows) mixed.push_back(r.frequencies);
    // All three vectors have one entry per row, in row order.
    const ChainCounts c = StackChains::count(ranges, mixed, std::vector<double>(rows.size(), 1.0));
    std::printf("single-stack holes and islands: %ld; hands that change three times or more: %ld\n", c.blinks,
                c.changingOften);
    return 0;
}
