#pragma once
// The range database a rangegen command reads: --db FILE (default the
// shipped file of the --payouts model) and its key from --config FILE.
#include <optional>
#include <string>

#include "CommandLine.h"
#include "Payouts.h"

// --payouts chip|final|bubble|satellite: none for chip (chip EV, the
// default), else the model. Throws std::invalid_argument on another name.
std::optional<engine::PayoutModel> payoutsOption(const CommandLine& cl);
// A model's database beside a chip-EV file: the chip file itself for chip
// EV, FOLDER/STEM-NAME.sqlite for the others, where the app looks for it.
std::string modelFileBeside(const std::string& chipFile, std::optional<engine::PayoutModel> model);
// A model's shipped database: db/jamletssecure.sqlite for chip EV,
// db/jamletssecure-NAME.sqlite for the others.
std::string modelDatabaseFile(std::optional<engine::PayoutModel> model);
// "chip EV" or "the NAME payouts", for what a command prints.
std::string payoutsText(std::optional<engine::PayoutModel> model);

std::string databasePath(const CommandLine& cl);
std::string databaseKey(const CommandLine& cl);
