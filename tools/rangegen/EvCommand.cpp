/*
 * Prints, for each hand class, how much acting gains over folding and how often the equilibrium
 * acts. The command line becomes a MarginRequest, which MarginQuery answers from the range
 * database and the margins loaded from the two equity tables. Failures are thrown, not printed,
 * and main turns them into a message and exit status 1.
 */
#include "EvCommand.h"

#include <cstdio>
#include <stdexcept>

#include "CommandLine.h"
#include "DatabaseOptions.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "IniConfig.h"
#include "MarginQuery.h"
#include "RangeDatabaseReader.h"

using namespace engine;

int runEvCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"players", "ante", "stack", "seat", "shover", "caller", "db", "config", "equity",
                                "equity3", "payouts"});
    MarginRequest request;
    request.players = int(cl.number("players", 2));
    request.ante = cl.value("ante", "0");
    request.blinds = cl.value("stack", "10");
    const std::optional<std::string> seat = cl.value("seat");
    // The other request fields have defaults or may stay empty, but no seat can be assumed.
    if (!seat) throw std::invalid_argument("--seat is needed");
    request.seat = *seat;
    request.shover = cl.value("shover", "");
    request.caller = cl.value("caller", "");
    request.payouts = payoutsOption(cl);

    const std::string configPath = cl.value("config", IniConfig::defaultPath());
    // The database is opened with a key from the config file, so a config without one stops the
    // command before any database or table is read.
    const auto key = IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    const RangeDatabaseReader database(databasePath(cl), *key);
    const auto margins = DecisionMargins::load(cl.value("equity", EquityTable::defaultPath()),
                                               cl.value("equity3", EquityTable3::defaultPath()));
    // An empty answer means the situation is not stored, which is reported as an error rather than
    // as a table of zeros.
    const std::optional<MarginAnswer> answer = MarginQuery(database, *margins).answer(request);
    if (!answer) throw std::runtime_error("the database has no situation of " + std::to_string(request.players) +
                                          " players, ante " + request.ante + ", stack " + request.blinds);

    // The seats named decide the wording: no shover is a shove, a shover alone a call, a shover
    // and a caller an overcall.
    const char* act = request.shover.empty() ? "shoving" : request.caller.empty() ? "calling" : "overcalling";
    if (request.payouts)
        std::printf("# %s: tournament equity in BB at the table's average chip value\n", payoutsText(request.payouts).c_str());
    std::printf("# %s over folding, in BB, against the equilibrium; the equilibrium's frequency of %s\n", act, act);
    for (int h = 0; h < kClasses; ++h) {
        const std::string name = HandClass::fromIndex(h).name();
        if (answer->margins.reached(h))
            std::printf("%-4s %+8.3f %6.3f\n", name.c_str(), answer->margins.margin[h], answer->frequencies[h]);
        else  // the cards the others hold leave none of this hand
            std::printf("%-4s %8s %6.3f\n", name.c_str(), "-", answer->frequencies[h]);
    }
    return 0;
}
