/*
 * Fills a shift rotation into the month plans of a date range in two steps. PlanRotationFill first
 * checks the range, then walks it month by month, loading only months the rotation touches, and
 * records for each day whether it was filled or kept, with the changed plans held in memory.
 * CommitRotationFill then writes every changed month except the open one to its file in a single
 * ReplaceFilesTogether call, and afterwards replays the open month's differences into the session
 * as ordinary edits. The result of the first call is the only state the second one needs.
 */
#include "data/RotationFill.h"

#include "data/FileGroup.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

// These bounds keep every year at four digits, the form PlanFiles accepts in plan file names.
constexpr int MinPlanYear = 1000;
constexpr int MaxPlanYear = 9999;

bool holdsEntries(const TMonthPlan &plan, int row)
{
    // A row holds entries when any column from ShiftColumn through HoursColumn is non-empty after
    // IsEmptyCell.
    for (int col = ShiftColumn; col <= HoursColumn; ++col) {
        if (!IsEmptyCell(plan.cell(col, row)))
            return true;
    }
    return false;
}

bool isAbsence(const QString &shiftText)
{
    // Trimmed and upper-cased, so " u " and "k" count as absences too.
    const QString code = TrimCell(shiftText).toUpper();
    return code == u"U" || code == u"K";
}

Status loadMonth(const QString &planId, const TRotationSource &source, TRotationMonth &month)
{
    month.PlanId = planId;
    // The open plan is taken from the source rather than its file, so its unsaved edits are the
    // base of the fill.
    if (!source.OpenPlanId.isEmpty() && planId == source.OpenPlanId) {
        month.Plan = source.OpenPlan;
        month.Open = true;
        return Status::success();
    }
    const QString path = source.Folder + PlanFileName(planId);
    if (!QFileInfo::exists(path)) {
        // A month without a file gets new day rows and is marked Created; it reaches disk only if
        // some day in it is filled.
        BuildMonthRows(month.Plan, planId, source.Region);
        month.Created = true;
        return Status::success();
    }
    const PlanLoadResult loaded = LoadMonthPlan(month.Plan, path);
    if (!loaded.loaded())
        return Status::failure(loaded.message);
    // Repaired in memory only, as on opening the plan.
    if (loaded.outcome == PlanLoadResult::DayCheckFailed)
        RepairDayColumn(month.Plan, planId);
    return Status::success();
}

QString counted(int count, const QString &one, const QString &many)
{
    // E.g. counted(1, "Tag", "Tage") gives "1 Tag" and counted(48, ...) gives "48 Tage".
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

} // namespace

QString RotationFillProblem(const TRotationFill &fill)
{
    // Checks run in this order and the first problem found is returned.
    if (const QString problem = RotationEntriesProblem(fill.Rotation.Entries); !problem.isEmpty())
        return problem;
    if (!fill.Rotation.Start.isValid())
        return QStringLiteral("Das Startdatum der Schichtfolge ist ungültig!");
    if (!fill.From.isValid() || !fill.To.isValid())
        return QStringLiteral("Der Zeitraum ist ungültig!");
    if (fill.From.year() < MinPlanYear || fill.To.year() > MaxPlanYear)
        return QStringLiteral("Der Zeitraum muss zwischen den Jahren %1 und %2 liegen!")
            .arg(MinPlanYear)
            .arg(MaxPlanYear);
    if (fill.To < fill.From)
        return QStringLiteral("Das Ende des Zeitraums liegt vor seinem Beginn!");
    // From 2015-03-01 the range may end on 2017-02-28 at the latest.
    if (fill.To >= fill.From.addYears(MaxRotationYears))
        return QStringLiteral("Der Zeitraum darf höchstens %1 Jahre umfassen!")
            .arg(MaxRotationYears);
    return QString();
}

Status PlanRotationFill(const TRotationFill &fill, const TRotationSource &source,
                        TRotationResult &result)
{
    // Cleared first so a result from an earlier run never mixes with this one.
    result = {};
    if (const QString problem = RotationFillProblem(fill); !problem.isEmpty())
        return Status::failure(problem);

    QDate monthStart(fill.From.year(), fill.From.month(), 1);
    while (monthStart <= fill.To) {
        const QString planId = PlanId(monthStart.year(), monthStart.month());
        const QDate first = qMax(monthStart, fill.From);
        // Clips each month to the range: From 2015-03-20 to 2015-05-10 gives 20–31 March, all of
        // April and 1–10 May.
        const QDate last = qMin(monthStart.addMonths(1).addDays(-1), fill.To);

        // A month without a single entry in the range is not read at all.
        bool anyEntry = false;
        for (QDate day = first; day <= last && !anyEntry; day = day.addDays(1))
            anyEntry = !RotationEntryOn(fill.Rotation, day).isEmpty();

        TRotationMonth month;
        // A month with no entry keeps an empty default plan; every day in it is then Free, so that
        // plan is never read.
        if (anyEntry) {
            if (Status loaded = loadMonth(planId, source, month); !loaded)
                return loaded;
        }
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            TRotationDay entry { day, RotationEntryOn(fill.Rotation, day),
                                 TRotationDayAction::Free };
            // The plan row of a day is its day number, row 0 being the header.
            const int row = day.day();
            if (entry.Entry.isEmpty()) {
                entry.Action = TRotationDayAction::Free;
            } else if (row >= month.Plan.rowCount()) {
                entry.Action = TRotationDayAction::NoRow;
            } else if (isAbsence(month.Plan.cell(ShiftColumn, row))) {
                entry.Action = TRotationDayAction::KeptAbsence;
                ++result.Kept;
            } else if (!fill.Overwrite && holdsEntries(month.Plan, row)) {
                entry.Action = TRotationDayAction::KeptEntry;
                ++result.Kept;
            } else {
                QStringList texts = month.Plan.row(row);
                texts[ShiftColumn] = entry.Entry;
                // Runs the same rules as typing the entry into "Schicht" with a fill key, so an
                // enabled shift module fills working time, break and hours; the empty job list
                // means no activity completion.
                PlanRowKeyUp(texts, ShiftColumn, row, true, source.Settings, source.FindShift,
                             QStringList());
                for (int col = ShiftColumn; col < TMonthPlan::ColumnCount; ++col)
                    month.Plan.setCell(col, row, texts.at(col));
                entry.Action = TRotationDayAction::Filled;
                ++month.Filled;
                ++result.Filled;
            }
            result.Days.append(entry);
        }
        // Months where no day was filled are dropped, so they are not written.
        if (month.Filled > 0)
            result.Months.append(month);
        monthStart = monthStart.addMonths(1);
    }
    return Status::success();
}

Status CommitRotationFill(const TRotationResult &result, const QString &folder,
                          PlanSession *session)
{
    QList<TFileContent> files;
    const TRotationMonth *open = nullptr;
    for (const TRotationMonth &month : result.Months) {
        if (month.Open) {
            // The open month is kept by pointer into result.Months, which stays valid because
            // result is const here.
            open = &month;
            continue;
        }
        // Every plan is serialised into memory before any file is touched, so a failed
        // serialisation aborts with nothing written.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (Status written = SaveMonthPlan(month.Plan, buffer); !written)
            return written;
        files.append({ folder + PlanFileName(month.PlanId), buffer.data() });
    }
    if (Status written = ReplaceFilesTogether(files); !written)
        return written;
    // The open month's changes are applied only if the session still shows that plan id and can be
    // edited; otherwise they are not applied.
    if (open && session && session->isWritable() && session->planId() == open->PlanId) {
        for (int row = 1; row < open->Plan.rowCount(); ++row) {
            for (int col = ShiftColumn; col < TMonthPlan::ColumnCount; ++col) {
                // Only differing cells go through setCell, each becoming an ordinary unsaved edit
                // with its own cellChanged.
                if (session->cell(col, row) != open->Plan.cell(col, row))
                    session->setCell(col, row, open->Plan.cell(col, row));
            }
        }
    }
    return Status::success();
}

QString RotationSummaryText(const TRotationResult &result)
{
    const int months = int(result.Months.size());
    // E.g. Filled 1, one month, Kept 0 gives "1 Tag in 1 Monat gefüllt, 0 vorhandene Tage
    // beibehalten".
    return counted(result.Filled, QStringLiteral("Tag"), QStringLiteral("Tage"))
        + (months == 1 ? QStringLiteral(" in 1 Monat")
                       : QStringLiteral(" in %1 Monaten").arg(months))
        + QStringLiteral(" gefüllt, ")
        + counted(result.Kept, QStringLiteral("vorhandener Tag"), QStringLiteral("vorhandene Tage"))
        + QStringLiteral(" beibehalten");
}
