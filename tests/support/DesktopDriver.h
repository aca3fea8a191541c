#pragma once

#include "XvfbServer.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A private desktop for tests that use the real program as a person does: an X server, a window
// manager (openbox) and xdotool for keys and clicks. Windows are named by their X window ids.
class DesktopDriver
{
public:
    DesktopDriver() = default;
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver &) = delete;
    DesktopDriver &operator=(const DesktopDriver &) = delete;

    // False with errorString() when a tool is missing or the server does not start.
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    // The environment of a program whose home and XDG folders lie below the given folder.
    QProcessEnvironment ProgramEnvironment(const QString &home) const;
    // Runs xdotool; its output without the line end.
    QString XdoTool(const QStringList &arguments) const;
    // The first window with exactly this name: now, or within the time; else empty.
    QString FindWindow(const QString &name) const;
    QString WaitForWindow(const QString &name, int milliseconds = 30000) const;
    bool WaitForNoWindow(const QString &name, int milliseconds = 30000) const;
    // The same for mapped windows only: a dialog that was closed but not destroyed is gone.
    QString WaitForVisibleWindow(const QString &name, int milliseconds = 30000) const;
    bool WaitForNoVisibleWindow(const QString &name, int milliseconds = 30000) const;
    // A picture of the window, written to the path (ImageMagick's import); null on failure.
    QImage Screenshot(const QString &window, const QString &path) const;
    // Brings the window to the front and presses the keys (xdotool's names, e.g. "ctrl+s").
    void PressIn(const QString &window, const QString &keys) const;
    // Clicks the left button at a point of the window.
    void ClickIn(const QString &window, int x, int y) const;
    // Starts the program with a home of its own and answers the note a machine without
    // printers shows; the id of the user dialog, or empty when it did not open in a minute.
    QString StartProgram(QProcess &program, const QString &executable, const QString &home) const;

private:
    XvfbServer m_xvfb;
    QProcess m_windowManager;
    QString m_error;
};
