// rangegen: builds the engine's data (the equity table, the range database)
// and solves single situations from the command line.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "BuildDbCommand.h"
#include "ChainCommand.h"
#include "Equity3Command.h"
#include "EquityCommand.h"
#include "EvCommand.h"
#include "RepackCommand.h"
#include "SolveCommand.h"

namespace {

// Prints to stderr, so stdout carries only a command's results. It does not exit: the caller
// chooses the status, which is 2 on both paths in main.
void usage() {
    std::fputs(
        "usage: rangegen equity [...]            build the equity table\n"
        "       rangegen equity --show AKo QQ    print one matchup from it\n"
        "       rangegen equity3 [...]           build the three-way equity table\n"
        "       rangegen equity3 --show AA KK QQ print one triple from it\n"
        "       rangegen solve --players N --ante A --stack S [--db FILE] [--config FILE] [--spots]\n"
        "                      the database's ranges of that situation\n"
        "       rangegen solve --cold --players N --ante A --stack S [--max-in-pot 2|3] [--target MBB]\n"
        "                      [--equity FILE] [--equity3 FILE] [--spots]\n"
        "                      a solve of that situation alone\n"
        "       rangegen chain --players N --ante A --seat S [--shover X] [--caller C] [--action shove|call|overcall]\n"
        "                      [--db FILE] [--config FILE]\n"
        "                      one seat's ranges from 1 to 25 BB, hand by hand\n"
        "       rangegen build-db [--out FILE] [--config FILE] [--threads N] [--max-in-pot 2|3] [--target MBB]\n"
        "                         [--equity FILE] [--equity3 FILE] [--players N,...] [--ante A,...]\n"
        "                         [--payouts chip|final|bubble|satellite [--chip-db FILE] | --payouts all]\n"
        "       rangegen ev --players N --ante A --stack S --seat X [--shover Y [--caller Z]] [--db FILE]\n"
        "                   each hand's EV in BB of X's shove (call of Y, overcall of Y and Z) over folding\n"
        "                   against the database's equilibrium, and its frequency there\n"
        "       rangegen repack --in FILE --out FILE [--model-file] [--heads-up-from FILE] [--config FILE]\n"
        "                   the rows of one database written again, as a chip file or as a model file\n"
        "A is the ante in percent of the big blind (0, 10, 12.5, 16.666, 25); S the stack in big blinds;\n"
        "--max-in-pot 2 makes the first call end the betting (default 3, the shipped model: after a shove\n"
        "and a call each seat behind may overcall, and the first overcall ends it);\n"
        "build-db --players/--ante: only those table sizes and antes, to check a change quickly;\n"
        "solve --spots: where the gains sit, spot by spot (the largest gain of a seat and its decision);\n"
        "--payouts: values by tournament equity under those payouts (solve, chain, ev and build-db; default\n"
        "chip); a model's database is db/jamletssecure-MODEL.sqlite, its heads-up rows the chip database's;\n"
        "build-db --payouts all: chip EV into --out (default db/jamletssecure.sqlite), then every model beside it;\n"
        "MBB the exploitability target of each spot in milli big blinds per hand (default 0.005, and 0.02\n"
        "under payouts from three players up; the shipped ranges of every situation must be within 0.5 per hand).\n",
        stderr);
}

}  // namespace

// Picks the command by its first word and passes its return value on as the exit status. A missing
// or unknown command gives 2 and an exception that reaches this level gives 1; a command may also
// return these itself, as solve returns 1 when it does not converge.
int main(int argc, char** argv) {
    // Must come before argv[1] is read and before the range starting at argv + 2 is formed.
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string command = argv[1];
    try {
        // The two equity commands take argc and argv shifted by one: for "rangegen equity
        // --threads 4", argc goes from 4 to 3 and argv[0] becomes "equity". They are matched
        // before the vector below is built because they do not use it.
        if (command == "equity") return runEquityCommand(argc - 1, argv + 1);
        if (command == "equity3") return runEquity3Command(argc - 1, argv + 1);
        // The remaining commands get only what follows the command word. With argc == 2 both ends
        // of the range are equal and the vector is empty, so each command then applies its own
        // defaults or complains about what it needs.
        const std::vector<std::string> args(argv + 2, argv + argc);
        if (command == "solve") return runSolveCommand(args);
        if (command == "build-db") return runBuildDbCommand(args);
        if (command == "chain") return runChainCommand(args);
        if (command == "ev") return runEvCommand(args);
        if (command == "repack") return runRepackCommand(args);
    } catch (const std::exception& e) {
        // Commands such as solve, ev and repack throw for bad options as well as for failed work,
        // so both end here with status 1 and without the usage text. The equity command catches
        // its own standard exceptions and can return 2 for bad options.
        std::fprintf(stderr, "rangegen %s: %s\n", command.c_str(), e.what());
        return 1;
    }
    // Every match above returns, so only an unknown command word gets this far.
    usage();
    return 2;
}
