/*
 * Holds the plan grid's editing rules as plain functions that need no window, working only on
 * strings, key codes and month plans. The grid asks PlanCellEditMask and PlanCellEditText how a
 * cell is edited and what it stores, and uses the two key tests to decide whether a released key
 * runs PlanRowKeyUp. PlanRowKeyUp changes a copy of one row's texts, which its caller writes back.
 * The rest builds day kinds, hint and status texts, and the enabled states of the clipboard
 * commands.
 */
#include "data/PlanGridEditing.h"

#include "data/EditMask.h"
#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/Hours.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"
#include "data/TextModules.h"

QString PlanCellEditMask(int col, int row)
{
    // Row 0 is the header row, which never gets a mask.
    if (row < 1)
        return QString();
    switch (col) {
    case WorkTimeColumn:
        return QStringLiteral("##:## - ##:## Uhr");
    case BreaksColumn:
        return QStringLiteral("##:0#");
    case HoursColumn:
        return QStringLiteral("##,0#");
    default:
        return QString();
    }
}

QString PlanCellEditText(int col, int row, const QString &value)
{
    const QString mask = PlanCellEditMask(col, row);
    // Only the untouched blank form of the mask is cleared, so a partly typed time keeps its text.
    if (!mask.isEmpty() && value == MaskBlankText(mask))
        return QString();
    return value;
}

bool IsShiftFillKey(int key, const QString &text)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || key == Qt::Key_Adiaeresis || key == Qt::Key_Odiaeresis || key == Qt::Key_Udiaeresis)
        return true;
    // The text is consulted only when the key code is 0 or unknown and gives exactly one
    // character, so a named key such as F1 stays false whatever text it carries.
    if ((key != 0 && key != Qt::Key_unknown) || text.size() != 1)
        return false;
    const QChar c = text.at(0);
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    return QStringLiteral("ÄÖÜäöü").contains(c);
}

bool IsCommandKeyRelease(int key, Qt::KeyboardModifiers modifiers)
{
    // Any one of Ctrl, Alt or Meta held is enough, whatever the key.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

TPlanKeyUp PlanRowKeyUp(QStringList &rowTexts, int col, int row, bool shiftFillKey,
                        const TUserSettings &settings, const TShiftLookup &findShift,
                        const QStringList &jobList)
{
    TPlanKeyUp result;
    // Row 0 (header) and column 0 (day) give a result with all three flags false.
    if (row < 1 || col < 1)
        return result;
    // Grows a short row so that every column index used below is valid.
    if (rowTexts.size() < TMonthPlan::ColumnCount)
        rowTexts.resize(TMonthPlan::ColumnCount);

    if (col == ShiftColumn && settings.ShiftModulesEnabled && shiftFillKey) {
        TShiftRecord module;
        if (findShift && findShift(rowTexts.at(ShiftColumn), module)) {
            rowTexts[WorkTimeColumn] = module.WorkTime;
            rowTexts[BreaksColumn] = module.BreakTime;
            rowTexts[HoursColumn] = module.Hours;
            result.filled = true;
        }
        // The row counts as changed even when no module matches the typed name.
        result.modified = true;
    }

    if (col == ActivityColumn && settings.JobModulesEnabled
        && !IsEmptyCell(rowTexts.at(ActivityColumn))) {
        if (const auto match = MatchJobModule(rowTexts.at(ActivityColumn), jobList)) {
            rowTexts[ActivityColumn] = *match;
            result.completed = true;
        }
        result.modified = true;
    }

    // Skipped after a module fill so the module's own hours are not recomputed and replaced.
    if (settings.AutoHours && !result.filled && (col == WorkTimeColumn || col == BreaksColumn)) {
        QString hours = CalcWorkHours(rowTexts.at(WorkTimeColumn), rowTexts.at(BreaksColumn));
        // An hours result that cannot be computed leaves the "Stunden" cell empty instead of
        // showing the invalid marker.
        if (hours == InvalidHoursText)
            hours.clear();
        rowTexts[HoursColumn] = hours;
        result.modified = true;
    }
    return result;
}

TDayKind GridRowKind(const QString &dayText, const QString &shiftText, const QString &planId,
                     int region, const QDate &today)
{
    // A scratch plan of two rows puts the texts in row 1 so that DayKind, which reads a plan row,
    // can be reused for a grid row.
    TMonthPlan row;
    row.setRowCount(2);
    row.setCell(DayColumn, 1, dayText);
    row.setCell(ShiftColumn, 1, shiftText);
    return DayKind(row, 1, planId, region, today);
}

QString DayHintText(const QString &dayText, const QString &planId, int region)
{
    // The day cell's first two characters, a dot and the plan id make the date text; an unparsable
    // one yields an empty hint.
    const QDate date = GermanFormats::ParseDate(dayText.left(2) + u'.' + planId);
    if (!date.isValid())
        return QString();
    QString hint = GermanFormats::LongDateText(date) + u'\n'
        + QString::number(GermanFormats::IsoWeek(date)) + QStringLiteral(". Kalenderwoche");
    if (const QString holiday = HolidayName(date, region); !holiday.isEmpty())
        hint += u'\n' + holiday;
    return hint;
}

QStringList StatusCountTexts(const TMonthPlan &plan)
{
    return { QStringLiteral("Arbeitstage: ") + CountWorkDays(plan),
             QStringLiteral("Urlaubstage: ") + CountVacationDays(plan),
             QStringLiteral("Krankentage: ") + CountSickDays(plan),
             QStringLiteral("Stunden: ") + SumHours(plan) };
}

bool CanCutCopyDelete(int col, int row, const QString &cellText, bool gridFocused)
{
    // Column 0 and row 0 are excluded, as is an empty cell.
    return row >= 1 && col >= 1 && !cellText.isEmpty() && gridFocused;
}

bool CanPaste(bool clipboardHasText, bool gridFocused)
{
    return clipboardHasText && gridFocused;
}
