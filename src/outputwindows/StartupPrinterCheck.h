#pragma once

#include <QObject>
#include <QStringList>

#include <future>
#include <optional>

// The printer check of the start: asks the printing system for its printers on a worker thread,
// since the answer can take a while and the first window does not need it. When the answer is
// in, the event loop shows the missing-printer information if there is no printer and sets
// VarUnit::PrinterIndex: the stored index when there is one, else the system's current printer
// (-1 without printers). Until then PrinterIndex holds the stored index or -1.
class StartupPrinterCheck : public QObject
{
    Q_OBJECT

public:
    explicit StartupPrinterCheck(QObject *parent = nullptr);
    ~StartupPrinterCheck() override;

    void start(std::optional<int> storedIndex);
    bool isFinished() const { return m_applied; }
    // Waits for the answer and applies it now (for a command that needs the printer at once).
    void waitForFinished();

Q_SIGNALS:
    void finished();

private:
    struct Printers
    {
        QStringList names;
        QString defaultName;
    };
    void apply();

    std::optional<int> m_storedIndex;
    std::future<Printers> m_lookup;
    bool m_applied = false;
};
