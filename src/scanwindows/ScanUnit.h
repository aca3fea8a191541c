#pragma once

#include "gui/TurvaloDialog.h"
#include "scan/SaneScanner.h"

#include <QImage>

#include <atomic>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QThread;
class QTimer;
class TVistaGradPanel;
class TVistaGroupBox;
class TVistaInfoCap;
class TVistaQuadButton;

// The scan dialog: chooses a scanner, scans one page, shows it, turns it, lets the user give it
// another pixel size and saves it as a JPG, BMP, PNG or PDF file. SANE is loaded only while the
// dialog needs it. The transfer runs on a thread of its own, so the dialog stays responsive; it
// can be stopped, and closing the dialog stops it too.
class TFormScan : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormScan(QWidget *parent = nullptr);
    ~TFormScan() override;

    // True once a file was saved.
    bool SaveScanOK = false;

    TVistaInfoCap *VistaInfoCap1;
    TVistaGroupBox *VBoxImage;
    QFrame *ShowBevel;
    QLabel *ImportImage;
    TVistaQuadButton *btnSelect;
    TVistaQuadButton *btnScan;
    QProgressBar *ProgressScan;
    TVistaQuadButton *btnStop;
    TVistaQuadButton *btnRotate;
    TVistaGroupBox *VBoxSize;
    QLabel *LabelCreate;
    QLineEdit *EditWidth;
    QLabel *LabelUpdate;
    QLineEdit *EditHeight;
    TVistaQuadButton *btnSave;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;
    TVistaGradPanel *StatusInfo;
    QTimer *Timer1;

    QImage ScanBitmap() const { return FScanBitmap; }
    // What the preview shows, 340 x 475.
    QImage PreviewImage() const { return FPreview; }
    int SelectIndex() const { return FSelectIndex; }
    bool ScanAction() const { return FScanAction; }
    // The scanner interface, for the source chooser.
    TSaneScanner &Twain() { return FTwain; }

    void btnSelectClick();
    void btnScanClick();
    void btnStopClick();
    void btnRotateClick();
    void btnSaveClick();
    void btnCancelClick();
    void btnHelpClick();
    void Timer1Timer();
    void EditSizeChange(QLineEdit *edit);

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AcquireImage(const QImage &image);
    void ShowPreview();
    void ShowSource(const QString &productName);
    void SetSizeFields(int width, int height);
    // Reads one page on a thread of its own while the dialog keeps handling events.
    ScanOutcome TransferPage();

    TSaneScanner FTwain;
    QImage FScanBitmap;
    QImage FPreview;
    int FSelectIndex = -1;
    bool FScanAction = false;
    bool FSettingFields = false;
    std::atomic<bool> FCancelScan { false };
    std::unique_ptr<QThread> FScanThread;
};

// Shows the scan dialog; true when it saved a file.
bool ShowScanDialog(QWidget *parent);
