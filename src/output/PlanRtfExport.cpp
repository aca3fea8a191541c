/*
 * Builds a month plan as a list of Rich Text lines and writes them Windows-1252 encoded through
 * TextFile. RtfText escapes every cell and caption, and RtfExportLines emits the document header,
 * the column title row, one table row per day row of the plan and then a two-row table of the
 * month's figures. Each plan table row is formed by RowStart, then appendPlanCellEdges with the
 * first six right edges, then a line that opens with the last edge at 10206 and holds the cells.
 * These three pieces must follow in that order, or the cell borders and widths no longer match
 * their cells.
 */
#include "output/PlanRtfExport.h"

#include "data/Cp1252.h"
#include "data/FileIo.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/MonthStatistics.h"
#include "data/TextFile.h"
#include "output/ExportPlanRequest.h"

#include <QIODevice>

namespace {

const QString RowStart
    = QStringLiteral("\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3");
const QString PlanBorders = QStringLiteral(
    "\\clbrdrl\\brdrw15\\brdrs\\clbrdrt\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs\\clbrdrb\\brdrw15"
    "\\brdrs");
const QString FigureBorders = QStringLiteral(
    "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10"
    "\\brdrs");

// The cell borders and the right edges of the first six plan columns, one line each.
void appendPlanCellEdges(QStringList &lines)
{
    lines.append(PlanBorders);
    // The six edges here and the seventh at the start of the row line give seven cells, one per
    // column title. Each border group stands before the \cellx it belongs to, so the lone first
    // PlanBorders is for the first cell.
    for (const int edge : { 589, 1456, 3073, 3820, 6237, 7088 })
        lines.append(QStringLiteral("\\cellx") + QString::number(edge) + PlanBorders);
}

QString dayRowLine(const TMonthPlan &plan, int row)
{
    // Column 0 opens the row and later columns each follow a \cell separator; the closing
    // \cell\row ends the last cell and the row.
    QString line = QStringLiteral("\\cellx10206\\pard\\intbl\\b0 ") + RtfText(plan.cell(0, row));
    for (int col = 1; col < plan.colCount(); ++col)
        line += QStringLiteral("\\cell ") + RtfText(plan.cell(col, row));
    return line + QStringLiteral("\\cell\\row");
}

} // namespace

QString RtfText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        // Backslash and braces are RTF control characters, so each gets a backslash in front.
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            result += u'\\';
            result += ch;
        } else if (ch != u'?' && Cp1252::encodeChar(ch) == '?') {
            // A signed 16-bit code, then the one fallback character that \uc1 announces; the
            // halves of a surrogate pair each get their own escape.
            result
                += QStringLiteral("\\u") + QString::number(qint16(ch.unicode())) + QLatin1Char('?');
        } else {
            // A real '?' is let through on purpose, because encodeChar also answers '?' for any
            // character Windows-1252 cannot hold and would otherwise be escaped.
            result += ch;
        }
    }
    return result;
}

QStringList RtfExportLines(const ExportPlanRequest &request)
{
    const TMonthPlan &plan = request.Plan;
    QStringList lines;
    lines << QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\deftab708{\\fonttbl{"
                            "\\f0\\fswiss\\fcharset0 Arial;}}")
          << QStringLiteral(
                 "{\\*\\generator Turvalo}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20\\par")
          << QStringLiteral("\\b\\fs24 Dienstplan f\\'fcr ") + RtfText(PlanCaption(request.PlanId))
            + QStringLiteral("\\par")
          << QStringLiteral("\\b0\\fs18\\par")
          << RtfText(request.UserName) + QStringLiteral("\\par") << QStringLiteral("\\par")
          << RowStart;

    appendPlanCellEdges(lines);
    lines << QStringLiteral("\\cellx10206\\pard\\intbl\\b\\fs16 Tag\\cell Schicht\\cell "
                            "Dienstzeit\\cell Pause\\cell T\\'e4tigkeit\\cell")
          << QStringLiteral("Stunden\\cell Bemerkung\\cell\\row") + RowStart;

    // Row 0 holds the column titles, already written as fixed text above, so the day rows start at
    // 1; every row is followed by RowStart, which opens the next row's definition.
    for (int row = 1; row < plan.rowCount(); ++row) {
        appendPlanCellEdges(lines);
        lines << dayRowLine(plan, row) << RowStart;
    }

    // The figures table has four cells, with edges at 1418, 3119, 5387 and 7513: a bold row of
    // captions, then a row with the four counts.
    lines << QStringLiteral("\\pard\\par") << FigureBorders
          << QStringLiteral("\\cellx1418") + FigureBorders
          << QStringLiteral("\\cellx3119") + FigureBorders
          << QStringLiteral("\\cellx5387") + FigureBorders
            + QStringLiteral(
                 " \\cellx7513\\pard\\intbl\\b Arbeitstage\\cell Arbeitsstunden\\cell "
                 "Urlaubstage\\cell Krankentage\\cell\\row\\trowd\\trgaph70\\trleft-108\\trbrdrl"
                 "\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrb"
                 "\\brdrs\\brdrw10")
          << QStringLiteral("\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3") << FigureBorders
          << QStringLiteral("\\cellx1418") + FigureBorders
          << QStringLiteral("\\cellx3119") + FigureBorders
          << QStringLiteral("\\cellx5387") + FigureBorders
            + QStringLiteral(" \\cellx7513\\pard\\intbl\\b0 ") + CountWorkDays(plan)
            + QStringLiteral("\\cell ") + SumHours(plan) + QStringLiteral("\\cell ")
            + CountVacationDays(plan) + QStringLiteral("\\cell ") + CountSickDays(plan)
            + QStringLiteral("\\cell\\row\\pard\\f1\\fs24\\par")
          << QStringLiteral("}") << QString();
    return lines;
}

Status ExportPlanToRtf(const ExportPlanRequest &request, QIODevice &device)
{
    // Windows-1252 is required here because RtfText leaves characters of that code page unescaped.
    return TextFile::write(device, RtfExportLines(request), TextEncoding::Cp1252);
}

Status ExportPlanToRtf(const ExportPlanRequest &request, const QString &fileName)
{
    return TextFile::write(fileName, RtfExportLines(request), TextEncoding::Cp1252);
}
