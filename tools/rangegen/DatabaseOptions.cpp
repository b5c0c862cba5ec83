/*
 * Works out which range database a command opens and with which key. The payout model chosen on
 * the command line selects the default file name, and the key comes from the configuration file.
 */
#include "DatabaseOptions.h"

#include <filesystem>
#include <stdexcept>

#include "IniConfig.h"
#include "ProjectFiles.h"

std::optional<engine::PayoutModel> payoutsOption(const CommandLine& cl) {
    const std::string name = cl.value("payouts", "chip");
    const std::optional<engine::PayoutModel> model = engine::payoutModelFromName(name);
    if (!model) throw std::invalid_argument("--payouts is chip, final, bubble or satellite, not " + name);
    // Chip EV becomes an empty optional, which the functions below read as "no suffix" and "chip
    // EV".
    if (*model == engine::PayoutModel::Chip) return std::nullopt;
    return model;
}

std::string modelFileBeside(const std::string& chipFile, std::optional<engine::PayoutModel> model) {
    if (!model) return chipFile;
    std::filesystem::path out = chipFile;
    // Only the file name changes, the folder stays: "db/x.sqlite" with a model named bubble
    // becomes "db/x-bubble.sqlite".
    out.replace_filename(out.stem().string() + "-" + std::string(engine::payoutModelName(*model)) +
                         out.extension().string());
    return out.string();
}

std::string modelDatabaseFile(std::optional<engine::PayoutModel> model) {
    return modelFileBeside(engine::projectFile("db/jamletssecure.sqlite"), model);
}

std::string payoutsText(std::optional<engine::PayoutModel> model) {
    return model ? "the " + std::string(engine::payoutModelName(*model)) + " payouts" : "chip EV";
}

// The default is computed even when --db is given, so an unknown --payouts name throws in either
// case.
std::string databasePath(const CommandLine& cl) { return cl.value("db", modelDatabaseFile(payoutsOption(cl))); }

std::string databaseKey(const CommandLine& cl) {
    const std::string configPath = cl.value("config", engine::IniConfig::defaultPath());
    // Only a missing entry is caught here; whether the key fits the database shows when it is
    // opened.
    const auto key = engine::IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    return *key;
}
