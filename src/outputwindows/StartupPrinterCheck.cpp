/*
 * Looks up the system's printers once on a std::async thread and applies the answer on the calling
 * thread. apply blocks in future::get, warns when the list is empty, and fills
 * VarUnit::PrinterIndex.
 */
#include "outputwindows/StartupPrinterCheck.h"

#include "data/VarUnit.h"
#include "gui/PrinterWarning.h"

#include <QPrinterInfo>

StartupPrinterCheck::StartupPrinterCheck(std::optional<int> storedIndex, QObject *parent)
    : QObject(parent)
    , m_storedIndex(storedIndex)
{
    setObjectName(QStringLiteral("StartupPrinterCheck"));
    // PrinterIndex is usable at once; apply may replace it later.
    VarUnit::PrinterIndex = storedIndex.value_or(-1);
}

StartupPrinterCheck::~StartupPrinterCheck()
{
    // The worker must not outlive the application object.
    if (m_lookup.valid())
        m_lookup.wait();
}

void StartupPrinterCheck::begin()
{
    // At most one look-up, and none after the answer was taken.
    if (m_lookup.valid() || m_applied)
        return;
    m_lookup = std::async(std::launch::async, [this] {
        Printers printers;
        printers.names = QPrinterInfo::availablePrinterNames();
        if (!printers.names.isEmpty())
            printers.defaultName = QPrinterInfo::defaultPrinterName();
        return printers;
    });
}

void StartupPrinterCheck::waitForFinished()
{
    begin();
    apply();
}

void StartupPrinterCheck::apply()
{
    // Without a look-up nothing is applied. m_applied is set before get, so the answer is taken
    // only once.
    if (m_applied || !m_lookup.valid())
        return;
    m_applied = true;
    const Printers printers = m_lookup.get();
    int systemIndex = -1;
    if (printers.names.isEmpty()) {
        WarnNoPrinter();
    } else {
        systemIndex = int(printers.names.indexOf(printers.defaultName));
        // A default printer missing from the list counts as the first one.
        if (systemIndex < 0)
            systemIndex = 0;
    }
    // A stored index wins even when no printer exists.
    VarUnit::PrinterIndex = m_storedIndex.value_or(systemIndex);
    Q_EMIT finished();
}
