#pragma once

#include "controls/VistaQuadStringGrid.h"
#include "data/MonthStatistics.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>

class PlanSession;
class QAction;
class QKeyEvent;
class QPainter;
class TKorMenuDesigner;
class TKorPopupMenu;
class WorkingHoursActCheck;

// Makes the plan grid a view of the open plan: it shows the session's plan, hands every edit
// back to the session as one cell change, and runs the grid's drawing, input patterns, fills,
// hints, popup menu and edit commands.
class PlanGridController : public QObject
{
    Q_OBJECT

public:
    PlanGridController(TVistaQuadStringGrid *grid, PlanSession *session,
                       TKorMenuDesigner *menuDesigner, QObject *parent = nullptr);

    TVistaQuadStringGrid *Grid() const { return FGrid; }
    TKorPopupMenu *PopupMenu() const { return FPopupMenu; }
    // Days that break the Working Hours Act get a marker in "Dienstzeit" and name the rule in
    // their hints.
    void SetWorkingHoursCheck(const WorkingHoursActCheck *check);
    // Activity texts for completion in the "Tätigkeit" column.
    QStringList &JobList() { return FJobList; }

    // The grid's events.
    void DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                  TVistaQuadStringGrid::TGridDrawState state);
    QString EditMask(int col, int row) const;
    void SetEditText(int col, int row, const QString &value);
    void KeyUp(QKeyEvent *event);
    void SelectCell(int col, int row, bool &canSelect);
    void MouseDown(Qt::MouseButton button, const QPoint &pos);
    void MouseMove(const QPoint &pos);

    // The edit commands; while the editor is open they work on its text.
    void PopupMenuPopup();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    // States of the menu bar's edit commands.
    bool CanCutCopyDelete() const;
    bool CanModify() const;

Q_SIGNALS:
    // A cell is about to become the current one: the status counts follow.
    void CellSelecting();

private:
    void ShowSessionPlan();
    void ShowSessionCell(int col, int row);
    void ReplaceCurrentCell(const QString &text);
    bool CurrentIsDataCell() const;
    QStringList WorkingHoursWarnings(int col, int row) const;
    void DrawWorkingHoursMarker(QPainter &canvas, int col, int row, const QRect &rect) const;

    // How a day row looks: its kind for the data cells, and for the day cell whether it is a
    // Sunday or holiday and whether it is today. Worked out once per row and kept until the
    // plan, the row's day or shift, the region or the date changes.
    struct TRowLook
    {
        TDayKind kind = TDayKind::Normal;
        bool sundayOrHoliday = false;
        bool today = false;
    };
    const TRowLook &RowLook(int row);
    TRowLook ClassifyRow(int row) const;

    TVistaQuadStringGrid *FGrid;
    PlanSession *FSession;
    TKorPopupMenu *FPopupMenu = nullptr;
    QAction *FPopCut = nullptr;
    QAction *FPopCopy = nullptr;
    QAction *FPopPaste = nullptr;
    QAction *FPopDelete = nullptr;
    QStringList FJobList;
    // The cell of the last day hint, and the last job.tmd problem shown.
    int FHintCol = 0;
    int FHintRow = 0;
    QString FJobListProblem;
    const WorkingHoursActCheck *FWorkingHoursCheck = nullptr;
    QList<TRowLook> FRowLooks;
    QString FRowLooksPlan;
    int FRowLooksRegion = -1;
    QDate FRowLooksToday;
};
