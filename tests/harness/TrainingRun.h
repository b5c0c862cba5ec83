#pragma once

#include "view/TrainingViewMediator.h"

#include <QVariantMap>

class AppHarness;
class TrainingView;

// Starts the training quiz in a booted app the way the training settings'
// Start does (the keys stored, then HIDE_MAIN_VIEW and PREPARE_TRAINING),
// with the quiz's random source seeded, and watches it.
namespace TrainingRun {
// Keys not given keep what the store holds.
bool start(AppHarness &app, const QVariantMap &keys, quint64 seed);
TrainingView *view(AppHarness &app);
TrainingViewMediator *mediator();
bool waitForState(TrainingViewMediator::State state, int timeoutMs = 6000);
}  // namespace TrainingRun
