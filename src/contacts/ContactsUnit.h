#pragma once

#include "data/ContactStore.h"
#include "data/Status.h"
#include "output/ContactSheet.h"

#include <QDialog>

enum class IconId;
class QAction;
class QLineEdit;
class QTimer;
class QTreeWidgetItem;
class TKorListView;
class TKorMainMenu;
class TKorMenuDesigner;
class TKorToolBar;
class TValueListGrid;
class TVistaGradPanel;

// The contacts window: the signed-in user's address book of up to 50 contacts with ten data
// fields each. The book is read when the window is prepared and written when it closes, only
// when something changed.
class TFormContacts : public QDialog
{
    Q_OBJECT

public:
    explicit TFormContacts(QWidget *parent = nullptr);
    ~TFormContacts() override;

    static constexpr int MinWidth = 450;
    static constexpr int MinHeight = 450;

    TKorMenuDesigner *KorMenuDesigner1;
    TKorMainMenu *KorMainMenuContacts;
    TKorToolBar *KorToolBar1;
    QAction *mAdd;
    QAction *mEdit;
    QAction *mDelete;
    QAction *mUp;
    QAction *mDown;
    QAction *mPrint;
    QAction *mClose;
    QAction *mNames;
    QAction *mHelp;
    TVistaGradPanel *VPanelSearch;
    QLineEdit *EditConSearch;
    TKorListView *ListView1;
    TVistaGradPanel *LabelInfo;
    TValueListGrid *DataValuesList;
    TVistaGradPanel *StatusInfo;
    QTimer *Timer1;

    // The table while the window is open; the file is written from it when the window closes.
    ContactStore ContactTable;
    bool ContactsModified = false;

    // Reads the book and fills the window; runs before the window appears. False when the file
    // cannot be read: the message has been shown and the window must not open.
    bool FormShow();
    // Writes the book when it changed and the window settings, once.
    void FormDestroy();
    void Timer1Timer();

    Status LoadContacts(QString *warning = nullptr);
    Status SaveContacts();
    void ClearContacts();
    void LoadContactsWindowSettings();
    void SaveContactsWindowSettings();

    void mAddExecute();
    void mEditExecute();
    void mDeleteExecute();
    void mUpExecute();
    void mDownExecute();
    void mPrintExecute();
    void mCloseExecute();
    void mNamesExecute();
    void mHelpExecute();

    void EditConSearchChange();
    void ListView1SelectItem();
    void ListView1DblClick();
    void DataValuesListValidate(int row, const QString &text);

    // The selected contact, -1 for none.
    int SelectedIndex() const;
    void SelectContact(int index);
    // "Meier, Anna (Stationsleitung)": the first name and the function only when not blank.
    static QString ContactSummary(const TContactRecord &record);
    static QString StatusText(int count);
    // The sheet of the selected contact with the field list's columns as they are shown.
    ContactSheet SheetOf(int index) const;
    // Shows the captions, an empty one as a single blank.
    void ShowCaptions();

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *AddCommand(const QString &menuText, const QKeySequence &shortcut, const QString &hint,
                        IconId icon);
    void ShowContactInList(int index);
    void UpdateStatus();
    void UpdateInfo();
    void FillValues();

    bool FDestroyed = false;
};

// The main window's "Kontakte": the window for the signed-in user, shown modally.
void ShowContactsWindow(QWidget *parent);
