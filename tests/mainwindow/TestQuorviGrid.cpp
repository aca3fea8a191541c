/*
 * Exercises the plan grid of the main window: typing through the focus widget, shift modules and
 * automatic hours filling neighbouring columns, activity completion from the saved job modules,
 * the edit and popup commands and when they are enabled, the status counters, colours and
 * alignment read back from a grabbed viewport, and day and data hints. init writes one shift
 * record and the job modules for user Anna before any window exists; OpenWindow then builds a
 * month plan and shows it with the grid focused, and cleanup makes the session view-only before
 * the window is destroyed. In cell calls the first number is the column and the second the row,
 * row 0 being the header.
 */
#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "controls/KorHintWindow.h"
#include "controls/KorInplaceEdit.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/Clock.h"
#include "data/MonthPlan.h"
#include "data/PlanSession.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Types as a person would: every key goes to the widget that has the focus, characters
// outside ASCII without a key code of their own.
void Type(const QString &text)
{
    // The focus widget is looked up per character, so each key goes wherever the focus is at that
    // moment, such as an editor opened by an earlier key.
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        // A QVERIFY here ends only this helper; the test goes on after the failure is logged.
        QVERIFY(target);
        // keyClick with a char covers ASCII; other characters such as ü are sent as Key_unknown
        // carrying the character as event text.
        if (c.unicode() < 128)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Gradients are drawn line by line, so a line near an end is close to that end's colour.
bool Near(const QColor &actual, const QColor &expected, int tolerance = 4)
{
    // Each channel may differ by up to the tolerance; alpha is not compared.
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

class TestQuorviGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void shiftFill_data();
    void shiftFill();
    void automaticHours();
    void arrowsThroughEmptyWorkTimeEmptyHours();
    void completion();
    void unreadableJobFileIsToldOnce();
    void emptyingEveryDigitLeavesEmptyText();
    void pastingKeepsTextUnchanged();
    void editCommands();
    void popupRules_data();
    void popupRules();
    void keysActInsideTheEditor();
    void rightButton();
    void statusCounts();
    void colours();
    void dayCells();
    void regionChangeRecolours();
    void textAlignment();
    void dayHints_data();
    void dayHints();
    void dataHintsAndHintsOff();
    void planWithoutDayRows();
    void shownHintFollowsTheCell();

private:
    // A signed-in user "Anna" with a shift module "Früh" and the activities Büro and
    // Bürokratie, the plan of March 2015 on screen and the grid holding the focus.
    void OpenWindow(const QString &planId = QStringLiteral("03.2015"));
    TVistaQuadStringGrid *Grid() const
    {
        return Child<TVistaQuadStringGrid>(*m_window, "StringGrid1");
    }
    // The rectangle is used on the viewport, both for mouse positions and for pixel sampling.
    QRect Cell(int col, int row) const { return Grid()->CellRect(col, row); }
    void Select(int col, int row)
    {
        // QTRY_VERIFY waits until the focus has arrived, since keys go to the focus widget.
        QVERIFY(Grid()->setCurrentCell(col, row));
        Grid()->setFocus();
        QTRY_VERIFY(Grid()->hasFocus());
    }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
};

void TestQuorviGrid::init()
{
    m_harness.Start();
    // If Start failed, the setup below is skipped; the failure is already recorded.
    if (QTest::currentTestFailed())
        return;
    SetUserFolders(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    VarUnit::CurrentUser = QStringLiteral("Anna");
    VarUnit::UserSettings = TUserSettings();
    // The record is put into the buffer, written as record 0, then the buffer is emptied again so
    // no test starts with it filled.
    VarUnit::ShiftRecordBuffer
        = TShiftRecord::fromTexts(QStringLiteral("Früh"), QStringLiteral("06:00 - 14:00 Uhr"),
                                  QStringLiteral("00:30"), QStringLiteral("7,50"));
    QVERIFY(WriteShiftRecord(0).ok());
    VarUnit::ShiftRecordBuffer = TShiftRecord();
    // Both activities start with Bü, which the completion test relies on.
    QVERIFY(SaveJobModules({ QStringLiteral("Büro"), QStringLiteral("Bürokratie") }).ok());
}

void TestQuorviGrid::cleanup()
{
    // m_window is empty when a test ended before opening a window.
    if (m_window)
        m_window->Session().makeViewOnly();
    m_window.reset();
    VarUnit::CurrentUser.clear();
    VarUnit::UserDataFolder.clear();
    VarUnit::UserSettings = TUserSettings();
    m_harness.Finish();
}

void TestQuorviGrid::OpenWindow(const QString &planId)
{
    m_window = m_harness.NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window is made active so the grid can take keyboard focus.
    QApplication::setActiveWindow(m_window.get());
    // CurrentPlan is set to the same id the rows are built for, before the plan is shown.
    VarUnit::CurrentPlan = planId;
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, planId, 0));
    m_window->ShowPlan(plan);
    Grid()->setFocus();
    QTRY_VERIFY(Grid()->hasFocus());
}

void TestQuorviGrid::shiftFill_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("modules");
    QTest::addColumn<QStringList>("filled");
    // Work time, break and hours left empty.
    const QStringList none = { QString(), QString(), QString() };
    // The typed name differs from the module only in case and still fills work time, break and
    // hours; an unknown name or modules switched off fill nothing.
    QTest::newRow("module in other case")
        << u"früh"_s << true << QStringList({ u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s });
    QTest::newRow("unknown name") << "spät" << true << none;
    QTest::newRow("modules off") << "früh" << false << none;
}

void TestQuorviGrid::shiftFill()
{
    QFETCH(QString, typed);
    QFETCH(bool, modules);
    QFETCH(QStringList, filled);
    VarUnit::UserSettings.ShiftModulesEnabled = modules;
    VarUnit::UserSettings.AutoHours = true;
    OpenWindow();
    Select(1, 3);
    Type(typed);
    QCOMPARE(Grid()->Cells(1, 3), typed);
    // Columns 2, 3 and 5 hold work time, break and hours; column 4 is skipped.
    QCOMPARE(QStringList({ Grid()->Cells(2, 3), Grid()->Cells(3, 3), Grid()->Cells(5, 3) }),
             filled);
    // The session is modified in every row, since the typed name itself changed column 1.
    QVERIFY(m_window->Session().isModified());
    // The editor stays open on the shift for more typing.
    QVERIFY(Grid()->EditorMode());
    QCOMPARE(Grid()->InplaceEditor()->text(), typed);
}

void TestQuorviGrid::automaticHours()
{
    VarUnit::UserSettings.AutoHours = true;
    OpenWindow();
    Select(2, 4);
    // Eight digits fill the work-time mask; with AutoHours the span from 08:00 to 16:30 gives 8,50
    // hours.
    Type(QStringLiteral("08001630"));
    QCOMPARE(Grid()->Cells(2, 4), u"08:00 - 16:30 Uhr"_qs);
    QCOMPARE(Grid()->Cells(5, 4), u"8,50"_qs);
    // Tab moves to the break column.
    Key(Qt::Key_Tab);
    QCOMPARE(Grid()->Col(), 3);
    Type(QStringLiteral("0030"));
    QCOMPARE(Grid()->Cells(3, 4), u"00:30"_qs);
    // The break is subtracted: 8,50 minus 0,50 gives 8,00.
    QCOMPARE(Grid()->Cells(5, 4), u"8,00"_qs);
    QVERIFY(m_window->Session().isModified());
}

void TestQuorviGrid::arrowsThroughEmptyWorkTimeEmptyHours()
{
    VarUnit::UserSettings.AutoHours = true;
    OpenWindow();
    // Rows 5 and 6 get hours but no work time.
    m_window->Session().setCell(5, 5, QStringLiteral("7,50"));
    m_window->Session().setCell(5, 6, QStringLiteral("6,00"));
    Select(2, 4);
    // Down in the work-time column reaches row 5, whose work time is empty, and its hours are
    // cleared, which counts as a change.
    Key(Qt::Key_Down);
    QCOMPARE(Grid()->Row(), 5);
    QVERIFY(Grid()->Cells(5, 5).isEmpty());
    QVERIFY(m_window->Session().isModified());
    // In other columns a key leaves the hours alone.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    QCOMPARE(Grid()->Col(), 4);
    // Row 6 was reached from the activity column, so its hours remain.
    QCOMPARE(Grid()->Cells(5, 6), u"6,00"_qs);
}

void TestQuorviGrid::completion()
{
    VarUnit::UserSettings.JobModulesEnabled = true;
    OpenWindow();
    // The job list stays empty until an activity cell is selected; selecting the break column
    // doesn't load it.
    QVERIFY(m_window->JobList().isEmpty());
    Select(3, 6);
    QVERIFY(m_window->JobList().isEmpty());
    // Selecting an activity cell reads job.tmd afresh.
    Key(Qt::Key_Right);
    QCOMPARE(m_window->JobList(), QStringList({ u"Büro"_s, u"Bürokratie"_s }));
    // Saving first makes the modified check below show that the completion itself changed the
    // session.
    QVERIFY(m_window->Session().save().ok());
    Type(QStringLiteral("b"));
    QCOMPARE(Grid()->Cells(4, 6), u"Büro"_qs);
    QVERIFY(m_window->Session().isModified());
    QVERIFY(Grid()->EditorMode());
    QCOMPARE(Grid()->InplaceEditor()->text(), u"Büro"_qs);
    // The whole completed text is selected, not only the part after the typed b.
    QCOMPARE(Grid()->InplaceEditor()->selectedText(), u"Büro"_qs);
    // The next character replaces the completion.
    Type(QStringLiteral("x"));
    QCOMPARE(Grid()->Cells(4, 6), u"x"_qs);

    // A new entry in job.tmd counts from the next selection of an activity cell.
    QVERIFY(SaveJobModules({ QStringLiteral("Xylophon") }).ok());
    // Down and Up leave and reselect the activity cell, which rereads job.tmd.
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    QCOMPARE(m_window->JobList(), QStringList({ u"Xylophon"_s }));
    Type(QStringLiteral("x"));
    // Completion ignores case: a lower-case x completes to Xylophon.
    QCOMPARE(Grid()->Cells(4, 6), u"Xylophon"_qs);
}

void TestQuorviGrid::unreadableJobFileIsToldOnce()
{
    VarUnit::UserSettings.JobModulesEnabled = true;
    const QString jobFile = JobModuleFile(VarUnit::UserDataFolder);
    // A directory takes the job file's place, so reading it fails.
    QVERIFY(QFile::remove(jobFile));
    QVERIFY(QDir().mkpath(jobFile));
    OpenWindow();
    // One Ok is queued for the single error message expected.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    Select(4, 2);
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // Further activity selections show no second message.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(m_window->JobList().isEmpty());
    // Typing goes on without completion.
    Type(QStringLiteral("b"));
    QCOMPARE(Grid()->Cells(4, 4), u"b"_qs);
}

void TestQuorviGrid::emptyingEveryDigitLeavesEmptyText()
{
    OpenWindow();
    Select(2, 7);
    // Two digits leave the rest of the mask as spaces in the cell text, keeping the separators and
    // Uhr.
    Type(QStringLiteral("08"));
    QCOMPARE(Grid()->Cells(2, 7), u"08:   -   :   Uhr"_qs);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    // With both digits gone the editor shows only the mask's placeholders, and the stored text
    // becomes empty rather than the bare mask.
    QCOMPARE(Grid()->InplaceEditor()->displayText(), u"__:__ - __:__ Uhr"_qs);
    QCOMPARE(Grid()->Cells(2, 7), QString());

    m_window->Session().setCell(3, 7, QStringLiteral("00:30"));
    m_window->Session().setCell(5, 7, QStringLiteral("7,50"));
    // The break and hours cells end up empty the same way, after Return opens the editor and
    // Delete is pressed.
    for (int col : { 3, 5 }) {
        Select(col, 7);
        Key(Qt::Key_Return);
        Key(Qt::Key_Delete);
        QCOMPARE(Grid()->Cells(col, 7), QString());
    }
}

void TestQuorviGrid::pastingKeepsTextUnchanged()
{
    OpenWindow();
    Select(2, 8);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    // Timer1Timer updates the enabled state of the edit actions, here paste once the clipboard
    // holds text.
    m_window->Timer1Timer();
    QVERIFY(Child<QAction>(*m_window, "mEditPaste")->isEnabled());
    // abc doesn't fit the time mask, yet it lands in the cell as it is and no editor stays open.
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Grid()->Cells(2, 8), u"abc"_qs);
    QVERIFY(m_window->Session().isModified());
    QVERIFY(!Grid()->EditorMode());
}

void TestQuorviGrid::editCommands()
{
    OpenWindow();
    Select(4, 9);
    m_window->Session().setCell(4, 9, QStringLiteral("Büro & Co"));
    // Saving after each step makes each isModified check show the effect of one command only.
    QVERIFY(m_window->Session().save().ok());
    m_window->mEditCopyExecute();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Büro & Co"_qs);
    // Copying leaves the session unmodified.
    QVERIFY(!m_window->Session().isModified());

    m_window->mEditCutExecute();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Büro & Co"_qs);
    QVERIFY(Grid()->Cells(4, 9).isEmpty());
    QVERIFY(m_window->Session().isModified());

    QVERIFY(m_window->Session().save().ok());
    Select(6, 9);
    // The popup's paste action puts the clipboard text into column 6.
    m_window->findChild<QAction *>(QStringLiteral("popPaste"))->trigger();
    QCOMPARE(Grid()->Cells(6, 9), u"Büro & Co"_qs);
    QVERIFY(m_window->Session().isModified());

    QVERIFY(m_window->Session().save().ok());
    // The timer updates mEditDelete before the Delete key below is pressed.
    m_window->Timer1Timer();
    Key(Qt::Key_Delete);
    QVERIFY(Grid()->Cells(6, 9).isEmpty());
    QVERIFY(m_window->Session().isModified());
}

void TestQuorviGrid::popupRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clipboardText");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("cellCommands");
    QTest::addColumn<bool>("paste");
    // Cut, copy and delete need text in the cell and no open editor; paste needs clipboard text
    // and no open editor.
    QTest::newRow("text and clipboard") << "F" << true << false << true << true;
    QTest::newRow("empty cell") << "" << true << false << false << true;
    QTest::newRow("empty clipboard") << "F" << false << false << true << false;
    QTest::newRow("editor open") << "F" << true << true << false << false;
}

void TestQuorviGrid::popupRules()
{
    QFETCH(QString, text);
    QFETCH(bool, clipboardText);
    QFETCH(bool, editing);
    QFETCH(bool, cellCommands);
    QFETCH(bool, paste);
    OpenWindow();
    Select(1, 3);
    m_window->Session().setCell(1, 3, text);
    if (clipboardText)
        QGuiApplication::clipboard()->setText(QStringLiteral("U"));
    else
        QGuiApplication::clipboard()->clear();
    if (editing) {
        Key(Qt::Key_Return);
        QVERIFY(Grid()->EditorMode());
    }
    // Both the popup handler and the timer run, so the popup items and the main menu's items are
    // checked after each has set its states.
    m_window->PopupMenuGridPopup();
    m_window->Timer1Timer();
    for (QAction *action :
         { m_window->findChild<QAction *>(QStringLiteral("popCut")),
           m_window->findChild<QAction *>(QStringLiteral("popCopy")),
           m_window->findChild<QAction *>(QStringLiteral("popDelete")),
           Child<QAction>(*m_window, "mEditCut"), Child<QAction>(*m_window, "mEditCopy"),
           Child<QAction>(*m_window, "mEditDelete") })
        QCOMPARE(action->isEnabled(), cellCommands);
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("popPaste"))->isEnabled(), paste);
    QCOMPARE(Child<QAction>(*m_window, "mEditPaste")->isEnabled(), paste);

    const QList<QAction *> items
        = m_window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuGrid"))->actions();
    // The grid menu holds five entries, with a separator before Löschen.
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.at(0)->text(), u"&Ausschneiden"_qs);
    QCOMPARE(items.at(1)->text(), u"&Kopieren"_qs);
    QCOMPARE(items.at(2)->text(), u"&Einfügen"_qs);
    QVERIFY(items.at(3)->isSeparator());
    QCOMPARE(items.at(4)->text(), u"&Löschen"_qs);
}

void TestQuorviGrid::keysActInsideTheEditor()
{
    OpenWindow();
    Select(4, 3);
    m_window->Session().setCell(4, 3, QStringLiteral("abc"));
    // The menu's commands were enabled a moment before the editor opened.
    m_window->Timer1Timer();
    QVERIFY(Child<QAction>(*m_window, "mEditDelete")->isEnabled());
    // Return opens the editor; Home then Delete removes the first character, and the cell follows
    // at once while the editor stays open.
    Key(Qt::Key_Return);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    QVERIFY(Grid()->EditorMode());
    QCOMPARE(Grid()->Cells(4, 3), u"bc"_qs);
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"bc"_qs);
    // Ctrl+C, Ctrl+X and Ctrl+V act on the editor's selection and text; two pastes of bc give
    // bcbc.
    Key(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(Grid()->Cells(4, 3).isEmpty());
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Grid()->Cells(4, 3), u"bcbc"_qs);
    // Called from the menu while the editor is open, a command works on the editor's text.
    Grid()->InplaceEditor()->selectAll();
    m_window->mEditDeleteExecute();
    QVERIFY(Grid()->EditorMode());
    // Deleting the selected text empties the cell while the editor stays open.
    QVERIFY(Grid()->Cells(4, 3).isEmpty());
}

void TestQuorviGrid::rightButton()
{
    OpenWindow();
    Select(2, 2);
    // A right-click on a data cell makes it current.
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, Cell(4, 9).center());
    QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(4, 9));
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, Cell(3, 0).center());
    // Right-clicks on the header row and on the day column leave the current cell where it was.
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, Cell(0, 5).center());
    QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(4, 9));

    // The context menu opens on the current cell.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, Cell(3, 0).center(),
                                Grid()->viewport()->mapToGlobal(Cell(3, 0).center()));
    // The context menu event is sent at the header position; the menu opens but the current cell
    // doesn't move.
    QCoreApplication::sendEvent(Grid()->viewport(), &menuEvent);
    QTRY_VERIFY(m_window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuGrid"))->isVisible());
    m_window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuGrid"))->close();
    QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(4, 9));
}

void TestQuorviGrid::statusCounts()
{
    OpenWindow();
    m_window->Session().setCell(1, 2, QStringLiteral(" u"));
    m_window->Session().setCell(1, 3, QStringLiteral("K"));
    m_window->Session().setCell(5, 4, QStringLiteral("8,00"));
    m_window->Session().setCell(5, 5, QStringLiteral("7,50"));
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap2")->Caption(), u"Arbeitstage: 0"_qs);
    Select(2, 6);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap2")->Caption(), u"Arbeitstage: 2"_qs);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap3")->Caption(), u"Urlaubstage: 1"_qs);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap4")->Caption(), u"Krankentage: 1"_qs);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap5")->Caption(), u"Stunden: 15,50"_qs);
    // Editing alone leaves the counters; the next selection brings them up to date.
    m_window->Session().setCell(5, 6, QStringLiteral("1,00"));
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap5")->Caption(), u"Stunden: 15,50"_qs);
    Key(Qt::Key_Down);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap5")->Caption(), u"Stunden: 16,50"_qs);
}

void TestQuorviGrid::colours()
{
    // Five colours are set; the checks below refer to them by index.
    VarUnit::UserSettings.GridColors
        = { 0x000000F0, 0x0000F000, 0x00F00000, 0x00F0F000, 0x0000F0F0 };
    OpenWindow();
    const auto colour = [](int index) {
        return ColorToQColor(VarUnit::UserSettings.GridColors[index]);
    };
    m_window->Session().setCell(1, 3, QStringLiteral("F")); // Tuesday
    // With a leading space, F doesn't colour its row, which stays white; the lower-case u still
    // takes colour 3.
    m_window->Session().setCell(1, 4, QStringLiteral(" F"));
    m_window->Session().setCell(1, 5, QStringLiteral("u"));
    m_window->Session().setCell(1, 6, QStringLiteral("K"));
    // Row 1 is a Sunday with U entered, and it shows the Sunday colour rather than the vacation
    // colour.
    m_window->Session().setCell(1, 1, QStringLiteral("U")); // Sunday
    m_window->Session().setCell(1, 10, QString()); // today
    // The current cell is moved to row 20 so its own look doesn't cover the rows checked.
    Select(6, 20);
    const QImage image = Grid()->viewport()->grab().toImage();
    // The last column reaches under the scroll bar.
    auto fill = [&](int col, int row) {
        // The sample sits two pixels left of the right edge, clamped to the image's width, and one
        // below the top.
        return image.pixelColor(qMin(Cell(col, row).right(), image.width()) - 2,
                                Cell(col, row).top() + 1);
    };
    // Each column from 1 to 6 of a row carries the same colour.
    for (int col = 1; col <= 6; ++col) {
        QCOMPARE(fill(col, 3), colour(2));
        QCOMPARE(fill(col, 4), QColor(Qt::white));
        QCOMPARE(fill(col, 5), colour(3));
        QCOMPARE(fill(col, 6), colour(4));
        QCOMPARE(fill(col, 1), colour(1));
        QCOMPARE(fill(col, 10), colour(0));
        QCOMPARE(fill(col, 8), colour(1)); // the next Sunday
    }
    // The current cell has its own look.
    QVERIFY(Near(image.pixelColor(Cell(6, 20).left() + 3, Cell(6, 20).top() + 1),
                 QColor(0xDD, 0xE7, 0xEE)));

    // Typing F colours the row once the grid repaints.
    VarUnit::UserSettings.ShiftModulesEnabled = true;
    Select(1, 12);
    Type(QStringLiteral("F"));
    // Down leaves the cell, which commits the F and lets the grid repaint.
    Key(Qt::Key_Down);
    const QImage after = Grid()->viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(Cell(4, 12).center()), colour(2));
}

void TestQuorviGrid::dayCells()
{
    OpenWindow();
    const QImage image = Grid()->viewport()->grab().toImage();
    const auto top = [&](int row) {
        // Samples the top pixel near the day cell's right edge, where each kind of day has its own
        // shade.
        return image.pixelColor(Cell(0, row).right() - 1, Cell(0, row).top());
    };
    QCOMPARE(top(1), QColor(0xFC, 0xF1, 0xF1)); // Sunday
    QCOMPARE(top(10), QColor(0xE8, 0xF8, 0xEE)); // today
    QCOMPARE(top(11), QColor(0xE8, 0xEB, 0xEC));
    // Toward its bottom the Sunday cell's gradient reaches another colour, checked with a wider
    // tolerance of 8.
    QVERIFY(Near(image.pixelColor(Cell(0, 1).right() - 1, Cell(0, 1).bottom()),
                 QColor(0xF7, 0xAC, 0xAE), 8));
    // The header row keeps the silver header look.
    QCOMPARE(image.pixelColor(Cell(4, 0).right() - 2, Cell(4, 0).top()), QColor(0xE8, 0xEB, 0xEC));

    // A Sunday that is today is green in the day column, in colour 2 in the data cells.
    Clock::setFixed(QDateTime(QDate(2015, 3, 8), QTime(12, 0)));
    // Fixing the clock moves today onto the Sunday in row 8; update makes the grid repaint with
    // it.
    Grid()->viewport()->update();
    const QImage sunday = Grid()->viewport()->grab().toImage();
    QCOMPARE(sunday.pixelColor(Cell(0, 8).right() - 1, Cell(0, 8).top()), QColor(0xE8, 0xF8, 0xEE));
    QCOMPARE(sunday.pixelColor(Cell(3, 8).center()),
             ColorToQColor(VarUnit::UserSettings.GridColors[1]));
    // Good Friday, a holiday everywhere, is red-toned.
    VarUnit::CurrentPlan = QStringLiteral("04.2015");
    // Showing the next month's plan repaints row 3, a holiday, in the same shade as a Sunday's day
    // cell.
    TMonthPlan april;
    QVERIFY(BuildMonthRows(april, VarUnit::CurrentPlan, 0));
    m_window->ShowPlan(april);
    const QImage holiday = Grid()->viewport()->grab().toImage();
    QCOMPARE(holiday.pixelColor(Cell(0, 3).right() - 1, Cell(0, 3).top()),
             QColor(0xFC, 0xF1, 0xF1));
}

void TestQuorviGrid::regionChangeRecolours()
{
    // 4 June 2015 is Fronleichnam in Bayern (2), a working Thursday in Berlin (3).
    VarUnit::UserSettings.Region = 3;
    OpenWindow(QStringLiteral("06.2015"));
    // Returns the day cell's top colour and a data cell's centre colour for row 4.
    const auto looks = [&] {
        const QImage image = Grid()->viewport()->grab().toImage();
        return std::pair { image.pixelColor(Cell(0, 4).right() - 1, Cell(0, 4).top()),
                           image.pixelColor(Cell(3, 4).center()) };
    };
    const QColor holidayColour = ColorToQColor(VarUnit::UserSettings.GridColors[1]);
    QCOMPARE(looks().first, QColor(0xE8, 0xEB, 0xEC));
    QCOMPARE(looks().second, QColor(Qt::white));

    // Changing the region and repainting is enough; the plan isn't rebuilt.
    VarUnit::UserSettings.Region = 2;
    Grid()->viewport()->update();
    QCOMPARE(looks().first, QColor(0xFC, 0xF1, 0xF1));
    QCOMPARE(looks().second, holidayColour);

    // A vacation entered on the holiday leaves it a holiday; one on the next day shows.
    m_window->Session().setCell(1, 5, QStringLiteral("U"));
    QCOMPARE(looks().second, holidayColour);
    const QImage image = Grid()->viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(Cell(3, 5).center()),
             ColorToQColor(VarUnit::UserSettings.GridColors[3]));

    VarUnit::UserSettings.Region = 3;
    Grid()->viewport()->update();
    // Back in the first region the row returns to its plain look.
    QCOMPARE(looks().first, QColor(0xE8, 0xEB, 0xEC));
    QCOMPARE(looks().second, QColor(Qt::white));
}

void TestQuorviGrid::textAlignment()
{
    OpenWindow();
    m_window->Session().setCell(5, 3, QStringLiteral("7,50"));
    m_window->Session().setCell(4, 3, QStringLiteral("7,50"));
    m_window->Session().setCell(6, 3, QStringLiteral("&"));
    Select(1, 20);
    const QImage image = Grid()->viewport()->grab().toImage();
    // Returns the distance from the cell's left edge to the first dark pixel and from the last one
    // to the right edge; lightness below 128 counts as ink, and a first of -1 means none was
    // found.
    const auto inkSpan = [&](int col) {
        const QRect r = Cell(col, 3);
        int first = -1;
        int last = -1;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (image.pixelColor(x, y).lightness() < 128) {
                    if (first < 0)
                        first = x - r.left();
                    last = x - r.left();
                }
        return QPair<int, int>(first, r.width() - 1 - last);
    };
    // Hours sit right-aligned with a margin of 2 to 4 pixels, while the same text in the activity
    // column sits left-aligned.
    const auto [hoursLeft, hoursRight] = inkSpan(5);
    QVERIFY2(hoursRight >= 2 && hoursRight <= 4, qPrintable(QString::number(hoursRight)));
    QVERIFY(hoursLeft > 10);
    const auto [activityLeft, activityRight] = inkSpan(4);
    QVERIFY2(activityLeft >= 2 && activityLeft <= 4, qPrintable(QString::number(activityLeft)));
    QVERIFY(activityRight > 100);
    // "&" is text, not an access key.
    QVERIFY(inkSpan(6).first >= 0);
}

void TestQuorviGrid::dayHints_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hint");
    // Days at the edge of a year show the week number of the neighbouring year, and a holiday adds
    // a third line.
    QTest::newRow("29.12.2014") << "12.2014" << 29 << "Montag, 29. Dezember 2014\n1. Kalenderwoche";
    QTest::newRow("01.01.2016") << "01.2016" << 1
                                << "Freitag, 01. Januar 2016\n53. Kalenderwoche\nNeujahr";
}

void TestQuorviGrid::dayHints()
{
    QFETCH(QString, planId);
    QFETCH(int, row);
    QFETCH(QString, hint);
    OpenWindow(planId);
    // Scrolling the row to the top keeps it on screen for the mouse move.
    Grid()->setTopRow(row);
    QTest::mouseMove(Grid()->viewport(), Cell(0, row).center());
    // The hint is set once the mouse is over the day cell, and it also becomes the grid's tool
    // tip.
    QTRY_VERIFY(Grid()->ShowHint());
    QCOMPARE(Grid()->Hint(), hint);
    QCOMPARE(Grid()->toolTip(), hint);
}

void TestQuorviGrid::dataHintsAndHintsOff()
{
    OpenWindow();
    m_window->Session().setCell(4, 2, QStringLiteral("Büro & Lager, Inventur im Hauptgebäude"));
    m_window->Session().setCell(0, 3, QStringLiteral("xx"));
    // The move handler is called directly with viewport points; a long activity text gets a hint.
    m_window->StringGrid1MouseMove({}, Cell(4, 2).center());
    QVERIFY(Grid()->ShowHint());
    QCOMPARE(Grid()->Hint(), u"Büro & Lager, Inventur im Hauptgebäude"_qs);
    m_window->StringGrid1MouseMove({}, Cell(4, 0).center());
    // The header row has no hint, and the tool tip is emptied too.
    QVERIFY(!Grid()->ShowHint());
    QVERIFY(Grid()->toolTip().isEmpty());
    m_window->StringGrid1MouseMove({}, Cell(4, 2).center());
    // Moving from a text cell to an empty hours cell switches the hint off.
    m_window->StringGrid1MouseMove({}, Cell(5, 2).center());
    QVERIFY(!Grid()->ShowHint());
    // A day text that gives no date switches hints off.
    m_window->StringGrid1MouseMove({}, Cell(4, 2).center());
    m_window->StringGrid1MouseMove({}, Cell(0, 3).center());
    QVERIFY(!Grid()->ShowHint());
    // A point far outside every cell also switches it off.
    m_window->StringGrid1MouseMove({}, QPoint(5000, 5000));
    QVERIFY(!Grid()->ShowHint());
}

void TestQuorviGrid::planWithoutDayRows()
{
    VarUnit::UserSettings.AutoHours = true;
    VarUnit::UserSettings.ShiftModulesEnabled = true;
    OpenWindow();
    // The current cell is set on row 1 before a plan with only the header row replaces the one
    // shown.
    Select(2, 1);
    TMonthPlan headerOnly;
    headerOnly.setRow(0, TMonthPlan::HeaderTexts());
    m_window->ShowPlan(headerOnly);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    // Typing, moving, the edit commands and the popup are all tried against a plan without day
    // rows.
    Type(QStringLiteral("1"));
    Key(Qt::Key_Down);
    m_window->mEditPasteExecute();
    m_window->mEditCutExecute();
    m_window->mEditDeleteExecute();
    m_window->PopupMenuGridPopup();
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("popCut"))->isEnabled());
    QVERIFY(!m_window->Session().isModified());
    // Nothing changed: the session's plan still equals the header-only plan and the grid keeps one
    // row.
    QCOMPARE(m_window->Session().plan(), headerOnly);
    QCOMPARE(Grid()->RowCount(), 1);
}

void TestQuorviGrid::shownHintFollowsTheCell()
{
    // Install sets up the hint window that ApplicationHint returns below.
    TKorHintWindow::Install();
    OpenWindow();
    m_window->Session().setCell(4, 2, QStringLiteral("Büro"));
    m_window->Session().setCell(4, 3, QStringLiteral("Lager"));
    QTest::mouseMove(Grid()->viewport(), Cell(4, 2).center());
    QTRY_VERIFY(Grid()->ShowHint());
    // A tool-tip help event is sent to make the hint window appear.
    QHelpEvent help(QEvent::ToolTip, Cell(4, 2).center(),
                    Grid()->viewport()->mapToGlobal(Cell(4, 2).center()));
    QCoreApplication::sendEvent(Grid()->viewport(), &help);
    TKorHintWindow *hint = TKorHintWindow::ApplicationHint();
    QVERIFY(hint);
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(hint->HintText(), u"Büro"_qs);
    // Another cell's text replaces the shown hint at once.
    QTest::mouseMove(Grid()->viewport(), Cell(4, 3).center());
    // QTRY_COMPARE waits for the grid's hint to change before the window's text is checked.
    QTRY_COMPARE(Grid()->Hint(), u"Lager"_qs);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->HintText(), u"Lager"_qs);
    // An empty cell has no hint.
    QTest::mouseMove(Grid()->viewport(), Cell(4, 4).center());
    // The hint window hides along with the grid's hint.
    QTRY_VERIFY(!Grid()->ShowHint());
    QVERIFY(!hint->isVisible());
}

QTEST_MAIN(TestQuorviGrid)
#include "TestQuorviGrid.moc"
