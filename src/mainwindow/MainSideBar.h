#pragma once

#include "controls/VistaQuadSideBar.h"
#include "data/PinBoardFile.h"
#include "data/WorkingHoursAct.h"

#include <functional>

class QAction;
class QLabel;
class QStackedWidget;
class TKorMenuDesigner;
class TKorPinBoard;
class TKorPopupMenu;
class TMonthPlan;
class TVistaFilesList;
class TVistaQuadButton;
class TWorkingHoursPage;

// The main window's right-hand side bar with its three pages: the signed-in user's notes, the
// documents and the holidays of the shown month. It owns the pages, their menu and the notes
// file.
class TMainSideBar : public TVistaQuadSideBar
{
    Q_OBJECT

public:
    enum Page { NotesPage = 0, DocumentsPage = 1, HolidaysPage = 2, WorkingHoursPage = 3 };

    explicit TMainSideBar(TKorMenuDesigner *menuDesigner, QWidget *parent = nullptr);

    // Reads the notes of the user data folder (ending with "/"); empty before a sign-in.
    void LoadPinBoard(const QString &userDataFolder);
    void SavePinBoard();
    // Lists the user's documents folder (ending with "/"); empty before a sign-in.
    void LoadDocuments(const QString &userDocumentsFolder);
    // Shows the scan dialog and tells whether it saved a file. The documents menu offers
    // scanning once one is set.
    using ScanCommand = std::function<bool(QWidget *parent)>;
    void SetScanCommand(ScanCommand command);
    // The holidays among the plan's remarks.
    void UpdateHolidayPicture(const TMonthPlan &plan);
    // The month's warnings of the Working Hours Act; their number stands in the page's item.
    TWorkingHoursPage *WorkingHours() const { return PanelWorkingHours; }
    void ShowWorkingHoursWarnings(const QList<TWorkingHoursWarning> &warnings);

    // The handlers of the side bar, its menu button and the notes.
    void VSideBar_RightChange();
    void VSideBar_RightResize();
    void VButton_TabMenuClick();
    void ScrollBoxPinBoardChange();
    void ScrollBoxPinBoardItemDblClick();
    void ScrollBoxPinBoardItemKeyDelete();
    void PopMenuPinBoardPopup();
    void popPinBoardNewClick();
    void popPinBoardUpClick();
    void popPinBoardDownClick();
    void popPinBoardClearClick();

    // The documents list and its menu.
    void VFilesListDocuChange();
    void PopMenuDocuPopup();
    void popDocuFileClick();
    void popDocuScanClick();
    void popDocuRunClick();
    void popDocuCopyClick();
    void popDocuDeleteClick();
    void popDocuClearClick();
    void popDocuRefreshClick();
    void popDocuExploreClick();

Q_SIGNALS:
    // The notes changed and were written (or could not be).
    void NotesChanged(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows the lines on the board and writes them to the notes file.
    void StoreLines(const QStringList &lines);

    QStackedWidget *SideBarPages = nullptr;
    TKorPinBoard *ScrollBoxPinBoard = nullptr;
    TVistaFilesList *VFilesListDocu = nullptr;
    QWidget *PanelHolidays = nullptr;
    QLabel *ImageHolidays = nullptr;
    TWorkingHoursPage *PanelWorkingHours = nullptr;
    TVistaQuadButton *VButton_TabMenu = nullptr;
    TKorPopupMenu *PopMenuPinBoard = nullptr;
    QAction *popPinBoardNew = nullptr;
    QAction *popPinBoardEdit = nullptr;
    QAction *popPinBoardUp = nullptr;
    QAction *popPinBoardDown = nullptr;
    QAction *popPinBoardDelete = nullptr;
    QAction *popPinBoardClear = nullptr;
    TKorPopupMenu *PopMenuDocu = nullptr;
    QAction *popDocuFile = nullptr;
    QAction *popDocuScan = nullptr;
    QAction *popDocuRun = nullptr;
    QAction *popDocuCopy = nullptr;
    QAction *popDocuDelete = nullptr;
    QAction *popDocuClear = nullptr;
    QAction *popDocuRefresh = nullptr;
    QAction *popDocuExplore = nullptr;
    // The notes file as last read: its encoding, and whether it may be written.
    PinBoardFile FPinBoardFile;
    QString FUserDataFolder;
    QString FUserDocumentsFolder;
    ScanCommand FScanCommand;
};
