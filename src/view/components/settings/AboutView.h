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
    // Which scenarios the page explains: those the database offers.
    Q_PROPERTY(bool finalTableShown READ finalTableShown NOTIFY tablesChanged)
    Q_PROPERTY(bool bubbleShown READ bubbleShown NOTIFY tablesChanged)
    Q_PROPERTY(bool satelliteShown READ satelliteShown NOTIFY tablesChanged)
public:
    using ScreenView::ScreenView;

    ToggleButton *backbtn() const { return m_backbtn; }
    QString version() const;
    QQuickItem *payoutsection() const { return m_payoutsection; }
    const QVariantList &finalTablePrizes() const { return m_finalTablePrizes; }
    const QVariantList &satelliteSeats() const { return m_satelliteSeats; }
    bool finalTableShown() const { return m_finalTableShown; }
    bool bubbleShown() const { return m_bubbleShown; }
    bool satelliteShown() const { return m_satelliteShown; }
    void setPayoutTables(const QVariantList &finalTablePrizes, const QVariantList &satelliteSeats);
    void setScenariosShown(bool finalTable, bool bubble, bool satellite);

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
    bool m_finalTableShown = true;
    bool m_bubbleShown = true;
    bool m_satelliteShown = true;
};
