#pragma once
// `rangegen equity3`: builds the three-way equity table, or shows one triple
// from the stored table. argc/argv as a program's own: argv[0] is the word
// "equity3", the options follow it.
int runEquity3Command(int argc, char** argv);
