// The checks of the Working Hours Act in the main window: markers and hints in the grid while
// the user types, the side bar page with its list and its two settings.

#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "controls/VistaQuadCheckBox.h"
#include "controls/VistaQuadSideBar.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "data/WorkingHoursActCheck.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/MainSideBar.h"
#include "mainwindow/QuorviUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives the main window through a harness to check the Working Hours Act rules: each test writes
// a month plan file, signs in, then types, clicks and hovers while reading marker pixels, hints,
// side bar counts, list entries and file bytes. init prepares the user folder before any test, and
// OpenWindow must run before the grid, side bar or list helpers, which look children up in the
// live window. Global VarUnit state is shared between tests, so cleanup clears it before the
// harness finishes. Modal answers have to be queued before the action that shows the dialog.
const QString User = u"Anna"_s;

// A failed read returns a fixed placeholder text rather than an empty array, so a compare prints
// something readable.
QByteArray Bytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes))
        return "<unreadable>";
    return bytes;
}

bool IsMarkerRed(const QColor &colour)
{
    // Only a strong red counts: (220, 40, 40) passes, while white (255, 255, 255) fails on green
    // and a pale pink like (240, 150, 150) fails too.
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

} // namespace

class TestWorkingHoursGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typedShortRestIsMarkedBeforeSaving();
    void entrySelectsItsDay();
    void nextMonthsFileCounts();
    void sideBarSettingsWriteUserIni_data();
    void sideBarSettingsWriteUserIni();
    void unreadableUserIniStaysAsItIs();

private:
    // Every plan file and user.ini path in these tests is built from this folder, which is the
    // data folder plus the user name.
    QString Folder() const { return VarUnit::DataFolder + User + u'/'; }
    // Writes the plan of March 2015 with the working times given by day, signs in and shows it;
    // the sign-in may show messages to be confirmed.
    void OpenWindow(const QMap<int, QString> &workTimes, int signInMessages = 0);
    TVistaQuadStringGrid *Grid() const
    {
        // The child is looked up on each call, so this is valid only while m_window holds a
        // window.
        return Child<TVistaQuadStringGrid>(*m_window, "StringGrid1");
    }
    TMainSideBar *SideBar() const { return Child<TMainSideBar>(*m_window, "VSideBar_Right"); }
    QListWidget *List() const { return Child<QListWidget>(*m_window, "ListWorkingHours"); }
    // The top right corner of a cell as the grid draws it.
    QColor Corner(int col, int row) const
    {
        // Grabbing the viewport renders the grid as it is now, so the sample shows unsaved typing
        // too.
        const QImage image = Grid()->viewport()->grab().toImage();
        const QRect cell = Grid()->CellRect(col, row);
        // Stepping one pixel in from the right and top edges keeps the sample inside the cell
        // rather than on its border.
        return image.pixelColor(cell.right() - 1, cell.top() + 1);
    }
    void Select(int col, int row)
    {
        QVERIFY(Grid()->setCurrentCell(col, row));
        Grid()->setFocus();
        // Type sends keys to QApplication::focusWidget(), so the grid must really have focus
        // before typing starts.
        QTRY_VERIFY(Grid()->hasFocus());
    }
    void Type(const QString &digits)
    {
        // The grid turns the digits into a time range: "06001200" becomes "06:00 - 12:00 Uhr".
        for (const QChar c : digits)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    MainWindowHarness m_harness;
    // This is reset in cleanup before the harness finishes, so the window never outlives the
    // application setup.
    std::unique_ptr<TFormQuorvi> m_window;
};

void TestWorkingHoursGrid::init()
{
    m_harness.Start();
    // A QVERIFY failure inside Start only leaves Start itself, so the check stops PrepareUser from
    // running on a broken setup.
    if (QTest::currentTestFailed())
        return;
    m_harness.PrepareUser(User, MainWindowHarness::UserFolders::Keep);
}

void TestWorkingHoursGrid::cleanup()
{
    // The window goes first; after that the global user, folder and settings are reset so they
    // cannot leak into the next test.
    m_window.reset();
    VarUnit::CurrentUser.clear();
    VarUnit::UserDataFolder.clear();
    VarUnit::UserSettings = TUserSettings();
    m_harness.Finish();
}

void TestWorkingHoursGrid::OpenWindow(const QMap<int, QString> &workTimes, int signInMessages)
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, u"03.2015"_s, 0));
    // Each key is a day, used as the row number, with the text put into the work-time column.
    for (auto it = workTimes.begin(); it != workTimes.end(); ++it)
        plan.setCell(WorkTimeColumn, it.key(), it.value());
    // The file is saved before the window exists, so signing in loads this plan.
    QVERIFY(SaveMonthPlan(plan, Folder() + u"03.2015.dpl"_s).ok());
    m_window = m_harness.NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(m_window.get());
    // Each Ok is queued before SignIn because the dialogs shown while signing in take these
    // answers in order.
    for (int i = 0; i < signInMessages; ++i)
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_harness.SignIn(*m_window, User);
    // A failure inside SignIn only returns from that call, so this check stops a bad session from
    // being compared.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->Session().planId(), u"03.2015"_s);
}

void TestWorkingHoursGrid::typedShortRestIsMarkedBeforeSaving()
{
    // Day 3 ends at 22:00; typing 06:00 on day 4 later leaves 8 hours of rest, below the 11
    // required.
    OpenWindow({ { 3, u"16:00 - 22:00 Uhr"_s } });
    // The saved bytes are kept to show later that typing alone does not write the file.
    const QByteArray saved = Bytes(Folder() + u"03.2015.dpl"_s);
    QVERIFY(!IsMarkerRed(Corner(2, 4)));
    QCOMPARE(SideBar()->Items().value(3), u"Arbeitszeit (0)"_s);

    Select(2, 4);
    Type(u"06001200"_s);
    QCOMPARE(Grid()->Cells(2, 4), u"06:00 - 12:00 Uhr"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab commits the entry: afterwards the editor is either closed or on another column.
    QVERIFY(!Grid()->EditorMode() || Grid()->Col() != 2);

    // Nothing is saved yet; the marker, the hints and the page follow the typing.
    QVERIFY(m_window->Session().isModified());
    QCOMPARE(Bytes(Folder() + u"03.2015.dpl"_s), saved);
    const QString warning = u"Ruhezeit 8:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QVERIFY(IsMarkerRed(Corner(2, 4)));
    QVERIFY(!IsMarkerRed(Corner(2, 3)));
    QVERIFY(!IsMarkerRed(Corner(3, 4)));
    // The slot is called directly with an empty first argument to place the mouse over the cell.
    m_window->StringGrid1MouseMove({}, Grid()->CellRect(2, 4).center());
    QVERIFY(Grid()->ShowHint());
    QCOMPARE(Grid()->Hint(), u"06:00 - 12:00 Uhr\n"_s + warning);
    m_window->StringGrid1MouseMove({}, Grid()->CellRect(0, 4).center());
    // Over the day column the hint shows the date and week, with the warning added.
    QCOMPARE(Grid()->Hint(), u"Mittwoch, 04. März 2015\n10. Kalenderwoche\n"_s + warning);
    // The day before keeps its plain hint.
    m_window->StringGrid1MouseMove({}, Grid()->CellRect(2, 3).center());
    QCOMPARE(Grid()->Hint(), u"16:00 - 22:00 Uhr"_s);
    QCOMPARE(SideBar()->Items().value(3), u"Arbeitszeit (1)"_s);
    QCOMPARE(List()->count(), 1);
    QCOMPARE(List()->item(0)->text(), u"Mi, 04.03.: "_s + warning);

    // A later start ends the warning at once.
    Select(2, 4);
    // 09:00 leaves exactly 11 hours after 22:00, which meets the minimum, so the warning goes
    // away.
    Type(u"09001500"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!IsMarkerRed(Corner(2, 4)));
    QCOMPARE(List()->count(), 0);
    QCOMPARE(SideBar()->Items().value(3), u"Arbeitszeit (0)"_s);
}

void TestWorkingHoursGrid::entrySelectsItsDay()
{
    // 22:00 to 07:00 next day is 9 hours, so only day 20 gets an entry.
    OpenWindow({ { 19, u"16:00 - 22:00 Uhr"_s }, { 20, u"07:00 - 12:00 Uhr"_s } });
    SideBar()->setItemIndex(TMainSideBar::WorkingHoursPage);
    QTRY_VERIFY(List()->isVisible());
    QCOMPARE(List()->count(), 1);
    QVERIFY(Grid()->Row() != 20);
    const QRect entry = List()->visualItemRect(List()->item(0));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, entry.center());
    // Clicking the entry moves the grid to that day's work-time cell and gives the grid focus.
    QCOMPARE(Grid()->Row(), 20);
    QCOMPARE(Grid()->Col(), 2);
    QTRY_VERIFY(Grid()->hasFocus());
}

void TestWorkingHoursGrid::nextMonthsFileCounts()
{
    TMonthPlan april;
    QVERIFY(BuildMonthRows(april, u"04.2015"_s, 0));
    april.setCell(WorkTimeColumn, 1, u"14:00 - 20:00 Uhr"_s);
    QVERIFY(SaveMonthPlan(april, Folder() + u"04.2015.dpl"_s).ok());
    // The shift ends at 04:00 on 1 April, and the April file starts at 14:00, which leaves 10
    // hours, so the next month's file is read.
    OpenWindow({ { 31, u"22:00 - 04:00 Uhr"_s } });
    QCOMPARE(m_window->WorkingHoursCheck().warningTextsOfRow(31),
             QStringList { u"Ruhezeit 10:00 Std. bis zum Dienst am 01.04.2015 – mindestens 11 "
                           "Std. (§ 5 ArbZG)"_s });
    QVERIFY(Grid()->setCurrentCell(3, 31));
    QVERIFY(IsMarkerRed(Corner(2, 31)));
}

void TestWorkingHoursGrid::sideBarSettingsWriteUserIni_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("no user.ini") << QByteArray();
    // The foreign section must stay untouched; the ARBZG values are not taken, because the page
    // still starts checked with 11 hours.
    QTest::newRow("damaged section and a foreign one")
        << QByteArray("[BACKUP]\r\nPath=/media/sicherung\r\nLast=heute\r\n"
                      "[ARBZG]\r\nCheck=vielleicht\r\nMinRest=7\r\n");
}

void TestWorkingHoursGrid::sideBarSettingsWriteUserIni()
{
    QFETCH(QByteArray, before);
    const QString ini = Folder() + u"user.ini"_s;
    if (!before.isEmpty())
        QVERIFY(FileIo::writeAll(ini, before).ok());
    // Ten hours of rest before the 4th.
    OpenWindow({ { 3, u"16:00 - 22:00 Uhr"_s }, { 4, u"08:00 - 14:00 Uhr"_s } });
    SideBar()->setItemIndex(TMainSideBar::WorkingHoursPage);
    auto *check = Child<TVistaQuadCheckBox>(*m_window, "CheckBoxWorkingHoursAct");
    auto *rest = Child<QComboBox>(*m_window, "ComboMinimumRest");
    QTRY_VERIFY(check->isVisible());
    QVERIFY(check->Checked());
    QCOMPARE(rest->currentText(), u"Ruhezeit 11 Std."_s);
    QVERIFY(IsMarkerRed(Corner(2, 4)));

    // What the file must hold afterwards: the file as it was with the settings written over it.
    auto expectedBytes = [&](bool enabled, int hours) {
        const QString other = m_harness.Home()->filePath(u"expected.ini"_s);
        // The file is removed first so that the no-file row really starts without a file.
        QFile::remove(other);
        if (!before.isEmpty() && !FileIo::writeAll(other, before).ok())
            return QByteArray("<not written>");
        TUserSettings settings = DefaultUserSettings();
        settings.WorkingHoursAct.Enabled = enabled;
        settings.WorkingHoursAct.MinimumRestHours = hours;
        if (!SaveUserSettings(settings, other).ok())
            return QByteArray("<not saved>");
        return Bytes(other);
    };

    // x = 6 clicks near the box at the left edge of the check box.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QVERIFY(!check->Checked());
    QVERIFY(!rest->isEnabled());
    QVERIFY(!IsMarkerRed(Corner(2, 4)));
    QCOMPARE(List()->count(), 0);
    QVERIFY(Child<QWidget>(*m_window, "LabelNoWarnings")->isVisible());
    // Unchecking writes the file at once, and the rest setting stays at 11.
    QCOMPARE(Bytes(ini), expectedBytes(false, 11));
    if (!before.isEmpty())
        QVERIFY(Bytes(ini).startsWith("[BACKUP]\r\nPath=/media/sicherung\r\nLast=heute\r\n"));

    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QVERIFY(IsMarkerRed(Corner(2, 4)));
    rest->setFocus();
    // Down selects the next entry, 10 hours; the 10-hour rest now meets the minimum, so the marker
    // disappears.
    QTest::keyClick(rest, Qt::Key_Down);
    QCOMPARE(rest->currentText(), u"Ruhezeit 10 Std."_s);
    QVERIFY(!IsMarkerRed(Corner(2, 4)));
    QCOMPARE(Bytes(ini), expectedBytes(true, 10));
    QCOMPARE(VarUnit::UserSettings.WorkingHoursAct.MinimumRestHours, 10);
    // Saving must not show any dialog.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestWorkingHoursGrid::unreadableUserIniStaysAsItIs()
{
    // A folder in the place of user.ini: nothing can be read or written.
    const QString ini = Folder() + u"user.ini"_s;
    QVERIFY(QDir().mkpath(ini + u"/inside"_s));
    const QString message = u"Fehlermeldung: Die Datei \"user.ini\" konnte nicht gelesen werden!"_s;
    // One Ok is queued for the read error that appears while signing in.
    OpenWindow({ { 3, u"16:00 - 22:00 Uhr"_s }, { 4, u"08:00 - 14:00 Uhr"_s } }, 1);
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { message });
    SideBar()->setItemIndex(TMainSideBar::WorkingHoursPage);
    auto *check = Child<TVistaQuadCheckBox>(*m_window, "CheckBoxWorkingHoursAct");
    QTRY_VERIFY(check->isVisible());
    // This answers the second error, which the click triggers when it tries to write the settings.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(ModalAnswers::shownTexts().size(), 2);
    QCOMPARE(ModalAnswers::shownTexts().last(), message);
    // The folder is still there, so nothing was written over it.
    QVERIFY(QFileInfo(ini + u"/inside"_s).isDir());
    // The choice holds for this run.
    QVERIFY(!IsMarkerRed(Corner(2, 4)));
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this file.
QTEST_MAIN(TestWorkingHoursGrid)
#include "TestWorkingHoursGrid.moc"
