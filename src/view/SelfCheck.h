#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class AppWindow;
class Responder;

// The app's start-and-report mode (`jamlet --self-check`): the app starts as
// on a player's device, and the check passes once the first screen shows and
// the range database has answered that screen's question. A failed open, a
// warning on the way (a missing part of an install shows as one) or no
// answer within the time fails it. It ends with one line saying what it saw.
class SelfCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 30000;

    explicit SelfCheck(QObject *parent = nullptr);
    ~SelfCheck() override;

    // Watches `window` from now on; `finished` follows exactly once.
    void start(AppWindow *window);

signals:
    void finished(bool passed, const QString &report);

private:
    void poll();
    bool firstScreenShows() const;
    void ask();
    void finish(bool passed, const QString &report);
    static void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QPointer<AppWindow> m_window;
    QTimer m_poll;
    QElapsedTimer m_clock;
    std::unique_ptr<Responder> m_responder;
    QString m_answer;
    QStringList m_warnings;
    bool m_done = false;
};
