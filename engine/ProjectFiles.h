#pragma once
// Where the engine's tools, tests and benchmarks find the project's own files
// (engine/data/, db/, config/), given as paths relative to the project's top
// folder. That folder is the one the environment variable JAMLET_SOURCE_DIR
// names; else the nearest folder above the running program that holds
// engine/data/ (a build folder inside the source tree); else the working
// folder. No path of the machine that built the program is kept in it.
#include <string>

namespace engine {

std::string projectFile(const std::string& relative);

}  // namespace engine
