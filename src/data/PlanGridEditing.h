#pragma once

#include "data/MonthStatistics.h"
#include "data/TShiftRecord.h"

#include <QDate>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class TMonthPlan;
struct TUserSettings;

// The rules of editing a month plan in the plan grid that need no window.

// The edit mask of a plan cell in the classic form (see EditMask.h): "Dienstzeit",
// "Pausen" and "Stunden" of the day rows have one, every other cell is edited without.
QString PlanCellEditMask(int col, int row);

// What a plan cell holds after a change in its editor: the blank form of its mask ("  :  ")
// becomes the empty text, every other text stays as it is.
QString PlanCellEditText(int col, int row, const QString &value);

// A released key that lets the "Schicht" cell fill its row: a letter A to Z, Ä, Ö, Ü or a
// digit, on the main keys or the keypad. `text` decides for keys the keyboard does not name.
bool IsShiftFillKey(int key, const QString &text);

// A key released while Ctrl or Alt is held, or the release of Ctrl or Alt itself, ends a
// command such as Ctrl+S: it is no typing and must not run the row's fills.
bool IsCommandKeyRelease(int key, Qt::KeyboardModifiers modifiers);

// Finds a shift module by name; false when there is none.
using TShiftLookup = std::function<bool(const QString &name, TShiftRecord &module)>;

struct TPlanKeyUp
{
    bool modified = false; // the plan changed (or counts as changed): repaint, mark it
    bool filled = false; // a shift module filled the row
    bool completed = false; // the activity was completed; its editor shows it all selected
};

// What a key released in cell (col, row) does to that row, whose texts are changed in place:
// the shift fill, the activity completion and the automatic hours, in this order. Nothing
// happens in the header row and the day column.
TPlanKeyUp PlanRowKeyUp(QStringList &rowTexts, int col, int row, bool shiftFillKey,
                        const TUserSettings &settings, const TShiftLookup &findShift,
                        const QStringList &jobList);

// The kind of a grid row from its day and "Schicht" texts (see DayKind).
TDayKind GridRowKind(const QString &dayText, const QString &shiftText, const QString &planId,
                     int region, const QDate &today);

// The hint of a day cell: "Montag, 02. März 2015", a line feed, "10. Kalenderwoche", and for a
// holiday a further line feed and its name. Empty when the day text gives no valid date.
QString DayHintText(const QString &dayText, const QString &planId, int region);

// "Arbeitstage: 2", "Urlaubstage: 0", "Krankentage: 0", "Stunden: 15,50".
QStringList StatusCountTexts(const TMonthPlan &plan);

// Cut, copy and delete need a data cell with text, paste text on the clipboard; all of them
// the grid itself holding the input focus (not its editor).
bool CanCutCopyDelete(int col, int row, const QString &cellText, bool gridFocused);
bool CanPaste(bool clipboardHasText, bool gridFocused);
