#pragma once
#include <string>
#include <vector>

// rangegen ev --players N --ante A --stack S --seat X [--shover Y [--caller Z]]
//             [--db FILE] [--config FILE] [--equity FILE] [--equity3 FILE]
int runEvCommand(const std::vector<std::string>& args);
