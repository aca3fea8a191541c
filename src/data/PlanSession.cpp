/*
 * Keeps the one open month plan together with its folder, plan id and the modified and writable
 * flags, and announces each change through signals. Every way of showing a plan (load, create,
 * adopt, showViewOnly) ends in replace, which sets all fields, clears the modified flag and then
 * emits planReplaced. Edits reach the plan only through setCell and applyKeyUp, both refused while
 * the plan is not writable, and save writes only a writable plan. The static helpers list a
 * folder's plan files, their years and their plan ids.
 */
#include "data/PlanSession.h"

#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PlanSession::PlanSession(QObject *parent)
    : QObject(parent)
{ }

QString PlanSession::filePath() const
{
    return m_folder + PlanFileName(m_planId);
}

void PlanSession::setModified(bool modified)
{
    // Signals are emitted only on a real change, so listeners see transitions, never repeats.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void PlanSession::setWritable(bool writable)
{
    if (m_writable == writable)
        return;
    m_writable = writable;
    Q_EMIT writableChanged(writable);
}

void PlanSession::replace(const QString &folder, const QString &planId, const TMonthPlan &plan,
                          bool writable)
{
    m_folder = folder;
    m_planId = planId;
    m_plan = plan;
    // Writable and modified are set before planReplaced, so its listeners already see the new
    // plan's full state.
    setWritable(writable);
    setModified(false);
    Q_EMIT planReplaced();
}

void PlanSession::setCell(int col, int row, const QString &text)
{
    if (!m_writable)
        return;
    const bool changed = m_plan.cell(col, row) != text;
    m_plan.setCell(col, row, text);
    // Marks the plan modified even when the text is unchanged; cellChanged is sent only for a real
    // difference.
    setModified(true);
    if (changed)
        Q_EMIT cellChanged(col, row);
}

void PlanSession::markModified()
{
    if (m_writable)
        setModified(true);
}

TPlanKeyUp PlanSession::applyKeyUp(int col, int row, bool shiftFillKey,
                                   const TUserSettings &settings, const TShiftLookup &findShift,
                                   const QStringList &jobList)
{
    // Also refuses cells outside the plan's rows and columns and column 0.
    if (!m_writable || row < 1 || row >= m_plan.rowCount() || col < 1 || col >= m_plan.colCount())
        return {};
    const QStringList before = m_plan.row(row);
    QStringList texts = before;
    const TPlanKeyUp result
        = PlanRowKeyUp(texts, col, row, shiftFillKey, settings, findShift, jobList);
    // Compares each column after the rules with its old text, so only the cells the rules really
    // changed are written and announced; before.value(c) gives an empty text for columns
    // PlanRowKeyUp added to a short row.
    for (int c = 1; c < texts.size() && c < m_plan.colCount(); ++c) {
        if (texts.at(c) != before.value(c)) {
            m_plan.setCell(c, row, texts.at(c));
            Q_EMIT cellChanged(c, row);
        }
    }
    if (result.modified)
        setModified(true);
    return result;
}

PlanSession::LoadResult PlanSession::load(const QString &folder, const QString &planId)
{
    const QString path = folder + PlanFileName(planId);
    // A missing file or an empty folder returns without replace, so the plan shown before stays.
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return { LoadResult::Missing, QString() };
    TMonthPlan plan;
    const PlanLoadResult read = LoadMonthPlan(plan, path);
    if (!read.loaded()) {
        // Nothing of the plan shown before stays, and nothing is ever saved into the damaged
        // file: it stays as it is until the user deletes or replaces it.
        replace(folder, planId, TMonthPlan(), false);
        return { LoadResult::Failed,
                 read.message.isEmpty() ? PlanLoadFailedMessage(path) : read.message };
    }
    if (read.outcome == PlanLoadResult::DayCheckFailed) {
        // The repair reaches the file with the next save of this plan.
        RepairDayColumn(plan, planId);
        // After replace the repaired plan counts as unmodified, so only save, not saveIfModified,
        // writes it.
        replace(folder, planId, plan, true);
        return { LoadResult::Repaired, PlanRepairedMessage() };
    }
    replace(folder, planId, plan, true);
    return { LoadResult::Loaded, QString() };
}

void PlanSession::showViewOnly(const QString &planId, const TMonthPlan &plan)
{
    replace(QString(), planId, plan, false);
}

void PlanSession::adopt(const QString &folder, const QString &planId, const TMonthPlan &plan)
{
    replace(folder, planId, plan, !folder.isEmpty());
}

Status PlanSession::create(const QString &folder, const QString &planId, int region)
{
    TMonthPlan plan;
    // Invalid input returns before replace and leaves the shown plan alone.
    if (!BuildMonthRows(plan, planId, region))
        return Status::failure(QStringLiteral("Die Eingaben sind nicht korrekt!"));
    const Status saved = SaveMonthPlan(plan, folder + PlanFileName(planId));
    // The new plan is shown even when writing it failed, but only a written plan becomes writable.
    replace(folder, planId, plan, saved.ok());
    return saved;
}

Status PlanSession::save()
{
    // A plan that is not writable writes nothing yet reports success.
    if (!m_writable)
        return Status::success();
    const Status saved = SaveMonthPlan(m_plan, filePath());
    // The modified flag is cleared only after a successful write, so a failed save leaves the
    // changes marked.
    if (saved)
        setModified(false);
    return saved;
}

Status PlanSession::saveIfModified()
{
    if (!m_modified || !m_writable)
        return Status::success();
    return save();
}

Status PlanSession::remove()
{
    // When the file cannot be removed, the session is left unchanged.
    if (!QFile::remove(filePath()))
        return Status::failure(QStringLiteral("Der Dienstplan konnte nicht gelöscht werden!"));
    // The deleted plan's rows are never written back.
    makeViewOnly();
    return Status::success();
}

void PlanSession::makeViewOnly()
{
    setWritable(false);
    setModified(false);
}

QStringList PlanSession::PlanFiles(const QString &folder)
{
    // "MM.yyyy.dpl" with a month from 01 to 12 and four digits of year.
    const auto isPlanFile = [](const QString &name) {
        const auto digit = [&name](int at) {
            return name[at] >= u'0' && name[at] <= u'9';
        };
        // The size test comes first so that every index read by digit is in range; "13.2015.dpl"
        // and "00.2015.dpl" pass this test and fail on the month below.
        if (name.size() != 11 || !digit(0) || !digit(1) || name[2] != u'.' || !digit(3) || !digit(4)
            || !digit(5) || !digit(6) || !name.endsWith(u".dpl"))
            return false;
        const int month = (name[0].unicode() - u'0') * 10 + (name[1].unicode() - u'0');
        return month >= 1 && month <= 12;
    };
    QStringList result;
    if (folder.isEmpty())
        return result;
    // Name order of "MM.yyyy.dpl" sorts by month before year, which is what puts PlanIdsOf's ids
    // of a single year in month order.
    const QStringList entries = QDir(folder).entryList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (isPlanFile(entry))
            result.append(entry);
    }
    return result;
}

namespace {

QString PlanYear(const QString &fileName)
{
    // For an 11-character "MM.yyyy.dpl" this is mid(3, 4), the four year digits.
    return fileName.mid(fileName.size() - 8, 4);
}

} // namespace

QStringList PlanSession::Years(const QString &folder, const QString &currentYear)
{
    QStringList years;
    for (const QString &file : PlanFiles(folder)) {
        const QString year = PlanYear(file);
        if (years.contains(year))
            continue;
        years.append(year);
        // Insertion step: the new year moves left past every larger one, e.g. after "2016" the
        // year "2015" swaps to give "2015", "2016".
        for (qsizetype i = years.size() - 1; i > 0 && year.toInt() < years.at(i - 1).toInt(); --i)
            years.swapItemsAt(i, i - 1);
    }
    // The current year is appended at the end, not sorted in.
    if (!years.contains(currentYear))
        years.append(currentYear);
    return years;
}

QStringList PlanSession::PlanIdsOf(const QString &folder, const QString &year)
{
    QStringList ids;
    for (const QString &file : PlanFiles(folder)) {
        if (PlanYear(file) == year)
            ids.append(PlanIdFromFileName(file));
    }
    return ids;
}
