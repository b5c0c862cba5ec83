#pragma once

#include "BaseManager.h"

#include <QList>
#include <QPair>
#include <QString>

// The labels of the input screens, looked up by key.
class LocalizationModel : public BaseManager, public ManagerSingleton<LocalizationModel>
{
    Q_OBJECT
public:
    explicit LocalizationModel(const Token *token = nullptr);

    // The value of the last label named `key`; empty when there is none.
    QString getLabel(const QString &key) const;

private:
    QList<QPair<QString, QString>> m_labels;
};
