/*
 * Runs Xvfb as a child process, reads the display it chose and checks with xdpyinfo that clients
 * can connect. Every failing step goes through fail, which keeps the reason and stops the server.
 * The server's error output goes to a temporary log whose end errorString adds to the report, and
 * environment gives a child process the settings for this display through Qt's xcb platform.
 */
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

XvfbServer::XvfbServer()
    : m_log(QDir::tempPath() + QStringLiteral("/turvalo-xvfb-XXXXXX.log"))
{ }

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::fail(const QString &reason)
{
    m_error = reason;
    // Stopping here means that a half-started server never outlives a failed start.
    stop();
    return false;
}

bool XvfbServer::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return fail(QStringLiteral("Xvfb is not installed (package xvfb)"));
    // The server's messages go to a file: a pipe that nobody reads could stall it.
    if (!m_log.open())
        return fail(QStringLiteral("no file for the Xvfb log"));
    m_server.setStandardErrorFile(m_log.fileName());
    // Xvfb writes the number of the display it chose to the given descriptor once it listens.
    m_server.start(xvfb,
                   { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                     QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!m_server.waitForStarted(10000))
        return fail(QStringLiteral("Xvfb does not start: ") + m_server.errorString());
    // With -displayfd 1 the number arrives on the server's standard output. It is collected until
    // a newline arrives, the server ends or 30 s pass; for example "12\n" gives ":12".
    QByteArray number;
    const QDeadlineTimer deadline(30000);
    while (!number.contains('\n') && m_server.state() == QProcess::Running
           && !deadline.hasExpired()) {
        // The wait is at most the time left, but at least 1 ms, so an expired deadline never hands
        // 0 or a negative value to waitForReadyRead.
        m_server.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        number += m_server.readAllStandardOutput();
    }
    bool isNumber = false;
    // Empty or partial output fails toInt, so both a timeout and an early end arrive here; the
    // server's state picks the message.
    const int displayNumber = number.trimmed().toInt(&isNumber);
    if (!isNumber)
        return fail(m_server.state() == QProcess::Running
                        ? QStringLiteral("Xvfb did not report a display within 30 s")
                        : QStringLiteral("Xvfb ended before it reported a display"));
    m_display = QLatin1Char(':') + QString::number(displayNumber);

    // The server listens once it reported; a client that connects proves it is ours to use.
    const QDeadlineTimer connectDeadline(10000);
    // The check is repeated every 100 ms for up to 10 s, and each xdpyinfo probe may take up to 10
    // s of its own.
    while (!clientConnects()) {
        if (!running())
            return fail(QStringLiteral("Xvfb ended after it reported display ") + m_display);
        if (connectDeadline.hasExpired())
            return fail(QStringLiteral("no client can connect to display ") + m_display);
        QThread::msleep(100);
    }
    return true;
}

bool XvfbServer::clientConnects() const
{
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral("xdpyinfo"), { QStringLiteral("-display"), m_display });
    // Success needs a normal exit with code 0 within 10 s; a probe that cannot start fails
    // waitForFinished.
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

void XvfbServer::stop()
{
    // Returns at once when no server runs, so the destructor and fail may both call it.
    if (m_server.state() == QProcess::NotRunning)
        return;
    // SIGTERM first with 5 s to end, then SIGKILL and the default wait of waitForFinished.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QString XvfbServer::errorString() const
{
    QString report = m_error;
    // A server that ended by itself after it had a display, with no reason recorded, is reported
    // with its exit code.
    if (m_server.state() == QProcess::NotRunning && m_error.isEmpty() && !m_display.isEmpty())
        report = QStringLiteral("Xvfb on display %1 ended (exit code %2)")
                     .arg(m_display)
                     .arg(m_server.exitCode());
    QFile log(m_log.fileName());
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray text = log.readAll().trimmed();
        if (!text.isEmpty())
            report += QStringLiteral("; Xvfb says: ") + QString::fromLocal8Bit(text.right(1000));
    }
    return report;
}

QProcessEnvironment XvfbServer::environment(QProcessEnvironment base) const
{
    // WAYLAND_DISPLAY is removed so that the child sees only this X display.
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    base.insert(QStringLiteral("DISPLAY"), m_display);
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return base;
}
