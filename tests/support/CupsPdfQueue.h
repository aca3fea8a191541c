#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real CUPS print queue of the cups-pdf virtual printer, for tests that print. It starts a
// scheduler when none runs (and stops it again), adds the queue as the default printer and
// collects the PDF files that arrive. Needs root, as lpadmin does.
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

    QString m_name;
    QString m_configFile;
    QTemporaryDir m_output;
    std::unique_ptr<QProcess> m_scheduler;
    QStringList m_seen;
    bool m_queueAdded = false;
};
