#pragma once

#include "gui/TurvaloDialog.h"

#include <QList>

class QComboBox;
class QLabel;
class TSaneScanner;
class TVistaQuadButton;

// The scanner's own settings before a scan: resolution, colour mode and paper source where the
// device offers them. "Scannen" sets them on the device and accepts; "Abbrechen" leaves the
// device as it was.
class TFormScanDevice : public TurvaloDialog
{
    Q_OBJECT

public:
    TFormScanDevice(QWidget *parent, TSaneScanner *twain, const QString &productName);
    ~TFormScanDevice() override;

    QLabel *LabelDevice;
    // One box per setting, named after it: "ComboBox_resolution", "ComboBox_mode", ...
    QList<QComboBox *> OptionBoxes;
    TVistaQuadButton *btnScan;
    TVistaQuadButton *btnCancel;

    void btnScanClick();

private:
    TSaneScanner *FTwain;
    QList<QByteArray> FNames;
    QList<QStringList> FValues;
    QList<int> FInitial;
};
