#pragma once
#include <string>
#include <vector>

// rangegen build-db [--out FILE] [--config FILE] [--equity FILE] [--threads N] [--target MBB]
int runBuildDbCommand(const std::vector<std::string>& args);
