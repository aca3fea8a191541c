// The plan grid of the main window: drawing, editing, completion, hints and the edit commands.

#include "controls/Gradient.h"
#include "controls/KorInplaceEdit.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/PlanGridEditing.h"
#include "data/TMonthPlan.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "gui/MessageBoxes.h"
#include "mainwindow/QuorviUnit.h"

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
    // The four gradient endpoints of a day cell; StringGrid1DrawCell paints the first pair over
    // the top third of the cell and the second pair over the rest.
    QColor upperFrom, upperTo, lowerFrom, lowerTo;
};

// Today is tested first, so a day that is both today and a Sunday or holiday gets today's colors.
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

// The current cell is one of the plan's data cells (a plan may have no day rows at all).
bool CurrentIsDataCell(const TVistaQuadStringGrid &grid)
{
    // Row 0 and column 0 are the header and day cells; the upper bounds matter when the index is
    // past the grid, e.g. a plan with only the header row has RowCount 1, so no Row() can pass
    // both tests.
    return grid.Row() >= 1 && grid.Col() >= 1 && grid.Row() < grid.RowCount()
        && grid.Col() < grid.ColCount();
}

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // mimeData can be null when the clipboard holds nothing, so it is checked before hasText.
    return data && data->hasText();
}

// Replaces the text of the current data cell as an edit of the plan.
void ReplaceCurrentCell(TVistaQuadStringGrid &grid, bool &planModified, const QString &text)
{
    // The text goes straight into the cell without PlanCellEditText, unlike text typed in the
    // editor; the repaint is needed because the cell is set from outside the grid's own editing.
    grid.setCells(grid.Col(), grid.Row(), text);
    planModified = true;
    grid.viewport()->update();
}

} // namespace

// Styles the grid, routes each grid callback to the form's matching handler and builds the grid's
// popup menu, whose four items run the same commands as the menu bar.
void TFormQuorvi::SetupGridHandlers()
{
    StringGrid1->setStyle(TVistaQuadStringGrid::sSILVER);
    StringGrid1->setOrientation(TVistaQuadStringGrid::oLEFT);
    StringGrid1->setHeaderFrame(true);
    StringGrid1->setDrawRows(true);
    StringGrid1->setDefaultRowHeight(18);

    // Each lambda captures the form and only forwards; the mouse handlers receive the modifiers
    // but do not use them.
    StringGrid1->OnDrawCell = [this](QPainter &canvas, int col, int row, const QRect &rect,
                                     TVistaQuadStringGrid::TGridDrawState state) {
        StringGrid1DrawCell(canvas, col, row, rect, state);
    };
    StringGrid1->OnGetEditMask = [this](int col, int row) {
        return StringGrid1GetEditMask(col, row);
    };
    StringGrid1->OnSetEditText = [this](int col, int row, const QString &value) {
        StringGrid1SetEditText(col, row, value);
    };
    StringGrid1->OnKeyUp = [this](QKeyEvent *event) {
        StringGrid1KeyUp(event);
    };
    StringGrid1->OnSelectCell = [this](int col, int row, bool &canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };
    StringGrid1->OnMouseDown
        = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &pos) {
              StringGrid1MouseDown(button, shift, pos);
          };
    StringGrid1->OnMouseMove = [this](Qt::KeyboardModifiers shift, const QPoint &pos) {
        StringGrid1MouseMove(shift, pos);
    };

    PopMenuGrid = new TKorPopupMenu(this);
    PopMenuGrid->setObjectName(QStringLiteral("PopMenuGrid"));
    PopMenuGrid->setMenuDesigner(KorMenuDesigner1);
    auto item = [this](const char *name, const QString &caption, const QKeySequence &shortcut,
                       void (TFormQuorvi::*handler)()) {
        QAction *action = PopMenuGrid->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // Shown beside the caption; the menu bar's items carry the working shortcuts.
        action->setShortcut(shortcut);
        // With WidgetShortcut the key acts only while the popup itself has focus, so it does not
        // compete with the window-wide shortcuts of the menu bar.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    popCut = item("popCut", QStringLiteral("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X),
                  &TFormQuorvi::popCutClick);
    popCopy = item("popCopy", QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
                   &TFormQuorvi::popCopyClick);
    popPaste = item("popPaste", QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
                    &TFormQuorvi::popPasteClick);
    PopMenuGrid->addSeparator();
    popDelete = item("popDelete", QStringLiteral("&Löschen"), QKeySequence(Qt::Key_Delete),
                     &TFormQuorvi::popDeleteClick);
    // The enabled states depend on the current cell, focus and clipboard, so they are worked out
    // again each time just before the menu appears.
    connect(PopMenuGrid, &QMenu::aboutToShow, this, &TFormQuorvi::PopupMenuGridPopup);
    StringGrid1->setPopupMenu(PopMenuGrid);
}

void TFormQuorvi::StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                                      TVistaQuadStringGrid::TGridDrawState state)
{
    // The header row gets no custom drawing here.
    if (row < 1)
        return;
    const QString dayText = StringGrid1->Cells(DayColumn, row);
    const int region = VarUnit::UserSettings.Region;
    const QDate today = Clock::today();
    if (col == DayColumn) {
        // The day text starts with the two-digit day and has the weekday at positions 3 and 4,
        // e.g. "07 So" gives "07" and "So"; the day is joined with a dot to CurrentPlan before
        // parsing.
        const QDate date = GermanFormats::ParseDate(dayText.left(2) + u'.' + VarUnit::CurrentPlan);
        // A day is red when its weekday text is "So" or the parsed date is a holiday in the user's
        // region.
        const bool red = dayText.mid(3, 2) == QLatin1String("So") || IsHoliday(date, region);
        // An invalid date never counts as today, so a row whose date does not parse falls back to
        // the red or plain colors.
        const TDayCellColors colors = DayCellColors(red, date.isValid() && date == today);
        // Integer division: an 18-pixel row gives 6 pixels of upper gradient and 12 of lower.
        const int upper = rect.height() / 3;
        DrawMultiGradient(canvas, QRect(rect.left(), rect.top(), rect.width(), upper),
                          { colors.upperFrom, colors.upperTo });
        DrawMultiGradient(
            canvas, QRect(rect.left(), rect.top() + upper, rect.width(), rect.height() - upper),
            { colors.lowerFrom, colors.lowerTo });
        canvas.setPen(Qt::black);
        canvas.setFont(StringGrid1->font());
        canvas.drawText(rect.adjusted(1, 1, -1, -1),
                        int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), dayText);
        return;
    }
    // Data cells take their fill from the row's day kind, worked out from the day and shift cells,
    // the plan, the region and today's date; it is computed again for every cell drawn.
    const TDayKind kind = GridRowKind(dayText, StringGrid1->Cells(ShiftColumn, row),
                                      VarUnit::CurrentPlan, region, today);
    const QColor fill = ColorToQColor(DayKindColor(kind, VarUnit::UserSettings));
    // The hours column is right-aligned so its numbers line up; all other data cells are
    // left-aligned.
    StringGrid1->DrawDataCell(canvas, rect, StringGrid1->Cells(col, row), fill, state,
                              col == HoursColumn ? Qt::AlignRight : Qt::AlignLeft);
}

QString TFormQuorvi::StringGrid1GetEditMask(int col, int row) const
{
    return PlanCellEditMask(col, row);
}

void TFormQuorvi::StringGrid1SetEditText(int col, int row, const QString &value)
{
    // Text from the editor passes through PlanCellEditText before it lands in the cell, and any
    // such edit marks the plan modified.
    StringGrid1->setCells(col, row, PlanCellEditText(col, row, value));
    PlanModified = true;
}

void TFormQuorvi::StringGrid1KeyUp(QKeyEvent *event)
{
    const int col = StringGrid1->Col();
    const int row = StringGrid1->Row();
    // Nothing happens on a read-only plan, outside the data cells, or for key releases that
    // IsCommandKeyRelease reports.
    if (!FPlanWritable || !CurrentIsDataCell(*StringGrid1)
        || IsCommandKeyRelease(event->key(), event->modifiers()))
        return;
    // The row is kept unchanged so that only the columns PlanRowKeyUp altered are written back.
    const QStringList before = StringGrid1->Rows(row);
    QStringList texts = before;
    // FindShiftModule leaves its result in VarUnit::ShiftRecordBuffer, so the record is copied out
    // right after a successful search.
    const TShiftLookup findShift = [](const QString &name, TShiftRecord &module) {
        // Without a signed-in user there is no module file to look in.
        if (VarUnit::UserDataFolder.isEmpty() || !FindShiftModule(name))
            return false;
        module = VarUnit::ShiftRecordBuffer;
        return true;
    };
    const TPlanKeyUp result
        = PlanRowKeyUp(texts, col, row, IsShiftFillKey(event->key(), event->text()),
                       VarUnit::UserSettings, findShift, JobList);
    // Column 0 is never written, and the loop stops at whichever of the row list and the grid is
    // shorter.
    for (int c = 1; c < texts.size() && c < StringGrid1->ColCount(); ++c) {
        if (texts.at(c) != before.value(c))
            StringGrid1->setCells(c, row, texts.at(c));
    }
    // The completed entry is selected, so that the next character typed replaces it.
    if (result.completed && StringGrid1->EditorMode())
        StringGrid1->InplaceEditor()->setEditText(texts.at(ActivityColumn));
    // The grid is repainted only when the row changed, since the new day kind can change the fill
    // of every cell in it.
    if (result.modified) {
        PlanModified = true;
        StringGrid1->viewport()->update();
    }
}

void TFormQuorvi::StringGrid1SelectCell(int col, int row, bool &canSelect)
{
    // The status counts are taken from the grid's plan on every selection attempt, before the new
    // cell becomes current.
    UpdateStatusCounts();
    // The job list is loaded again each time a data cell of the activity column is selected while
    // job modules are on; without a user folder it is emptied.
    if (col == ActivityColumn && row >= 1 && VarUnit::UserSettings.JobModulesEnabled) {
        if (VarUnit::UserDataFolder.isEmpty()) {
            JobList.clear();
        } else if (const Status loaded = LoadJobModules(JobList); !loaded) {
            // Told once, not at every cell of the column.
            if (loaded.message() != FJobListProblem) {
                FJobListProblem = loaded.message();
                ShowMessageBox(loaded.message(), MessageKind::Error);
            }
        } else {
            FJobListProblem.clear();
        }
    }
    // Selection is never refused.
    canSelect = true;
}

void TFormQuorvi::UpdateStatusCounts()
{
    // StatusCountTexts must return at least four texts, one for each status caption.
    const QStringList texts = StatusCountTexts(StringGrid1->ToPlan());
    StatusCap2->setCaption(texts.at(0));
    StatusCap3->setCaption(texts.at(1));
    StatusCap4->setCaption(texts.at(2));
    StatusCap5->setCaption(texts.at(3));
}

void TFormQuorvi::StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers,
                                       const QPoint &pos)
{
    if (button != Qt::RightButton)
        return;
    int col = -1;
    int row = -1;
    // A right-click makes the clicked data cell current, so the popup's commands act on it; clicks
    // on headers or outside the cells leave the current cell alone.
    if (StringGrid1->MouseToCell(pos, col, row) && col >= 1 && row >= 1)
        StringGrid1->setCurrentCell(col, row);
}

void TFormQuorvi::StringGrid1MouseMove(Qt::KeyboardModifiers, const QPoint &pos)
{
    int col = -1;
    int row = -1;
    // The return value is ignored: off the cells col and row keep -1, and the row test below then
    // hides the hint.
    StringGrid1->MouseToCell(pos, col, row);
    if (row < 1) {
        StringGrid1->setShowHint(false);
        return;
    }
    const QString text = StringGrid1->Cells(col, row);
    if (IsEmptyCell(text)) {
        StringGrid1->setShowHint(false);
        return;
    }
    QString hint = text;
    // Day cells show the DayHintText of their day instead of their own text; an empty result means
    // no hint.
    if (col < 1) {
        hint = DayHintText(text, VarUnit::CurrentPlan, VarUnit::UserSettings.Region);
        if (hint.isEmpty()) {
            StringGrid1->setShowHint(false);
            return;
        }
    }
    StringGrid1->setHint(hint);
    StringGrid1->setShowHint(true);
    // CancelHint drops the hint already showing when the pointer reaches another cell, so the new
    // text appears; within the same cell the hint stays.
    if (col != FHintCol || row != FHintRow) {
        StringGrid1->CancelHint();
        FHintCol = col;
        FHintRow = row;
    }
}

void TFormQuorvi::PopupMenuGridPopup()
{
    const int col = StringGrid1->Col();
    const int row = StringGrid1->Row();
    const bool focused = StringGrid1->hasFocus();
    // CanCutCopyDelete decides from the cell's position, its text and whether the grid has focus.
    const bool cellHasText = CanCutCopyDelete(col, row, StringGrid1->Cells(col, row), focused);
    popCut->setEnabled(cellHasText && FPlanWritable);
    popCopy->setEnabled(cellHasText);
    popDelete->setEnabled(cellHasText && FPlanWritable);
    // Paste needs clipboard text, a focused grid and a writable plan.
    popPaste->setEnabled(CanPaste(ClipboardHasText(), focused) && FPlanWritable);
}

// While the editor is open the commands work on its text, as its own keys do.

void TFormQuorvi::mEditCutExecute()
{
    // With the editor open its own cut acts on the editor's text, and the grid cell is not touched
    // here.
    if (StringGrid1->EditorMode()) {
        StringGrid1->InplaceEditor()->cut();
        return;
    }
    if (!FPlanWritable || !CurrentIsDataCell(*StringGrid1))
        return;
    // The text is put on the clipboard before the cell is cleared, so a cut is a copy followed by
    // a delete.
    QGuiApplication::clipboard()->setText(
        StringGrid1->Cells(StringGrid1->Col(), StringGrid1->Row()));
    ReplaceCurrentCell(*StringGrid1, PlanModified, QString());
}

void TFormQuorvi::mEditCopyExecute()
{
    if (StringGrid1->EditorMode()) {
        StringGrid1->InplaceEditor()->copy();
        return;
    }
    // Copy changes nothing in the plan, so it works on read-only plans too.
    if (!CurrentIsDataCell(*StringGrid1))
        return;
    QGuiApplication::clipboard()->setText(
        StringGrid1->Cells(StringGrid1->Col(), StringGrid1->Row()));
}

void TFormQuorvi::mEditPasteExecute()
{
    if (StringGrid1->EditorMode()) {
        StringGrid1->InplaceEditor()->paste();
        return;
    }
    if (!FPlanWritable || !CurrentIsDataCell(*StringGrid1) || !ClipboardHasText())
        return;
    // The whole clipboard text replaces the cell's text.
    ReplaceCurrentCell(*StringGrid1, PlanModified, QGuiApplication::clipboard()->text());
}

void TFormQuorvi::mEditDeleteExecute()
{
    if (StringGrid1->EditorMode()) {
        StringGrid1->InplaceEditor()->del();
        return;
    }
    if (!FPlanWritable || !CurrentIsDataCell(*StringGrid1))
        return;
    ReplaceCurrentCell(*StringGrid1, PlanModified, QString());
}

// The popup items only forward to the menu bar's commands, so both menus act alike.
void TFormQuorvi::popCutClick()
{
    mEditCutExecute();
}

void TFormQuorvi::popCopyClick()
{
    mEditCopyExecute();
}

void TFormQuorvi::popPasteClick()
{
    mEditPasteExecute();
}

void TFormQuorvi::popDeleteClick()
{
    mEditDeleteExecute();
}
