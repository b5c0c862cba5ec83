#include "DatabaseOptions.h"

#include <stdexcept>

#include "IniConfig.h"
#include "ProjectFiles.h"

std::optional<engine::PayoutModel> payoutsOption(const CommandLine& cl) {
    const std::string name = cl.value("payouts", "chip");
    const std::optional<engine::PayoutModel> model = engine::payoutModelFromName(name);
    if (!model) throw std::invalid_argument("--payouts is chip, final, bubble or satellite, not " + name);
    if (*model == engine::PayoutModel::Chip) return std::nullopt;
    return model;
}

std::string modelDatabaseFile(std::optional<engine::PayoutModel> model) {
    if (!model) return engine::projectFile("db/jamletssecure.sqlite");
    return engine::projectFile("db/jamletssecure-" + std::string(engine::payoutModelName(*model)) + ".sqlite");
}

std::string payoutsText(std::optional<engine::PayoutModel> model) {
    return model ? "the " + std::string(engine::payoutModelName(*model)) + " payouts" : "chip EV";
}

std::string databasePath(const CommandLine& cl) { return cl.value("db", modelDatabaseFile(payoutsOption(cl))); }

std::string databaseKey(const CommandLine& cl) {
    const std::string configPath = cl.value("config", engine::IniConfig::defaultPath());
    const auto key = engine::IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    return *key;
}
