/*
 * Couples a TVistaQuadStringGrid to a PlanSession. The grid's callbacks for drawing, edit masks,
 * edited text, key releases, selection and the mouse are routed into this controller, which writes
 * through FSession->setCell and repaints from the session's planReplaced and cellChanged signals.
 * Each row's look (day kind, Sunday or holiday, today) is cached in FRowLooks and rebuilt when the
 * row count, region, date or plan id differs from the one it was built with. The context menu's
 * cut, copy, paste and delete go to the in-place editor while one is open, and otherwise to the
 * current cell, guarded by the session's writability. A WorkingHoursActCheck, when set, adds a
 * marker corner and its warning texts to the hint.
 */
#include "mainwindow/PlanGridController.h"

#include "controls/Gradient.h"
#include "controls/KorInplaceEdit.h"
#include "controls/KorPopupMenu.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/PlanGridEditing.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "data/WorkingHoursActCheck.h"
#include "gui/MessageBoxes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace {

// The day column: upper third from, to; lower two thirds from, to.
struct TDayCellColors
{
    QColor upperFrom, upperTo, lowerFrom, lowerTo;
};

// Today takes precedence: a Sunday or holiday that is today gets today's colours.
TDayCellColors DayCellColors(bool sundayOrHoliday, bool today)
{
    if (today)
        return { QColor(0xE8, 0xF8, 0xEE), QColor(0xD0, 0xF1, 0xDB), QColor(0xB6, 0xEA, 0xC7),
                 QColor(0x99, 0xE1, 0xAF) };
    if (sundayOrHoliday)
        return { QColor(0xFC, 0xF1, 0xF1), QColor(0xFB, 0xDF, 0xE0), QColor(0xFA, 0xD1, 0xD2),
                 QColor(0xF7, 0xAC, 0xAE) };
    return { QColor(0xE8, 0xEB, 0xEC), QColor(0xDA, 0xDF, 0xE2), QColor(0xD2, 0xD7, 0xDC),
             QColor(0xC6, 0xCD, 0xD4) };
}

// The corner of a day that breaks the Working Hours Act.
QColor WorkingHoursMarkerColor()
{
    return QColor(0xD8, 0x2C, 0x20);
}

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may offer no MIME data at all, hence the null test.
    return data && data->hasText();
}

// Copies every plan row, row 0 included, into the table form the grid takes.
QList<QStringList> TableOf(const TMonthPlan &plan)
{
    QList<QStringList> rows;
    rows.reserve(plan.rowCount());
    for (int row = 0; row < plan.rowCount(); ++row)
        rows.append(plan.row(row));
    return rows;
}

} // namespace

PlanGridController::PlanGridController(TVistaQuadStringGrid *grid, PlanSession *session,
                                       TKorMenuDesigner *menuDesigner, QObject *parent)
    : QObject(parent)
    , FGrid(grid)
    , FSession(session)
{
    FGrid->setStyle(TVistaQuadStringGrid::sSILVER);
    FGrid->setOrientation(TVistaQuadStringGrid::oLEFT);
    FGrid->setHeaderFrame(true);
    FGrid->setDrawRows(true);
    FGrid->setDefaultRowHeight(18);

    FGrid->OnDrawCell = [this](QPainter &canvas, int col, int row, const QRect &rect,
                               TVistaQuadStringGrid::TGridDrawState state) {
        DrawCell(canvas, col, row, rect, state);
    };
    FGrid->OnGetEditMask = [this](int col, int row) {
        return EditMask(col, row);
    };
    FGrid->OnSetEditText = [this](int col, int row, const QString &value) {
        SetEditText(col, row, value);
    };
    FGrid->OnKeyUp = [this](QKeyEvent *event) {
        KeyUp(event);
    };
    FGrid->OnSelectCell = [this](int col, int row, bool &canSelect) {
        SelectCell(col, row, canSelect);
    };
    FGrid->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
        MouseDown(button, pos);
    };
    FGrid->OnMouseMove = [this](Qt::KeyboardModifiers, const QPoint &pos) {
        MouseMove(pos);
    };

    FPopupMenu = new TKorPopupMenu(FGrid);
    FPopupMenu->setObjectName(QStringLiteral("PopMenuGrid"));
    FPopupMenu->setMenuDesigner(menuDesigner);
    // Creates one menu action, names it, shows its shortcut and connects it to the given handler.
    auto item = [this](const char *name, const QString &caption, const QKeySequence &shortcut,
                       void (PlanGridController::*handler)()) {
        QAction *action = FPopupMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // Shown beside the caption; the menu bar's items carry the working shortcuts.
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    FPopCut = item("popCut", QStringLiteral("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X),
                   &PlanGridController::Cut);
    FPopCopy = item("popCopy", QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
                    &PlanGridController::Copy);
    FPopPaste = item("popPaste", QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     &PlanGridController::Paste);
    FPopupMenu->addSeparator();
    FPopDelete = item("popDelete", QStringLiteral("&Löschen"), QKeySequence(Qt::Key_Delete),
                      &PlanGridController::Delete);
    // The enabled states are worked out anew each time the menu opens, from the current cell, the
    // clipboard and the session.
    connect(FPopupMenu, &QMenu::aboutToShow, this, &PlanGridController::PopupMenuPopup);
    FGrid->setPopupMenu(FPopupMenu);

    connect(FSession, &PlanSession::planReplaced, this, &PlanGridController::ShowSessionPlan);
    connect(FSession, &PlanSession::cellChanged, this, &PlanGridController::ShowSessionCell);
    // When the plan stops being writable, any open editor is closed before editing is switched
    // off; the grid as context ends the connection along with the grid.
    connect(FSession, &PlanSession::writableChanged, FGrid, [this](bool writable) {
        if (!writable)
            FGrid->setEditorMode(false);
        FGrid->setAllowEditing(writable);
    });
}

void PlanGridController::ShowSessionPlan()
{
    // Emptying the cache makes RowLook rebuild it for the new plan on the next paint.
    FRowLooks.clear();
    FGrid->setTable(TableOf(FSession->plan()));
    FGrid->setAllowEditing(FSession->isWritable());
    FitLastColumn(*FGrid);
}

void PlanGridController::ShowSessionCell(int col, int row)
{
    // Only an edit of the day or shift column can change a row's look, and only a row the cache
    // already covers is refreshed; otherwise the next RowLook rebuilds it anyway.
    if ((col == DayColumn || col == ShiftColumn) && row >= 1 && row < FRowLooks.size())
        FRowLooks[row] = ClassifyRow(row);
    const QString text = FSession->cell(col, row);
    // The grid cell is written only if it differs, so an edit that came from the grid itself is
    // not set a second time.
    if (FGrid->Cells(col, row) != text)
        FGrid->setCells(col, row, text);
    FGrid->viewport()->update();
}

bool PlanGridController::CurrentIsDataCell() const
{
    // A plan may have no day rows at all.
    return FGrid->Row() >= 1 && FGrid->Col() >= 1 && FGrid->Row() < FGrid->RowCount()
        && FGrid->Col() < FGrid->ColCount();
}

PlanGridController::TRowLook PlanGridController::ClassifyRow(int row) const
{
    const QString dayText = FSession->cell(DayColumn, row);
    const QString &planId = FSession->planId();
    // The date is the day text's first two characters plus the plan id: "07…" in plan "05.2025"
    // gives "07.05.2025".
    const QDate date = GermanFormats::ParseDate(dayText.left(2) + u'.' + planId);
    TRowLook look;
    look.kind = DayKind(FSession->plan(), row, planId, FRowLooksRegion, FRowLooksToday);
    // Sunday is read from characters 4 and 5 of the day text; a holiday comes from the date and
    // the user's region.
    look.sundayOrHoliday
        = dayText.mid(3, 2) == QLatin1String("So") || IsHoliday(date, FRowLooksRegion);
    // A day whose date does not parse is never shown as today.
    look.today = date.isValid() && date == FRowLooksToday;
    return look;
}

// The cache is keyed by row count, region, date and plan id; any mismatch rebuilds rows 1 onward,
// and row 0 keeps the default look. Because the date is part of the key, passing midnight
// re-colours the rows at the next paint.
const PlanGridController::TRowLook &PlanGridController::RowLook(int row)
{
    const int region = VarUnit::UserSettings.Region;
    const QDate today = Clock::today();
    const int rows = FSession->plan().rowCount();
    if (FRowLooks.size() != rows || FRowLooksRegion != region || FRowLooksToday != today
        || FRowLooksPlan != FSession->planId()) {
        FRowLooksRegion = region;
        FRowLooksToday = today;
        FRowLooksPlan = FSession->planId();
        FRowLooks.resize(rows);
        for (int r = 1; r < rows; ++r)
            FRowLooks[r] = ClassifyRow(r);
    }
    // at() needs row below the plan's row count; DrawCell checks this before calling.
    return FRowLooks.at(row);
}

void PlanGridController::DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                                  TVistaQuadStringGrid::TGridDrawState state)
{
    // The header row gets nothing from this handler.
    if (row < 1)
        return;
    static const TRowLook noDay;
    // Grid rows past the plan's rows are drawn with the default look.
    const TRowLook &look = row < FSession->plan().rowCount() ? RowLook(row) : noDay;
    if (col == DayColumn) {
        const TDayCellColors colors = DayCellColors(look.sundayOrHoliday, look.today);
        // The day cell gets two gradients, the upper third and the rest: with a height of 18, 6 px
        // and 12 px.
        const int upper = rect.height() / 3;
        DrawMultiGradient(canvas, QRect(rect.left(), rect.top(), rect.width(), upper),
                          { colors.upperFrom, colors.upperTo });
        DrawMultiGradient(
            canvas, QRect(rect.left(), rect.top() + upper, rect.width(), rect.height() - upper),
            { colors.lowerFrom, colors.lowerTo });
        canvas.setPen(Qt::black);
        canvas.setFont(FGrid->font());
        canvas.drawText(rect.adjusted(1, 1, -1, -1),
                        int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine),
                        FSession->cell(DayColumn, row));
        return;
    }
    // Other columns are filled with the colour of the row's day kind from the user settings; only
    // the hours column is right-aligned.
    const QColor fill = ColorToQColor(DayKindColor(look.kind, VarUnit::UserSettings));
    FGrid->DrawDataCell(canvas, rect, FGrid->Cells(col, row), fill, state,
                        col == HoursColumn ? Qt::AlignRight : Qt::AlignLeft);
    DrawWorkingHoursMarker(canvas, col, row, rect);
}

void PlanGridController::SetWorkingHoursCheck(const WorkingHoursActCheck *check)
{
    FWorkingHoursCheck = check;
    // A null check removes the marker; a check that is set repaints the grid whenever its warnings
    // change.
    if (FWorkingHoursCheck) {
        connect(FWorkingHoursCheck, &WorkingHoursActCheck::warningsChanged, FGrid->viewport(),
                qOverload<>(&QWidget::update));
    }
    FGrid->viewport()->update();
}

QStringList PlanGridController::WorkingHoursWarnings(int col, int row) const
{
    // Warnings belong to the hints of the day and work-time columns only.
    if (!FWorkingHoursCheck || (col != DayColumn && col != WorkTimeColumn))
        return {};
    return FWorkingHoursCheck->warningTextsOfRow(row);
}

void PlanGridController::DrawWorkingHoursMarker(QPainter &canvas, int col, int row,
                                                const QRect &rect) const
{
    // The marker is drawn in the work-time column only, and only for a row the check flags.
    if (col != WorkTimeColumn || !FWorkingHoursCheck || !FWorkingHoursCheck->rowHasWarning(row))
        return;
    // A small corner, so that the text stays readable.
    constexpr int size = 7;
    const QPoint corner = rect.topRight();
    // A right triangle in the cell's top-right corner, 7 px along the top edge and 7 px down the
    // right edge.
    const QPoint triangle[3] = { corner, corner + QPoint(-size, 0), corner + QPoint(0, size) };
    canvas.save();
    // Without antialiasing the small triangle keeps hard edges.
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(WorkingHoursMarkerColor());
    canvas.drawPolygon(triangle, 3);
    canvas.restore();
}

QString PlanGridController::EditMask(int col, int row) const
{
    return PlanCellEditMask(col, row);
}

void PlanGridController::SetEditText(int col, int row, const QString &value)
{
    FSession->setCell(col, row, PlanCellEditText(col, row, value));
}

void PlanGridController::KeyUp(QKeyEvent *event)
{
    // Key releases outside the data cells, and command keys, never reach the session.
    if (!CurrentIsDataCell() || IsCommandKeyRelease(event->key(), event->modifiers()))
        return;
    // Gives the session a way to look up a shift module by name, copying
    // VarUnit::ShiftRecordBuffer once FindShiftModule has found one.
    const TShiftLookup findShift = [](const QString &name, TShiftRecord &module) {
        // Without a signed-in user there is no module file to look in.
        if (VarUnit::UserDataFolder.isEmpty() || !FindShiftModule(name))
            return false;
        module = VarUnit::ShiftRecordBuffer;
        return true;
    };
    const TPlanKeyUp result = FSession->applyKeyUp(FGrid->Col(), FGrid->Row(),
                                                   IsShiftFillKey(event->key(), event->text()),
                                                   VarUnit::UserSettings, findShift, FJobList);
    // The completed entry is selected, so that the next character typed replaces it.
    if (result.completed && FGrid->EditorMode())
        FGrid->InplaceEditor()->setEditText(FSession->cell(ActivityColumn, FGrid->Row()));
    // The grid is repainted only when the key changed the plan.
    if (result.modified)
        FGrid->viewport()->update();
}

void PlanGridController::SelectCell(int col, int row, bool &canSelect)
{
    // Emitted before every selection, whichever cell it is.
    Q_EMIT CellSelecting();
    // With job modules enabled the job list is reloaded each time a cell of the activity column is
    // selected; without a user data folder it is just emptied.
    if (col == ActivityColumn && row >= 1 && VarUnit::UserSettings.JobModulesEnabled) {
        if (VarUnit::UserDataFolder.isEmpty()) {
            FJobList.clear();
        } else if (const Status loaded = LoadJobModules(FJobList); !loaded) {
            // Told once, not at every cell of the column.
            if (loaded.message() != FJobListProblem) {
                FJobListProblem = loaded.message();
                ShowMessageBox(loaded.message(), MessageKind::Error);
            }
        } else {
            FJobListProblem.clear();
        }
    }
    // A selection is never refused.
    canSelect = true;
}

void PlanGridController::MouseDown(Qt::MouseButton button, const QPoint &pos)
{
    // A right click first makes the clicked data cell current, so the context menu acts on that
    // cell; clicks on the header row or column leave the current cell alone.
    if (button != Qt::RightButton)
        return;
    int col = -1;
    int row = -1;
    if (FGrid->MouseToCell(pos, col, row) && col >= 1 && row >= 1)
        FGrid->setCurrentCell(col, row);
}

void PlanGridController::MouseMove(const QPoint &pos)
{
    int col = -1;
    int row = -1;
    // The result is not checked: a point outside every cell leaves row −1, which hides the hint
    // below.
    FGrid->MouseToCell(pos, col, row);
    if (row < 1) {
        FGrid->setShowHint(false);
        return;
    }
    const QString text = FGrid->Cells(col, row);
    const QStringList warnings = WorkingHoursWarnings(col, row);
    if (IsEmptyCell(text) && warnings.isEmpty()) {
        FGrid->setShowHint(false);
        return;
    }
    QString hint = text;
    // For the left column the hint is the day text from DayHintText, not the cell text; if that is
    // empty no hint is shown.
    if (col < 1) {
        hint = DayHintText(text, FSession->planId(), VarUnit::UserSettings.Region);
        if (hint.isEmpty()) {
            FGrid->setShowHint(false);
            return;
        }
    }
    // The cell's hint comes first, then each warning on its own line: text "F" with two warnings
    // gives three lines.
    if (!warnings.isEmpty())
        hint = ((IsEmptyCell(text) ? QStringList() : QStringList { hint }) + warnings).join(u'\n');
    FGrid->setHint(hint);
    FGrid->setShowHint(true);
    // Moving to another cell restarts the hint for that cell; staying on the same cell keeps the
    // hint that is shown.
    if (col != FHintCol || row != FHintRow) {
        FGrid->CancelHint();
        FHintCol = col;
        FHintRow = row;
    }
}

bool PlanGridController::CanCutCopyDelete() const
{
    const int col = FGrid->Col();
    const int row = FGrid->Row();
    return ::CanCutCopyDelete(col, row, FGrid->Cells(col, row), FGrid->hasFocus());
}

bool PlanGridController::CanModify() const
{
    return FSession->isWritable();
}

void PlanGridController::PopupMenuPopup()
{
    // Cut and delete need a cell with text and a writable plan, copy only the text, and paste
    // needs clipboard text, focus and a writable plan.
    const bool cellHasText = CanCutCopyDelete();
    FPopCut->setEnabled(cellHasText && CanModify());
    FPopCopy->setEnabled(cellHasText);
    FPopDelete->setEnabled(cellHasText && CanModify());
    FPopPaste->setEnabled(CanPaste(ClipboardHasText(), FGrid->hasFocus()) && CanModify());
}

void PlanGridController::ReplaceCurrentCell(const QString &text)
{
    // Writes through the session, not straight into the grid, and then repaints.
    FSession->setCell(FGrid->Col(), FGrid->Row(), text);
    FGrid->viewport()->update();
}

void PlanGridController::Cut()
{
    // While the editor is open, the editor cuts its own selection, and the plan's writability is
    // not checked here.
    if (FGrid->EditorMode()) {
        FGrid->InplaceEditor()->cut();
        return;
    }
    if (!CanModify() || !CurrentIsDataCell())
        return;
    // The text goes to the clipboard before the cell is emptied.
    QGuiApplication::clipboard()->setText(FGrid->Cells(FGrid->Col(), FGrid->Row()));
    ReplaceCurrentCell(QString());
}

void PlanGridController::Copy()
{
    if (FGrid->EditorMode()) {
        FGrid->InplaceEditor()->copy();
        return;
    }
    if (!CurrentIsDataCell())
        return;
    QGuiApplication::clipboard()->setText(FGrid->Cells(FGrid->Col(), FGrid->Row()));
}

void PlanGridController::Paste()
{
    if (FGrid->EditorMode()) {
        FGrid->InplaceEditor()->paste();
        return;
    }
    if (!CanModify() || !CurrentIsDataCell() || !ClipboardHasText())
        return;
    // The whole clipboard text becomes the current cell's text.
    ReplaceCurrentCell(QGuiApplication::clipboard()->text());
}

void PlanGridController::Delete()
{
    if (FGrid->EditorMode()) {
        FGrid->InplaceEditor()->del();
        return;
    }
    if (!CanModify() || !CurrentIsDataCell())
        return;
    ReplaceCurrentCell(QString());
}
