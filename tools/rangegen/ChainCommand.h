#pragma once
#include <string>
#include <vector>

// rangegen chain --players N --ante A --seat S [--shover X] [--caller C] [--action shove|call|overcall]
//                [--db FILE] [--config FILE]
int runChainCommand(const std::vector<std::string>& args);
