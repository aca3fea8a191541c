#pragma once

#include "data/UserList.h"
#include "gui/TurvaloDialog.h"

class QTimer;
class TKorFrameBox;
class TKorListBox;
class TVistaQuadButton;

// The user dialog: add, rename and delete users and choose the one to work with. Show it with
// ExecDialog. OK sets VarUnit::CurrentUser to the chosen name and ends with Accepted; every
// other end is Rejected (a rename of the chosen user changes CurrentUser all the same).
class TFormUser : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormUser(QWidget *parent = nullptr);
    ~TFormUser() override;

    // Cancel was pressed while no user was chosen: user.dat is already written and the program
    // has to end.
    bool ProgramEndRequested() const { return FProgramEndRequested; }
    // The list was changed since the dialog was shown.
    bool UserListChanged() const { return FUserListChanged; }
    const QStringList &UserNames() const { return FUsers.names(); }

    TKorFrameBox *FrameBoxUser;
    TKorListBox *ListBoxUser;
    TVistaQuadButton *btnAdd;
    TVistaQuadButton *btnEdit;
    TVistaQuadButton *btnDelete;
    TVistaQuadButton *btnHelp;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    QTimer *Timer1;

    void FormShow() override;
    void FormClose() override;
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void ListBoxUserDblClick();
    // True when the key was one the list acts on (Enter chooses, Delete deletes).
    bool ListBoxUserKeyDown(int key);
    void Timer1Timer();

    // Every way of closing without a choice (Esc, the window manager) runs the cancel rules.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int SelectedIndex() const;
    void SelectEntry(int index);
    void UpdateFrameCaption();
    void SaveUserList();

    UserList FUsers;
    bool FUserListChanged = false;
    bool FProgramEndRequested = false;
    // False after user.dat could not be read: the file is then never replaced.
    bool FListReadable = true;
    bool FSaveOnClose = false;
};
