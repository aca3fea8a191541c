#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// One scanner as the source list shows it.
struct ScanSource
{
    QByteArray deviceName; // SANE's name, e.g. "test:0"
    QString productName; // vendor and model, at most 32 characters
};

// One of the device's main settings with the values it accepts.
struct ScanChoiceOption
{
    QByteArray name; // "resolution", "mode", "source"
    QString title; // German caption
    QStringList values; // as the device names them
    QStringList labels; // as the dialog shows them
    int current = -1; // index into values
};

// The result of reading one page.
struct ScanOutcome
{
    enum class Result { Done, Cancelled, Failed };
    Result result = Result::Failed;
    QImage page;
    QString error; // German, for Failed
};

// The scanner interface of the scan dialog over SANE: loading (sane_init) and unloading
// (sane_exit), the list of sources, opening one, its main settings and reading one page. SANE is
// process-wide, so only one loaded object may exist at a time; the object unloads when it goes.
class TSaneScanner
{
public:
    TSaneScanner() = default;
    ~TSaneScanner();
    TSaneScanner(const TSaneScanner &) = delete;
    TSaneScanner &operator=(const TSaneScanner &) = delete;

    // True when SANE is loaded (also when it already was).
    bool LoadLibrary();
    // Closes an open device and unloads SANE; nothing when it is not loaded.
    void UnloadLibrary();
    bool IsLoaded() const { return m_loaded; }

    // The sources in SANE's order, read anew on every call; empty when not loaded.
    QList<ScanSource> Sources();

    // Opens the source (closing another one first).
    Status OpenSource(const ScanSource &source);
    void CloseSource();
    bool IsOpen() const { return m_handle != nullptr; }

    // Resolution, mode and source where the open device offers them as settable choices.
    QList<ScanChoiceOption> MainOptions() const;
    Status SetOption(const QByteArray &name, const QString &value);

    // Reads one page from the open device. Runs on any one thread while no other call is made on
    // this object; cancel may be set from another thread and ends the transfer after the next
    // block. progress gets the share read, 0 to 100.
    ScanOutcome ReadPage(const std::atomic<bool> &cancel, const std::function<void(int)> &progress,
                         int maxSide);

    // The German text for a SANE status.
    static QString StatusText(int status);

private:
    bool m_loaded = false;
    void *m_handle = nullptr;
};

// The product name shown for a device: vendor and model, cut to 32 characters.
QString ScanProductName(const QString &vendor, const QString &model);
