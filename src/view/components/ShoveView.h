#pragma once

#include "InputScreenView.h"

// The home screen: table size, ante, the player's seat and stack, and the
// way on to the shove range or the big blind calculator.
class ShoveView : public InputScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TipButton *positiontip MEMBER m_positiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *positiontipgroup MEMBER m_positiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(QString positionCaption READ positionCaption NOTIFY captionsChanged)
public:
    using InputScreenView::InputScreenView;

    TipButton *positiontip() const { return m_positiontip; }
    QQuickItem *positiontipgroup() const { return m_positiontipgroup; }

    QString positionCaption() const { return m_positionCaption; }
    void setPositionCaption(const QString &caption);

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    TipButton *m_positiontip = nullptr;
    QQuickItem *m_positiontipgroup = nullptr;
    QString m_positionCaption;
};
