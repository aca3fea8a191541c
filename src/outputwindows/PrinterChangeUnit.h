#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// The small printer choice before printing: the system's printers in its order, the printer's
// own settings, and "Drucken", which keeps the choice in VarUnit::PrinterIndex.
class TFormPrinterChange : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPrinterChange(QWidget *parent = nullptr);

    // The entry selected at start for this index and this many printers.
    static int PreselectedIndex(int printerIndex, int count);

    void FormCreate();
    void Timer1Timer();
    void Button_SetupClick();
    void Button_PrintClick();
    void Button_CancelClick();

    QLabel *Label1;
    QComboBox *ComboBox_Printer;
    QPushButton *Button_Setup;
    QPushButton *Button_Print;
    QPushButton *Button_Cancel;
    QTimer *Timer1;
};
