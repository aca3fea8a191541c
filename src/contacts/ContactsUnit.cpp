/*
 * The contacts window lists the current user's contact records, edits their data fields in a grid
 * below the list, and saves the table and the window placement on closing. ContactTable holds the
 * records, and ListView1 holds one top-level item per record at the same index. Every change to
 * the table is therefore mirrored on the item with that index and followed by UpdateStatus,
 * UpdateInfo or FillValues as needed. Each command first commits a pending grid edit and then
 * works on SelectedIndex(), and a 300 ms timer enables the commands from the selection and the
 * count. FormShow must run before the dialog is shown, and FormDestroy acts only once, from done
 * or the destructor, whichever comes first.
 */
#include "contacts/ContactsUnit.h"

#include "contacts/DataNamesUnit.h"
#include "contacts/DiaContactUnit.h"
#include "contacts/ValueListGrid.h"
#include "controls/ControlFonts.h"
#include "controls/KorListView.h"
#include "controls/KorMainMenu.h"
#include "controls/KorMenuDesigner.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorToolBar.h"
#include "controls/VistaGradPanel.h"
#include "data/IniFile.h"
#include "data/UserSettings.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/PrinterWarning.h"
#include "gui/ProgramIcons.h"
#include "outputwindows/ContactSheetPrinting.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These sections of the main ini file hold the window placement and the widths of the first two
// list columns, under the keys "1" and "2".
const QString WinSection = QStringLiteral("WINCON");
const QString ColumnSection = QStringLiteral("LSVCON");
constexpr int DefaultNameWidth = 200;
constexpr int DefaultFirstNameWidth = 150;

// The contact's title is put in double quotes and added to the delete and print questions.
QString Quoted(const TContactRecord &record)
{
    return QLatin1Char('"') + ContactSheet::TitleFor(record.name(), record.firstName())
        + QLatin1Char('"');
}

// Out-of-range values fall back instead of being clamped. For example, a stored width of 450 for
// column 0 (allowed 100 to 400) gives 200, not 400.
int InRange(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}

// The search strip, the info line and the status line share this look; only the height and the
// boldness differ.
TVistaGradPanel *NewBar(QWidget *parent, int height, bool bold)
{
    auto *bar = new TVistaGradPanel(parent);
    bar->setGradStyle(TVistaGradPanel::gsSILVER);
    bar->setFont(ControlFonts::Tahoma(8, bold));
    bar->setCaption(QString());
    bar->setFixedHeight(height);
    return bar;
}

} // namespace

TFormContacts::TFormContacts(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("FormContacts"));
    setFont(ControlFonts::Tahoma(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEB, 0xE9, 0xED));
    setPalette(pal);
    setAutoFillBackground(true);
    setMinimumSize(MinWidth, MinHeight);

    KorMenuDesigner1 = new TKorMenuDesigner(this);
    KorMenuDesigner1->SetSilverColors();
    KorMainMenuContacts = new TKorMainMenu(this);
    KorMainMenuContacts->setObjectName(QStringLiteral("KorMainMenuContacts"));
    KorMainMenuContacts->setMenuDesigner(KorMenuDesigner1);
    KorToolBar1 = new TKorToolBar(this);
    KorToolBar1->setObjectName(QStringLiteral("KorToolBar1"));
    KorToolBar1->setMenuDesigner(KorMenuDesigner1);
    KorToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The same QAction objects go into the menu and the toolbar, so enabling one in Timer1Timer
    // changes both places.
    TKorPopupMenu *contactMenu = KorMainMenuContacts->AddMenu(QStringLiteral("&Kontakt"));
    mAdd = AddCommand(QStringLiteral("&Hinzufügen..."), QKeySequence(QStringLiteral("Ctrl+H")),
                      QStringLiteral("Hinzufügen"), IconId::Add);
    mEdit = AddCommand(QStringLiteral("&Bearbeiten..."), QKeySequence(QStringLiteral("Ctrl+B")),
                       QStringLiteral("Bearbeiten"), IconId::Edit);
    mDelete = AddCommand(QStringLiteral("&Entfernen"), QKeySequence(QStringLiteral("Ctrl+E")),
                         QStringLiteral("Entfernen"), IconId::Remove);
    mUp = AddCommand(QStringLiteral("Nach &oben verschieben"),
                     QKeySequence(QStringLiteral("Ctrl+O")),
                     QStringLiteral("Nach oben verschieben"), IconId::ArrowUp);
    mDown = AddCommand(QStringLiteral("Nach &unten verschieben"),
                       QKeySequence(QStringLiteral("Ctrl+U")),
                       QStringLiteral("Nach unten verschieben"), IconId::ArrowDown);
    mPrint = AddCommand(QStringLiteral("&Drucken"), QKeySequence(QStringLiteral("Ctrl+D")),
                        QStringLiteral("Drucken"), IconId::Print);
    mClose = AddCommand(QStringLiteral("&Schließen"), QKeySequence(QStringLiteral("Ctrl+S")),
                        QStringLiteral("Schließen"), IconId::Exit);
    mNames = AddCommand(QStringLiteral("Bezeich&ner anpassen..."),
                        QKeySequence(QStringLiteral("Ctrl+N")),
                        QStringLiteral("Bezeichner anpassen"), IconId::Settings);
    mHelp = AddCommand(QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1), QStringLiteral("Hilfe"),
                       IconId::Help);

    contactMenu->addActions({ mAdd, mEdit, mDelete });
    contactMenu->addSeparator();
    contactMenu->addActions({ mUp, mDown });
    contactMenu->addSeparator();
    contactMenu->addAction(mPrint);
    contactMenu->addSeparator();
    contactMenu->addAction(mClose);
    KorMainMenuContacts->AddMenu(QStringLiteral("&Optionen"))->addAction(mNames);
    KorMainMenuContacts->AddMenu(QStringLiteral("&Hilfe"))->addAction(mHelp);

    KorToolBar1->addActions({ mAdd, mEdit, mDelete });
    KorToolBar1->addSeparator();
    KorToolBar1->addActions({ mUp, mDown });
    KorToolBar1->addSeparator();
    KorToolBar1->addAction(mPrint);
    KorToolBar1->addSeparator();
    KorToolBar1->addAction(mClose);
    KorToolBar1->addSeparator();
    KorToolBar1->addAction(mNames);
    KorToolBar1->addSeparator();
    KorToolBar1->addAction(mHelp);

    VPanelSearch = NewBar(this, 28, false);
    VPanelSearch->setObjectName(QStringLiteral("VPanelSearch"));
    VPanelSearch->setShowCaption(false);
    VPanelSearch->setButtomLine(true);
    auto *searchLabel = new QLabel(QStringLiteral("Suche:"), VPanelSearch);
    searchLabel->setGeometry(6, 4, 44, 20);
    searchLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EditConSearch = new QLineEdit(VPanelSearch);
    EditConSearch->setObjectName(QStringLiteral("EditConSearch"));
    // The search text is limited to the length a record's text can have.
    EditConSearch->setMaxLength(TContactRecord::MaxTextLength);
    EditConSearch->setGeometry(52, 4, 220, 20);

    ListView1 = new TKorListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderLabels(
        { QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Funktion") });
    ListView1->setColumnWidth(0, DefaultNameWidth);
    ListView1->setColumnWidth(1, 140);
    // Sorting stays off so that the rows keep table order; the index mapping between ListView1 and
    // ContactTable depends on it.
    ListView1->setSortingEnabled(false);
    // The filter catches Enter and Delete in the list (see eventFilter).
    ListView1->installEventFilter(this);

    LabelInfo = NewBar(this, 20, true);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setTopLine(true);
    LabelInfo->setButtomLine(true);

    // The grid has one row per data field. Row r shows field r + 1, because data fields are
    // numbered from 1.
    DataValuesList = new TValueListGrid(TContactRecord::DataFieldCount, this);
    DataValuesList->setObjectName(QStringLiteral("DataValuesList"));
    DataValuesList->setTitles(QStringLiteral("Bezeichner"), QStringLiteral("Eigenschaft"));
    DataValuesList->setKeyColumnWidth(138);
    DataValuesList->setFixedHeight(224);

    StatusInfo = NewBar(this, 20, false);
    StatusInfo->setObjectName(QStringLiteral("StatusInfo"));
    StatusInfo->setTopLine(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(KorMainMenuContacts);
    layout->addWidget(KorToolBar1);
    layout->addWidget(VPanelSearch);
    // Only the list stretches with the window; the grid keeps its fixed 224 pixels.
    layout->addWidget(ListView1, 1);
    layout->addWidget(LabelInfo);
    layout->addWidget(DataValuesList);
    layout->addWidget(StatusInfo);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);

    connect(mAdd, &QAction::triggered, this, &TFormContacts::mAddExecute);
    connect(mEdit, &QAction::triggered, this, &TFormContacts::mEditExecute);
    connect(mDelete, &QAction::triggered, this, &TFormContacts::mDeleteExecute);
    connect(mUp, &QAction::triggered, this, &TFormContacts::mUpExecute);
    connect(mDown, &QAction::triggered, this, &TFormContacts::mDownExecute);
    connect(mPrint, &QAction::triggered, this, &TFormContacts::mPrintExecute);
    connect(mClose, &QAction::triggered, this, &TFormContacts::mCloseExecute);
    connect(mNames, &QAction::triggered, this, &TFormContacts::mNamesExecute);
    connect(mHelp, &QAction::triggered, this, &TFormContacts::mHelpExecute);
    connect(EditConSearch, &QLineEdit::textChanged, this, &TFormContacts::EditConSearchChange);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
            &TFormContacts::ListView1SelectItem);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TFormContacts::ListView1DblClick);
    connect(DataValuesList, &TValueListGrid::Validate, this,
            &TFormContacts::DataValuesListValidate);
    connect(Timer1, &QTimer::timeout, this, &TFormContacts::Timer1Timer);

    // The constructor sets up placement and captions but loads no contacts; FormShow does that.
    LoadContactsWindowSettings();
    ShowCaptions();
    UpdateStatus();
    UpdateInfo();
    Timer1Timer();
}

TFormContacts::~TFormContacts()
{
    // The destructor also calls FormDestroy, for a form that ends without done. The flag inside
    // makes the second call do nothing.
    FormDestroy();
}

QAction *TFormContacts::AddCommand(const QString &menuText, const QKeySequence &shortcut,
                                   const QString &hint, IconId icon)
{
    auto *action = new QAction(ProgramIcon(icon), menuText, this);
    action->setShortcut(shortcut);
    action->setToolTip(hint);
    // The shortcuts work wherever the focus is in the window.
    addAction(action);
    return action;
}

bool TFormContacts::FormShow()
{
    setWindowTitle(QStringLiteral("Kontakte (") + VarUnit::CurrentUser + QLatin1Char(')'));
    QString warning;
    // A failed load shows its error and returns false, so ShowContactsWindow never runs the
    // dialog. A warning is shown but does not stop the window.
    if (Status status = LoadContacts(&warning); !status) {
        ShowMessageBox(status.message(), MessageKind::Error);
        return false;
    }
    if (!warning.isEmpty())
        ShowMessageBox(warning, MessageKind::Information);
    ShowCaptions();
    // The window starts unmodified, so closing it without changes writes no contacts.
    ContactsModified = false;
    // An empty search text makes EditConSearchChange return without touching the selection.
    EditConSearch->clear();
    UpdateInfo();
    Timer1Timer();
    Timer1->start();
    ListView1->setFocus();
    return true;
}

void TFormContacts::done(int result)
{
    FormDestroy();
    QDialog::done(result);
}

void TFormContacts::FormDestroy()
{
    // done and the destructor both call this, so only the first call saves.
    if (FDestroyed)
        return;
    FDestroyed = true;
    Timer1->stop();
    // A value typed but not yet confirmed still counts, as when the cell is left.
    DataValuesList->CommitEditor();
    if (ContactsModified) {
        if (Status status = SaveContacts(); !status)
            ShowMessageBox(status.message(), MessageKind::Error);
    }
    // The window settings are written on every close, even when no contact changed.
    SaveContactsWindowSettings();
}

void TFormContacts::ClearContacts()
{
    ContactTable.clear();
    ListView1->clear();
    FillValues();
    UpdateStatus();
}

Status TFormContacts::LoadContacts(QString *warning)
{
    ClearContacts();
    // A failed load empties the table, so no partly read records are shown. The status goes back
    // to FormShow, which reports it.
    const Status status = ContactTable.load(ContactStore::pathIn(VarUnit::UserDataFolder), warning);
    if (!status)
        ContactTable.clear();
    // Each record gets one item, created in order, so item i shows record i.
    for (int i = 0; i < ContactTable.count(); ++i) {
        auto *item = new QTreeWidgetItem(ListView1);
        item->setIcon(0, ProgramIcon(IconId::User));
        ShowContactInList(i);
    }
    UpdateStatus();
    UpdateInfo();
    ContactsModified = false;
    return status;
}

Status TFormContacts::SaveContacts()
{
    const Status status = ContactTable.save(ContactStore::pathIn(VarUnit::UserDataFolder));
    // The flag is cleared only when saving succeeded, so a failed save leaves the contacts marked
    // as changed.
    if (status)
        ContactsModified = false;
    return status;
}

void TFormContacts::LoadContactsWindowSettings()
{
    IniFile ini;
    // An unreadable file gives the defaults; the main window tells the user about it.
    (void)ini.load(VarUnit::MainIniFile);
    // The 1024x768 desktop is used only when there is no primary screen.
    QRect desktop(0, 0, 1024, 768);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry();
    const QRect primary
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : desktop;
    // The default position centres a 1000x700 area on the primary screen. On 1920x1080 that gives
    // left 460 and top 190; smaller screens give negatives, which become 0 below.
    const int left = ini.readInteger(WinSection, QStringLiteral("Left"), primary.width() / 2 - 500);
    const int top = ini.readInteger(WinSection, QStringLiteral("Top"), primary.height() / 2 - 350);
    int width = ini.readInteger(WinSection, QStringLiteral("Width"), 600);
    int height = ini.readInteger(WinSection, QStringLiteral("Height"), 500);
    // A hand-edited giant size would only allocate a huge window: the desktop is the limit.
    width = std::clamp(width, MinWidth, std::max(MinWidth, desktop.width()));
    height = std::clamp(height, MinHeight, std::max(MinHeight, desktop.height()));
    // Negative stored coordinates become 0.
    move(std::max(0, left), std::max(0, top));
    resize(width, height);

    ListView1->setColumnWidth(
        0,
        InRange(ini.readInteger(ColumnSection, QStringLiteral("1"), DefaultNameWidth), 100, 400,
                DefaultNameWidth));
    ListView1->setColumnWidth(
        1,
        InRange(ini.readInteger(ColumnSection, QStringLiteral("2"), DefaultFirstNameWidth), 50, 300,
                DefaultFirstNameWidth));
}

void TFormContacts::SaveContactsWindowSettings()
{
    IniFile ini;
    Status status = ini.load(VarUnit::MainIniFile);
    if (status) {
        // When the window is maximized or full screen, the normal geometry is saved, so the next
        // start opens at the restored size. Otherwise pos() gives the frame's corner, the same
        // point that move() sets when loading.
        const QRect placement = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        const QPoint corner = isMaximized() || isFullScreen() ? placement.topLeft() : pos();
        ini.writeInteger(WinSection, QStringLiteral("Left"), corner.x());
        ini.writeInteger(WinSection, QStringLiteral("Top"), corner.y());
        ini.writeInteger(WinSection, QStringLiteral("Width"), placement.width());
        ini.writeInteger(WinSection, QStringLiteral("Height"), placement.height());
        ini.writeInteger(ColumnSection, QStringLiteral("1"), ListView1->columnWidth(0));
        ini.writeInteger(ColumnSection, QStringLiteral("2"), ListView1->columnWidth(1));
        status = ini.save();
    }
    // A failed load is reported here as well and leaves the file unwritten; a failed save is
    // reported the same way.
    if (!status)
        ShowMessageBox(status.message(), MessageKind::Error);
}

QString TFormContacts::ContactSummary(const TContactRecord &record)
{
    QString text = ContactSheet::TitleFor(record.name(), record.firstName());
    // The function is added in parentheses only when it is not blank, for example title plus "
    // (Leitung)".
    if (!TContactRecord::isBlank(record.function()))
        text += QStringLiteral(" (") + record.function() + QLatin1Char(')');
    return text;
}

QString TFormContacts::StatusText(int count)
{
    // 0 gives "Kein Kontakt vorhanden" and 3 gives "3 Kontakte vorhanden".
    if (count == 0)
        return QStringLiteral("Kein Kontakt vorhanden");
    return QString::number(count) + QStringLiteral(" Kontakte vorhanden");
}

int TFormContacts::SelectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return -1;
    // Only the first selected item counts. Its list index is also its table index.
    return ListView1->indexOfTopLevelItem(selected.first());
}

void TFormContacts::SelectContact(int index)
{
    QTreeWidgetItem *item = ListView1->topLevelItem(index);
    // topLevelItem gives null for an index out of range, so -1 or count is simply ignored.
    if (!item)
        return;
    ListView1->setCurrentItem(item);
    // Selecting the item emits itemSelectionChanged, which refreshes the info line and the grid
    // through ListView1SelectItem.
    item->setSelected(true);
    ListView1->scrollToItem(item);
}

void TFormContacts::ShowContactInList(int index)
{
    QTreeWidgetItem *item = ListView1->topLevelItem(index);
    if (!item)
        return;
    const TContactRecord &record = ContactTable.record(index);
    item->setText(0, record.name());
    item->setText(1, record.firstName());
    item->setText(2, record.function());
}

void TFormContacts::ShowCaptions()
{
    const auto &captions = VarUnit::UserSettings.ContactCaptions;
    for (int row = 0; row < TContactRecord::DataFieldCount; ++row) {
        const QString &caption = captions.at(std::size_t(row));
        // An empty caption is shown as a single space instead of an empty key cell.
        DataValuesList->setKey(row, caption.isEmpty() ? QStringLiteral(" ") : caption);
    }
}

void TFormContacts::UpdateStatus()
{
    StatusInfo->setCaption(StatusText(ContactTable.count()));
}

void TFormContacts::UpdateInfo()
{
    const int index = SelectedIndex();
    // The info line has three cases: the selected contact's summary, no contacts at all, or
    // contacts but none selected.
    if (index >= 0)
        LabelInfo->setCaption(ContactSummary(ContactTable.record(index)));
    else if (ListView1->topLevelItemCount() == 0)
        LabelInfo->setCaption(QStringLiteral("Kein Kontakt vorhanden"));
    else
        LabelInfo->setCaption(QStringLiteral("Kein Kontakt ausgewählt"));
}

void TFormContacts::FillValues()
{
    // Any text in an open editor is thrown away before the values are replaced. Callers that must
    // keep it commit first, as every command here does.
    DataValuesList->DiscardEditor();
    const int index = SelectedIndex();
    // Row 0 shows field 1, and so on. With nothing selected, every cell is emptied.
    for (int row = 0; row < TContactRecord::DataFieldCount; ++row)
        DataValuesList->setValue(
            row, index >= 0 ? ContactTable.record(index).dataField(row + 1) : QString());
}

void TFormContacts::Timer1Timer()
{
    const int index = SelectedIndex();
    const int count = ContactTable.count();
    const bool selected = index >= 0;
    // Up needs a contact above the selection, and Down one below it. With 5 contacts and index 4
    // selected, Down is disabled.
    mAdd->setEnabled(count < ContactStore::Capacity);
    mEdit->setEnabled(selected);
    mDelete->setEnabled(selected);
    mPrint->setEnabled(selected);
    DataValuesList->setEnabled(selected);
    mUp->setEnabled(index > 0);
    mDown->setEnabled(selected && index < count - 1);
    // Searching is disabled while the table is empty.
    EditConSearch->setEnabled(count > 0);
}

void TFormContacts::ListView1SelectItem()
{
    UpdateInfo();
    FillValues();
}

void TFormContacts::ListView1DblClick()
{
    mEditExecute();
}

bool TFormContacts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only plain keys (or keypad Enter) are taken, so Ctrl+Enter and the like pass on.
        // Returning true keeps the list from handling the key itself.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                mEditExecute();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                mDeleteExecute();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormContacts::EditConSearchChange()
{
    const QString text = EditConSearch->text();
    // An empty search text selects nothing and keeps the current selection.
    if (text.isEmpty() || ContactTable.count() == 0)
        return;
    // When no name matches, the selection stays as it was.
    const int index = ContactTable.findByNameStart(text);
    if (index >= 0)
        SelectContact(index);
}

void TFormContacts::DataValuesListValidate(int row, const QString &text)
{
    const int index = SelectedIndex();
    // Nothing is marked modified when no contact is selected or setDataField reports false.
    if (index < 0 || !ContactTable.setDataField(index, row + 1, text))
        return;
    // The cell shows what is kept: at most 60 characters of the code page.
    const QString stored = ContactTable.record(index).dataField(row + 1);
    if (stored != text)
        DataValuesList->setValue(row, stored);
    ContactsModified = true;
}

void TFormContacts::mAddExecute()
{
    DataValuesList->CommitEditor();
    // This is checked again because the timer updates mAdd only every 300 ms.
    if (ContactTable.isFull())
        return;
    TFormDiaContact dialog(this);
    dialog.ConDiaMode = TFormDiaContact::ModeAdd;
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    if (Status status
        = ContactTable.add(dialog.ConDiaLastName, dialog.ConDiaFirstName, dialog.ConDiaTitle);
        !status) {
        ShowMessageBox(status.message(), MessageKind::Error);
        return;
    }
    // The new record is appended to the table, so its new item, also appended, has the same last
    // index.
    const int index = ContactTable.count() - 1;
    auto *item = new QTreeWidgetItem(ListView1);
    item->setIcon(0, ProgramIcon(IconId::User));
    ShowContactInList(index);
    ContactsModified = true;
    SelectContact(index);
    UpdateStatus();
    UpdateInfo();
}

void TFormContacts::mEditExecute()
{
    DataValuesList->CommitEditor();
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const TContactRecord &record = ContactTable.record(index);
    TFormDiaContact dialog(this);
    dialog.ConDiaMode = TFormDiaContact::ModeEdit;
    dialog.ConDiaLastName = record.name();
    dialog.ConDiaFirstName = record.firstName();
    dialog.ConDiaTitle = record.function();
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    if (Status status = ContactTable.edit(index, dialog.ConDiaLastName, dialog.ConDiaFirstName,
                                          dialog.ConDiaTitle);
        !status) {
        ShowMessageBox(status.message(), MessageKind::Error);
        return;
    }
    // Only the edited row is redrawn; the order of the list does not change.
    ShowContactInList(index);
    ContactsModified = true;
    UpdateInfo();
}

void TFormContacts::mDeleteExecute()
{
    DataValuesList->CommitEditor();
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const QString question = QStringLiteral("Soll dieser Kontakt entfernt werden?\r\n")
        + Quoted(ContactTable.record(index));
    if (ShowMessageBox(question, MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    // Table and list drop the same index so that the mapping stays aligned. The selection is
    // cleared on both sides of the removal so that no neighbour ends up selected, and FillValues
    // then empties the grid.
    ContactTable.remove(index);
    ListView1->clearSelection();
    delete ListView1->takeTopLevelItem(index);
    ListView1->clearSelection();
    ContactsModified = true;
    UpdateStatus();
    UpdateInfo();
    FillValues();
}

void TFormContacts::mUpExecute()
{
    DataValuesList->CommitEditor();
    const int index = SelectedIndex();
    // When moveUp reports false, the list and the selection stay untouched.
    if (!ContactTable.moveUp(index))
        return;
    // Both rows are redrawn because their records swapped, and the selection follows the moved
    // contact.
    ShowContactInList(index - 1);
    ShowContactInList(index);
    SelectContact(index - 1);
    ContactsModified = true;
    UpdateInfo();
    FillValues();
}

void TFormContacts::mDownExecute()
{
    DataValuesList->CommitEditor();
    const int index = SelectedIndex();
    if (!ContactTable.moveDown(index))
        return;
    // This mirrors mUpExecute one row further down.
    ShowContactInList(index);
    ShowContactInList(index + 1);
    SelectContact(index + 1);
    ContactsModified = true;
    UpdateInfo();
    FillValues();
}

ContactSheet TFormContacts::SheetOf(int index) const
{
    ContactSheet sheet;
    const TContactRecord &record = ContactTable.record(index);
    sheet.Title = ContactSheet::TitleFor(record.name(), record.firstName());
    sheet.Captions = VarUnit::UserSettings.ContactCaptions;
    for (int k = 1; k <= TContactRecord::DataFieldCount; ++k)
        sheet.Values.at(std::size_t(k - 1)) = record.dataField(k);
    // The printed columns take the grid's current widths.
    sheet.CaptionColumnWidth = DataValuesList->columnWidth(0);
    sheet.ValueColumnWidth = DataValuesList->columnWidth(1);
    return sheet;
}

void TFormContacts::mPrintExecute()
{
    DataValuesList->CommitEditor();
    const int index = SelectedIndex();
    if (index < 0)
        return;
    const QString question = QStringLiteral("Soll dieser Kontakt gedruckt werden?\r\n")
        + Quoted(ContactTable.record(index));
    if (ShowMessageBox(question, MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    const QString printer = ContactPrinterName();
    // Without a printer name only the warning appears and nothing is printed.
    if (printer.isEmpty()) {
        WarnNoPrinter();
        return;
    }
    if (Status status = PrintContactSheet(SheetOf(index), printer); !status)
        ShowMessageBox(status.message(), MessageKind::Error);
}

void TFormContacts::mCloseExecute()
{
    close();
}

void TFormContacts::mNamesExecute()
{
    DataValuesList->CommitEditor();
    TFormDataNames dialog(this);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    // The changed captions are saved at once, even if the contacts are never saved, and the grid
    // keys are refreshed after that.
    if (Status status = UserSettingsStore::Instance().Save(); !status)
        ShowMessageBox(status.message(), MessageKind::Error);
    ShowCaptions();
}

void TFormContacts::mHelpExecute()
{
    ShowHelpTopic(1006);
}

void ShowContactsWindow(QWidget *parent)
{
    // Without a logged-in user there is no data folder to load the contacts from.
    if (VarUnit::UserDataFolder.isEmpty()) {
        ShowMessageBox(QStringLiteral("Es ist kein Benutzer angemeldet."),
                       MessageKind::Information);
        return;
    }
    TFormContacts form(parent);
    // When FormShow fails the dialog is not shown. The destructor still runs FormDestroy, which
    // saves the window settings but no contacts, since nothing is marked modified.
    if (!form.FormShow())
        return;
    ExecDialog(form);
}
