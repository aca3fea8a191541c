/*
 * Builds the user management dialog, which lists the user names, adds, renames and removes them,
 * and picks the current user. FormShow loads the list from the data folder into FUsers and the
 * list box in the same order, so a list row doubles as an index into FUsers. Changes to the names
 * touch only FUsers and the list until FormClose saves them, and the save happens only when
 * FUserListChanged or FSaveOnClose is set and the file could be read. Renames and deletions act on
 * the user's folders at once, and VarUnit::CurrentUser follows them. A 300 ms timer keeps the
 * edit, delete and OK buttons in step with the selection.
 */
#include "mainwindow/UserUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorFrameBox.h"
#include "controls/KorListBox.h"
#include "controls/VistaQuadButton.h"
#include "data/FileIo.h"
#include "data/UserFolders.h"
#include "data/VarUnit.h"
#include "gui/CommonDialogs.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// Shared caption of the add and rename input prompts.
const QString NameCaption = QStringLiteral("Name:");

// Creates a button that shows a 24-pixel program icon and a tooltip but no caption.
TVistaQuadButton *makePictureButton(QWidget *parent, const QString &name, IconId icon,
                                    const QString &hint, const QRect &geometry)
{
    TVistaQuadButton *button = TVistaQuadButton::Create(parent, name, geometry);
    button->setPicIdle(ProgramPixmap(icon, 24).toImage());
    button->setToolTip(hint);
    return button;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Case-insensitive match, used to tell whether a renamed or removed name is the current user.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The dialog has no title bar buttons and is centred on the screen once it is built.
TFormUser::TFormUser(QWidget *parent)
    : TurvaloDialog(parent, TitleButtons::None)
{
    setObjectName(QStringLiteral("FormUser"));
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(361, 249);

    // The frame carries the count as a header line right above the list.
    FrameBoxUser = new TKorFrameBox(this);
    FrameBoxUser->setObjectName(QStringLiteral("FrameBoxUser"));
    FrameBoxUser->setShowCaption(true);
    FrameBoxUser->setBackColor(DialogColor());
    FrameBoxUser->setCaption(QStringLiteral("Kein Benutzer vorhanden"));
    FrameBoxUser->setGeometry(8, 8, 252, 22);

    ListBoxUser = new TKorListBox(this);
    ListBoxUser->setObjectName(QStringLiteral("ListBoxUser"));
    ListBoxUser->setItemHeight(17);
    // Each row shows the 16-pixel user icon, which fits the row height of 17.
    ListBoxUser->setListBitmap(ProgramPixmap(IconId::User, 16).toImage());
    ListBoxUser->setGeometry(8, 29, 252, 212);
    // The event filter sends Return, Enter and Delete on the list to OK and delete.
    ListBoxUser->installEventFilter(this);

    btnAdd = makePictureButton(this, QStringLiteral("btnAdd"), IconId::Add,
                               QStringLiteral("Neuen Benutzer hinzufügen"), { 268, 8, 40, 32 });
    btnEdit = makePictureButton(this, QStringLiteral("btnEdit"), IconId::Edit,
                                QStringLiteral("Benutzername ändern"), { 313, 8, 40, 32 });
    btnDelete = makePictureButton(this, QStringLiteral("btnDelete"), IconId::Remove,
                                  QStringLiteral("Benutzer entfernen"), { 268, 45, 40, 32 });
    btnHelp = makePictureButton(this, QStringLiteral("btnHelp"), IconId::Help,
                                QStringLiteral("Hilfe"), { 313, 45, 40, 32 });
    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), { 268, 184, 85, 25 });
    btnOK->setCaption(QStringLiteral("OK"));
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 268, 216, 85, 25 });
    btnCancel->setCaption(QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);

    // The timer polls the selection instead of reacting to selection signals; FormShow starts it
    // and FormClose stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    connect(btnAdd, &TVistaQuadButton::OnClick, this, &TFormUser::btnAddClick);
    connect(btnEdit, &TVistaQuadButton::OnClick, this, &TFormUser::btnEditClick);
    connect(btnDelete, &TVistaQuadButton::OnClick, this, &TFormUser::btnDeleteClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormUser::btnHelpClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormUser::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormUser::btnCancelClick);
    connect(ListBoxUser, &QListWidget::itemDoubleClicked, this, &TFormUser::ListBoxUserDblClick);
    connect(Timer1, &QTimer::timeout, this, &TFormUser::Timer1Timer);

    CenterOnScreen(*this);
}

TFormUser::~TFormUser() = default;

void TFormUser::FormShow()
{
    // All flags are reset on each show, so a dialog shown again starts from a clean state.
    FUserListChanged = false;
    FProgramEndRequested = false;
    FSaveOnClose = false;
    FListReadable = true;
    ListBoxUser->clear();

    const QString path = UserList::pathIn(VarUnit::DataFolder);
    FUsers = UserList();
    if (const Status status = FUsers.load(path); !status) {
        // The file stays as it is; the names in it must not be lost by writing a new one.
        FListReadable = false;
        ShowMessageBox(status.message(), MessageKind::Error);
    } else if (const QString ignored = FUsers.ignoredEntriesMessage(); !ignored.isEmpty()) {
        ShowMessageBox(ignored, MessageKind::Warning);
    }
    // Names are added in FUsers order, which SelectedIndex and every index use rely on.
    ListBoxUser->addItems(FUsers.names());
    if (FUsers.isEmpty())
        UpdateFrameCaption();
    else {
        // With names present, the first one is selected before the caption is set.
        SelectEntry(0);
        UpdateFrameCaption();
    }
    ListBoxUser->setFocus(Qt::OtherFocusReason);
    // One call right away sets the buttons before the timer's first tick.
    Timer1Timer();
    Timer1->start();
}

void TFormUser::FormClose()
{
    Timer1->stop();
    // Saves only when the list changed, or when cancelling without a current user asked for a
    // save.
    if (FUserListChanged || FSaveOnClose)
        SaveUserList();
}

void TFormUser::SaveUserList()
{
    const QString path = UserList::pathIn(VarUnit::DataFolder);
    // When the load failed, the write-failed message is shown instead, so FUsers, which lacks the
    // unread names, never replaces the file.
    if (!FListReadable) {
        ShowMessageBox(FileIo::writeFailedMessage(path), MessageKind::Error);
        return;
    }
    if (const Status status = FUsers.save(path); !status)
        ShowMessageBox(status.message(), MessageKind::Error);
}

int TFormUser::SelectedIndex() const
{
    // Returns the row of the first selected item, or -1 when nothing is selected; a current row
    // that is not selected counts as no selection.
    const QList<QListWidgetItem *> selected = ListBoxUser->selectedItems();
    if (selected.isEmpty())
        return -1;
    return ListBoxUser->row(selected.first());
}

void TFormUser::SelectEntry(int index)
{
    // ClearAndSelect makes the row both current and selected, which SelectedIndex needs.
    ListBoxUser->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void TFormUser::UpdateFrameCaption()
{
    if (FUsers.isEmpty())
        FrameBoxUser->setCaption(QStringLiteral("Kein Benutzer vorhanden"));
    else
        FrameBoxUser->setCaption(QString::number(FUsers.count()) + QStringLiteral(" Benutzer"));
}

// Edit, delete and OK are enabled only while a row is selected.
void TFormUser::Timer1Timer()
{
    const bool selected = SelectedIndex() >= 0;
    btnEdit->setEnabled(selected);
    btnDelete->setEnabled(selected);
    btnOK->setEnabled(selected);
}

void TFormUser::btnAddClick()
{
    const std::optional<QString> answer
        = CommonDialogs::InputQuery(QStringLiteral("Benutzer hinzufügen..."), NameCaption);
    // Cancelled or blank input is ignored; only the blank test trims, and the name is stored as
    // typed.
    if (!answer || answer->trimmed().isEmpty())
        return;
    const QString name = *answer;
    if (FUsers.contains(name)) {
        ShowMessageBox(QStringLiteral("Dieser Name ") + quoted(name)
                           + QStringLiteral(" ist bereits vorhanden!\n"
                                            "Benutzen Sie bitte einen anderen Namen."),
                       MessageKind::Error);
        return;
    }
    // The name is also checked against the list file's encoding before it is accepted.
    if (const QString problem = NewUserNameProblem(name, FUsers.encoding()); !problem.isEmpty()) {
        ShowMessageBox(problem, MessageKind::Error);
        return;
    }
    FUsers.append(name);
    ListBoxUser->addItem(name);
    // The new name is last in both FUsers and the list, so the last row is selected.
    SelectEntry(int(FUsers.count() - 1));
    FUserListChanged = true;
    UpdateFrameCaption();
}

void TFormUser::btnEditClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const QString oldName = FUsers.at(index);
    const std::optional<QString> answer
        = CommonDialogs::InputQuery(QStringLiteral("Benutzername ändern..."), NameCaption, oldName);
    if (!answer || answer->trimmed().isEmpty())
        return;
    const QString newName = *answer;
    if (FUsers.contains(newName)) {
        ShowMessageBox(QStringLiteral("Der Name ") + quoted(newName)
                           + QStringLiteral(" ist bereits vorhanden!\r\n"
                                            "Benutzen Sie bitte einen anderen Namen."),
                       MessageKind::Error);
        return;
    }
    if (const QString problem = NewUserNameProblem(newName, FUsers.encoding());
        !problem.isEmpty()) {
        ShowMessageBox(problem, MessageKind::Error);
        return;
    }

    // The data folder is renamed first; if that fails, the list and the current user stay
    // unchanged.
    if (const Status moved = RenameUserDataFolder(VarUnit::DataFolder, oldName, newName); !moved) {
        ShowMessageBox(moved.message(), MessageKind::Error);
        return;
    }
    if (sameName(VarUnit::CurrentUser, oldName))
        VarUnit::CurrentUser = newName;
    FUsers.replace(index, newName);
    ListBoxUser->item(index)->setText(newName);
    FUserListChanged = true;

    // The documents folder is renamed after the list has changed, so a failure here is only
    // reported and the rename stands.
    if (const Status moved = RenameUserDocumentsFolder(VarUnit::DocumentsFolder, oldName, newName);
        !moved)
        ShowMessageBox(moved.message(), MessageKind::Error);
}

void TFormUser::btnDeleteClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const QString name = FUsers.at(index);
    // Deleting needs two confirmations, since the user's data is removed with the name.
    if (ShowMessageBox(QStringLiteral("Soll der Benutzer ") + quoted(name)
                           + QStringLiteral(" entfernt werden?\r\n"
                                            "Alle angelegten Daten dieses Benutzers "
                                            "werden gelöscht!"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    if (ShowMessageBox(QStringLiteral("Sind Sie sicher, dass der Benutzer ") + quoted(name)
                           + QStringLiteral(" entfernt werden soll?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;

    if (sameName(VarUnit::CurrentUser, name))
        VarUnit::CurrentUser.clear();

    FUsers.removeAt(index);
    // takeItem hands over the item, so it is deleted here.
    delete ListBoxUser->takeItem(index);
    // Clearing both the current row and the selection leaves nothing selected, and the next tick
    // disables the buttons.
    ListBoxUser->setCurrentRow(-1);
    ListBoxUser->clearSelection();
    FUserListChanged = true;
    UpdateFrameCaption();

    // The data folder is deleted after the name is removed; a failure is only reported and the
    // name stays removed.
    if (const Status deleted = DeleteUserDataFolder(VarUnit::DataFolder, name); !deleted)
        ShowMessageBox(deleted.message(), MessageKind::Error);
    // The documents folder is offered for deletion only when it exists, and only on a yes is it
    // deleted.
    if (!UserFolderExists(VarUnit::DocumentsFolder, name)
        || ShowMessageBox(QStringLiteral("Soll der Dokumente-Ordner auch gelöscht werden?"),
                          MessageKind::Question, MessageButtons::YesNo)
            != MessageResult::Yes)
        return;
    if (const Status deleted = DeleteUserDocumentsFolder(VarUnit::DocumentsFolder, name); !deleted)
        ShowMessageBox(deleted.message(), MessageKind::Error);
}

void TFormUser::btnOKClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    // The selected name becomes the current user and the dialog closes with accept.
    VarUnit::CurrentUser = FUsers.at(index);
    accept();
}

void TFormUser::btnCancelClick()
{
    // Cancelling with no current user sets both flags, so FormClose saves the list and
    // FProgramEndRequested is set.
    if (VarUnit::CurrentUser.trimmed().isEmpty()) {
        FSaveOnClose = true;
        FProgramEndRequested = true;
    }
    // Calls the base reject directly, since the override below calls this method and would
    // recurse.
    QDialog::reject();
}

void TFormUser::reject()
{
    // Every reject, Escape and closing the window included, goes through the cancel logic.
    btnCancelClick();
}

void TFormUser::btnHelpClick()
{
    ShowHelpTopic(1001);
}

void TFormUser::ListBoxUserDblClick()
{
    btnOKClick();
}

// Returns true only for keys it handled: Return and Enter act as OK, Delete as delete.
bool TFormUser::ListBoxUserKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnOKClick();
        return true;
    case Qt::Key_Delete:
        btnDeleteClick();
        return true;
    default:
        return false;
    }
}

bool TFormUser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBoxUser && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only keys without modifiers or from the keypad are handled; every other event goes to
        // the base filter.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (ListBoxUserKeyDown(key->key()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
