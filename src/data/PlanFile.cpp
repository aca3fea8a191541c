/*
 * Writes a month plan as two count lines plus one comma text line per row, and reads it back.
 * LoadMonthPlan splits the bytes into lines with TextFile::parse and checks the counts against
 * MaxPlanRows, TMonthPlan::ColumnCount and the lines present. It fills a separate plan and assigns
 * it only at the end, so a failed load leaves the caller's plan as it was. A day line without a
 * quoted two-digit day marks the result DayCheckFailed, but the load still succeeds.
 */
#include "data/PlanFile.h"

#include "data/FileIo.h"
#include "data/TMonthPlan.h"
#include "data/TextFile.h"

namespace {

bool isSeparator(QChar ch)
{
    // Code points 1 to 32, the blank and the control characters, but not NUL.
    return ch.unicode() >= 1 && ch.unicode() <= 32;
}

bool needsQuotes(const QString &cell)
{
    for (QChar ch : cell) {
        if (ch == u'"' || ch == u',' || isSeparator(ch))
            return true;
    }
    return false;
}

// A count in lines 1 and 2: a decimal integer, blanks around it allowed.
bool readCount(const QString &line, int &value)
{
    bool ok = false;
    // Fails on an empty line or on trailing text such as "3x".
    value = line.trimmed().toInt(&ok, 10);
    return ok;
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// The day cell is written in quotes, so the characters 2 and 3 of a sound day line are the
// two digits of the day.
bool dayLineLooksRight(const QString &line)
{
    // For '"01 Do",...', characters 1 and 2 are '0' and '1'.
    return line.size() >= 3 && isDigit(line.at(1)) && isDigit(line.at(2));
}

PlanLoadResult failed(const QString &fileName)
{
    return { PlanLoadResult::Error, PlanLoadFailedMessage(fileName) };
}

} // namespace

QString CommaText(const QStringList &cells)
{
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += u',';
        QString cell = cells.at(i);
        // A line break would split the row in two when the file is read.
        cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
        cell.replace(u'\r', u' ');
        cell.replace(u'\n', u' ');
        if (needsQuotes(cell)) {
            // Quotes are doubled inside the quoted cell: a"b is written as "a""b".
            cell.replace(QLatin1String("\""), QLatin1String("\"\""));
            text += u'"' + cell + u'"';
        } else {
            text += cell;
        }
    }
    return text;
}

QStringList ReadCommaText(const QString &line, int columns)
{
    QStringList values;
    const qsizetype size = line.size();
    qsizetype pos = 0;
    // Blanks and control characters between values are skipped. An unquoted value also ends at a
    // blank, so the unquoted line a b gives two cells.
    auto skipSeparators = [&] {
        while (pos < size && isSeparator(line.at(pos)))
            ++pos;
    };
    // Cells beyond `columns` are dropped. An empty value, such as an empty quoted cell, is stored
    // as one blank.
    auto add = [&](const QString &value) {
        if (values.size() < columns)
            values.append(value.isEmpty() ? QStringLiteral(" ") : value);
    };

    skipSeparators();
    while (pos < size) {
        QString value;
        if (line.at(pos) == u'"') {
            ++pos;
            while (pos < size) {
                if (line.at(pos) == u'"') {
                    // A doubled quote inside a quoted value stands for one quote.
                    if (pos + 1 < size && line.at(pos + 1) == u'"') {
                        value += u'"';
                        pos += 2;
                        continue;
                    }
                    // The closing quote ends the value; an unclosed quote runs to the end of the
                    // line.
                    ++pos;
                    break;
                }
                value += line.at(pos++);
            }
        } else {
            const qsizetype start = pos;
            while (pos < size && line.at(pos) != u',' && !isSeparator(line.at(pos)))
                ++pos;
            value = line.mid(start, pos - start);
        }
        add(value);
        skipSeparators();
        // A comma at the very end adds one last empty cell: "a," gives "a" and " ". A comma
        // directly after another gives an empty value on the next pass, so "a,,b" gives "a", " ",
        // "b".
        if (pos < size && line.at(pos) == u',') {
            if (pos + 1 == size)
                add(QString());
            ++pos;
            skipSeparators();
        }
    }
    // Missing cells are padded with empty text, not a blank, up to exactly `columns`.
    while (values.size() < columns)
        values.append(QString());
    return values;
}

QStringList MonthPlanLines(const TMonthPlan &plan)
{
    QStringList lines;
    lines.append(QString::number(plan.rowCount()));
    lines.append(QString::number(plan.colCount()));
    for (int row = 0; row < plan.rowCount(); ++row)
        lines.append(CommaText(plan.row(row)));
    return lines;
}

Status SaveMonthPlan(const TMonthPlan &plan, const QString &path)
{
    return TextFile::write(path, MonthPlanLines(plan));
}

Status SaveMonthPlan(const TMonthPlan &plan, QIODevice &device)
{
    return TextFile::write(device, MonthPlanLines(plan));
}

PlanLoadResult LoadMonthPlan(TMonthPlan &plan, const QByteArray &bytes, const QString &fileName)
{
    const QStringList lines = TextFile::parse(bytes).lines;
    int rows = 0;
    int columns = 0;
    // A file with fewer than two lines, or with counts that are no integers, fails.
    if (lines.size() < 2 || !readCount(lines.at(0), rows) || !readCount(lines.at(1), columns))
        return failed(fileName);
    // Checked against the file before the plan grows.
    if (rows < 1 || rows > MaxPlanRows || columns != TMonthPlan::ColumnCount
        || lines.size() - 2 < rows)
        return failed(fileName);

    TMonthPlan loaded;
    loaded.setRowCount(rows);
    PlanLoadResult result;
    for (int row = 0; row < rows; ++row) {
        const QString &line = lines.at(row + 2);
        // Header row 0 is not checked, and loading goes on past a damaged day line.
        if (row >= 1 && !dayLineLooksRight(line))
            result.outcome = PlanLoadResult::DayCheckFailed;
        loaded.setRow(row, ReadCommaText(line, columns));
    }
    // The caller's plan changes only after every row has been read.
    plan = loaded;
    return result;
}

PlanLoadResult LoadMonthPlan(TMonthPlan &plan, const QString &path)
{
    QByteArray bytes;
    // The path doubles as the name in the message, and PlanLoadFailedMessage shows only its file
    // name.
    if (!FileIo::readAll(path, bytes, MaxPlanFileSize))
        return failed(path);
    return LoadMonthPlan(plan, bytes, path);
}

QString PlanLoadFailedMessage(const QString &path)
{
    return QStringLiteral("Die Daten konnten nicht geladen werden!\r\n\r\nFehlerhafte Datei: \"")
        + FileIo::fileNameOf(path) + u'"';
}

QString PlanRepairedMessage()
{
    return QStringLiteral("Es wurden fehlerhafte Daten im Dienstplan gefunden und automatisch "
                          "korrigiert. Bitte überprüfen Sie die Einträge im Dienstplan!");
}
