#pragma once

#include "framework/Facade.h"

#include "Jamlet.h"

#include <QPointer>

#include <memory>

class AnalyticsService;
class Browser;

// The app's one facade: it registers the app's commands when it is created and
// starts the app when the root object is complete.
class ApplicationFacade : public Facade
{
    Q_OBJECT
public:
    static inline const QString STARTUP = QStringLiteral("STARTUP");

    static ApplicationFacade &getInstance();
    // Forgets the facade with its registries (tests start each case afresh).
    static void destroyInstance();

    void startup(Jamlet *app);
    Jamlet *application() const { return m_application; }

    AnalyticsService &analyticsService() const { return *m_analytics; }
    void setAnalyticsService(std::unique_ptr<AnalyticsService> service);
    Browser &browser() const { return *m_browser; }
    void setBrowser(std::unique_ptr<Browser> browser);

    ~ApplicationFacade() override;

private:
    ApplicationFacade();
    void initializeController();

    QPointer<Jamlet> m_application;
    std::unique_ptr<AnalyticsService> m_analytics;
    std::unique_ptr<Browser> m_browser;
};
