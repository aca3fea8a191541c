/*
 * Builds a dialog with one caption and one combo box for each main device setting that
 * TSaneScanner::MainOptions reports, and sends the changed choices to the device when Scannen is
 * pressed. OptionBoxes, FNames, FValues and FInitial are parallel lists with one entry per box, so
 * a box's index selects both the device value to send and the index the box started on.
 */
#include "scanwindows/ScanDeviceUnit.h"

#include "controls/ControlFonts.h"
#include "controls/VistaQuadButton.h"
#include "gui/MessageBoxes.h"
#include "scan/SaneScanner.h"

#include <QComboBox>
#include <QLabel>

TFormScanDevice::TFormScanDevice(QWidget *parent, TSaneScanner *twain, const QString &productName)
    : TurvaloDialog(parent)
    , FTwain(twain)
{
    setObjectName(QStringLiteral("FormScanDevice"));
    setWindowTitle(QStringLiteral("Scannereinstellungen"));
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();

    LabelDevice = new QLabel(QStringLiteral("Quellgerät: ") + productName, this);
    LabelDevice->setObjectName(QStringLiteral("LabelDevice"));
    LabelDevice->setGeometry(16, 14, 290, 16);

    int top = 42;
    const QList<ScanChoiceOption> options
        = FTwain ? FTwain->MainOptions() : QList<ScanChoiceOption>();
    for (const ScanChoiceOption &option : options) {
        auto *label = new QLabel(option.title, this);
        label->setGeometry(16, top + 3, 100, 16);
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ComboBox_") + QString::fromUtf8(option.name));
        box->addItems(option.labels);
        // A setting with no current value shows its first entry but keeps -1 in FInitial, so that
        // entry is sent on Scannen even when it was not touched.
        box->setCurrentIndex(option.current >= 0 ? option.current : 0);
        box->setGeometry(120, top, 186, 22);
        label->setBuddy(box);
        OptionBoxes.append(box);
        FNames.append(option.name);
        FValues.append(option.values);
        FInitial.append(option.current);
        // Rows are 30 pixels apart; with three settings the buttons land at 140 and the dialog is
        // 177 pixels high.
        top += 30;
    }
    if (options.isEmpty()) {
        auto *label = new QLabel(QStringLiteral("Das Quellgerät hat keine Einstellungen."), this);
        label->setGeometry(16, top + 3, 290, 16);
        top += 30;
    }

    top += 8;
    btnScan = TVistaQuadButton::Create(this, QStringLiteral("btnScan"), { 130, top, 85, 25 },
                                       QStringLiteral("Scannen"));
    btnScan->setDefault(true);
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 221, top, 85, 25 },
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);
    setFixedSize(321, top + 37);

    connect(btnScan, &TVistaQuadButton::OnClick, this, &TFormScanDevice::btnScanClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormScanDevice::reject);
}

TFormScanDevice::~TFormScanDevice() = default;

void TFormScanDevice::btnScanClick()
{
    // Only boxes changed from their starting index are sent, in list order. The first refusal
    // shows a message and keeps the dialog open, while the settings already sent stay on the
    // device.
    for (qsizetype i = 0; i < OptionBoxes.size(); ++i) {
        const int chosen = OptionBoxes.at(i)->currentIndex();
        if (chosen < 0 || chosen == FInitial.at(i))
            continue;
        if (const Status set = FTwain->SetOption(FNames.at(i), FValues.at(i).at(chosen)); !set) {
            ShowMessageBox(QStringLiteral("Die Einstellung \"") + OptionBoxes.at(i)->currentText()
                               + QStringLiteral("\" ist nicht möglich: ") + set.message(),
                           MessageKind::Error);
            return;
        }
        // Recording the sent index stops a second press from sending the same value again.
        FInitial[i] = chosen;
    }
    accept();
}
