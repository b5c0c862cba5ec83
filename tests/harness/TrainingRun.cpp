#include "TrainingRun.h"

#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "view/components/TrainingView.h"

#include <QSignalSpy>
#include <QTest>

namespace TrainingRun {

bool start(AppHarness &app, const QVariantMap &keys, quint64 seed)
{
    app.root()->randomSource().seed(seed);
    SettingsManager &settings = SettingsManager::getInstance();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        settings.cacheSetting(it.key(), it.value());
    ApplicationFacade &facade = ApplicationFacade::getInstance();
    facade.sendNotification(ApplicationEvent::HIDE_MAIN_VIEW);
    facade.sendNotification(ApplicationEvent::PREPARE_TRAINING);
    return QTest::qWaitFor([&] { return view(app) && mediator(); }, 5000);
}

TrainingView *view(AppHarness &app)
{
    return app.root() ? app.root()->findChild<TrainingView *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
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
            TrainingViewMediator *quiz = mediator();
            return quiz && quiz->state() == state;
        },
        timeoutMs);
    if (!reached)
        return false;
    // A frame, so that what the state shows is placed before a tap or a picture.
    QTest::qWait(30);
    return true;
}

}  // namespace TrainingRun
