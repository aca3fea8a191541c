#include "CupsPdfQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

CupsPdfQueue::CupsPdfQueue()
    : m_name(QStringLiteral("turvalo-test-%1").arg(QCoreApplication::applicationPid()))
    , m_configFile(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_name))
{ }

CupsPdfQueue::~CupsPdfQueue()
{
    if (m_queueAdded)
        runTool(QStringLiteral("lpadmin"), { QStringLiteral("-x"), m_name });
    QFile::remove(m_configFile);
    if (m_scheduler) {
        m_scheduler->terminate();
        if (!m_scheduler->waitForFinished(5000))
            m_scheduler->kill();
        m_scheduler->waitForFinished(2000);
    }
}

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
    return runTool(QStringLiteral("lpstat"), { QStringLiteral("-r") }, &output)
        && output.contains(QStringLiteral("is running"));
}

QString CupsPdfQueue::setUp()
{
    if (!m_output.isValid())
        return QStringLiteral("no temporary folder");
    // cups-pdf writes as an unprivileged user.
    QFile::setPermissions(m_output.path(), QFileDevice::Permissions(0x7777));

    if (!schedulerRunning()) {
        QDir().mkpath(QStringLiteral("/run/cups"));
        m_scheduler = std::make_unique<QProcess>();
        m_scheduler->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_scheduler->start(QStringLiteral("/usr/sbin/cupsd"), { QStringLiteral("-f") });
        if (!m_scheduler->waitForStarted(5000))
            return QStringLiteral("cupsd does not start");
        const QDeadlineTimer deadline(15000);
        while (!schedulerRunning()) {
            if (deadline.hasExpired() || m_scheduler->state() == QProcess::NotRunning)
                return QStringLiteral("cupsd is not ready");
            QThread::msleep(100);
        }
    }

    QFile config(m_configFile);
    if (!config.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1 (not root?)").arg(m_configFile);
    config.write("Out " + QFile::encodeName(m_output.path()) + "\nAnonDirName "
                 + QFile::encodeName(m_output.path()) + "\n");
    config.close();

    QString output;
    if (!runTool(QStringLiteral("lpadmin"),
                 { QStringLiteral("-p"), m_name, QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("cups-pdf:/") + m_name, QStringLiteral("-m"),
                   QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd") },
                 &output))
        return QStringLiteral("lpadmin failed: ") + output;
    m_queueAdded = true;
    if (!runTool(QStringLiteral("lpadmin"), { QStringLiteral("-d"), m_name }, &output))
        return QStringLiteral("lpadmin -d failed: ") + output;
    return {};
}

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
            if (file.filePath() == candidate && file.size() == lastSize && lastSize > 0) {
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
