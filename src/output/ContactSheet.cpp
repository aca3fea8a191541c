/*
 * Lays out and draws one contact's sheet in the sheet's own pixel coordinates. ContactSheetLines
 * decides which of the ten caption and value pairs are printed and at what height. The rule-end,
 * value-column and closing-rule helpers derive their positions from the fixed constants and the
 * screen column widths. DrawContactSheet then draws the title, the top rule, the lines and the
 * closing rule with them, and ContactSheetImage puts that drawing on a white image.
 */
#include "output/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// A caption counts as ending with a colon after its blanks are gone.
QString CaptionText(const QString &caption)
{
    const QString text = caption.trimmed();
    // An empty caption stays empty, so a value without a caption gets no lone colon; " Name "
    // becomes "Name:", and "Ort:" stays as it is.
    if (text.isEmpty() || text.endsWith(QLatin1Char(':')))
        return text;
    return text + QLatin1Char(':');
}

// The font whose line (ascent plus descent) is cellHeight pixels high.
QFont FontWithCellHeight(int cellHeight)
{
    QFont font(QString::fromLatin1(ContactSheet::FontFamily));
    font.setPixelSize(cellHeight);
    // One correction scales the requested size by how far the measured line misses it: a cell of
    // 48 that measures 58 gives 48 * 48 / 58 ≈ 39.7, so 40. A measured height of 0 leaves the size
    // as set.
    const int measured = QFontMetrics(font).height();
    if (measured > 0 && measured != cellHeight)
        font.setPixelSize(
            std::max(1, int(std::lround(double(cellHeight) * cellHeight / measured))));
    return font;
}

void DrawTextAt(QPainter &painter, int x, int top, const QString &text)
{
    // top is the top of the text's cell; adding the ascent moves it to the baseline, which is
    // where drawText at a point places the text.
    painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), text);
}

} // namespace

QString ContactSheet::TitleFor(const QString &name, const QString &firstName)
{
    // The first name is trimmed only to test whether it is blank; the name itself is returned
    // unchanged.
    if (firstName.trimmed().isEmpty())
        return name;
    return name + QStringLiteral(", ") + firstName;
}

QList<ContactSheetLine> ContactSheetLines(const ContactSheet &sheet)
{
    QList<ContactSheetLine> lines;
    // y advances only for printed rows, so skipped rows leave no gap: with the second of three
    // rows blank, the third prints at 125 + 50 = 175.
    int y = ContactSheet::FirstRowTop;
    for (std::size_t k = 0; k < sheet.Captions.size(); ++k) {
        const QString caption = sheet.Captions.at(k).trimmed();
        const QString value = sheet.Values.at(k).trimmed();
        if (caption.isEmpty() && value.isEmpty())
            continue;
        lines.append({ y, CaptionText(caption), value });
        y += ContactSheet::RowStep;
    }
    return lines;
}

int ContactSheetRuleEnd(const ContactSheet &sheet)
{
    // Columns of 120 and 400 screen pixels give a rule end of 100 + 3 * 520 = 1660.
    return ContactSheet::Left
        + ContactSheet::ScreenScale * (sheet.CaptionColumnWidth + sheet.ValueColumnWidth);
}

int ContactSheetValueLeft(const ContactSheet &sheet)
{
    return ContactSheet::Left + ContactSheet::ScreenScale * sheet.CaptionColumnWidth;
}

int ContactSheetClosingRuleY(const ContactSheet &sheet)
{
    // The lines are built again only to be counted. With 4 printed lines the rule lies at 125 + 4
    // * 50 + 8 = 333.
    return ContactSheet::FirstRowTop + ContactSheet::RowStep * int(ContactSheetLines(sheet).size())
        + ContactSheet::ClosingRuleGap;
}

void DrawContactSheet(QPainter &painter, const ContactSheet &sheet)
{
    // The pen, brush and fonts set below are restored at the end, so a caller's painter, such as a
    // printer's, keeps its own state.
    painter.save();
    // Flat caps end the rules exactly at Left and ruleEnd instead of half a pen width beyond them.
    painter.setPen(QPen(Qt::black, ContactSheet::PenWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const int ruleEnd = ContactSheetRuleEnd(sheet);

    painter.setFont(FontWithCellHeight(ContactSheet::TitleCellHeight));
    DrawTextAt(painter, ContactSheet::Left, ContactSheet::TitleTop, sheet.Title);
    painter.drawLine(ContactSheet::Left, ContactSheet::RuleY, ruleEnd, ContactSheet::RuleY);

    painter.setFont(FontWithCellHeight(ContactSheet::RowCellHeight));
    const int valueLeft = ContactSheetValueLeft(sheet);
    for (const ContactSheetLine &line : ContactSheetLines(sheet)) {
        DrawTextAt(painter, ContactSheet::Left, line.Y, line.Caption);
        DrawTextAt(painter, valueLeft, line.Y, line.Value);
    }
    const int closingY = ContactSheetClosingRuleY(sheet);
    painter.drawLine(ContactSheet::Left, closingY, ruleEnd, closingY);
    painter.restore();
}

QImage ContactSheetImage(const ContactSheet &sheet)
{
    // DrawContactSheet leaves the background alone, so the image is filled white before anything
    // is drawn.
    QImage image(ContactSheet::Width, ContactSheet::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawContactSheet(painter, sheet);
    painter.end();
    return image;
}
