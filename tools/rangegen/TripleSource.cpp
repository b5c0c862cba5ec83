/*
 * Loads the three-way table and gives the caller sole ownership of the matchups.
 */
#include "TripleSource.h"

#include "EquityTable3.h"

std::unique_ptr<engine::TripleMatchups> loadTripleMatchups(const std::optional<std::string>& path) {
    return std::make_unique<engine::TripleMatchups>(
        engine::EquityTable3::load(path.value_or(engine::EquityTable3::defaultPath())));
}
