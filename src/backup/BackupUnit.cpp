/*
 * The backup dialog places its widgets at fixed positions and fills the backup and restore fields
 * from the user's settings when it is shown. A 300 ms timer keeps OK enabled only while the
 * visible tab has what it needs. OK runs a backup or a restore through RunBackup or RunRestore
 * with the file operations held in FFileOps, under a wait cursor, and reports a failure with
 * BackupResultMessage. A backup writes the settings before it copies. A successful restore sets
 * the flag that ShowBackupDialog returns.
 */
#include "backup/BackupUnit.h"

#include "backup/BackupFolders.h"
#include "backup/BackupRun.h"
#include "backup/BackupSettings.h"
#include "controls/ControlFonts.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorFrameBox.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace {

// This one text is the caption of both folder buttons and also the title of the folder picker.
const QString chooseFolderText = QStringLiteral("Verzeichnis wählen...");

// Both tab pages sit at the same spot below the tab strip, and VTabsBackupChange shows one and
// hides the other.
TKorFrameBox *makePage(QWidget *parent, const QString &name)
{
    auto *page = new TKorFrameBox(parent);
    page->setObjectName(name);
    page->setGeometry(8, 105, 479, 250);
    page->setTopLine(false);
    page->setBackColor(QColor(0xFA, 0xFA, 0xFA));
    return page;
}

QLabel *makeText(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(16, 16, 447, 48);
    return label;
}

TKorDsgLabeledEdit *makeEdit(QWidget *parent, const QString &name, const QString &caption, int top,
                             bool readOnly)
{
    auto *edit = new TKorDsgLabeledEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    edit->setGeometry(16, top, 330, 21);
    edit->EditLabel()->setText(caption);
    return edit;
}

// A path field shows its whole text as hint, since the field is often too short for it.
void showTextAsHint(TKorDsgLabeledEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString &text) { edit->setToolTip(text); });
}

// Text made only of spaces counts as empty, so a blank path or name keeps OK disabled and stops
// FormShow from building a restore folder.
bool holdsText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// The hourglass while files are copied; back to normal before any message.
class WaitCursor
{
public:
    // Qt stacks override cursors, so each push here is matched by exactly one pop in the
    // destructor. Copying is deleted so that one pair can never pop twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// FormCreate
TFormBackup::TFormBackup(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormBackup"));
    setWindowTitle(QStringLiteral("Turvalo - Datensicherung"));
    setFont(ControlFonts::Tahoma(8));
    // The size is fixed because every child is placed with absolute geometry and nothing would
    // follow a resize.
    setFixedSize(495, 407);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
    setPalette(pal);

    VistaInfoCap1 = new TVistaInfoCap(this);
    VistaInfoCap1->setObjectName(QStringLiteral("VistaInfoCap1"));
    VistaInfoCap1->setTitle(
        QStringLiteral("Dienstpläne und Benutzerdaten sichern und wieder herstellen"));
    VistaInfoCap1->setText(QStringLiteral(
        "Um einem Datenverlust vorzubeugen, wird eine regelmäßige Datensicherung auf externe "
        "Datenträger wie z.B. einem USB-Drive empfohlen."));
    VistaInfoCap1->setShowSymbol(true);
    VistaInfoCap1->setButtomLine(true);
    VistaInfoCap1->setGeometry(0, 0, 495, 73);

    VTabsBackup = new TKorTabsControl(this);
    VTabsBackup->setObjectName(QStringLiteral("VTabsBackup"));
    VTabsBackup->setColor(QColor(0xF4, 0xF4, 0xF4));
    VTabsBackup->setTabStyle(sTopToBottom);
    VTabsBackup->setGeometry(8, 81, 479, 24);
    // ImagesTabsBackup
    VTabsBackup->setImages(
        { ProgramPixmap(IconId::Save, 16).toImage(), ProgramPixmap(IconId::Export, 16).toImage() });
    // Tab 0 is the backup and tab 1 the restore. Every TabIndex() == 0 test in this file relies on
    // this order.
    VTabsBackup->setTabItems(
        { QStringLiteral(" Daten sichern "), QStringLiteral(" Daten wieder herstellen ") });

    PanelBackup = makePage(this, QStringLiteral("PanelBackup"));
    Label4 = makeText(PanelBackup, QStringLiteral("Label4"),
                      QStringLiteral("Bitte wählen Sie hier Verzeichnis, in das die Daten des "
                                     "aktuellen Benutzers kopiert werden sollen. Aus dem Namen "
                                     "der Datensicherung wird ein entsprechendes "
                                     "Unterverzeichnis erstellt."));
    EditBackupPath = makeEdit(PanelBackup, QStringLiteral("EditBackupPath"),
                              QStringLiteral("Verzeichnis für die Datensicherung:"), 96, true);
    btnChangeBackupPath
        = TVistaQuadButton::Create(PanelBackup, QStringLiteral("btnChangeBackupPath"),
                                   QRect(352, 95, 111, 23), chooseFolderText);
    EditBackupName = makeEdit(PanelBackup, QStringLiteral("EditBackupName"),
                              QStringLiteral("Name der Datensicherung:"), 150, false);
    // This text is only a placeholder. FormShow replaces it with the stored name or with the
    // user's name.
    EditBackupName->setText(QStringLiteral("Benutzer"));
    LabelLastBackup = new QLabel(QStringLiteral("Letzte Datensicherung: [unbekannt]"), PanelBackup);
    LabelLastBackup->setObjectName(QStringLiteral("LabelLastBackup"));
    LabelLastBackup->setGeometry(16, 196, 447, 16);

    PanelRestore = makePage(this, QStringLiteral("PanelRestore"));
    Label1 = makeText(PanelRestore, QStringLiteral("Label1"),
                      QStringLiteral("Bitte wählen Sie hier das Verzeichnis, in dem sich die "
                                     "gesicherten Daten befinden. Beim Wiederherstellen werden "
                                     "alle vorhandenen Daten des aktuellen Benutzers ersetzt."));
    EditRestorePath = makeEdit(PanelRestore, QStringLiteral("EditRestorePath"),
                               QStringLiteral("Verzeichnis der gesicherten Daten:"), 96, true);
    btnChangeRestorePath
        = TVistaQuadButton::Create(PanelRestore, QStringLiteral("btnChangeRestorePath"),
                                   QRect(352, 95, 111, 23), chooseFolderText);

    // Only the two read-only path fields get the hint, because their text comes from the folder
    // picker or the settings.
    showTextAsHint(EditBackupPath);
    showTextAsHint(EditRestorePath);

    PanelMenu = new TKorFrameBox(this);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    PanelMenu->setGeometry(0, 363, 495, 44);
    PanelMenu->setBackColor(QColor(0xF4, 0xF4, 0xF4));
    PanelMenu->setLeftLine(false);
    PanelMenu->setRightLine(false);
    PanelMenu->setButtomLine(false);
    btnHelp = TVistaQuadButton::Create(PanelMenu, QStringLiteral("btnHelp"), QRect(12, 9, 36, 27),
                                       QString());
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 20).toImage());
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnOK = TVistaQuadButton::Create(PanelMenu, QStringLiteral("btnOK"), QRect(306, 10, 85, 25),
                                     QStringLiteral("OK"));
    btnCancel = TVistaQuadButton::Create(PanelMenu, QStringLiteral("btnCancel"),
                                         QRect(398, 10, 85, 25), QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);

    // The timer polls the fields instead of reacting to edits. FormShow starts it and done stops
    // it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    setTabOrder(EditBackupName, btnChangeBackupPath);
    setTabOrder(btnChangeBackupPath, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    connect(VTabsBackup, &TKorTabsControl::OnChange, this, &TFormBackup::VTabsBackupChange);
    connect(btnChangeBackupPath, &TVistaQuadButton::OnClick, this,
            &TFormBackup::btnChangeBackupPathClick);
    connect(btnChangeRestorePath, &TVistaQuadButton::OnClick, this,
            &TFormBackup::btnChangeRestorePathClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormBackup::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormBackup::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormBackup::btnHelpClick);
    connect(Timer1, &QTimer::timeout, this, &TFormBackup::Timer1Timer);

    // The dialog opens on the backup tab.
    VTabsBackup->setTabIndex(0);
    CenterOnScreen(*this);
}

TFormBackup::~TFormBackup() = default;

void TFormBackup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only show events caused by the program load the settings. Show events from the window
    // system, such as restoring a minimized dialog, keep what the user has typed.
    if (!event->spontaneous())
        FormShow();
}

void TFormBackup::FormShow()
{
    TBackupSettings settings;
    // The settings are applied even when reading failed, so the fields then show the defaults. The
    // error box comes last, once the fields and the timer are already set up.
    const Status read = ReadBackupSettings(settings);
    EditBackupPath->setText(settings.Path);
    EditBackupName->setText(settings.Name);
    LabelLastBackup->setText(QStringLiteral("Letzte Datensicherung: ") + settings.Last);
    // The restore field is prefilled with the folder of the last backup, Path plus Name. For
    // example, "D:\Sicherung" and "Benutzer" give "D:\Sicherung\Benutzer". It is cleared when that
    // folder does not exist, and left untouched when Path or Name is blank.
    if (holdsText(settings.Path) && holdsText(settings.Name)) {
        const QString folder = IncludeTrailingPathDelimiter(settings.Path) + settings.Name;
        EditRestorePath->setText(QFileInfo(folder).isDir() ? folder : QString());
    }
    // The direct call sets OK's state at once instead of after the first 300 ms.
    Timer1Timer();
    Timer1->start();
    if (!read)
        ShowMessageBox(read.message(), MessageKind::Error);
}

void TFormBackup::VTabsBackupChange()
{
    const bool backup = VTabsBackup->TabIndex() == 0;
    PanelBackup->setVisible(backup);
    PanelRestore->setVisible(!backup);
}

void TFormBackup::btnChangeBackupPathClick()
{
    // When the picker is cancelled it returns no folder and the field keeps its text. The chosen
    // folder is shown with native separators, and Backup and Restore convert it back before use.
    if (const auto folder = CommonDialogs::GetExistingFolder(chooseFolderText, true))
        EditBackupPath->setText(QDir::toNativeSeparators(*folder));
}

void TFormBackup::btnChangeRestorePathClick()
{
    if (const auto folder = CommonDialogs::GetExistingFolder(chooseFolderText, false))
        EditRestorePath->setText(QDir::toNativeSeparators(*folder));
}

void TFormBackup::Timer1Timer()
{
    // OK depends on the visible tab: the backup needs both path and name, the restore only the
    // path.
    if (VTabsBackup->TabIndex() == 0)
        btnOK->setEnabled(holdsText(EditBackupPath->text()) && holdsText(EditBackupName->text()));
    else
        btnOK->setEnabled(holdsText(EditRestorePath->text()));
}

void TFormBackup::btnOKClick()
{
    if (VTabsBackup->TabIndex() == 0)
        Backup();
    else
        Restore();
}

void TFormBackup::Backup()
{
    // Nothing is written or copied before the user confirms.
    if (ShowMessageBox(QStringLiteral("Soll die Datensicherung jetzt durchgeführt werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes) {
        return;
    }
    // Written before the copying, so that the copy of user.ini already holds the new values
    // and a failed run records its time too.
    const TBackupSettings settings { EditBackupPath->text(), EditBackupName->text(),
                                     BackupTimeText(Clock::now()) };
    // A failed write only shows its message. The backup still runs with the values from the
    // fields.
    const Status written = WriteBackupSettings(settings);
    if (!written)
        ShowMessageBox(written.message(), MessageKind::Error);

    TBackupOutcome outcome;
    {
        WaitCursor wait;
        // The path is turned back into '/' separators before BackupFolderPath joins it with the
        // name.
        outcome = RunBackup(
            VarUnit::UserDataFolder,
            BackupFolderPath(QDir::fromNativeSeparators(settings.Path), settings.Name), FFileOps);
    }
    // On failure the dialog stays open, so the user can pick another folder and try again.
    if (!outcome.ok()) {
        ShowMessageBox(BackupResultMessage(outcome), MessageKind::Error);
        return;
    }
    ShowMessageBox(QStringLiteral("Die Datensicherung wurde erfolgreich abgeschlossen."),
                   MessageKind::Information);
    // accept leads to done, which stops the timer.
    accept();
}

void TFormBackup::Restore()
{
    // The question repeats that the restore replaces all of the user's current data, because the
    // run cannot be undone from this dialog.
    if (ShowMessageBox(QStringLiteral("Sollen die gesicherten Daten wieder hergestellt werden?"
                                      "\r\n\r\nBeim Wiederherstellen werden alle vorhandenen "
                                      "Daten des aktuellen Benutzers durch die gesicherten Daten "
                                      "ersetzt!"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes) {
        return;
    }
    TBackupOutcome outcome;
    {
        WaitCursor wait;
        outcome = RunRestore(
            IncludeTrailingPathDelimiter(QDir::fromNativeSeparators(EditRestorePath->text())),
            VarUnit::UserDataFolder, FFileOps);
    }
    if (!outcome.ok()) {
        ShowMessageBox(BackupResultMessage(outcome), MessageKind::Error);
        return;
    }
    ShowMessageBox(QStringLiteral("Das Wiederherstellen der Daten ist abgeschlossen.\r\nZur "
                                  "Datenübernahme muss das Programm neu gestartet werden!"),
                   MessageKind::Information);
    // The flag is set only after a successful run. ShowBackupDialog returns it once the dialog has
    // closed.
    FRestoreDone = true;
    accept();
}

void TFormBackup::btnCancelClick()
{
    reject();
}

void TFormBackup::btnHelpClick()
{
    ShowHelpTopic(1014);
}

void TFormBackup::done(int result)
{
    // accept, reject and the window's close button all end in done, so the timer stops on every
    // way out.
    Timer1->stop();
    QDialog::done(result);
}

bool ShowBackupDialog(QWidget *parent)
{
    // The dialog lives on the stack, so the flag is read after ExecDialog returns and before the
    // dialog is destroyed.
    TFormBackup dialog(parent);
    ExecDialog(dialog);
    return dialog.RestoreDone();
}
