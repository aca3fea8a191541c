#include "mainwindow/MainSideBar.h"

#include "controls/KorMenuDesigner.h"
#include "controls/KorPinBoard.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaQuadButton.h"
#include "data/HolidayPicture.h"
#include "data/TMonthPlan.h"
#include "gui/DialogExec.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"
#include "mainwindow/PinBoardUnit.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>

namespace {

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
    const int index = board->ItemIndex();
    return index >= 0 && index < board->PinItems().size() ? index : -1;
}

} // namespace

TMainSideBar::TMainSideBar(TKorMenuDesigner *menuDesigner, QWidget *parent)
    : TVistaQuadSideBar(parent)
{
    setObjectName(QStringLiteral("VSideBar_Right"));
    setFixedWidth(180);
    setStyle(TVistaQuadSideBar::sSILVER);
    setImages({ SmallIcon(IconId::Edit), SmallIcon(IconId::Export), SmallIcon(IconId::NewPlan) });
    setItems(
        { QStringLiteral("Notizen"), QStringLiteral("Dokumente"), QStringLiteral("Feiertage") });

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
    ImageHolidays->setGeometry(0, 0, HolidayPictureWidth, 300);

    SideBarPages->insertWidget(NotesPage, ScrollBoxPinBoard);
    SideBarPages->insertWidget(DocumentsPage, VFilesListDocu);
    SideBarPages->insertWidget(HolidaysPage, PanelHolidays);
    setClientControl(SideBarPages);

    PopMenuPinBoard = new TKorPopupMenu(this);
    PopMenuPinBoard->setObjectName(QStringLiteral("PopMenuPinBoard"));
    PopMenuPinBoard->setMenuDesigner(menuDesigner);
    auto item = [this](const char *name, const QString &caption, IconId icon,
                       void (TMainSideBar::*handler)()) {
        QAction *action = PopMenuPinBoard->addAction(ProgramIcon(icon), caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    popPinBoardNew = item("popPinBoardNew", QStringLiteral("&Neu..."), IconId::AddItem,
                          &TMainSideBar::popPinBoardNewClick);
    popPinBoardEdit = item("popPinBoardEdit", QStringLiteral("&Bearbeiten"), IconId::Edit,
                           &TMainSideBar::ScrollBoxPinBoardItemDblClick);
    PopMenuPinBoard->addSeparator();
    popPinBoardUp = item("popPinBoardUp", QStringLiteral("Nach &oben verschieben"), IconId::ArrowUp,
                         &TMainSideBar::popPinBoardUpClick);
    popPinBoardDown = item("popPinBoardDown", QStringLiteral("Nach &unten verschieben"),
                           IconId::ArrowDown, &TMainSideBar::popPinBoardDownClick);
    PopMenuPinBoard->addSeparator();
    popPinBoardDelete = item("popPinBoardDelete", QStringLiteral("&Entfernen"), IconId::RemoveItem,
                             &TMainSideBar::ScrollBoxPinBoardItemKeyDelete);
    popPinBoardClear = item("popPinBoardClear", QStringLiteral("&Alle entfernen"), IconId::Delete,
                            &TMainSideBar::popPinBoardClearClick);
    connect(PopMenuPinBoard, &QMenu::aboutToShow, this, &TMainSideBar::PopMenuPinBoardPopup);
    // A note has no menu of its own, so a right-click on it opens the board's.
    ScrollBoxPinBoard->setPopupMenu(PopMenuPinBoard);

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
    VButton_TabMenu->setFocusPolicy(Qt::NoFocus);
    VButton_TabMenu->resize(15, 15);
    connect(VButton_TabMenu, &TVistaQuadButton::OnClick, this, &TMainSideBar::VButton_TabMenuClick);

    connect(this, &TVistaQuadSideBar::OnChange, this, &TMainSideBar::VSideBar_RightChange);
    // The documents list comes with its own page; until then it holds nothing.
    RenameItem(DocumentsPage, QStringLiteral("Dokumente (0)"));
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
    if (page >= 0 && page < SideBarPages->count()) {
        SideBarPages->setCurrentIndex(page);
        SideBarPages->show();
    } else {
        SideBarPages->hide();
    }
    // Only a page with a menu shows the button that opens it.
    VButton_TabMenu->setVisible(page == NotesPage);
    VButton_TabMenu->raise();
}

void TMainSideBar::VSideBar_RightResize()
{
    // Keeps the menu button in its corner whenever the side bar changes size.
    VButton_TabMenu->move(width() - 22, 3);
    VButton_TabMenu->raise();
}

void TMainSideBar::VButton_TabMenuClick()
{
    if (ItemIndex() == NotesPage)
        PopMenuPinBoard->popup(QCursor::pos() + QPoint(0, 3));
}

void TMainSideBar::LoadPinBoard(const QString &userDataFolder)
{
    FUserDataFolder = userDataFolder;
    const QString path = PinBoardFile::pathIn(userDataFolder);
    if (userDataFolder.isEmpty() || !QFileInfo::exists(path)) {
        FPinBoardFile = PinBoardFile();
        ScrollBoxPinBoard->ClearPinItems();
        return;
    }
    const Status loaded = FPinBoardFile.load(path);
    ScrollBoxPinBoard->setPinItems(FPinBoardFile.lines);
    if (!loaded)
        ShowMessageBox(loaded.message(), MessageKind::Error);
}

void TMainSideBar::SavePinBoard()
{
    // Before the first sign-in the notes belong to no one and have no file.
    if (FUserDataFolder.isEmpty())
        return;
    FPinBoardFile.lines = ScrollBoxPinBoard->PinItems();
    const Status saved = FPinBoardFile.save(PinBoardFile::pathIn(FUserDataFolder));
    if (!saved)
        ShowMessageBox(saved.message(), MessageKind::Error);
}

void TMainSideBar::StoreLines(const QStringList &lines)
{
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
    dialog.PinBoardString.clear();
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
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
    if (line >= lines.size())
        return;
    lines[line] = dialog.PinBoardString;
    StoreLines(lines);
}

void TMainSideBar::popPinBoardUpClick()
{
    const int line = SelectedLine(ScrollBoxPinBoard);
    if (line <= 0)
        return;
    QStringList lines = ScrollBoxPinBoard->PinItems();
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
    StoreLines({});
}

void TMainSideBar::UpdateHolidayPicture(const TMonthPlan &plan)
{
    ImageHolidays->move(0, 0);
    const QImage picture = DrawHolidayList(plan, ImageHolidays->width());
    ImageHolidays->setPixmap(QPixmap::fromImage(picture));
    ImageHolidays->resize(picture.size());
}
