/*
 * Checks the contact sheet: its title, which of its ten caption and value rows are printed and
 * where, and the image ContactSheetImage paints. sheetWith builds a sheet from short lists and
 * pads it to ten rows with empty texts. isDark and rowHasInk probe the painted image for pixels
 * darker than mid grey.
 */
#include "output/ContactSheet.h"

#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class TestContactSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void title_data();
    void title();
    void printedLines_data();
    void printedLines();
    void rulesInTheImage_data();
    void rulesInTheImage();
    void textStandsInItsRows();
};

namespace {

using Texts = QList<QString>;

// captions.value(i) gives an empty string past the end of a list, so short lists leave the
// remaining rows blank. The default widths make the rules end at x 1834.
ContactSheet sheetWith(const Texts &captions, const Texts &values, int captionWidth = 138,
                       int valueWidth = 440)
{
    ContactSheet sheet;
    sheet.Title = QStringLiteral("Meier, Anna");
    for (int i = 0; i < 10; ++i) {
        sheet.Captions.at(std::size_t(i)) = captions.value(i);
        sheet.Values.at(std::size_t(i)) = values.value(i);
    }
    sheet.CaptionColumnWidth = captionWidth;
    sheet.ValueColumnWidth = valueWidth;
    return sheet;
}

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Scans the half-open range from fromX to toX on one pixel row and stops at the first dark pixel.
bool rowHasInk(const QImage &image, int y, int fromX, int toX)
{
    for (int x = fromX; x < toX; ++x) {
        if (isDark(image, x, y))
            return true;
    }
    return false;
}

} // namespace

void TestContactSheet::title_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("title");
    QTest::newRow("both") << "Meier"
                          << "Anna"
                          << "Meier, Anna";
    // A first name that is empty or only blanks leaves the name alone, without ", ".
    QTest::newRow("no first name") << "Meier"
                                   << ""
                                   << "Meier";
    QTest::newRow("blank first name") << "Meier"
                                      << "   "
                                      << "Meier";
}

void TestContactSheet::title()
{
    QFETCH(QString, name);
    QFETCH(QString, firstName);
    QFETCH(QString, title);
    QCOMPARE(ContactSheet::TitleFor(name, firstName), title);
}

void TestContactSheet::printedLines_data()
{
    QTest::addColumn<Texts>("captions");
    QTest::addColumn<Texts>("values");
    // Each printed line as "y|caption|value".
    QTest::addColumn<QStringList>("lines");

    // Caption and value are trimmed and the caption gets a colon; the first printed line stands at
    // y 125.
    QTest::newRow("caption with trailing blank")
        << Texts { u"Telefon "_s } << Texts { u" 0301234 "_s }
        << QStringList { u"125|Telefon:|0301234"_s };
    // A caption already ending in a colon gets no second one, also after its trailing blanks are
    // trimmed.
    QTest::newRow("caption with its own colon")
        << Texts { u"Fax:"_s } << Texts { u"0309999"_s } << QStringList { u"125|Fax:|0309999"_s };
    QTest::newRow("colon followed by blanks")
        << Texts { u"Fax:  "_s } << Texts { u"1"_s } << QStringList { u"125|Fax:|1"_s };
    QTest::newRow("caption without a value")
        << Texts { u"Handy"_s } << Texts { u""_s } << QStringList { u"125|Handy:|"_s };
    // A blank caption prints empty and without a colon when its value has text.
    QTest::newRow("blank caption beside a value")
        << Texts { u" "_s } << Texts { u"Notiz"_s } << QStringList { u"125||Notiz"_s };
    // Rows blank in both caption and value are skipped and later rows move up, so A, D and J take
    // y 125, 175 and 225, 50 apart.
    QTest::newRow("blank rows leave no gap")
        << Texts { u"A"_s, u""_s, u" "_s, u"D"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"J"_s }
        << Texts { u"1"_s, u""_s, u"  "_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"10"_s }
        << QStringList { u"125|A:|1"_s, u"175|D:|"_s, u"225|J:|10"_s };
    QTest::newRow("nothing to print") << Texts {} << Texts {} << QStringList {};
}

void TestContactSheet::printedLines()
{
    QFETCH(Texts, captions);
    QFETCH(Texts, values);
    QFETCH(QStringList, lines);
    QStringList printed;
    for (const ContactSheetLine &line : ContactSheetLines(sheetWith(captions, values)))
        printed << QStringLiteral("%1|%2|%3").arg(line.Y).arg(line.Caption, line.Value);
    QCOMPARE(printed, lines);
}

void TestContactSheet::rulesInTheImage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("closingY");
    // The closing rule stands 8 below the end of the last row at 125 + rows × 50 + 8, so at 133
    // with no rows.
    QTest::newRow("three rows") << 3 << 125 + 3 * 50 + 8;
    QTest::newRow("no rows") << 0 << 125 + 8;
    QTest::newRow("ten rows") << 10 << 125 + 10 * 50 + 8;
}

void TestContactSheet::rulesInTheImage()
{
    QFETCH(int, rows);
    QFETCH(int, closingY);
    Texts captions;
    for (int i = 0; i < rows; ++i)
        captions << QStringLiteral("Feld %1").arg(i + 1);
    const ContactSheet sheet = sheetWith(captions, {});
    // 100 + 3 * (138 + 440)
    QCOMPARE(ContactSheetRuleEnd(sheet), 1834);
    QCOMPARE(ContactSheetClosingRuleY(sheet), closingY);

    const QImage image = ContactSheetImage(sheet);
    QCOMPARE(image.size(), QSize(2400, 3350));
    // y 115 is the rule under the title. Both rules are three pixels thick, covering rows y-1 to
    // y+1, and start at x 100.
    for (const int y : { 115, closingY }) {
        // A rule 3 pixels thick from x 100 to 1834, nothing beside it.
        for (const int x : { 100, 101, 900, 1833 }) {
            QVERIFY2(isDark(image, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            QVERIFY(isDark(image, x, y - 1));
            QVERIFY(isDark(image, x, y + 1));
            QVERIFY(!isDark(image, x, y - 2));
            QVERIFY(!isDark(image, x, y + 2));
        }
        // x 98 and x 1836 stay light, two pixels beyond each end.
        QVERIFY(!isDark(image, 98, y));
        QVERIFY(!isDark(image, 1836, y));
    }
    // Nothing below the closing rule.
    for (int y = closingY + 2; y < 3350; y += 7)
        QVERIFY(!rowHasInk(image, y, 0, 2400));
}

void TestContactSheet::textStandsInItsRows()
{
    const ContactSheet sheet
        = sheetWith({ u"Telefon"_s, u""_s, u"Handy"_s }, { u"123"_s, u""_s, u""_s }, 138, 900);
    const QImage image = ContactSheetImage(sheet);
    // The title in its band above the rule, the first row's caption and value below it.
    bool titleInk = false;
    // There must be title ink between y 50 and 112, and nothing at all above y 45.
    for (int y = 50; y < 113 && !titleInk; ++y)
        titleInk = rowHasInk(image, y, 100, 1000);
    QVERIFY(titleInk);
    for (int y = 0; y < 45; ++y)
        QVERIFY(!rowHasInk(image, y, 0, 2400));
    bool captionInk = false;
    bool valueInk = false;
    for (int y = 125; y < 173; ++y) {
        captionInk = captionInk || rowHasInk(image, y, 100, 514);
        valueInk = valueInk || rowHasInk(image, y, 514, 900);
    }
    QVERIFY(captionInk);
    QVERIFY(valueInk);
    // "Handy" is the second printed row; the value column stays empty there.
    bool secondCaption = false;
    // The empty second row is skipped, so "Handy" prints in the second band, y 175 to 222, with
    // nothing right of x 514.
    for (int y = 175; y < 223; ++y) {
        secondCaption = secondCaption || rowHasInk(image, y, 100, 514);
        QVERIFY(!rowHasInk(image, y, 514, 2400));
    }
    QVERIFY(secondCaption);
    // A rule longer than the image is cut at its edge.
    const QImage wide = ContactSheetImage(sheetWith({}, {}, 138, 1400));
    QVERIFY(isDark(wide, 2399, 115));
}

// QTEST_MAIN rather than the GUI-less variant, since painting text into a QImage needs a GUI
// application object.
QTEST_MAIN(TestContactSheet)
#include "TestContactSheet.moc"
