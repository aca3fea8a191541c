/*
 * Holds a month plan as a list of fixed seven-cell rows, with the header texts put in row 0 by the
 * constructor. Cell and row access ignore positions outside the plan.
 */
#include "data/TMonthPlan.h"

TMonthPlan::TMonthPlan()
{
    m_rows.resize(1);
    setRow(0, HeaderTexts());
}

QStringList TMonthPlan::HeaderTexts()
{
    return { QStringLiteral("Tag"),      QStringLiteral("Schicht"),   QStringLiteral("Dienstzeit"),
             QStringLiteral("Pausen"),   QStringLiteral("Tätigkeit"), QStringLiteral("Stunden"),
             QStringLiteral("Bemerkung") };
}

void TMonthPlan::setRowCount(int rows)
{
    // At least one row stays, so the header row is kept; rows added hold empty texts.
    m_rows.resize(qMax(rows, 1));
}

QString TMonthPlan::cell(int col, int row) const
{
    if (col < 0 || col >= ColumnCount || row < 0 || row >= rowCount())
        return {};
    return m_rows.at(row)[col];
}

void TMonthPlan::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= ColumnCount || row < 0 || row >= rowCount())
        return;
    m_rows[row][col] = text;
}

QStringList TMonthPlan::row(int row) const
{
    // Outside the plan, a row reads as seven empty texts, the same width as a real row.
    if (row < 0 || row >= rowCount())
        return QStringList(ColumnCount);
    const Row &cells = m_rows.at(row);
    return QStringList(cells.begin(), cells.end());
}

void TMonthPlan::setRow(int row, const QStringList &texts)
{
    if (row < 0 || row >= rowCount())
        return;
    Row &cells = m_rows[row];
    for (int col = 0; col < ColumnCount; ++col)
        cells[col] = col < texts.size() ? texts.at(col) : QString();
}

QString TrimCell(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Codes 0 to 32 cover the blank and control characters such as tab and CR; a non-breaking
    // space (code 160) is kept.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

bool IsEmptyCell(const QString &text)
{
    // The empty text has no characters to test, so it counts as empty.
    for (QChar ch : text) {
        if (ch.unicode() > 32)
            return false;
    }
    return true;
}
