#pragma once

#include <QObject>
#include <QStringList>

#include <future>
#include <optional>

// The printer check of the start: asks the printing system for its printers on a worker thread
// while the main window is built and painted, since the answer can take a while (and loads the
// printing system's libraries) and the first window does not need it. waitForFinished, called
// before the user dialog opens, takes the answer: it shows the missing-printer information if
// there is no printer and sets VarUnit::PrinterIndex: the stored index when there is one, else
// the system's current printer (-1 without printers). Until then PrinterIndex holds the stored
// index or -1.
class StartupPrinterCheck : public QObject
{
    Q_OBJECT

public:
    // `storedIndex` is the printer index of Quorvi.ini, when it has one.
    StartupPrinterCheck(std::optional<int> storedIndex, QObject *parent = nullptr);
    ~StartupPrinterCheck() override;

    // Starts the look-up on its worker thread (once).
    void begin();
    bool isFinished() const { return m_applied; }
    // Looks up now if that has not begun, waits for the answer and applies it.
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
