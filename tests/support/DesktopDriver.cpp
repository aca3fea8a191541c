/*
 * Drives a desktop for tests that start the program as a separate process. start checks that
 * xdotool and openbox are installed, starts m_xvfb and then openbox with m_xvfb's environment, and
 * stop undoes both. Every tool is run with that environment, so windows are found, clicked and
 * captured there alone. The Wait methods poll every 100 ms with QTest::qWait, which keeps this
 * process's events running, and give empty or false when their time is up.
 */
#include "DesktopDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

DesktopDriver::~DesktopDriver()
{
    stop();
}

bool DesktopDriver::start()
{
    // A missing tool leaves a clear message in m_error before anything is started.
    for (const char *tool : { "xdotool", "openbox" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return false;
        }
    }
    if (!m_xvfb.start()) {
        m_error = m_xvfb.errorString();
        return false;
    }
    m_windowManager.setProcessEnvironment(m_xvfb.environment());
    m_windowManager.start(QStringLiteral("openbox"), QStringList());
    if (!m_windowManager.waitForStarted(10000)) {
        m_error = QStringLiteral("openbox did not start: ") + m_windowManager.errorString();
        return false;
    }
    QTest::qWait(500);
    return true;
}

void DesktopDriver::stop()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.kill();
        m_windowManager.waitForFinished(5000);
    }
    m_xvfb.stop();
}

// HOME and the XDG folders lie inside home, so the started program keeps its settings and caches
// there. The runtime folder is open to its owner alone, as the XDG base directory rules expect.
QProcessEnvironment DesktopDriver::ProgramEnvironment(const QString &home) const
{
    QProcessEnvironment environment = m_xvfb.environment();
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    return environment;
}

// Returns empty both when xdotool prints nothing and when it does not finish within 10 seconds.
QString DesktopDriver::XdoTool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_xvfb.environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString DesktopDriver::FindWindow(const QString &name) const
{
    // The escaped name is anchored at both ends, so "Information" matches only a window titled
    // exactly that. Of several matches, the first window id is returned.
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    return XdoTool({ QStringLiteral("search"), QStringLiteral("--name"), pattern })
        .section(u'\n', 0, 0);
}

QString DesktopDriver::WaitForWindow(const QString &name, int milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (const QString found = FindWindow(name); !found.isEmpty())
            return found;
        QTest::qWait(100);
    }
    return {};
}

bool DesktopDriver::WaitForNoWindow(const QString &name, int milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (FindWindow(name).isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

QString DesktopDriver::WaitForVisibleWindow(const QString &name, int milliseconds) const
{
    // --onlyvisible makes a window that exists but is not shown count as absent.
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        const QString found = XdoTool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern });
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QTest::qWait(100);
    }
    return {};
}

bool DesktopDriver::WaitForNoVisibleWindow(const QString &name, int milliseconds) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (XdoTool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), pattern })
                .isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

// ImageMagick's import captures the given window id. A null image means it failed or ran longer
// than 20 seconds.
QImage DesktopDriver::Screenshot(const QString &window, const QString &path) const
{
    QProcess import;
    import.setProcessEnvironment(m_xvfb.environment());
    import.start(QStringLiteral("import"), { QStringLiteral("-window"), window, path });
    if (!import.waitForFinished(20000) || import.exitCode() != 0)
        return {};
    return QImage(path);
}

void DesktopDriver::PressIn(const QString &window, const QString &keys) const
{
    // --sync waits until the window is active, so the keys, in xdotool's key syntax such as
    // Return, go to this window.
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QTest::qWait(200);
    XdoTool({ QStringLiteral("key"), keys });
    QTest::qWait(300);
}

void DesktopDriver::ClickIn(const QString &window, int x, int y) const
{
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QTest::qWait(200);
    // x and y are relative to the window, and the click uses button 1.
    XdoTool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
              QString::number(y), QStringLiteral("click"), QStringLiteral("1") });
    QTest::qWait(500);
}

// Returns the id of the Benutzerverwaltung window, or empty when the program does not start within
// 10 seconds or that window does not appear within 60.
QString DesktopDriver::StartProgram(QProcess &program, const QString &executable,
                                    const QString &home) const
{
    program.setProcessEnvironment(ProgramEnvironment(home));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(executable, QStringList());
    if (!program.waitForStarted(10000))
        return {};
    QElapsedTimer timer;
    timer.start();
    QString userDialog;
    // On each pass, a window titled Information is dismissed with Return before the awaited window
    // is searched for.
    while (userDialog.isEmpty() && timer.elapsed() < 60000) {
        if (const QString note = FindWindow(QStringLiteral("Information")); !note.isEmpty())
            PressIn(note, QStringLiteral("Return"));
        userDialog = FindWindow(QStringLiteral("Benutzerverwaltung"));
        QTest::qWait(200);
    }
    return userDialog;
}
