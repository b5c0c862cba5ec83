#pragma once

#include "Jamlet.h"
#include "framework/Mediator.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

class KeyConsumer;
class QuickTipPresenter;

// The root object's mediator: turns navigation notifications into pushes and
// pops, keeps the record of the current and previous screen, shows and hides
// the main view and the training quiz, shows quick tips and eats hardware keys.
class ApplicationMediator : public Mediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ApplicationMediator");

    explicit ApplicationMediator(Jamlet *root);
    ~ApplicationMediator() override;

    QStringList listNotificationInterests() const override;
    void handleNotification(const Notification &notification) override;
    void onRegister() override;
    void onRemove() override;

    const QString &lastMediator() const { return m_lastMediator; }

private:
    struct Navigation {
        enum Kind { Push, Pop } kind;
        QUrl screen;              // for a push
        QString mediatorName;     // what lastMediator becomes; empty: from the record
    };
    void navigate(const Navigation &navigation);
    void showTrainingPage();
    void hideTrainingPage();

    QPointer<Jamlet> m_root;
    QString m_lastMediator;
    QHash<QString, Navigation> m_navigations;
    QuickTipPresenter *m_quickTips;
    KeyConsumer *m_keys;
};
