#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The columns of a month plan.
enum PlanColumn : int {
    DayColumn = 0, // "01 Do"
    ShiftColumn = 1,
    WorkTimeColumn = 2,
    BreaksColumn = 3,
    ActivityColumn = 4,
    HoursColumn = 5,
    RemarkColumn = 6,
};

// One month plan: row 0 is the header, rows 1..N are the days of the month. Every cell is a
// plain text. A cell that a file left empty holds a single blank; both count as empty.
class TMonthPlan
{
public:
    static constexpr int ColumnCount = 7;

    // A plan with only the header row.
    TMonthPlan();

    static QStringList HeaderTexts(); // "Tag", "Schicht", ...

    int rowCount() const { return int(m_rows.size()); }
    int colCount() const { return ColumnCount; }
    // Rows added are empty; the header row always stays.
    void setRowCount(int rows);

    // Cells outside the plan read as empty; writes to them are ignored.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    QStringList row(int row) const;
    // Texts beyond the column count are dropped, missing ones leave empty cells.
    void setRow(int row, const QStringList &texts);

    bool operator==(const TMonthPlan &other) const = default;

private:
    using Row = std::array<QString, ColumnCount>;
    QList<Row> m_rows;
};

// Text with the characters of codes 0 to 32 removed at both ends.
QString TrimCell(const QString &text);
// True for the empty text and for text of blanks and control characters only.
bool IsEmptyCell(const QString &text);
