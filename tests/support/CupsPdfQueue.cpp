/*
 * Runs a private CUPS scheduler from a temporary folder and adds a cups-pdf queue to it, so
 * printing tests can collect the PDF files it writes. setUp starts the scheduler first, because
 * lpadmin and lpstat reach it only through CUPS_SERVER, which startScheduler sets. It then writes
 * the backend settings and registers the queue. waitForPdf polls the output folder. The destructor
 * removes the settings file, stops cupsd and restores CUPS_SERVER.
 */
#include "CupsPdfQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

// The process id in the name keeps queues of test programs running at the same time apart.
// m_configFile is built from m_name, so m_name must stay declared before it.
CupsPdfQueue::CupsPdfQueue()
    : m_name(QStringLiteral("turvalo-test-%1").arg(QCoreApplication::applicationPid()))
    , m_configFile(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_name))
    , m_root(QDir::tempPath() + QStringLiteral("/turvalo-cups-XXXXXX"))
{ }

CupsPdfQueue::~CupsPdfQueue()
{
    QFile::remove(m_configFile);
    // cupsd gets five seconds to end after terminate, is then killed, and is waited for again.
    if (m_scheduler) {
        m_scheduler->terminate();
        if (!m_scheduler->waitForFinished(5000))
            m_scheduler->kill();
        m_scheduler->waitForFinished(2000);
    }
    // Only a run that set CUPS_SERVER is undone. A null saved value means the variable was unset
    // before, so it is removed rather than set to empty.
    if (m_serverSet) {
        if (m_previousServer.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", m_previousServer);
    }
}

// Returns false when the tool does not finish within 20 seconds, and then leaves output unchanged.
// Otherwise output gets standard output followed by standard error, and success needs a normal
// exit with code 0.
bool CupsPdfQueue::runTool(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()
                                         + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool CupsPdfQueue::schedulerRunning()
{
    QString output;
    // lpstat asks the scheduler named by CUPS_SERVER, so this checks the private cupsd only after
    // startScheduler has set that variable.
    return runTool(QStringLiteral("lpstat"), { QStringLiteral("-r") }, &output)
        && output.contains(QStringLiteral("is running"));
}

QString CupsPdfQueue::schedulerLog() const
{
    QFile log(m_root.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only the last 1000 bytes are kept, behind a separator, so the text can be appended to an
    // error message as it stands.
    return QStringLiteral("; cupsd says: ") + QString::fromLocal8Bit(log.readAll().right(1000));
}

QString CupsPdfQueue::startScheduler()
{
    if (!m_root.isValid())
        return QStringLiteral("no temporary folder for cupsd");
    // The filters run as the user lp and must reach the spool folder.
    QFile::setPermissions(m_root.path(), QFileDevice::Permissions(0x7755));
    const QDir root(m_root.path());
    for (const char *folder : { "etc/ppd", "spool/tmp", "cache", "state", "log" })
        if (!root.mkpath(QLatin1String(folder)))
            return QStringLiteral("cannot make %1 for cupsd").arg(QLatin1String(folder));
    const QByteArray top = QFile::encodeName(m_root.path());
    const QByteArray socket = top + "/cups.sock";
    QFile files(root.filePath(QStringLiteral("cups-files.conf")));
    QFile daemon(root.filePath(QStringLiteral("cupsd.conf")));
    if (!files.open(QIODevice::WriteOnly) || !daemon.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the configuration of cupsd");
    // Every path of the scheduler lies inside the temporary folder, and cupsd listens only on a
    // socket file there, with no web interface, browsing or authentication.
    files.write("ServerRoot " + top + "/etc\nRequestRoot " + top + "/spool\nTempDir " + top
                + "/spool/tmp\nCacheDir " + top + "/cache\nStateDir " + top + "/state\nAccessLog "
                + top + "/log/access_log\nErrorLog " + top + "/log/error_log\nPageLog " + top
                + "/log/page_log\n");
    daemon.write("Listen " + socket
                 + "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
    files.close();
    daemon.close();

    // This process and every program it starts use the private scheduler.
    m_previousServer = qgetenv("CUPS_SERVER");
    m_serverSet = true;
    qputenv("CUPS_SERVER", socket);

    m_scheduler = std::make_unique<QProcess>();
    m_scheduler->setProcessChannelMode(QProcess::ForwardedChannels);
    // -f keeps cupsd in the foreground, so this QProcess owns it and the destructor can stop it;
    // -c and -s name the two files written above.
    m_scheduler->start(QStringLiteral("/usr/sbin/cupsd"),
                       { QStringLiteral("-f"), QStringLiteral("-c"), daemon.fileName(),
                         QStringLiteral("-s"), files.fileName() });
    if (!m_scheduler->waitForStarted(5000))
        return QStringLiteral("cupsd does not start: ") + m_scheduler->errorString();
    const QDeadlineTimer deadline(15000);
    // Polls every 100 ms for up to 15 seconds. If cupsd exits early, its exit code is reported at
    // once instead of waiting out the deadline.
    while (!schedulerRunning()) {
        if (m_scheduler->state() == QProcess::NotRunning)
            return QStringLiteral("cupsd ended at start (exit code %1)")
                       .arg(m_scheduler->exitCode())
                + schedulerLog();
        if (deadline.hasExpired())
            return QStringLiteral("cupsd is not ready after 15 s") + schedulerLog();
        QThread::msleep(100);
    }
    return {};
}

QString CupsPdfQueue::setUp()
{
    if (!m_output.isValid())
        return QStringLiteral("no temporary folder");
    // cups-pdf writes as an unprivileged user.
    QFile::setPermissions(m_output.path(), QFileDevice::Permissions(0x7777));
    if (const QString problem = startScheduler(); !problem.isEmpty())
        return problem;

    // The cups-pdf backend reads its settings from /etc/cups whichever scheduler runs it.
    QFile config(m_configFile);
    // Writing into /etc/cups needs root. The file name carries the queue name, and the destructor
    // removes it again.
    if (!config.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1 (not root?)").arg(m_configFile);
    config.write("Out " + QFile::encodeName(m_output.path()) + "\nAnonDirName "
                 + QFile::encodeName(m_output.path()) + "\n");
    config.close();

    QString output;
    // -E enables the queue so it accepts jobs, -v gives it the cups-pdf backend and -m its model.
    // The second call makes it the scheduler's default printer.
    if (!runTool(QStringLiteral("lpadmin"),
                 { QStringLiteral("-p"), m_name, QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("cups-pdf:/") + m_name, QStringLiteral("-m"),
                   QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd") },
                 &output))
        return QStringLiteral("lpadmin failed: ") + output + schedulerLog();
    if (!runTool(QStringLiteral("lpadmin"), { QStringLiteral("-d"), m_name }, &output))
        return QStringLiteral("lpadmin -d failed: ") + output + schedulerLog();
    return {};
}

// The newest PDF not yet returned is the candidate. It is returned once two polls 300 ms apart
// find it at the same size above zero.
QString CupsPdfQueue::waitForPdf(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QString candidate;
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        const QFileInfoList files
            = QDir(m_output.path())
                  .entryInfoList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Time);
        for (const QFileInfo &file : files) {
            if (m_seen.contains(file.filePath()))
                continue;
            // Example: a file seen at 0 bytes, then at 4000, then at 4000 again is returned on the
            // third poll. A newer unseen file replaces the candidate and the count starts over.
            if (file.filePath() == candidate && file.size() == lastSize && lastSize > 0) {
                // Returned files go into m_seen, so the next call waits for a further PDF.
                m_seen.append(candidate);
                return candidate;
            }
            candidate = file.filePath();
            lastSize = file.size();
            break;
        }
        QThread::msleep(300);
    }
    return {};
}
