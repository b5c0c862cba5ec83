/*
 * Maps each payout model to its settings value, caption and sentence ending through one table. The
 * lookups by model index that table directly, while fromSetting() searches it in the other
 * direction.
 */
#include "PayoutScenarios.h"

#include "types/SettingsType.h"

namespace {

struct Scenario
{
    engine::PayoutModel model;
    const QString &setting;
    const char *label;
    const char *phrase;
};

// Rows have to follow the numeric order of engine::PayoutModel, starting at 0, because
// scenarioOf() uses the enum value as the index.
const Scenario kScenarios[] = {
    {engine::PayoutModel::Chip, SettingsType::PAYOUTS_CHIP, "Chip EV", ""},
    {engine::PayoutModel::FinalTable, SettingsType::PAYOUTS_FINAL, "Final Table", " at a final table"},
    {engine::PayoutModel::Bubble, SettingsType::PAYOUTS_BUBBLE, "Bubble", " on the money bubble"},
    {engine::PayoutModel::Satellite, SettingsType::PAYOUTS_SATELLITE, "Satellite", " in a satellite"},
};

const Scenario &scenarioOf(engine::PayoutModel model)
{
    // There is no range check: a model without a row in the table would read past its end.
    return kScenarios[int(model)];
}

}  // namespace

QString PayoutScenarios::settingOf(engine::PayoutModel model)
{
    return scenarioOf(model).setting;
}

std::optional<engine::PayoutModel> PayoutScenarios::fromSetting(const QString &value)
{
    for (const Scenario &scenario : kScenarios)
        if (value == scenario.setting)
            return scenario.model;
    return std::nullopt;
}

QString PayoutScenarios::label(engine::PayoutModel model)
{
    return QString::fromLatin1(scenarioOf(model).label);
}

QString PayoutScenarios::phrase(engine::PayoutModel model)
{
    return QString::fromLatin1(scenarioOf(model).phrase);
}

OptionTable PayoutScenarios::options(const QList<engine::PayoutModel> &offered)
{
    OptionTable table;
    // Walking the engine's list rather than `offered` makes the order and any repeats in `offered`
    // irrelevant.
    for (engine::PayoutModel model : engine::kPayoutModels)
        if (offered.contains(model))
            table.append({label(model), settingOf(model), {}, -1});
    return table;
}
