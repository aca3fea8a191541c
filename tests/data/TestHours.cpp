/*
 * Checks the working-hour helpers. They read clock times of the form "HH:MM", compute paid hours
 * from a "start - end Uhr" span minus a break, validate such spans, and add hour texts into a
 * German decimal total. All results are text with a comma and two decimals. CalcWorkHours shows a
 * failed computation as "  ,  ". Negative totals are clamped to "0,00", while a single negative
 * entry still lowers the sum.
 */
#include "data/Hours.h"
#include "data/TMonthPlan.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calcWorkHours_data();
    void calcWorkHours();
    void clockTimes_data();
    void clockTimes();
    void isValidWorkTime_data();
    void isValidWorkTime();
    void sums_data();
    void sums();
    void sumOfPlan();
};

void TestHours::calcWorkHours_data()
{
    QTest::addColumn<QString>("workTime");
    QTest::addColumn<QString>("breakTime");
    QTest::addColumn<QString>("hours");
    // This blank-comma text is what CalcWorkHours returns when the span or the break cannot give
    // hours.
    const QString invalid = QStringLiteral("  ,  ");
    // 08:00 to 16:30 is 510 minutes; minus a 30-minute break that leaves 480, which is 8,00.
    QTest::newRow("day with break") << "08:00 - 16:30 Uhr"
                                    << "00:30"
                                    << "8,00";
    QTest::newRow("no break") << "08:00 - 16:45 Uhr"
                              << ""
                              << "8,75";
    // 8 h 7 min is 8.1166 h, and the decimals are cut down rather than rounded, giving 8,11 and
    // not 8,12. The same cut gives 8,98 for 59 minutes.
    QTest::newRow("7 minutes cut down") << "08:00 - 16:07 Uhr"
                                        << ""
                                        << "8,11";
    QTest::newRow("3 minutes two digits") << "08:00 - 16:03 Uhr"
                                          << ""
                                          << "8,05";
    QTest::newRow("59 minutes") << "07:00 - 15:59 Uhr"
                                << ""
                                << "8,98";
    // When the end is earlier than the start the span runs past midnight. 22:00 to 06:00 is 8 h,
    // and minus 45 minutes that leaves 7,25.
    QTest::newRow("night") << "22:00 - 06:00 Uhr"
                           << "00:45"
                           << "7,25";
    // One minute over midnight is 0.0166 h, which is cut to 0,01.
    QTest::newRow("night one minute") << "23:59 - 00:00 Uhr"
                                      << ""
                                      << "0,01";
    // Equal start and end count as zero hours, not as a full day.
    QTest::newRow("equal times") << "08:00 - 08:00 Uhr"
                                 << ""
                                 << "0,00";
    // A blank in place of the leading hour digit reads as that hour, so " 8:00" is 8:00.
    QTest::newRow("blank hour digit") << " 8:00 - 16:00 Uhr"
                                      << "00:30"
                                      << "7,50";
    QTest::newRow("hour 25") << "25:00 - 16:00 Uhr"
                             << "00:30" << invalid;
    QTest::newRow("minute 60") << "08:00 - 16:60 Uhr"
                               << "" << invalid;
    QTest::newRow("blank form") << "  :   -   :   Uhr"
                                << "00:30" << invalid;
    QTest::newRow("empty") << ""
                           << "" << invalid;
    // A break that is not a clock time, or is blank, counts as no break, so the day's hours are
    // still given.
    QTest::newRow("invalid break") << "08:00 - 16:00 Uhr"
                                   << "0x:30"
                                   << "8,00";
    QTest::newRow("blank break form") << "08:00 - 16:00 Uhr"
                                      << "  :  "
                                      << "8,00";
    QTest::newRow("blank break cell") << "08:00 - 16:00 Uhr"
                                      << " "
                                      << "8,00";
    // A break as long as the span leaves 0,00. One minute longer makes the whole result invalid,
    // also for spans over midnight.
    QTest::newRow("break fills span") << "08:00 - 09:00 Uhr"
                                      << "01:00"
                                      << "0,00";
    QTest::newRow("break longer than span") << "08:00 - 09:00 Uhr"
                                            << "02:00" << invalid;
    QTest::newRow("night, break over span") << "23:00 - 00:30 Uhr"
                                            << "02:00" << invalid;
}

void TestHours::calcWorkHours()
{
    QFETCH(QString, workTime);
    QFETCH(QString, breakTime);
    QFETCH(QString, hours);
    QCOMPARE(CalcWorkHours(workTime, breakTime), hours);
}

void TestHours::clockTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes"); // -1: not a clock time
    // The result is minutes since midnight, here 23*60+59 = 1439. "8" alone means 8:00 = 480, and
    // blanks around either part are ignored, so " 8 : 5 " gives 485.
    QTest::newRow("full") << "23:59" << 1439;
    QTest::newRow("hours only") << "8" << 480;
    QTest::newRow("blanks around parts") << " 8 : 5 " << 485;
    QTest::newRow("midnight") << "00:00" << 0;
    // Hours stop at 23, so 24:00 is rejected.
    QTest::newRow("hour 24") << "24:00" << -1;
    QTest::newRow("colon without minutes") << "8:" << -1;
    QTest::newRow("letter") << "12:3a" << -1;
    QTest::newRow("sign") << "-1:00" << -1;
    QTest::newRow("blank form") << "  :  " << -1;
    QTest::newRow("empty") << "" << -1;
    // Only hours and minutes are accepted, so a seconds part makes the text invalid, as do a sign,
    // letters or an hour too large for an int.
    QTest::newRow("seconds") << "08:00:00" << -1;
    QTest::newRow("huge") << "99999999999:00" << -1;
}

void TestHours::clockTimes()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    // ReadClockTime returns an optional, and value_or(-1) maps the empty case onto the -1 marker
    // of the data column.
    QCOMPARE(ReadClockTime(text).value_or(-1), minutes);
}

void TestHours::isValidWorkTime_data()
{
    QTest::addColumn<QString>("workTime");
    QTest::addColumn<bool>("valid");
    QTest::newRow("day") << "08:00 - 16:30 Uhr" << true;
    QTest::newRow("over midnight") << "23:59 - 00:00 Uhr" << true;
    // Blank leading hour digits are allowed at both ends, but a blank end time is not.
    QTest::newRow("blank hour digits") << " 8:00 -  6:00 Uhr" << true;
    QTest::newRow("bad start") << "25:00 - 16:00 Uhr" << false;
    QTest::newRow("bad end") << "08:00 - 24:00 Uhr" << false;
    QTest::newRow("blank end") << "08:00 -   :   Uhr" << false;
    QTest::newRow("blank form") << "  :   -   :   Uhr" << false;
    QTest::newRow("only start") << "08:00" << false;
}

void TestHours::isValidWorkTime()
{
    QFETCH(QString, workTime);
    QFETCH(bool, valid);
    QCOMPARE(IsValidWorkTime(workTime), valid);
}

void TestHours::sums_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sum");
    // A comma, a point and a colon all act as the decimal separator, so "7:30" reads as 7.30 and
    // not 7.5. The sum is 7.75+8+7.5+7.30 = 30.55, and the empty cell and the bare comma add
    // nothing.
    QTest::newRow("mixed cells") << QStringList { u"7,75"_s, u" 8,00"_s, u"7.5"_s,
                                                  u"7:30"_s, u""_s,      u","_s }
                                 << "30,55";
    QTest::newRow("nothing") << QStringList {} << "0,00";
    QTest::newRow("only blanks") << QStringList { u" "_s, u"  ,  "_s } << u"0,00"_s;
    // A single negative total is clamped to 0,00, while -2 plus 5 still gives 3,00.
    QTest::newRow("negative total") << QStringList { u"-2,00"_s } << u"0,00"_s;
    QTest::newRow("negative entry") << QStringList { u"-2,00"_s, u"5,00"_s } << u"3,00"_s;
    // A sign, a missing integer part and a missing fraction are all read: 1.25+0.5+2 = 3.75.
    QTest::newRow("signs and bare comma")
        << QStringList { u"+1,25"_s, u",5"_s, u"2,"_s } << u"3,75"_s;
    // Blanks inside a number are dropped, so "1 0,5" is 10.5.
    QTest::newRow("blank inside") << QStringList { u"1 0,5"_s } << u"10,50"_s;
    // Two separators, an exponent or letters make an entry count as 0, so only the 8,00 remains.
    QTest::newRow("unreadable counts 0")
        << QStringList { u"abc"_s, u"7,5,0"_s, u"1e3"_s, u"8,00"_s } << u"8,00"_s;
    // The twelve values add up to 1416, and the result is written without a thousands separator.
    QTest::newRow("twelve months") << QStringList {
        u"160,50"_s, u"0,00"_s, u"152,25"_s, u"168,00"_s, u"0,00"_s,   u"140,75"_s,
        u"170,00"_s, u"0,00"_s, u"155,50"_s, u"161,25"_s, u"149,00"_s, u"158,75"_s
    } << "1416,00";
}

void TestHours::sums()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, sum);
    QCOMPARE(SumHoursList(texts), sum);
}

void TestHours::sumOfPlan()
{
    TMonthPlan plan;
    plan.setRowCount(32);
    QCOMPARE(SumHours(plan), QStringLiteral("0,00"));

    // The header row is not a day; the last day counts.
    plan.setCell(HoursColumn, 0, QStringLiteral("100,00"));
    // The same mixed cells as the "mixed cells" row give 30.55 in rows 1..6. Row 31 adds 1,00, so
    // 31,55 shows that the last row of a 32-row plan is included.
    const QStringList cells { u"7,75"_s, u" 8,00"_s, u"7.5"_s, u"7:30"_s, u" "_s, u","_s };
    for (int i = 0; i < cells.size(); ++i)
        plan.setCell(HoursColumn, i + 1, cells.at(i));
    plan.setCell(HoursColumn, 31, QStringLiteral("1,00"));
    QCOMPARE(SumHours(plan), QStringLiteral("31,55"));

    // A plan with one negative day and nothing else sums to a negative total, which is shown as
    // 0,00.
    TMonthPlan negative;
    negative.setRowCount(29);
    negative.setCell(HoursColumn, 3, QStringLiteral("-2,00"));
    QCOMPARE(SumHours(negative), QStringLiteral("0,00"));
}

QTEST_GUILESS_MAIN(TestHours)
#include "TestHours.moc"
