#include "CupsPdfQueue.h"
#include "XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Ends a started program by its process id when the test leaves.
class ProgramRun
{
public:
    explicit ProgramRun(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TURVALO_EXE), QStringList());
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess &process() { return m_process; }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Why the program is no longer there; its own messages went to the test's output.
    QString endReport() const
    {
        if (m_process.error() == QProcess::FailedToStart)
            return QStringLiteral("the program did not start: ") + m_process.errorString();
        return QStringLiteral("the program ended (exit code %1)").arg(m_process.exitCode());
    }

private:
    QProcess m_process;
};

} // namespace

// The real program under a private X server, each run with a home folder of its own.
class TestMainWindowProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startShowsWindowWithUserDialog();
    void startWithoutPrinterShowsNote();
    void secondCopyIsRefused();
    void missingDataFolderEndsBeforeTheWindow();

private:
    // The program's environment with HOME and the XDG folders below the given folder.
    QProcessEnvironment Environment(const QString &home) const;
    // The names of all windows of the server.
    QStringList WindowNames() const;
    // Waits until the predicate holds for the window names. Otherwise why not: the program or
    // the X server ended, or a minute went by (a busy machine may take long to start a program);
    // with the windows there are.
    QString WaitForWindows(const ProgramRun &program,
                           const std::function<bool(const QStringList &)> &predicate) const;

    XvfbServer m_xvfb;
    // With a printer the program starts without its missing-printer note.
    CupsPdfQueue m_printer;
};

void TestMainWindowProcess::initTestCase()
{
    QVERIFY2(m_xvfb.start(), qPrintable(m_xvfb.errorString()));
    const QString printerProblem = m_printer.setUp();
    QVERIFY2(printerProblem.isEmpty(), qPrintable(printerProblem));
}

QProcessEnvironment TestMainWindowProcess::Environment(const QString &home) const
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

QStringList TestMainWindowProcess::WindowNames() const
{
    QProcess info;
    info.setProcessEnvironment(m_xvfb.environment());
    info.start(QStringLiteral("xwininfo"),
               { QStringLiteral("-root"), QStringLiteral("-tree"), QStringLiteral("-display"),
                 m_xvfb.display() });
    if (!info.waitForFinished(10000))
        return {};
    static const QRegularExpression line(QStringLiteral("0x[0-9a-f]+ \"([^\"]*)\""));
    QStringList names;
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    for (auto it = line.globalMatch(output); it.hasNext();)
        names.append(it.next().captured(1));
    return names;
}

QString TestMainWindowProcess::WaitForWindows(
    const ProgramRun &program, const std::function<bool(const QStringList &)> &predicate) const
{
    QElapsedTimer timer;
    timer.start();
    QString problem;
    while (problem.isEmpty()) {
        if (predicate(WindowNames()))
            return {};
        if (!m_xvfb.running())
            problem = m_xvfb.errorString();
        else if (!program.running())
            problem = program.endReport();
        else if (timer.elapsed() > 60000)
            problem = QStringLiteral("no such windows after a minute");
        else
            QTest::qWait(200);
    }
    return problem + QStringLiteral("; windows: ") + WindowNames().join(QStringLiteral(" | "));
}

namespace {

int CountMainWindows(const QStringList &names)
{
    int count = 0;
    for (const QString &name : names)
        count += name.startsWith(QStringLiteral("Turvalo (64-bit) ")) ? 1 : 0;
    return count;
}

} // namespace

void TestMainWindowProcess::startShowsWindowWithUserDialog()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    ProgramRun program(Environment(home.path()));
    QVERIFY(program.process().waitForStarted(10000));
    const QString problem = WaitForWindows(program, [](const QStringList &names) {
        return CountMainWindows(names) == 1 && names.contains(QStringLiteral("Benutzerverwaltung"));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::qWait(500); // let both windows paint
    // The help file lies beside the program, so a normal start reports no missing help; the
    // printer queue is there, so there is no note about a missing printer either.
    QVERIFY(!WindowNames().contains(QStringLiteral("Fehlermeldung")));
    QVERIFY(!WindowNames().contains(QStringLiteral("Information")));

    // The picture stays in the test's own home folder for a look after the run.
    QVERIFY(QDir().mkpath(QDir::homePath()));
    const QString shot = QDir::home().filePath(QStringLiteral("mainwindow-start.png"));
    QFile::remove(shot);
    QProcess import;
    import.setProcessEnvironment(m_xvfb.environment());
    import.start(QStringLiteral("import"),
                 { QStringLiteral("-display"), m_xvfb.display(), QStringLiteral("-window"),
                   QStringLiteral("root"), shot });
    QVERIFY2(import.waitForFinished(30000) && import.exitCode() == 0,
             "import (imagemagick) failed");
    const QImage image(shot);
    QCOMPARE(image.size(), QSize(1280, 1024));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));

    // Nothing was played, so the audio libraries are not loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Widgets"));
    QVERIFY(!mapped.contains("libQt6Multimedia"));
    QVERIFY(!mapped.contains("libpulse"));

    // The program's data folders exist, and nothing was chosen yet.
    QVERIFY(QFileInfo(home.filePath(QStringLiteral(".local/share/Turvalo"))).isDir());
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("Documents/Turvalo/Daten"))).isDir());
    QVERIFY(program.running());
}

void TestMainWindowProcess::startWithoutPrinterShowsNote()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = Environment(home.path());
    // A print server that is not there: the system has no printer.
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no-cups")));
    ProgramRun program(environment);
    QVERIFY(program.process().waitForStarted(10000));
    // The note comes while the window starts, and the program goes on; the user dialog follows
    // once the note is answered, or is already there when the printing system answered late.
    const QString problem = WaitForWindows(program, [](const QStringList &names) {
        return CountMainWindows(names) == 1 && names.count(QStringLiteral("Information")) == 1;
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::qWait(500);
    QCOMPARE(WindowNames().count(QStringLiteral("Information")), 1);
    QVERIFY(program.running());
}

void TestMainWindowProcess::secondCopyIsRefused()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QProcessEnvironment environment = Environment(home.path());
    ProgramRun first(environment);
    QVERIFY(first.process().waitForStarted(10000));
    QString problem = WaitForWindows(
        first, [](const QStringList &names) { return CountMainWindows(names) == 1; });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const qsizetype plainBoxes = WindowNames().count(QStringLiteral("Turvalo"));

    ProgramRun second(environment);
    QVERIFY(second.process().waitForStarted(10000));
    // The second copy shows its plain message box (captioned with the program's name) and no
    // window of its own.
    problem = WaitForWindows(second, [plainBoxes](const QStringList &names) {
        return names.count(QStringLiteral("Turvalo")) > plainBoxes;
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::qWait(500);
    QCOMPARE(CountMainWindows(WindowNames()), 1);
    QVERIFY(second.running());
    second.process().kill();
    QVERIFY(second.process().waitForFinished(5000));
    QVERIFY(first.running());
    QCOMPARE(CountMainWindows(WindowNames()), 1);
}

void TestMainWindowProcess::missingDataFolderEndsBeforeTheWindow()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = Environment(home.path());
    // A file where the application data folder should be: no folder can be made below it.
    QFile blocker(home.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), blocker.fileName());

    ProgramRun program(environment);
    QVERIFY(program.process().waitForStarted(10000));
    const QString problem = WaitForWindows(program, [](const QStringList &names) {
        return names.contains(QStringLiteral("Fehlermeldung"));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTest::qWait(500);
    QCOMPARE(CountMainWindows(WindowNames()), 0);
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Documents/Turvalo"))));
}

QTEST_GUILESS_MAIN(TestMainWindowProcess)
#include "TestMainWindowProcess.moc"
