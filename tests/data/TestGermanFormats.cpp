/*
 * Checks the German text helpers with Qt data-driven tests. Each *_data slot builds a table of
 * rows, and the matching slot fetches one row at a time and compares the helper's result with the
 * expected text, week number or date. initTestCase runs first and sets an English default locale,
 * so a helper that fell back on QLocale would show English names and fail the rows.
 */
#include "data/GermanFormats.h"

#include <QLocale>
#include <QTest>

using namespace GermanFormats;

class TestGermanFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void texts_data();
    void texts();
    void numberText_data();
    void numberText();
    void isoWeek_data();
    void isoWeek();
    void parseDate_data();
    void parseDate();
};

void TestGermanFormats::initTestCase()
{
    // The texts must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestGermanFormats::texts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("shortDay");
    // Each row feeds one date to four helpers: the numeric date with zero-padded day and month,
    // the month-and-year caption, the weekday plus date, and the two-letter weekday.
    QTest::newRow("3 Oct 2015") << QDate(2015, 10, 3) << "03.10.2015"
                                << "Oktober 2015"
                                << "Samstag, 03. Oktober 2015"
                                << "Sa";
    QTest::newRow("2 Mar 2015") << QDate(2015, 3, 2) << "02.03.2015"
                                << "März 2015"
                                << "Montag, 02. März 2015"
                                << "Mo";
    // 1 March 2015 is a Sunday, which Qt numbers 7, the top of its weekday range.
    QTest::newRow("Sunday") << QDate(2015, 3, 1) << "01.03.2015"
                            << "März 2015"
                            << "Sonntag, 01. März 2015"
                            << "So";
}

void TestGermanFormats::texts()
{
    QFETCH(QDate, date);
    QFETCH(QString, dateText);
    QFETCH(QString, caption);
    QFETCH(QString, longDate);
    QFETCH(QString, shortDay);
    QCOMPARE(DateText(date), dateText);
    QCOMPARE(MonthCaption(date), caption);
    QCOMPARE(LongDateText(date), longDate);
    QCOMPARE(ShortDayName(date), shortDay);
}

void TestGermanFormats::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("7.5") << 7.5 << "7,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    // -0.0001 rounds to zero at two decimals, and the expected text carries no minus sign.
    QTest::newRow("negative zero") << -0.0001 << "0,00";
    // The two decimals are rounded, not cut, so 1234.567 gives 1234,57, with no group separator.
    QTest::newRow("no thousands separator") << 1234.567 << "1234,57";
    QTest::newRow("negative") << -1.25 << "-1,25";
}

void TestGermanFormats::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value), text);
}

void TestGermanFormats::isoWeek_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("week");
    // An ISO 8601 week belongs to the year that holds its Thursday. 1 Jan 2021 is a Friday, so it
    // falls in week 53 of 2020. Tuesday 31 Dec 2024 shares its week with Thursday 2 Jan 2025, so
    // it is week 1.
    QTest::newRow("1 Jan 2021 is in week 53") << QDate(2021, 1, 1) << 53;
    QTest::newRow("31 Dec 2024 is in week 1") << QDate(2024, 12, 31) << 1;
    QTest::newRow("29 Dec 2014 is in week 1") << QDate(2014, 12, 29) << 1;
    QTest::newRow("1 Jan 2016 is in week 53") << QDate(2016, 1, 1) << 53;
    QTest::newRow("5 Mar 2015") << QDate(2015, 3, 5) << 10;
}

void TestGermanFormats::isoWeek()
{
    QFETCH(QDate, date);
    QFETCH(int, week);
    QCOMPARE(IsoWeek(date), week);
}

void TestGermanFormats::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("full") << "03.10.2015" << QDate(2015, 10, 3);
    // Day and month may have one digit, but the year needs four, as the two-digit row shows. A
    // date that does not exist gives an invalid QDate.
    QTest::newRow("short parts") << "1.2.2016" << QDate(2016, 2, 1);
    QTest::newRow("29 Feb in a leap year") << "29.02.2016" << QDate(2016, 2, 29);
    QTest::newRow("29 Feb otherwise") << "29.02.2015" << QDate();
    QTest::newRow("two-digit year") << "01.02.15" << QDate();
    QTest::newRow("not a date") << "Mo" << QDate();
}

void TestGermanFormats::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ParseDate(text), date);
}

QTEST_GUILESS_MAIN(TestGermanFormats)
#include "TestGermanFormats.moc"
