#pragma once
#include <string>
#include <vector>

// rangegen repack --in FILE --out FILE [--model-file] [--config FILE]
int runRepackCommand(const std::vector<std::string>& args);
