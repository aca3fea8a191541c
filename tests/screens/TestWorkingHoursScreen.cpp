// The warnings of the Working Hours Act as they reach the screen of a real X server: the red
// corner in the grid and the side bar page with its entries.

#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "mainwindow/MainSideBar.h"
#include "mainwindow/QuorviUnit.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestWorkingHoursScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markersAndPageOnScreen();
};

void TestWorkingHoursScreen::markersAndPageOnScreen()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    // The picture stays in the test's home folder of the build.
    const QString keep = QDir::home().filePath(u"screens"_s);
    MainWindowHarness harness;
    harness.Start();
    if (QTest::currentTestFailed())
        return;
    const QString user = u"Anna Berger"_s;
    harness.PrepareUser(user, MainWindowHarness::UserFolders::Keep);
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, u"03.2015"_s, 0));
    plan.setCell(WorkTimeColumn, 3, u"16:00 - 22:00 Uhr"_s);
    plan.setCell(WorkTimeColumn, 4, u"06:00 - 12:00 Uhr"_s);
    plan.setCell(WorkTimeColumn, 6, u"06:00 - 18:00 Uhr"_s);
    plan.setCell(BreaksColumn, 6, u"00:30"_s);
    QVERIFY(SaveMonthPlan(plan, VarUnit::DataFolder + user + u"/03.2015.dpl"_s).ok());

    auto window = MainWindowHarness::NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    MainWindowHarness::SignIn(*window, user);
    if (QTest::currentTestFailed())
        return;
    auto *sideBar = Child<TMainSideBar>(*window, "VSideBar_Right");
    sideBar->setItemIndex(TMainSideBar::WorkingHoursPage);
    auto *list = Child<QListWidget>(*window, "ListWorkingHours");
    QTRY_VERIFY(list->isVisible());
    window->raise();
    window->activateWindow();
    QTest::qWait(300);

    QScreen *screen = window->screen();
    const QRect area = window->frameGeometry();
    QVERIFY(screen->geometry().contains(area));
    const QImage shot
        = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QVERIFY(QDir().mkpath(keep));
    QVERIFY(shot.save(keep + u"/working-hours.png"_s));

    auto onShot = [&](const QWidget *widget, const QPoint &point) {
        return widget->mapToGlobal(point) - area.topLeft();
    };
    auto *grid = Child<TVistaQuadStringGrid>(*window, "StringGrid1");
    auto isRed = [](const QColor &c) {
        return c.red() > 180 && c.green() < 90 && c.blue() < 90;
    };
    for (int row : { 4, 6 }) {
        const QRect cell = grid->CellRect(WorkTimeColumn, row);
        const QColor corner
            = shot.pixelColor(onShot(grid->viewport(), QPoint(cell.right() - 1, cell.top() + 1)));
        QVERIFY2(isRed(corner), qPrintable(corner.name()));
        // Most of the cell keeps its own colour, and its text stays readable.
        const QColor middle = shot.pixelColor(onShot(grid->viewport(), cell.center()));
        QVERIFY(!isRed(middle));
    }
    const QRect quiet = grid->CellRect(WorkTimeColumn, 3);
    QVERIFY(!isRed(
        shot.pixelColor(onShot(grid->viewport(), QPoint(quiet.right() - 1, quiet.top() + 1)))));

    // The page: three entries, word-wrapped within the side bar, drawn on screen.
    QCOMPARE(list->count(), 3);
    QCOMPARE(sideBar->Items().value(3), u"Arbeitszeit (3)"_s);
    const QRect listOnShot(onShot(list, QPoint(0, 0)), list->size());
    QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(listOnShot));
    // Every entry is as high as its wrapped text: no line is cut off.
    for (int i = 0; i < list->count(); ++i) {
        const QRect entry = list->visualItemRect(list->item(i));
        QVERIFY(entry.right() < list->viewport()->width());
        const QRect text = list->fontMetrics().boundingRect(
            QRect(0, 0, entry.width() - 8, 10000), int(Qt::TextWordWrap), list->item(i)->text());
        QVERIFY2(text.height() <= entry.height(), qPrintable(list->item(i)->text()));
    }
    QSet<QRgb> colours;
    const QImage part = shot.copy(listOnShot);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x)
            colours.insert(part.pixel(x, y));
    }
    QVERIFY(colours.size() > 8);

    window.reset();
    harness.Finish();
}

QTEST_MAIN(TestWorkingHoursScreen)
#include "TestWorkingHoursScreen.moc"
