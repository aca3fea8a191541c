#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryFile>

// A private X server (Xvfb) for tests that need a real window system. The server picks a
// display that no other server holds (-displayfd), so tests and other programs on the same
// machine never meet; it runs with -noreset, since a server that resets when its last client
// leaves refuses the next program for a moment. The server is stopped when the object goes.
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts the server with one 1280 x 1024 screen and waits until a client can connect;
    // false with errorString() when it fails.
    bool start();
    void stop();
    bool running() const { return m_server.state() == QProcess::Running; }

    QString display() const { return m_display; } // ":12"
    // Why the server could not start or ended, with the end of its own output.
    QString errorString() const;
    // The given environment for a Qt program on this server.
    QProcessEnvironment environment(QProcessEnvironment base
                                    = QProcessEnvironment::systemEnvironment()) const;

private:
    bool clientConnects() const;
    bool fail(const QString &reason);

    QProcess m_server;
    QTemporaryFile m_log;
    QString m_display;
    QString m_error;
};
