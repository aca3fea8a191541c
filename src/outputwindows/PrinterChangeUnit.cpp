/*
 * Lets the user pick one of the system's printers before a print job. The list is filled once on
 * construction, and a timer keeps the setup button enabled only while an entry is selected.
 * "Einstellungen" opens the chosen printer's page setup through PagePrinter. "Drucken" stores the
 * selected row in VarUnit::PrinterIndex and accepts; PagePrinter::PrinterNameAt later turns that
 * row back into a name against the system's list.
 */
#include "outputwindows/PrinterChangeUnit.h"

#include "controls/ControlFonts.h"
#include "data/VarUnit.h"
#include "gui/PrinterWarning.h"
#include "outputwindows/PagePrinter.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

TFormPrinterChange::TFormPrinterChange(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormPrinterChange"));
    setWindowTitle(QStringLiteral("Drucken"));
    setFont(ControlFonts::Tahoma(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(313, 131);

    Label1 = new QLabel(QStringLiteral("Drucker wählen:"), this);
    Label1->setGeometry(16, 16, 280, 16);
    ComboBox_Printer = new QComboBox(this);
    ComboBox_Printer->setObjectName(QStringLiteral("ComboBox_Printer"));
    ComboBox_Printer->setMaxVisibleItems(12);
    ComboBox_Printer->setGeometry(16, 36, 281, 22);

    Button_Setup = new QPushButton(QStringLiteral("Einstellungen"), this);
    Button_Setup->setObjectName(QStringLiteral("Button_Setup"));
    Button_Setup->setGeometry(16, 90, 89, 25);
    Button_Setup->setAutoDefault(false);
    Button_Print = new QPushButton(QStringLiteral("Drucken"), this);
    Button_Print->setObjectName(QStringLiteral("Button_Print"));
    Button_Print->setGeometry(112, 90, 89, 25);
    // Enter presses "Drucken"; the other two buttons are not auto-default, so they never take that
    // role.
    Button_Print->setDefault(true);
    Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(208, 90, 89, 25);
    Button_Cancel->setAutoDefault(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TFormPrinterChange::Timer1Timer);
    connect(Button_Setup, &QPushButton::clicked, this, &TFormPrinterChange::Button_SetupClick);
    connect(Button_Print, &QPushButton::clicked, this, &TFormPrinterChange::Button_PrintClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TFormPrinterChange::Button_CancelClick);

    FormCreate();
    // One call before the timer starts sets the button's state at once instead of after the first
    // 300 ms.
    Timer1Timer();
    Timer1->start();
}

int TFormPrinterChange::PreselectedIndex(int printerIndex, int count)
{
    // With no printers, -1 selects nothing in the list.
    if (count <= 0)
        return -1;
    // A stored index outside the list, or above 255, falls back to the first printer. With 3
    // printers, 5 gives 0 and 2 stays 2.
    return printerIndex >= 0 && printerIndex <= count - 1 && printerIndex <= 255 ? printerIndex : 0;
}

void TFormPrinterChange::FormCreate()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    ComboBox_Printer->clear();
    ComboBox_Printer->addItems(printers);
    // Without printers the list stays empty with no selection, and the timer keeps "Einstellungen"
    // disabled.
    if (printers.isEmpty()) {
        WarnNoPrinter();
        return;
    }
    ComboBox_Printer->setCurrentIndex(
        PreselectedIndex(VarUnit::PrinterIndex, static_cast<int>(printers.size())));
}

void TFormPrinterChange::Timer1Timer()
{
    Button_Setup->setEnabled(ComboBox_Printer->currentIndex() >= 0);
}

void TFormPrinterChange::Button_SetupClick()
{
    // With nothing selected the text is empty, and ShowPrinterSetup returns at once.
    PagePrinter::ShowPrinterSetup(ComboBox_Printer->currentText());
}

void TFormPrinterChange::Button_PrintClick()
{
    // -1 when nothing is selected, as with no printers.
    VarUnit::PrinterIndex = ComboBox_Printer->currentIndex();
    accept();
}

void TFormPrinterChange::Button_CancelClick()
{
    reject();
}
