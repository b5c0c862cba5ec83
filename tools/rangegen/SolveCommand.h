#pragma once
#include <string>
#include <vector>

// rangegen solve --players N --ante A --stack S [--db FILE] [--config FILE]: the database's ranges;
// with --cold [--max-in-pot 2|3] [--target MBB] [--equity FILE] [--equity3 FILE], a solve of that situation alone
int runSolveCommand(const std::vector<std::string>& args);
