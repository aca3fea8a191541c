#include "XvfbServer.h"

#include <QStandardPaths>

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed (package xvfb)");
        return false;
    }
    // Xvfb writes the number of the display it chose to the given descriptor.
    m_server.start(xvfb,
                   { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!m_server.waitForStarted(10000)) {
        m_error = m_server.errorString();
        return false;
    }
    QByteArray number;
    while (!number.contains('\n') && m_server.state() == QProcess::Running
           && m_server.waitForReadyRead(10000))
        number += m_server.readAllStandardOutput();
    bool isNumber = false;
    const int displayNumber = number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        m_error = QStringLiteral("Xvfb did not report its display");
        stop();
        return false;
    }
    m_display = QLatin1Char(':') + QString::number(displayNumber);
    return true;
}

void XvfbServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QProcessEnvironment XvfbServer::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    base.insert(QStringLiteral("DISPLAY"), m_display);
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return base;
}
