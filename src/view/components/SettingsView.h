/*
 * Connects the settings layout in QML with its mediator. The layout assigns its controls to the
 * part properties, and C++ reaches them through the getters. In the other direction, setTexts and
 * setActionsheetopened change values that QML can read but not write, and a signal announces the
 * change. ScreenView asks createMediator for the mediator when the item completes.
 */
#pragma once

#include "ScreenView.h"

// Forward declarations suffice for the pointers here; the moc includes below give the generated
// code the full types that pointer properties need.
class TapArea;
class TipButton;
class ToggleButton;
class ToggleSwitch;

Q_MOC_INCLUDE("view/components/TapArea.h")
Q_MOC_INCLUDE("view/components/TipButton.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")
Q_MOC_INCLUDE("view/components/ToggleSwitch.h")

// The settings list: the rows that lead to the ante, slider and table-size
// screens with the current values, the three on/off settings, the share
// sheet, the About page and the app's version. The texts are the mediator's.
class SettingsView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TapArea *playersettings MEMBER m_playersettings NOTIFY partsChanged)
    Q_PROPERTY(TapArea *antesettings MEMBER m_antesettings NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *copyclipboardgroup MEMBER m_copyclipboardgroup NOTIFY partsChanged)
    Q_PROPERTY(ToggleSwitch *copyclipboard MEMBER m_copyclipboard NOTIFY partsChanged)
    Q_PROPERTY(TipButton *copyclipboardtip MEMBER m_copyclipboardtip NOTIFY partsChanged)
    Q_PROPERTY(TapArea *slidersettings MEMBER m_slidersettings NOTIFY partsChanged)
    Q_PROPERTY(ToggleSwitch *abbrposition MEMBER m_abbrposition NOTIFY partsChanged)
    Q_PROPERTY(ToggleSwitch *helpposition MEMBER m_helpposition NOTIFY partsChanged)
    Q_PROPERTY(TapArea *friendgroup MEMBER m_friendgroup NOTIFY partsChanged)
    Q_PROPERTY(TapArea *aboutgroup MEMBER m_aboutgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *socialactionsheet MEMBER m_socialactionsheet NOTIFY partsChanged)
    Q_PROPERTY(TapArea *socialactionsheetdisable MEMBER m_socialactionsheetdisable NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *fbBtn MEMBER m_fbBtn NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *twitterBtn MEMBER m_twitterBtn NOTIFY partsChanged)
    // What the rows show.
    Q_PROPERTY(QString antesettingdefault READ antesettingdefault NOTIFY textsChanged)
    Q_PROPERTY(QString slidersettingsdefault READ slidersettingsdefault NOTIFY textsChanged)
    Q_PROPERTY(QString appversion READ appversion NOTIFY textsChanged)
    Q_PROPERTY(bool actionsheetopened READ actionsheetopened NOTIFY actionsheetopenedChanged)
public:
    using ScreenView::ScreenView;

    // Each part getter returns null until the layout has assigned that part, and the view does not
    // own the item through this pointer.
    TapArea *playersettings() const { return m_playersettings; }
    TapArea *antesettings() const { return m_antesettings; }
    QQuickItem *copyclipboardgroup() const { return m_copyclipboardgroup; }
    ToggleSwitch *copyclipboard() const { return m_copyclipboard; }
    TipButton *copyclipboardtip() const { return m_copyclipboardtip; }
    TapArea *slidersettings() const { return m_slidersettings; }
    ToggleSwitch *abbrposition() const { return m_abbrposition; }
    ToggleSwitch *helpposition() const { return m_helpposition; }
    TapArea *friendgroup() const { return m_friendgroup; }
    TapArea *aboutgroup() const { return m_aboutgroup; }
    QQuickItem *socialactionsheet() const { return m_socialactionsheet; }
    TapArea *socialactionsheetdisable() const { return m_socialactionsheetdisable; }
    ToggleButton *fbBtn() const { return m_fbBtn; }
    ToggleButton *twitterBtn() const { return m_twitterBtn; }

    QString antesettingdefault() const { return m_antesettingdefault; }
    QString slidersettingsdefault() const { return m_slidersettingsdefault; }
    QString appversion() const { return m_appversion; }
    // Replaces all three texts at once and emits textsChanged even when they are the same as
    // before.
    void setTexts(const QString &ante, const QString &slider, const QString &version);
    bool actionsheetopened() const { return m_actionsheetopened; }
    // Setting the current state again emits nothing, so a binding on the sheet reacts only to real
    // changes.
    void setActionsheetopened(bool opened);

signals:
    // Shared by every part property, so assigning one part makes bindings on the others
    // re-evaluate too.
    void partsChanged();
    void textsChanged();
    void actionsheetopenedChanged();

protected:
    // Called from ScreenView::componentComplete, which hands the result to the facade; the
    // mediator gets this view as a raw pointer.
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    // Written by the generated property code through MEMBER, which emits partsChanged when the
    // pointer differs, so the parts need no setters.
    TapArea *m_playersettings = nullptr;
    TapArea *m_antesettings = nullptr;
    QQuickItem *m_copyclipboardgroup = nullptr;
    ToggleSwitch *m_copyclipboard = nullptr;
    TipButton *m_copyclipboardtip = nullptr;
    TapArea *m_slidersettings = nullptr;
    ToggleSwitch *m_abbrposition = nullptr;
    ToggleSwitch *m_helpposition = nullptr;
    TapArea *m_friendgroup = nullptr;
    TapArea *m_aboutgroup = nullptr;
    QQuickItem *m_socialactionsheet = nullptr;
    TapArea *m_socialactionsheetdisable = nullptr;
    ToggleButton *m_fbBtn = nullptr;
    ToggleButton *m_twitterBtn = nullptr;
    // Empty until the first setTexts call, so rows bound to these texts start blank.
    QString m_antesettingdefault;
    QString m_slidersettingsdefault;
    QString m_appversion;
    bool m_actionsheetopened = false;
};
