#include "outputwindows/StartupPrinterCheck.h"

#include "data/VarUnit.h"
#include "gui/PrinterWarning.h"

#include <QPrinterInfo>

StartupPrinterCheck::StartupPrinterCheck(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("StartupPrinterCheck"));
}

StartupPrinterCheck::~StartupPrinterCheck()
{
    // The worker must not outlive the application object.
    if (m_lookup.valid())
        m_lookup.wait();
}

void StartupPrinterCheck::start(std::optional<int> storedIndex)
{
    m_storedIndex = storedIndex;
    m_applied = false;
    VarUnit::PrinterIndex = storedIndex.value_or(-1);
    m_lookup = std::async(std::launch::async, [this] {
        Printers printers;
        printers.names = QPrinterInfo::availablePrinterNames();
        if (!printers.names.isEmpty())
            printers.defaultName = QPrinterInfo::defaultPrinterName();
        QMetaObject::invokeMethod(this, &StartupPrinterCheck::apply, Qt::QueuedConnection);
        return printers;
    });
}

void StartupPrinterCheck::waitForFinished()
{
    apply();
}

void StartupPrinterCheck::apply()
{
    if (m_applied || !m_lookup.valid())
        return;
    m_applied = true;
    const Printers printers = m_lookup.get();
    int systemIndex = -1;
    if (printers.names.isEmpty()) {
        WarnNoPrinter();
    } else {
        systemIndex = int(printers.names.indexOf(printers.defaultName));
        if (systemIndex < 0)
            systemIndex = 0;
    }
    VarUnit::PrinterIndex = m_storedIndex.value_or(systemIndex);
    Q_EMIT finished();
}
