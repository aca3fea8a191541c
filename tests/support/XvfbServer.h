#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A private X server (Xvfb) for tests that need a real window system. It picks a free display
// itself; the server is stopped when the object goes.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts the server with one 1280 x 1024 screen; false with errorString() when it fails.
    bool start();
    void stop();

    QString display() const { return m_display; } // ":12"
    QString errorString() const { return m_error; }
    // The given environment for a Qt program on this server.
    QProcessEnvironment environment(QProcessEnvironment base
                                    = QProcessEnvironment::systemEnvironment()) const;

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};
