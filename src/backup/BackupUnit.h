#pragma once

#include "backup/BackupFileOps.h"

#include <QDialog>

class QLabel;
class QShowEvent;
class QTimer;
class TKorDsgLabeledEdit;
class TKorFrameBox;
class TKorTabsControl;
class TVistaInfoCap;
class TVistaQuadButton;

// The backup dialog: copies the current user's data files into a backup folder (tab 0) or puts
// such a backup back (tab 1). Show it with ExecDialog; after a successful restore RestoreDone()
// is true and the program must end without writing into the user's data folder.
class TFormBackup : public QDialog
{
    Q_OBJECT

public:
    explicit TFormBackup(QWidget *parent = nullptr);
    ~TFormBackup() override;

    bool RestoreDone() const { return FRestoreDone; }
    // Tests replace the file operations to make one of them fail.
    void setFileOps(const TBackupFileOps &ops) { FFileOps = ops; }

    TVistaInfoCap *VistaInfoCap1;
    TKorTabsControl *VTabsBackup;
    TKorFrameBox *PanelBackup;
    QLabel *Label4;
    TKorDsgLabeledEdit *EditBackupPath;
    TVistaQuadButton *btnChangeBackupPath;
    TKorDsgLabeledEdit *EditBackupName;
    QLabel *LabelLastBackup;
    TKorFrameBox *PanelRestore;
    QLabel *Label1;
    TKorDsgLabeledEdit *EditRestorePath;
    TVistaQuadButton *btnChangeRestorePath;
    TKorFrameBox *PanelMenu;
    TVistaQuadButton *btnHelp;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    QTimer *Timer1;

    void FormShow();
    void VTabsBackupChange();
    void btnChangeBackupPathClick();
    void btnChangeRestorePathClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void Timer1Timer();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Backup();
    void Restore();

    TBackupFileOps FFileOps = TBackupFileOps::Real();
    bool FRestoreDone = false;
};

// Shows the backup dialog over parent. True when a restore succeeded: the caller must then end
// the program at once, without its closing question and without writing the user's data.
bool ShowBackupDialog(QWidget *parent);
