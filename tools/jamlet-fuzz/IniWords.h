#pragma once

#include <random>
#include <string>
#include <vector>

// What settings files are made of, for the two INI readers' fuzzers.
namespace IniWords {
std::vector<std::string> corpus();
std::vector<std::string> words();
// A value of letters, digits and inner blanks, as a key or an id is written.
std::string plainValue(std::mt19937_64 &random);
}  // namespace IniWords
