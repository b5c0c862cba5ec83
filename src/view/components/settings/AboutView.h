#pragma once

#include "view/components/ScreenView.h"

#include <QVariantList>

class ToggleButton;

Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The About page: what the app does, its version and how its ranges are made,
// with a button back to the settings list.
class AboutView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleButton *backbtn MEMBER m_backbtn NOTIFY partsChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    // The payout scenarios' part of the page, shown when the database offers
    // them, and its tables: the final table's prizes ({place, prize}) and a
    // satellite's seats by table size ({players, seats}), as captions.
    Q_PROPERTY(QQuickItem *payoutsection MEMBER m_payoutsection NOTIFY partsChanged)
    Q_PROPERTY(QVariantList finalTablePrizes READ finalTablePrizes NOTIFY tablesChanged)
    Q_PROPERTY(QVariantList satelliteSeats READ satelliteSeats NOTIFY tablesChanged)
public:
    using ScreenView::ScreenView;

    ToggleButton *backbtn() const { return m_backbtn; }
    QString version() const;
    QQuickItem *payoutsection() const { return m_payoutsection; }
    const QVariantList &finalTablePrizes() const { return m_finalTablePrizes; }
    const QVariantList &satelliteSeats() const { return m_satelliteSeats; }
    void setPayoutTables(const QVariantList &finalTablePrizes, const QVariantList &satelliteSeats);

signals:
    void partsChanged();
    void tablesChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    ToggleButton *m_backbtn = nullptr;
    QQuickItem *m_payoutsection = nullptr;
    QVariantList m_finalTablePrizes;
    QVariantList m_satelliteSeats;
};
