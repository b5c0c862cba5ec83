#pragma once

#include <QQuickItem>

#include <memory>

class BaseMediator;

// The base of every view type: once its layout is complete and it has been
// added to its parent, it registers a new mediator of its kind for itself.
class ScreenView : public QQuickItem
{
    Q_OBJECT
public:
    explicit ScreenView(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    virtual std::unique_ptr<BaseMediator> createMediator() = 0;
};
