#include "DatabaseOptions.h"

#include <stdexcept>

#include "IniConfig.h"
#include "ProjectFiles.h"

std::string databasePath(const CommandLine& cl) {
    return cl.value("db", engine::projectFile("db/jamletssecure.sqlite"));
}

std::string databaseKey(const CommandLine& cl) {
    const std::string configPath = cl.value("config", engine::IniConfig::defaultPath());
    const auto key = engine::IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    return *key;
}
