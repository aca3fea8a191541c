#include "data/HolidayPicture.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"

#include <QTest>

class TestHolidayPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heightFollowsTheHolidays_data();
    void heightFollowsTheHolidays();
    void bandAndTexts();
    void longListIsNotCutOff();
};

namespace {

// Rows whose pixels are not all the background colour, within the columns given.
QList<int> InkedRows(const QImage &image, int left, int right)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixelColor(x, y) != HolidayPictureBackColor()) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

bool HasDarkPixel(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

void TestHolidayPicture::heightFollowsTheHolidays_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("height");
    QTest::newRow("December 2015, two holidays") << "12.2015" << 0 << 84;
    QTest::newRow("July 2015, none") << "07.2015" << 17 << 8;
    QTest::newRow("August 2015 nationwide, none") << "08.2015" << 0 << 8;
    QTest::newRow("August 2015 in Bayern, one") << "08.2015" << 2 << 46;
    QTest::newRow("November 2015 in Sachsen, three") << "11.2015" << 13 << 122;
}

void TestHolidayPicture::heightFollowsTheHolidays()
{
    QFETCH(QString, planId);
    QFETCH(int, region);
    QFETCH(int, height);
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, planId, region));
    const QImage image = DrawHolidayList(plan, planId, region);
    QCOMPARE(image.size(), QSize(170, height));
}

void TestHolidayPicture::bandAndTexts()
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("12.2015"), 0));
    const QImage image = DrawHolidayList(plan, QStringLiteral("12.2015"), 0);

    // Each entry: a 15-line band from x 4 to 165 under the date, starting at 8 and 46.
    for (int top : { 8, 46 }) {
        QCOMPARE(image.pixelColor(3, top + 2), HolidayPictureBackColor());
        QCOMPARE(image.pixelColor(4, top + 2), HolidayBandLeftColor());
        QCOMPARE(image.pixelColor(165, top + 2), HolidayPictureBackColor());
        QCOMPARE(image.pixelColor(166, top + 2), HolidayPictureBackColor());
        const QColor middle = image.pixelColor(85, top + 2);
        QVERIFY(middle.red() > HolidayBandLeftColor().red());
        QVERIFY(middle.red() < HolidayPictureBackColor().red());
        QCOMPARE(image.pixelColor(160, top - 1), HolidayPictureBackColor());
        QVERIFY(image.pixelColor(160, top + 14) != HolidayPictureBackColor());
        QCOMPARE(image.pixelColor(160, top + 15), HolidayPictureBackColor());
        // The date in the band, the name in the 22 lines below it.
        QVERIFY(HasDarkPixel(image, QRect(8, top, 80, 15)));
        QVERIFY(HasDarkPixel(image, QRect(8, top + 16, 120, 16)));
    }
    // Nothing but background above the first band and right of the bands.
    QVERIFY(!InkedRows(image, 0, 170).contains(7));
    QCOMPARE(InkedRows(image, 166, 170), QList<int>());
}

void TestHolidayPicture::longListIsNotCutOff()
{
    // A hand-edited plan can repeat a holiday in every row; the picture grows with it instead
    // of ending at 300 lines.
    TMonthPlan plan;
    plan.setRowCount(32);
    for (int row = 1; row < 32; ++row)
        plan.setCell(DayColumn, row, QStringLiteral("25 Fr"));
    const QImage image = DrawHolidayList(plan, QStringLiteral("12.2015"), 0);
    QCOMPARE(image.height(), 8 + 31 * 38);
    QVERIFY(HasDarkPixel(image, QRect(8, 8 + 30 * 38, 80, 15)));
}

QTEST_MAIN(TestHolidayPicture)
#include "TestHolidayPicture.moc"
