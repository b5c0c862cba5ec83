#pragma once

#include "utils/RandomSource.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <memory>

class NavigatorMenu;
class Orientation;
class ScreenNavigator;
class TapArea;

Q_MOC_INCLUDE("view/components/NavigatorMenu.h")
Q_MOC_INCLUDE("view/components/ScreenNavigator.h")
Q_MOC_INCLUDE("view/components/TapArea.h")

// The root object of the app: the window's content, holding the main view with
// its screen navigator, the tab bar area, the quick-tip layer and, while it
// runs, the training quiz. When it is complete it starts the app through the
// facade.
class Jamlet : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *mainview MEMBER m_mainview NOTIFY partsChanged)
    Q_PROPERTY(ScreenNavigator *navigator MEMBER m_navigator NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *navbar MEMBER m_navbar NOTIFY partsChanged)
    Q_PROPERTY(NavigatorMenu *navmenu MEMBER m_navmenu NOTIFY partsChanged)
    Q_PROPERTY(TapArea *quicktipgroup MEMBER m_quicktipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *quicktiparea MEMBER m_quicktiparea NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *quicktiptext MEMBER m_quicktiptext NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *tiptextgroup MEMBER m_tiptextgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *tiptext MEMBER m_tiptext NOTIFY partsChanged)
    // The text of the quick tip's label, which the layout binds to.
    Q_PROPERTY(QString tipText READ tipText WRITE setTipText NOTIFY tipTextChanged)
    // What the quick tip is about, in the root's coordinates, and whether its
    // highlight fits it exactly (else it is a band across the window around
    // it); the layout places the highlight and the text box from them.
    Q_PROPERTY(QRectF tipTarget READ tipTarget NOTIFY tipTargetChanged)
    Q_PROPERTY(bool tipFitsTarget READ tipFitsTarget NOTIFY tipTargetChanged)
    // The launch image covers the window for at least launchImageDuration ms.
    Q_PROPERTY(bool launchImageShown READ launchImageShown NOTIFY launchImageShownChanged)
    Q_PROPERTY(int launchImageDuration MEMBER m_launchImageDuration NOTIFY partsChanged)
    // How long the splash screen shows before the app gets ready.
    Q_PROPERTY(int splashDuration MEMBER m_splashDuration NOTIFY partsChanged)
    // How long the training quiz shows its loading page before the first
    // question of its first run.
    Q_PROPERTY(int firstQuestionDelay MEMBER m_firstQuestionDelay NOTIFY partsChanged)
    // The training quiz is up, over everything but the launch image.
    Q_PROPERTY(bool trainingShown READ trainingShown NOTIFY trainingShownChanged)
public:
    explicit Jamlet(QQuickItem *parent = nullptr);
    ~Jamlet() override;

    QQuickItem *mainview() const { return m_mainview; }
    ScreenNavigator *navigator() const { return m_navigator; }
    QQuickItem *navbar() const { return m_navbar; }
    NavigatorMenu *navmenu() const { return m_navmenu; }
    TapArea *quicktipgroup() const { return m_quicktipgroup; }
    QQuickItem *quicktiparea() const { return m_quicktiparea; }
    QQuickItem *quicktiptext() const { return m_quicktiptext; }
    QQuickItem *tiptextgroup() const { return m_tiptextgroup; }
    QQuickItem *tiptext() const { return m_tiptext; }

    QString tipText() const { return m_tipText; }
    void setTipText(const QString &text);
    QRectF tipTarget() const { return m_tipTarget; }
    bool tipFitsTarget() const { return m_tipFitsTarget; }
    void setTipTarget(const QRectF &target, bool fitsTarget);
    bool launchImageShown() const { return m_launchImageShown; }
    int splashDuration() const { return m_splashDuration; }
    int firstQuestionDelay() const { return m_firstQuestionDelay; }
    bool trainingShown() const { return m_trainingShown; }
    void setTrainingShown(bool shown);

    // The window's orientation; on first use a desktop one for this window.
    Orientation &orientation();
    void setOrientation(std::unique_ptr<Orientation> orientation);
    // Where the training quiz draws its questions and hands from.
    RandomSource &randomSource() { return m_random; }

signals:
    void partsChanged();
    void tipTextChanged();
    void tipTargetChanged();
    void launchImageShownChanged();
    void trainingShownChanged();

protected:
    void componentComplete() override;

private:
    QQuickItem *m_mainview = nullptr;
    ScreenNavigator *m_navigator = nullptr;
    QQuickItem *m_navbar = nullptr;
    NavigatorMenu *m_navmenu = nullptr;
    TapArea *m_quicktipgroup = nullptr;
    QQuickItem *m_quicktiparea = nullptr;
    QQuickItem *m_quicktiptext = nullptr;
    QQuickItem *m_tiptextgroup = nullptr;
    QQuickItem *m_tiptext = nullptr;
    QString m_tipText;
    QRectF m_tipTarget;
    bool m_tipFitsTarget = false;
    bool m_launchImageShown = true;
    bool m_trainingShown = false;
    int m_launchImageDuration = 3000;
    int m_splashDuration = 2000;
    int m_firstQuestionDelay = 2000;
    QTimer m_launchTimer;
    std::unique_ptr<Orientation> m_orientation;
    RandomSource m_random;
};
