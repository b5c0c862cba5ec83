#pragma once
// `rangegen equity`: builds the heads-up equity table, or shows one matchup
// from the stored table. argc/argv as a program's own: argv[0] is the word
// "equity", the options follow it.
int runEquityCommand(int argc, char** argv);
