#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every message the app logs while it lives; debug and info lines
// stop here, warnings go on to the test's own handler (which fails on them).
class MessageLog
{
public:
    MessageLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&MessageLog::record);
    }
    ~MessageLog() { qInstallMessageHandler(s_previous); }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    const QStringList &lines() const { return s_lines; }
    QStringList linesWith(const QString &text) const { return s_lines.filter(text); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_lines.append(message);
        if (type != QtDebugMsg && type != QtInfoMsg && s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
