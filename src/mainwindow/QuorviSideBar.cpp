/*
 * Builds the right-hand side bar on first use and keeps its three stacked pages, the page menu
 * button and the pin board of notes in step with the bar's selected item. Every handler calls
 * CreateSideBar first, and that call builds the widgets only once, so the handlers may run in any
 * order. A note edit never changes the board in place: it copies the board's lines, changes the
 * copy, sets the copy back and saves the file at once. A notes file too big to load also blocks
 * saving, and the holiday page shows a picture drawn from the current plan.
 */
#include "controls/KorMenuDesigner.h"
#include "controls/KorPinBoard.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadSideBar.h"
#include "data/HolidayPicture.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"
#include "mainwindow/PinBoardUnit.h"
#include "mainwindow/QuorviUnit.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

// The right-hand side bar: the pin board of notes, the documents and the month's holidays.

namespace {

// These values are both the side bar's item indices and the stacked widget's page indices, which
// holds because the pages are inserted in this order.
enum SideBarPage { NotesPage = 0, DocumentsPage = 1, HolidaysPage = 2 };

// Room for thousands of notes of 200 characters.
constexpr qint64 MaxPinBoardBytes = 1024 * 1024;

// Keeps the menu button in its corner whenever the side bar changes size.
class SideBarResizeWatcher : public QObject
{
public:
    // The form is the watcher's parent, so the watcher is deleted with the form.
    explicit SideBarResizeWatcher(TFormQuorvi *form)
        : QObject(form)
        , m_form(form)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is passed on, so the side bar still handles its own resize.
        if (event->type() == QEvent::Resize)
            m_form->VSideBar_RightResize();
        return QObject::eventFilter(watched, event);
    }

private:
    TFormQuorvi *m_form;
};

// e.g. 3 lines give "Notizen (3)".
QString NotesCaption(qsizetype lines)
{
    return QStringLiteral("Notizen (%1)").arg(lines);
}

} // namespace

void TFormQuorvi::CreateSideBar()
{
    // A set ScrollBoxPinBoard means the bar is built; this is why every handler may call this
    // first.
    if (ScrollBoxPinBoard)
        return;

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

    VFilesListDocu = new QWidget;
    VFilesListDocu->setObjectName(QStringLiteral("VFilesListDocu"));

    PanelHolidays = new QWidget;
    PanelHolidays->setObjectName(QStringLiteral("PanelHolidays"));
    QPalette holidayPalette = PanelHolidays->palette();
    holidayPalette.setColor(QPalette::Window, QColor(0xE8, 0xEA, 0xEE));
    PanelHolidays->setPalette(holidayPalette);
    PanelHolidays->setAutoFillBackground(true);
    ImageHolidays = new QLabel(PanelHolidays);
    ImageHolidays->setObjectName(QStringLiteral("ImageHolidays"));
    // The height is only a start; UpdateHolidayPicture resizes the label to the drawn picture.
    ImageHolidays->setGeometry(0, 0, HolidayPictureWidth, 300);

    // Inserted in the order of SideBarPage, so the bar's item index selects the matching page.
    SideBarPages->insertWidget(NotesPage, ScrollBoxPinBoard);
    SideBarPages->insertWidget(DocumentsPage, VFilesListDocu);
    SideBarPages->insertWidget(HolidaysPage, PanelHolidays);
    VSideBar_Right->setClientControl(SideBarPages);

    PopMenuPinBoard = new TKorPopupMenu(this);
    PopMenuPinBoard->setObjectName(QStringLiteral("PopMenuPinBoard"));
    PopMenuPinBoard->setMenuDesigner(KorMenuDesigner1);
    auto item = [this](const char *name, const QString &caption, IconId icon,
                       void (TFormQuorvi::*handler)()) {
        QAction *action = PopMenuPinBoard->addAction(ProgramIcon(icon), caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    popPinBoardNew = item("popPinBoardNew", QStringLiteral("&Neu..."), IconId::AddItem,
                          &TFormQuorvi::popPinBoardNewClick);
    popPinBoardEdit = item("popPinBoardEdit", QStringLiteral("&Bearbeiten"), IconId::Edit,
                           &TFormQuorvi::ScrollBoxPinBoardItemDblClick);
    PopMenuPinBoard->addSeparator();
    popPinBoardUp = item("popPinBoardUp", QStringLiteral("Nach &oben verschieben"), IconId::ArrowUp,
                         &TFormQuorvi::popPinBoardUpClick);
    popPinBoardDown = item("popPinBoardDown", QStringLiteral("Nach &unten verschieben"),
                           IconId::ArrowDown, &TFormQuorvi::popPinBoardDownClick);
    PopMenuPinBoard->addSeparator();
    popPinBoardDelete = item("popPinBoardDelete", QStringLiteral("&Entfernen"), IconId::RemoveItem,
                             &TFormQuorvi::ScrollBoxPinBoardItemKeyDelete);
    popPinBoardClear = item("popPinBoardClear", QStringLiteral("&Alle entfernen"), IconId::Delete,
                            &TFormQuorvi::popPinBoardClearClick);
    connect(PopMenuPinBoard, &QMenu::aboutToShow, this, &TFormQuorvi::PopMenuPinBoardPopup);
    // A note has no menu of its own, so a right-click on it opens the board's.
    ScrollBoxPinBoard->setPopupMenu(PopMenuPinBoard);

    connect(ScrollBoxPinBoard, &TKorPinBoard::OnChange, this,
            &TFormQuorvi::ScrollBoxPinBoardChange);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemDblClick, this,
            &TFormQuorvi::ScrollBoxPinBoardItemDblClick);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemKeyEnter, this,
            &TFormQuorvi::ScrollBoxPinBoardItemDblClick);
    connect(ScrollBoxPinBoard, &TKorPinBoard::ItemKeyDelete, this,
            &TFormQuorvi::ScrollBoxPinBoardItemKeyDelete);

    // As a child of the side bar the button is placed in the bar's coordinates; NoFocus keeps
    // focus where it is when the button is clicked.
    VButton_TabMenu = new TVistaQuadButton(VSideBar_Right);
    VButton_TabMenu->setObjectName(QStringLiteral("VButton_TabMenu"));
    VButton_TabMenu->setStyle(TVistaQuadButton::sSILVER);
    VButton_TabMenu->setPicIdle(ProgramPixmap(IconId::ArrowDown, 11).toImage());
    VButton_TabMenu->setToolTip(QStringLiteral("Menü öffnen"));
    VButton_TabMenu->setFocusPolicy(Qt::NoFocus);
    VButton_TabMenu->resize(15, 15);
    connect(VButton_TabMenu, &TVistaQuadButton::OnClick, this, &TFormQuorvi::VButton_TabMenuClick);

    // The watcher is parented to the form and calls VSideBar_RightResize on each resize of the
    // bar.
    VSideBar_Right->installEventFilter(new SideBarResizeWatcher(this));
    connect(VSideBar_Right, &TVistaQuadSideBar::OnChange, this, &TFormQuorvi::VSideBar_RightChange);
    // The documents list comes with its own page; until then it holds nothing.
    VSideBar_Right->RenameItem(DocumentsPage, QStringLiteral("Dokumente (0)"));
    // ScrollBoxPinBoard is already set here, so the CreateSideBar calls inside these two return at
    // once; they place the button and show the selected page from the start.
    VSideBar_RightResize();
    VSideBar_RightChange();
}

void TFormQuorvi::VSideBar_RightChange()
{
    CreateSideBar();
    const int page = VSideBar_Right->ItemIndex();
    // An index of -1 or one past the pages hides the page area.
    if (page >= 0 && page < SideBarPages->count()) {
        SideBarPages->setCurrentIndex(page);
        SideBarPages->show();
    } else {
        SideBarPages->hide();
    }
    // Only a page with a menu shows the button that opens it.
    VButton_TabMenu->setVisible(page == NotesPage);
    // Raised so the stacked pages do not cover the button.
    VButton_TabMenu->raise();
}

void TFormQuorvi::VSideBar_RightResize()
{
    CreateSideBar();
    // The button keeps 22 pixels from the bar's right edge and 3 from its top, e.g. a 200-pixel
    // bar puts it at x 178.
    VButton_TabMenu->move(VSideBar_Right->width() - 22, 3);
    VButton_TabMenu->raise();
}

void TFormQuorvi::VButton_TabMenuClick()
{
    CreateSideBar();
    // Only the notes page has a menu; it opens 3 pixels below the pointer.
    if (VSideBar_Right->ItemIndex() == NotesPage)
        PopMenuPinBoard->popup(QCursor::pos() + QPoint(0, 3));
}

void TFormQuorvi::LoadPinBoard()
{
    CreateSideBar();
    const QString path = PinBoardFile::pathIn(VarUnit::UserDataFolder);
    // Without a file the board is emptied and the too-large flag reset, so saving works again for
    // this user.
    if (!QFileInfo::exists(path)) {
        FPinBoardTooLarge = false;
        FPinBoardFile = PinBoardFile();
        ScrollBoxPinBoard->ClearPinItems();
        return;
    }
    // A note line is short; a file of megabytes is no notes file and would stall the board.
    FPinBoardTooLarge = QFileInfo(path).size() > MaxPinBoardBytes;
    if (FPinBoardTooLarge) {
        FPinBoardFile = PinBoardFile();
        // The board is emptied so no notes of an earlier user stay on it.
        ScrollBoxPinBoard->setPinItems({});
        ShowMessageBox(QStringLiteral("Die Datei \"%1\" ist zu groß und wurde nicht geladen.")
                           .arg(QLatin1String(PinBoardFile::FileName)),
                       MessageKind::Error);
        return;
    }
    const Status loaded = FPinBoardFile.load(path);
    // The board shows whatever lines load left, even when it reports a failure.
    ScrollBoxPinBoard->setPinItems(FPinBoardFile.lines);
    if (!loaded)
        ShowMessageBox(loaded.message(), MessageKind::Error);
}

void TFormQuorvi::SavePinBoard()
{
    CreateSideBar();
    // Before the first sign-in the notes belong to no one and have no file.
    if (VarUnit::UserDataFolder.isEmpty())
        return;
    // Saving now would replace the unread file with the board's contents.
    if (FPinBoardTooLarge) {
        ShowMessageBox(QStringLiteral("Die Notizen wurden nicht gespeichert, weil die Datei "
                                      "\"%1\" nicht gelesen werden konnte.")
                           .arg(QLatin1String(PinBoardFile::FileName)),
                       MessageKind::Error);
        return;
    }
    // The board is the source of the saved lines; the file object only carries them to disk.
    FPinBoardFile.lines = ScrollBoxPinBoard->PinItems();
    const Status saved = FPinBoardFile.save(PinBoardFile::pathIn(VarUnit::UserDataFolder));
    if (!saved)
        ShowMessageBox(saved.message(), MessageKind::Error);
}

void TFormQuorvi::ScrollBoxPinBoardChange()
{
    // The caption follows the number of lines on every board change.
    VSideBar_Right->RenameItem(NotesPage, NotesCaption(ScrollBoxPinBoard->PinItems().size()));
}

namespace {

// The selected line, or -1 when the index names no line (after a delete it may point past the
// end).
int SelectedLine(const TKorPinBoard *board)
{
    const int index = board->ItemIndex();
    // Any index outside 0 to count-1 gives -1, so callers test only for a negative line.
    return index >= 0 && index < board->PinItems().size() ? index : -1;
}

} // namespace

void TFormQuorvi::PopMenuPinBoardPopup()
{
    CreateSideBar();
    const int line = SelectedLine(ScrollBoxPinBoard);
    const int count = int(ScrollBoxPinBoard->PinItems().size());
    popPinBoardNew->setEnabled(true);
    popPinBoardEdit->setEnabled(line >= 0);
    popPinBoardUp->setEnabled(line > 0);
    popPinBoardDown->setEnabled(line >= 0 && line < count - 1);
    popPinBoardDelete->setEnabled(line >= 0);
    // Clearing needs at least one note, whether or not one is selected.
    popPinBoardClear->setEnabled(count > 0);
}

void TFormQuorvi::popPinBoardNewClick()
{
    CreateSideBar();
    TFormPinBoard dialog(this);
    dialog.PinBoardMode = 1;
    dialog.PinBoardString.clear();
    // A cancelled dialog leaves the board and file unchanged.
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // The new note goes to the end of the board.
    lines.append(dialog.PinBoardString);
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
}

void TFormQuorvi::ScrollBoxPinBoardItemDblClick()
{
    CreateSideBar();
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line < 0)
        return;
    TFormPinBoard dialog(this);
    dialog.PinBoardMode = 2;
    // The dialog starts with the selected note's text.
    dialog.PinBoardString = ScrollBoxPinBoard->PinItems().at(line);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // The lines are read again after the dialog, and the index is checked against them before the
    // write.
    if (line >= lines.size())
        return;
    lines[line] = dialog.PinBoardString;
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
}

void TFormQuorvi::popPinBoardUpClick()
{
    CreateSideBar();
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line <= 0)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // Swapping with the line above, then saving, keeps the file order equal to the board order.
    lines.swapItemsAt(line, line - 1);
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
}

void TFormQuorvi::popPinBoardDownClick()
{
    CreateSideBar();
    const int line = SelectedLine(ScrollBoxPinBoard);
    QStringList lines = ScrollBoxPinBoard->PinItems();
    if (line < 0 || line >= lines.size() - 1)
        return;
    lines.swapItemsAt(line, line + 1);
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
}

void TFormQuorvi::ScrollBoxPinBoardItemKeyDelete()
{
    CreateSideBar();
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line < 0)
        return;
    // Nothing is removed unless the user answers yes.
    if (ShowMessageBox(QStringLiteral("Soll die gewählte Notiz entfernt werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
    // The lines are read again after the question, and the index is checked against them.
    if (line >= lines.size())
        return;
    lines.removeAt(line);
    ScrollBoxPinBoard->setPinItems(lines);
    SavePinBoard();
}

void TFormQuorvi::popPinBoardClearClick()
{
    CreateSideBar();
    if (ScrollBoxPinBoard->PinItems().isEmpty())
        return;
    // Clearing needs two confirmations; a no to either leaves the notes in place.
    PlayNotifySound();
    if (ShowStandardMessage(QStringLiteral("Sollen alle Notizen entfernt werden?"),
                            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    if (ShowMessageBox(QStringLiteral("Sind Sie sicher, dass alle Notizen gelöscht werden sollen?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    // Clearing and then saving writes an empty notes file.
    ScrollBoxPinBoard->ClearPinItems();
    SavePinBoard();
}

void TFormQuorvi::UpdateHolidayPicture()
{
    CreateSideBar();
    // The label goes back to the page's corner before the picture is drawn.
    ImageHolidays->move(0, 0);
    // The picture is drawn at the label's width from the grid's current plan.
    const QImage picture = DrawHolidayList(GridPlan(), ImageHolidays->width());
    ImageHolidays->setPixmap(QPixmap::fromImage(picture));
    // The label takes the picture's size so the whole list is shown.
    ImageHolidays->resize(picture.size());
}
