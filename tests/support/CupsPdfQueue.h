#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real CUPS print queue of the cups-pdf virtual printer, for tests that print. Each object
// runs a scheduler of its own on a private socket (CUPS_SERVER points this process and the
// programs it starts there), so tests on the same machine never see or change each other's
// printers, and the system's printers stay untouched. The queue is the default printer of that
// scheduler; the PDF files that arrive are collected. Needs root, as cupsd and lpadmin do.
class CupsPdfQueue
{
public:
    CupsPdfQueue();
    ~CupsPdfQueue();
    CupsPdfQueue(const CupsPdfQueue &) = delete;
    CupsPdfQueue &operator=(const CupsPdfQueue &) = delete;

    // Empty when the queue is ready, otherwise why it could not be set up.
    QString setUp();

    QString name() const { return m_name; }
    QString outputFolder() const { return m_output.path(); }

    // Waits for the next PDF to arrive whole; returns its path or empty after the timeout.
    QString waitForPdf(int timeoutMs = 20000);

private:
    bool runTool(const QString &program, const QStringList &arguments, QString *output = nullptr);
    bool schedulerRunning();
    QString startScheduler();
    // The end of the scheduler's error log, for a report.
    QString schedulerLog() const;

    QString m_name;
    QString m_configFile;
    QTemporaryDir m_root;
    QTemporaryDir m_output;
    std::unique_ptr<QProcess> m_scheduler;
    QByteArray m_previousServer;
    bool m_serverSet = false;
    QStringList m_seen;
};
