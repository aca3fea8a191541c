#pragma once

#include "controls/VistaQuadStringGrid.h"
#include "gui/MessageBoxes.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QTimer;
class QWidget;
class TAccountStatusPanel;
class TKorMainMenu;
class TKorMenuDesigner;
class PlanGridController;
class PlanSession;
class TMainSideBar;
class TKorPopupMenu;
class TKorTabsControl;
class TKorToolBar;
class TMonthPlan;
class TVistaGradPanel;
class TVistaQuadStringGrid;
class WorkingHoursActCheck;

// The program's main window: menu, tool bar, the year and month strips around the plan grid, the
// side bar and the status bar. Every other window is a modal dialog opened from here.
class TFormQuorvi : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormQuorvi(QWidget *parent = nullptr);
    // Writes pending plan changes and Quorvi.ini.
    ~TFormQuorvi() override;

    // The open plan, which the grid shows and every command reads.
    PlanSession &Session() const { return *FSession; }
    WorkingHoursActCheck &WorkingHoursCheck() const { return *FWorkingHoursCheck; }

    // Set false to keep the user dialog from opening with the first activation.
    void setFirstActivation(bool first) { FirstActivation = first; }
    bool IsFirstActivation() const { return FirstActivation; }

    void LoadWindowSettings();
    void SaveWindowSettings();
    // 0: CapUser, 1: CapPlan; other values do nothing.
    void SetCaptionPanel(int which, const QString &text);
    void UpdateRegionStatus();
    // The "Bemerkung" column takes the grid's remaining width.
    void FitLastColumn();

    // The plan on screen; ShowPlan takes a plan as CurrentPlan's, to be saved there.
    const TMonthPlan &GridPlan() const;
    void ShowPlan(const TMonthPlan &plan);

    // Plan navigation and lifecycle.
    void FillYearTabs();
    void FillPlanTabs();
    void TabSetYearsChange();
    void TabSetPlansChange();
    // False when the plan could not be written; it then stays modified.
    bool SaveIfModified();
    void ShowCurrentMonth(bool viewOnly);

    // The grid's handlers, kept by the grid controller.
    void UpdateStatusCounts();
    void StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                             TVistaQuadStringGrid::TGridDrawState state);
    QString StringGrid1GetEditMask(int col, int row) const;
    void StringGrid1SetEditText(int col, int row, const QString &value);
    void StringGrid1KeyUp(QKeyEvent *event);
    void StringGrid1SelectCell(int col, int row, bool &canSelect);
    void StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              const QPoint &pos);
    void StringGrid1MouseMove(Qt::KeyboardModifiers shift, const QPoint &pos);
    void PopupMenuGridPopup();
    void popCutClick();
    void popCopyClick();
    void popPasteClick();
    void popDeleteClick();
    QStringList &JobList();

    // The side bar's handlers, kept by the side bar.
    void UpdateHolidayPicture();
    void LoadPinBoard();
    void SavePinBoard();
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

    // Command handlers.
    void mPlanUserExecute();
    void mPlanNewExecute();
    void mPlanSaveExecute();
    void mPlanDeleteExecute();
    void mPlanRotationExecute();
    void mExportExelExecute();
    void mExportWordExecute();
    void mExportCalendarExecute();
    void mPlanPrintExecute();
    void mProofExecute();
    void mYearPlanExecute();
    void mPlanCloseExecute();
    void mEditCutExecute();
    void mEditCopyExecute();
    void mEditPasteExecute();
    void mEditDeleteExecute();
    void mContactsExecute();
    void mAccountExecute();
    void mTextModuleExecute();
    void mOptionConfigExecute();
    void mBackupClick();
    void mOptionCalcExecute();
    void mHelpExecute();
    void mInfoExecute();
    void mKorOnlineExecute();

    // Command states and the unsaved-changes panel.
    void Timer1Timer();

    // True once the program was ended from inside (user dialog cancelled without a user, or a
    // folder that could not be created).
    bool ProgramEnding() const { return FEnding; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TKorMenuDesigner *KorMenuDesigner1;
    TKorMainMenu *KorMainMenu1;
    TKorToolBar *KorToolBar1;
    QWidget *PanelTopInfo;
    TVistaGradPanel *CapUser;
    TVistaGradPanel *CapPlan;
    TVistaGradPanel *CapDate;
    QWidget *PanelBack;
    TKorTabsControl *TabSetYears;
    TKorTabsControl *TabSetPlans;
    TVistaQuadStringGrid *StringGrid1;
    TMainSideBar *VSideBar_Right;
    QWidget *PanelStatus;
    TVistaGradPanel *StatusCap1;
    TVistaGradPanel *StatusCap2;
    TVistaGradPanel *StatusCap3;
    TVistaGradPanel *StatusCap4;
    TVistaGradPanel *StatusCap5;
    TVistaGradPanel *StatusCap6;
    TVistaGradPanel *StatusCap7;
    TAccountStatusPanel *StatusCapAccount; // running balance of the working-time account
    QTimer *Timer1;

    // Menu items; their tool buttons are separate actions with the tool bar's captions and hints.
    QAction *mPlanUser;
    QAction *mPlanNew;
    QAction *mPlanSave;
    QAction *mPlanDelete;
    QAction *mPlanRotation;
    QAction *mExport; // submenu "Ex&portieren"
    QAction *mExportExel;
    QAction *mExportWord;
    QAction *mExportCalendar;
    QAction *mPrint; // submenu "&Drucken"
    QAction *mPlanPrint;
    QAction *mProof;
    QAction *mYearPlan;
    QAction *mPlanClose;
    QAction *mEditCut;
    QAction *mEditCopy;
    QAction *mEditPaste;
    QAction *mEditDelete;
    QAction *mContacts;
    QAction *mAccount;
    QAction *mTextModule;
    QAction *mOptionConfig;
    QAction *mBackup;
    QAction *mOptionCalc;
    QAction *mHelp;
    QAction *mInfo;
    QAction *mKorOnline;

    QAction *tbUser;
    QAction *tbNew;
    QAction *tbSave;
    QAction *tbDelete;
    QAction *tbExport; // drop-down PopMenuExport
    QAction *tbPrint; // drop-down PopMenuPrint
    QAction *tbContacts;
    QAction *tbTextModule;
    QAction *tbConfig;
    QAction *tbHelp;
    QAction *tbInfo;
    QAction *tbClose;
    QAction *tbAccount;
    TKorPopupMenu *PopMenuExport;
    TKorPopupMenu *PopMenuPrint;

    bool FirstActivation = true;

    void CreateMenu();
    void CreateToolBar();
    void CreatePanels();
    void SetupGrid();
    // The checks of the Working Hours Act: grid markers, hints and the side bar page.
    void SetupWorkingHoursCheck();
    void FormShow();
    void FormActivate();
    // Ends the program without the close question; writeData false skips the shutdown writes.
    void EndProgram(bool writeData);
    bool SelectTab(TKorTabsControl *strip, const QString &caption);
    bool SavePlanFile();
    // Shows what loading the plan id gave, with its message once per command.
    void LoadPlan(const QString &planId);
    // Shows a load message, once per message while a command that loads several times runs.
    void ShowLoadMessage(const QString &message, MessageKind kind);
    // Caption, counts and holidays follow the plan the session shows.
    void SessionPlanReplaced();
    // Grid colours, region, holidays and counts follow the user's settings.
    void UserSettingsChanged();
    // Saves pending changes and opens the print window with one layout of the open plan.
    void ShowPrintCommand(int layout);
    friend class LoadMessageScope;

    PlanSession *FSession = nullptr;
    PlanGridController *FGridController = nullptr;
    WorkingHoursActCheck *FWorkingHoursCheck = nullptr;
    int FLoadMessageScope = 0;
    QStringList FLoadMessagesShown;
    bool FShown = false;
    bool FEnding = false;
    bool FSkipShutdownWrites = false;
};

// The caption of a tab of the year or month strip, without the blanks around it.
QString TabCaption(const TKorTabsControl *strip, int index);
