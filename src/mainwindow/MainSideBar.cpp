/*
 * Builds the right-hand side bar, whose four items (notes, documents, holidays and working hours)
 * select the pages of a stacked widget by item index. Notes are the lines of a file in the user
 * data folder. LoadPinBoard reads them and records the folder, and each edit builds a new list
 * that StoreLines shows, saves and reports through NotesChanged. Documents are the files of the
 * user's documents folder; a chosen file is copied in and the folder relisted through
 * LoadDocuments. The notes and documents pages each have a popup menu, whose items are enabled for
 * the current selection just before it appears.
 */
#include "mainwindow/MainSideBar.h"

#include "controls/KorMenuDesigner.h"
#include "controls/KorPinBoard.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaFilesList.h"
#include "controls/VistaQuadButton.h"
#include "data/DocumentFiles.h"
#include "data/HolidayPicture.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"
#include "mainwindow/PinBoardUnit.h"
#include "mainwindow/WorkingHoursPage.h"
#include "outputwindows/DesktopOpener.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

namespace {

// For three notes the caption reads "Notizen (3)".
QString NotesCaption(qsizetype lines)
{
    return QStringLiteral("Notizen (%1)").arg(lines);
}

QImage SmallIcon(IconId id)
{
    return ProgramPixmap(id, 16).toImage();
}

// The selected line, or -1 when the index names no line (after a delete it may point past the
// end).
int SelectedLine(const TKorPinBoard *board)
{
    // With three lines, index 3 or -1 gives -1, and index 2 gives 2.
    const int index = board->ItemIndex();
    return index >= 0 && index < board->PinItems().size() ? index : -1;
}

QString DocumentsCaption(int files)
{
    return QStringLiteral("Dokumente (%1)").arg(files);
}

QString CopyFailedText()
{
    return QStringLiteral("Beim Kopieren der Datei sind Fehler aufgetreten!\n\n"
                          "Mögliche Ursachen:\n"
                          "- Fehlende Zugriffsrechte\n"
                          "- Vorhandener Schreibschutz");
}

// Plays the notify sound first; only a Yes answer returns true, and any other answer means keeping
// the existing file.
bool AskOverwrite(const QString &firstLine, const QString &name)
{
    PlayNotifySound();
    return ShowStandardMessage(firstLine + QStringLiteral("\n\n\"") + name
                                   + QStringLiteral("\"\n\nSoll die Datei überschrieben werden?"),
                               StandardMessage::Confirmation)
        == MessageResult::Yes;
}

// Copies a chosen file into the documents folder (ending with "/"), creating the folder when
// needed. True when the file arrived.
bool AddDocumentFile(const QString &documentsFolder)
{
    // Without a documents folder there is no place to copy to, so no dialog opens.
    if (documentsFolder.isEmpty())
        return false;
    // The filters come as name|pattern pairs. filters.value(6), the seventh entry, is preselected,
    // and value() yields an empty string if the list is shorter.
    const QStringList filters = CommonDialogs::FileFiltersFromPairs(QStringLiteral(
        "Textdatei (*.txt)|*.txt|Richtext-Format (*.rtf)|*.rtf|Word-Dokument (*.doc)|*.doc|"
        "Excel-Tabelle (*.xls)|*.xls|Portable Document Format (*.pdf)|*.pdf|"
        "Bilddatei (*.jpg;*.bmp;*.png;*.tif)|*.jpg;*.bmp;*.png;*.tif|Alle Dateien|*.*"));
    const auto chosen = CommonDialogs::GetOpenFileName(
        QStringLiteral("Dokument hinzufügen..."), GetSpecialFolderPath(CSIDL_PERSONAL),
        filters.join(QStringLiteral(";;")), filters.value(6));
    if (!chosen)
        return false;
    const QString name = QFileInfo(*chosen).fileName();
    // This is plain concatenation, which is why the folder must end with a separator.
    const QString target = documentsFolder + name;
    // The overwrite question comes before the folder is created, so declining changes nothing on
    // disk.
    if (QFileInfo::exists(target)
        && !AskOverwrite(QStringLiteral("Die Datei ist bereits im Dokumente-Ordner vorhanden!"),
                         name))
        return false;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(documentsFolder)) {
        SystemBeep();
        ShowStandardMessage(
            QStringLiteral("Verzeichnis für Dokumente konnte nicht angelegt werden!"),
            StandardMessage::Error);
        return false;
    }
    // The old file goes only when the new one is complete; a file chosen from the documents
    // folder itself stays as it is.
    if (!CopyFileReplacing(*chosen, target)) {
        SystemBeep();
        ShowStandardMessage(CopyFailedText(), StandardMessage::Error);
        return false;
    }
    return true;
}

// Copies the document of that name out of the documents folder into a folder the user chooses.
void CopyDocumentTo(const QString &documentsFolder, const QString &name)
{
    const QString source = documentsFolder + name;
    // Returns silently when there is no folder or name, or when the document has vanished since
    // the list was read.
    if (documentsFolder.isEmpty() || name.isEmpty() || !QFileInfo::exists(source))
        return;
    // The folder dialog has no text above its tree, so its title carries both lines.
    const auto folder = CommonDialogs::GetExistingFolder(
        QStringLiteral("Dokument kopieren nach... Bitte wählen Sie ein Zielverzeichnis."), true);
    if (!folder)
        return;
    const QString target = JoinFolderAndName(*folder, name);
    if (QFileInfo::exists(target)
        && !AskOverwrite(QStringLiteral("Die Datei ist bereits im Zielverzeichnis vorhanden!"),
                         name))
        return;
    // A copy failure is reported with the same text as when adding.
    if (!CopyFileReplacing(source, target)) {
        SystemBeep();
        ShowStandardMessage(CopyFailedText(), StandardMessage::Error);
    }
}

} // namespace

TMainSideBar::TMainSideBar(TKorMenuDesigner *menuDesigner, QWidget *parent)
    : TVistaQuadSideBar(parent)
{
    setObjectName(QStringLiteral("VSideBar_Right"));
    setFixedWidth(180);
    setStyle(TVistaQuadSideBar::sSILVER);
    setImages({ SmallIcon(IconId::Edit), SmallIcon(IconId::Export), SmallIcon(IconId::NewPlan),
                SmallIcon(IconId::Info) });
    setItems({ QStringLiteral("Notizen"), QStringLiteral("Dokumente"), QStringLiteral("Feiertage"),
               QStringLiteral("Arbeitszeit") });

    SideBarPages = new QStackedWidget;
    SideBarPages->setObjectName(QStringLiteral("SideBarPages"));

    ScrollBoxPinBoard = new TKorPinBoard;
    ScrollBoxPinBoard->setObjectName(QStringLiteral("ScrollBoxPinBoard"));
    QFont boardFont(QStringLiteral("Arial"));
    boardFont.setPixelSize(12);
    // Set explicitly, or the notes inherit the side bar's bold font.
    boardFont.setWeight(QFont::Normal);
    boardFont.setItalic(false);
    ScrollBoxPinBoard->setFont(boardFont);
    ScrollBoxPinBoard->setAutoFocused(false);

    VFilesListDocu = new TVistaFilesList;
    VFilesListDocu->setObjectName(QStringLiteral("VFilesListDocu"));
    QPalette documentsPalette = VFilesListDocu->palette();
    documentsPalette.setColor(QPalette::Base, QColor(0xE8, 0xEA, 0xEE));
    VFilesListDocu->setPalette(documentsPalette);
    QFont documentsFont(QStringLiteral("Arial"));
    documentsFont.setPixelSize(12);
    documentsFont.setWeight(QFont::Normal);
    VFilesListDocu->setFont(documentsFont);
    // The list opens files through DesktopOpener::OpenFile.
    VFilesListDocu->setFileOpener(&DesktopOpener::OpenFile);

    PanelHolidays = new QWidget;
    PanelHolidays->setObjectName(QStringLiteral("PanelHolidays"));
    QPalette holidayPalette = PanelHolidays->palette();
    holidayPalette.setColor(QPalette::Window, QColor(0xE8, 0xEA, 0xEE));
    PanelHolidays->setPalette(holidayPalette);
    PanelHolidays->setAutoFillBackground(true);
    ImageHolidays = new QLabel(PanelHolidays);
    ImageHolidays->setObjectName(QStringLiteral("ImageHolidays"));
    // The label starts at the holiday picture's width and 300 pixels high; UpdateHolidayPicture
    // draws to this width and resizes the label to the picture.
    ImageHolidays->setGeometry(0, 0, HolidayPictureWidth, 300);

    // Each page goes in at its page constant because VSideBar_RightChange uses the side bar's item
    // index as the stacked index, so the constants must follow the order of setItems.
    SideBarPages->insertWidget(NotesPage, ScrollBoxPinBoard);
    SideBarPages->insertWidget(DocumentsPage, VFilesListDocu);
    SideBarPages->insertWidget(HolidaysPage, PanelHolidays);
    PanelWorkingHours = new TWorkingHoursPage;
    SideBarPages->insertWidget(WorkingHoursPage, PanelWorkingHours);
    setClientControl(SideBarPages);

    PopMenuPinBoard = new TKorPopupMenu(this);
    PopMenuPinBoard->setObjectName(QStringLiteral("PopMenuPinBoard"));
    PopMenuPinBoard->setMenuDesigner(menuDesigner);
    // Adds one menu item with its icon and object name and connects it to a member handler.
    auto item = [this](const char *name, const QString &caption, IconId icon,
                       void (TMainSideBar::*handler)()) {
        QAction *action = PopMenuPinBoard->addAction(ProgramIcon(icon), caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    popPinBoardNew = item("popPinBoardNew", QStringLiteral("&Neu..."), IconId::AddItem,
                          &TMainSideBar::popPinBoardNewClick);
    // Editing reuses the double-click handler, which the Enter key also reaches.
    popPinBoardEdit = item("popPinBoardEdit", QStringLiteral("&Bearbeiten"), IconId::Edit,
                           &TMainSideBar::ScrollBoxPinBoardItemDblClick);
    PopMenuPinBoard->addSeparator();
    popPinBoardUp = item("popPinBoardUp", QStringLiteral("Nach &oben verschieben"), IconId::ArrowUp,
                         &TMainSideBar::popPinBoardUpClick);
    popPinBoardDown = item("popPinBoardDown", QStringLiteral("Nach &unten verschieben"),
                           IconId::ArrowDown, &TMainSideBar::popPinBoardDownClick);
    PopMenuPinBoard->addSeparator();
    // Removing reuses the Delete key handler, so it asks before removing.
    popPinBoardDelete = item("popPinBoardDelete", QStringLiteral("&Entfernen"), IconId::RemoveItem,
                             &TMainSideBar::ScrollBoxPinBoardItemKeyDelete);
    popPinBoardClear = item("popPinBoardClear", QStringLiteral("&Alle entfernen"), IconId::Delete,
                            &TMainSideBar::popPinBoardClearClick);
    // The item states are set each time the menu is about to appear, whether it was opened by
    // right-click or by the corner button.
    connect(PopMenuPinBoard, &QMenu::aboutToShow, this, &TMainSideBar::PopMenuPinBoardPopup);
    // A note has no menu of its own, so a right-click on it opens the board's.
    ScrollBoxPinBoard->setPopupMenu(PopMenuPinBoard);

    PopMenuDocu = new TKorPopupMenu(this);
    PopMenuDocu->setObjectName(QStringLiteral("PopMenuDocu"));
    PopMenuDocu->setMenuDesigner(menuDesigner);
    // Like item, but also sets the status-bar hint and takes the icon as given, so an item can
    // have none.
    auto docuItem = [this](const char *name, const QString &caption, const QString &hint,
                           const QIcon &icon, void (TMainSideBar::*handler)()) {
        QAction *action = PopMenuDocu->addAction(icon, caption);
        action->setObjectName(QLatin1String(name));
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    popDocuFile = docuItem("popDocuFile", QStringLiteral("Dokument &hinzufügen..."),
                           QStringLiteral("Eine vorhandene Datei importieren"),
                           ProgramIcon(IconId::AddItem), &TMainSideBar::popDocuFileClick);
    popDocuScan = docuItem("popDocuScan", QStringLiteral("Dokument vom &Scanner"),
                           QStringLiteral("Seite einlesen und als Datei speichern"), QIcon(),
                           &TMainSideBar::popDocuScanClick);
    // Offered once the program has a scan dialog.
    popDocuScan->setVisible(false);
    PopMenuDocu->addSeparator();
    popDocuRun = docuItem("popDocuRun", QStringLiteral("Ö&ffnen"),
                          QStringLiteral("Gewähltes Dokument öffnen"), QIcon(),
                          &TMainSideBar::popDocuRunClick);
    popDocuCopy = docuItem("popDocuCopy", QStringLiteral("&Kopieren nach..."),
                           QStringLiteral("In ein anderes Verzeichnis kopieren"),
                           ProgramIcon(IconId::Copy), &TMainSideBar::popDocuCopyClick);
    PopMenuDocu->addSeparator();
    popDocuDelete = docuItem("popDocuDelete", QStringLiteral("&Entfernen"), QString(),
                             ProgramIcon(IconId::RemoveItem), &TMainSideBar::popDocuDeleteClick);
    popDocuClear = docuItem("popDocuClear", QStringLiteral("&Alle entfernen"), QString(),
                            ProgramIcon(IconId::Delete), &TMainSideBar::popDocuClearClick);
    PopMenuDocu->addSeparator();
    popDocuRefresh = docuItem("popDocuRefresh", QStringLiteral("Akt&ualisieren"),
                              QStringLiteral("Dokumente neu einlesen"), QIcon(),
                              &TMainSideBar::popDocuRefreshClick);
    PopMenuDocu->addSeparator();
    popDocuExplore = docuItem("popDocuExplore", QStringLiteral("&Dokumente-Ordner"),
                              QStringLiteral("Verzeichnis der Dokumente öffnen"), QIcon(),
                              &TMainSideBar::popDocuExploreClick);
    connect(PopMenuDocu, &QMenu::aboutToShow, this, &TMainSideBar::PopMenuDocuPopup);
    VFilesListDocu->setPopupMenu(PopMenuDocu);
    // The caption count follows every change of the list.
    connect(VFilesListDocu, &TVistaFilesList::OnChange, this, &TMainSideBar::VFilesListDocuChange);

    connect(ScrollBoxPinBoard, &TKorPinBoard::OnChange, this,
            &TMainSideBar::ScrollBoxPinBoardChange);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemDblClick, this,
            &TMainSideBar::ScrollBoxPinBoardItemDblClick);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemKeyEnter, this,
            &TMainSideBar::ScrollBoxPinBoardItemDblClick);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemKeyDelete, this,
            &TMainSideBar::ScrollBoxPinBoardItemKeyDelete);

    VButton_TabMenu = new TVistaQuadButton(this);
    VButton_TabMenu->setObjectName(QStringLiteral("VButton_TabMenu"));
    VButton_TabMenu->setStyle(TVistaQuadButton::sSILVER);
    VButton_TabMenu->setPicIdle(ProgramPixmap(IconId::ArrowDown, 11).toImage());
    VButton_TabMenu->setToolTip(QStringLiteral("Menü öffnen"));
    // Without focus, the button does not take the keyboard from the notes or the document list
    // when clicked.
    VButton_TabMenu->setFocusPolicy(Qt::NoFocus);
    VButton_TabMenu->resize(15, 15);
    connect(VButton_TabMenu, &TVistaQuadButton::OnClick, this, &TMainSideBar::VButton_TabMenuClick);

    connect(this, &TVistaQuadSideBar::OnChange, this, &TMainSideBar::VSideBar_RightChange);
    // The first call sets the documents caption; the next two place the button and show the page
    // of the current item.
    VFilesListDocuChange();
    VSideBar_RightResize();
    VSideBar_RightChange();
}

void TMainSideBar::resizeEvent(QResizeEvent *event)
{
    TVistaQuadSideBar::resizeEvent(event);
    VSideBar_RightResize();
}

void TMainSideBar::VSideBar_RightChange()
{
    const int page = ItemIndex();
    // An index outside the stack, such as -1, hides all pages.
    if (page >= 0 && page < SideBarPages->count()) {
        SideBarPages->setCurrentIndex(page);
        SideBarPages->show();
    } else {
        SideBarPages->hide();
    }
    // Only a page with a menu shows the button that opens it.
    VButton_TabMenu->setVisible(page == NotesPage || page == DocumentsPage);
    VButton_TabMenu->raise();
}

// With the fixed width of 180, the button goes to x 158, y 3, so its 15-pixel square ends 7 pixels
// short of the right edge.
void TMainSideBar::VSideBar_RightResize()
{
    // Keeps the menu button in its corner whenever the side bar changes size.
    VButton_TabMenu->move(width() - 22, 3);
    VButton_TabMenu->raise();
}

void TMainSideBar::VButton_TabMenuClick()
{
    // The menu opens 3 pixels below the pointer; on the other pages the button is hidden and a
    // click does nothing.
    if (ItemIndex() == NotesPage)
        PopMenuPinBoard->popup(QCursor::pos() + QPoint(0, 3));
    else if (ItemIndex() == DocumentsPage)
        PopMenuDocu->popup(QCursor::pos() + QPoint(0, 3));
}

void TMainSideBar::LoadPinBoard(const QString &userDataFolder)
{
    // The folder is kept even when empty, so SavePinBoard later saves to the same folder or, when
    // it is empty, not at all.
    FUserDataFolder = userDataFolder;
    const QString path = PinBoardFile::pathIn(userDataFolder);
    // Without a folder or a notes file, the board is cleared so that the notes of the previous
    // folder do not stay on screen.
    if (userDataFolder.isEmpty() || !QFileInfo::exists(path)) {
        FPinBoardFile = PinBoardFile();
        ScrollBoxPinBoard->ClearPinItems();
        return;
    }
    const Status loaded = FPinBoardFile.load(path);
    // The lines are shown even when loading failed, and then the error is reported.
    ScrollBoxPinBoard->setPinItems(FPinBoardFile.lines);
    if (!loaded)
        ShowMessageBox(loaded.message(), MessageKind::Error);
}

void TMainSideBar::SavePinBoard()
{
    // Before the first sign-in the notes belong to no one and have no file.
    if (FUserDataFolder.isEmpty())
        return;
    // The board is the source: its lines replace the file's before saving.
    FPinBoardFile.lines = ScrollBoxPinBoard->PinItems();
    const Status saved = FPinBoardFile.save(PinBoardFile::pathIn(FUserDataFolder));
    if (!saved)
        ShowMessageBox(saved.message(), MessageKind::Error);
}

void TMainSideBar::StoreLines(const QStringList &lines)
{
    // Every change to the notes passes through here, so the screen, the file and NotesChanged
    // listeners stay in step; clearing all notes emits NotesChanged(0).
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
    Q_EMIT NotesChanged(int(lines.size()));
}

void TMainSideBar::ScrollBoxPinBoardChange()
{
    RenameItem(NotesPage, NotesCaption(ScrollBoxPinBoard->PinItems().size()));
}

void TMainSideBar::PopMenuPinBoardPopup()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    const int count = int(ScrollBoxPinBoard->PinItems().size());
    popPinBoardNew->setEnabled(true);
    popPinBoardEdit->setEnabled(line >= 0);
    popPinBoardUp->setEnabled(line > 0);
    popPinBoardDown->setEnabled(line >= 0 && line < count - 1);
    popPinBoardDelete->setEnabled(line >= 0);
    popPinBoardClear->setEnabled(count > 0);
}

void TMainSideBar::popPinBoardNewClick()
{
    TFormPinBoard dialog(window());
    dialog.PinBoardMode = 1;
    // Cleared so that the dialog starts with an empty note.
    dialog.PinBoardString.clear();
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // A new note goes to the end of the list.
    lines.append(dialog.PinBoardString);
    StoreLines(lines);
}

void TMainSideBar::ScrollBoxPinBoardItemDblClick()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line < 0)
        return;
    TFormPinBoard dialog(window());
    dialog.PinBoardMode = 2;
    dialog.PinBoardString = ScrollBoxPinBoard->PinItems().at(line);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // The list is read again after the modal dialog; if it no longer reaches the line, the edit is
    // dropped.
    if (line >= lines.size())
        return;
    lines[line] = dialog.PinBoardString;
    StoreLines(lines);
}

void TMainSideBar::popPinBoardUpClick()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    // The first line, or no selection, cannot move up.
    if (line <= 0)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // The two lines change places, and StoreLines saves the new order.
    lines.swapItemsAt(line, line - 1);
    StoreLines(lines);
}

void TMainSideBar::popPinBoardDownClick()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    QStringList lines = ScrollBoxPinBoard->PinItems();
    if (line < 0 || line >= lines.size() - 1)
        return;
    lines.swapItemsAt(line, line + 1);
    StoreLines(lines);
}

void TMainSideBar::ScrollBoxPinBoardItemKeyDelete()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line < 0)
        return;
    // Asks before removing, whether the Delete key or the menu item led here.
    if (ShowMessageBox(QStringLiteral("Soll die gewählte Notiz entfernt werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    if (line >= lines.size())
        return;
    lines.removeAt(line);
    StoreLines(lines);
}

void TMainSideBar::popPinBoardClearClick()
{
    // An empty board asks nothing; otherwise two confirmations in a row must both be answered Yes
    // before the notes go.
    if (ScrollBoxPinBoard->PinItems().isEmpty())
        return;
    PlayNotifySound();
    if (ShowStandardMessage(QStringLiteral("Sollen alle Notizen entfernt werden?"),
                            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    if (ShowMessageBox(QStringLiteral("Sind Sie sicher, dass alle Notizen gelöscht werden sollen?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    // An empty list clears the board and saves the notes file with no lines.
    StoreLines({});
}

// Also relists the folder after a file was added or scanned.
void TMainSideBar::LoadDocuments(const QString &userDocumentsFolder)
{
    FUserDocumentsFolder = userDocumentsFolder;
    VFilesListDocu->setDirectory(userDocumentsFolder);
}

void TMainSideBar::SetScanCommand(ScanCommand command)
{
    FScanCommand = std::move(command);
    // The scan item is shown only while a command is set.
    popDocuScan->setVisible(bool(FScanCommand));
}

void TMainSideBar::VFilesListDocuChange()
{
    RenameItem(DocumentsPage, DocumentsCaption(VFilesListDocu->count()));
}

void TMainSideBar::PopMenuDocuPopup()
{
    const bool selected = VFilesListDocu->ItemIndex() >= 0;
    // Refreshing and opening the folder need an existing directory; adding stays enabled because
    // AddDocumentFile creates the folder.
    const bool folder = !FUserDocumentsFolder.isEmpty() && QFileInfo(FUserDocumentsFolder).isDir();
    popDocuFile->setEnabled(true);
    popDocuScan->setEnabled(true);
    popDocuRun->setEnabled(selected);
    popDocuCopy->setEnabled(selected);
    popDocuDelete->setEnabled(selected);
    popDocuClear->setEnabled(VFilesListDocu->count() > 0);
    popDocuRefresh->setEnabled(folder);
    popDocuExplore->setEnabled(folder);
}

void TMainSideBar::popDocuFileClick()
{
    // The list is read again only when a file actually arrived.
    if (AddDocumentFile(FUserDocumentsFolder))
        LoadDocuments(FUserDocumentsFolder);
}

void TMainSideBar::popDocuScanClick()
{
    // The command gets the top-level window as parent; true from it means a new file, so the list
    // is read again.
    if (FScanCommand && FScanCommand(window()))
        LoadDocuments(FUserDocumentsFolder);
}

void TMainSideBar::popDocuRunClick()
{
    // Opening reuses the list's own double-click action.
    VFilesListDocu->DblClick();
}

void TMainSideBar::popDocuCopyClick()
{
    const int index = VFilesListDocu->ItemIndex();
    // CopyDocumentTo combines the selected entry's name with the documents folder.
    if (index >= 0)
        CopyDocumentTo(FUserDocumentsFolder, VFilesListDocu->Entries().at(index));
}

void TMainSideBar::popDocuDeleteClick()
{
    VFilesListDocu->FileDeleteProc();
}

void TMainSideBar::popDocuClearClick()
{
    VFilesListDocu->FilesClearProc();
}

void TMainSideBar::popDocuRefreshClick()
{
    // Also finds a folder that was missing at the last listing.
    if (!FUserDocumentsFolder.isEmpty() && QFileInfo(FUserDocumentsFolder).isDir())
        LoadDocuments(FUserDocumentsFolder);
}

void TMainSideBar::popDocuExploreClick()
{
    if (!FUserDocumentsFolder.isEmpty() && QFileInfo(FUserDocumentsFolder).isDir())
        DesktopOpener::OpenFile(FUserDocumentsFolder);
}

void TMainSideBar::UpdateHolidayPicture(const TMonthPlan &plan)
{
    // The label goes back to the top-left; then the picture, drawn at the label's width, replaces
    // the old one and sets the label's size.
    ImageHolidays->move(0, 0);
    const QImage picture = DrawHolidayList(plan, ImageHolidays->width());
    ImageHolidays->setPixmap(QPixmap::fromImage(picture));
    ImageHolidays->resize(picture.size());
}

void TMainSideBar::ShowWorkingHoursWarnings(const QList<TWorkingHoursWarning> &warnings)
{
    PanelWorkingHours->ShowWarnings(warnings);
    // The caption shows the warning count, for example "Arbeitszeit (2)" for two warnings.
    RenameItem(WorkingHoursPage, QStringLiteral("Arbeitszeit (%1)").arg(warnings.size()));
}
