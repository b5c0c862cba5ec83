/*
 * Finds the training quiz through the facade and waits until it is in a given state and has drawn
 * a frame. Each lookup asks the facade again, so a null result means that the mediator, or its
 * view, is not there now.
 */
#include "TrainingRun.h"

#include "ApplicationFacade.h"
#include "view/components/TrainingView.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace TrainingRun {

TrainingView *view()
{
    TrainingViewMediator *quiz = mediator();
    return quiz ? qobject_cast<TrainingView *>(quiz->view()) : nullptr;
}

TrainingViewMediator *mediator()
{
    return qobject_cast<TrainingViewMediator *>(
        ApplicationFacade::getInstance().retrieveMediator(TrainingViewMediator::NAME));
}

bool waitForState(TrainingViewMediator::State state, int timeoutMs)
{
    const bool reached = QTest::qWaitFor(
        [state] {
            // Looked up on each poll, since the mediator may not be registered when the wait
            // begins.
            TrainingViewMediator *quiz = mediator();
            return quiz && quiz->state() == state;
        },
        timeoutMs);
    if (!reached)
        return false;
    QQuickWindow *window = mediator()->view()->window();
    // The spy listens before update() asks for a frame, so that frame cannot be missed.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    return frame.wait(2000);
}

}  // namespace TrainingRun
