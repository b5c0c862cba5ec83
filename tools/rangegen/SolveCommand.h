#pragma once
#include <string>
#include <vector>

// rangegen solve --players N --ante A --stack S [--equity FILE] [--target MBB]
int runSolveCommand(const std::vector<std::string>& args);
