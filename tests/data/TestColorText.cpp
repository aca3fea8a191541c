/*
 * Checks the conversions between colours and text and the integer parser with data-driven Qt
 * tests: each _data slot lays out a table of rows, and the slot of the same name fetches one row
 * at a time and runs once per row. colorToString also reads each written text back, so every row
 * of its table checks a round trip through StringToColor. The other two tables mix accepted texts
 * with refused ones; a refused row carries a zero that is never compared, because the value is
 * checked only when the row is marked valid.
 */
#include "data/ColorText.h"

#include <QTest>

class TestColorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorToString_data();
    void colorToString();
    void stringToColor_data();
    void stringToColor();
    void stringToInteger_data();
    void stringToInteger();
};

void TestColorText::colorToString_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("white") << TColor(0x00FFFFFF) << "clWhite";
    QTest::newRow("black") << TColor(0) << "clBlack";
    // These two rows fix the byte order: red sits in the lowest byte and blue in the third, so
    // 0x000000FF is clRed and 0x00FF0000 is clBlue.
    QTest::newRow("red is the low byte") << TColor(0x000000FF) << "clRed";
    QTest::newRow("blue is the third byte") << TColor(0x00FF0000) << "clBlue";
    QTest::newRow("money green") << TColor(0x00C0DCC0) << "clMoneyGreen";
    QTest::newRow("sky blue") << TColor(0x00F0CAA6) << "clSkyBlue";
    QTest::newRow("cream") << TColor(0x00F0FBFF) << "clCream";
    QTest::newRow("medium gray") << TColor(0x00A4A0A0) << "clMedGray";
    // A colour with no name is written as "$" and eight upper-case hex digits, leading zeros and
    // the high byte included.
    QTest::newRow("default first colour") << TColor(0x00C8FFB4) << "$00C8FFB4";
    QTest::newRow("leading zeros kept") << TColor(0x0000000A) << "$0000000A";
    QTest::newRow("upper-case digits") << TColor(0x00abcdef) << "$00ABCDEF";
    QTest::newRow("high byte kept") << TColor(0xFF00000F) << "$FF00000F";
    // A name is chosen only for an exact value: one bit off white already falls back to the hex
    // form.
    QTest::newRow("near white is no name") << TColor(0x00FFFFFE) << "$00FFFFFE";
}

void TestColorText::colorToString()
{
    QFETCH(TColor, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToString(color), text);
    // Every written text must read back to the same colour, so StringToColor has to accept both
    // the names and the "$" form that ColorToString produces.
    QCOMPARE(StringToColor(text), std::optional<TColor>(color));
}

void TestColorText::stringToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TColor>("color");
    // Names are matched ignoring case and surrounding blanks.
    QTest::newRow("name any case") << "CLWHITE" << true << TColor(0x00FFFFFF);
    QTest::newRow("name lower case") << "clmedgray" << true << TColor(0x00A4A0A0);
    QTest::newRow("name with blanks") << " clRed " << true << TColor(0x000000FF);
    QTest::newRow("dollar hex lower case") << "$00c8ffb4" << true << TColor(0x00C8FFB4);
    // Besides "$" hex, "0x" or "0X" hex and plain decimal are read; a short hex such as "$FF"
    // gives 0x000000FF.
    QTest::newRow("short dollar hex") << "$FF" << true << TColor(0xFF);
    QTest::newRow("0x hex") << "0x00C8C8FF" << true << TColor(0x00C8C8FF);
    QTest::newRow("0X hex") << "0XFF" << true << TColor(0xFF);
    QTest::newRow("decimal") << "16777215" << true << TColor(0x00FFFFFF);
    QTest::newRow("full 32 bits") << "$FFFFFFFF" << true << TColor(0xFFFFFFFF);
    // A negative decimal gives its 32-bit pattern: 4294967296 - 16777201 = 4278190095, which is
    // 0xFF00000F.
    QTest::newRow("negative decimal") << "-16777201" << true << TColor(0xFF00000F);
    // Refused rows carry TColor(0) only to fill the column.
    QTest::newRow("unknown name") << "clBtnFace" << false << TColor(0);
    QTest::newRow("html form") << "#FF0000" << false << TColor(0);
    QTest::newRow("empty") << "" << false << TColor(0);
    QTest::newRow("dollar only") << "$" << false << TColor(0);
    QTest::newRow("0x only") << "0x" << false << TColor(0);
    QTest::newRow("bad hex digit") << "$00G0FFFF" << false << TColor(0);
    // Values above 32 bits are refused rather than cut: nine hex digits, or 4294967296, which is
    // 2^32.
    QTest::newRow("nine hex digits") << "$100000000" << false << TColor(0);
    QTest::newRow("decimal beyond 32 bits") << "4294967296" << false << TColor(0);
    // The whole trimmed text must be the number: trailing words, or hex letters without a "$" or
    // "0x" prefix, make it fail.
    QTest::newRow("trailing text") << "255 px" << false << TColor(0);
    QTest::newRow("decimal with hex letters") << "12AB" << false << TColor(0);
}

void TestColorText::stringToColor()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(TColor, color);
    const std::optional<TColor> result = StringToColor(text);
    QCOMPARE(result.has_value(), valid);
    // Only a valid row has a value, and dereferencing an empty optional is undefined.
    if (valid)
        QCOMPARE(*result, color);
}

void TestColorText::stringToInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "17" << true << 17;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("blanks") << "  42 " << true << 42;
    QTest::newRow("dollar hex") << "$0A" << true << 10;
    QTest::newRow("0x hex") << "0x1f" << true << 31;
    // Hex is read as a 32-bit pattern, so "$FFFFFFFF" gives -1, while a decimal must fit an int:
    // 2147483648 is refused.
    QTest::newRow("hex is 32 bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("word") << "yes" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    // A sign is accepted only before decimal digits, not before a "$" prefix.
    QTest::newRow("signed hex") << "-$0A" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    // Only ASCII digits count: U+0661 is a digit in Unicode but is refused.
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661") << false << 0;
}

void TestColorText::stringToInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> result = StringToInteger(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

QTEST_GUILESS_MAIN(TestColorText)
#include "TestColorText.moc"
