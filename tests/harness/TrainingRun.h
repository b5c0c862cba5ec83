#pragma once

#include "view/TrainingViewMediator.h"

class TrainingView;

// Watches the training quiz of a booted app: its view over the window, its
// mediator and the state it is in.
namespace TrainingRun {
TrainingView *view();
TrainingViewMediator *mediator();
// Waits for the state and then for a frame, so that what it shows is placed
// before a tap or a picture.
bool waitForState(TrainingViewMediator::State state, int timeoutMs = 6000);
}  // namespace TrainingRun
