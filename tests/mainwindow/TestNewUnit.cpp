/*
 * Tests the new-plan dialog TFormNew inside the test process, with a fixed clock and a fresh
 * temporary user data folder for each test. The tests check which month and year the dialog
 * offers, how the year buttons move the year, and what it returns on OK or Escape. init fixes
 * today to 10 March 2015 and clears ModalAnswers. Tests that expect a message box queue an Ok
 * answer beforehand and read the shown text back afterwards. cleanup fails any test that left a
 * queued button unused.
 */
#include "TempHome.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/FileIo.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/NewUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>

using ModalAnswers::Button;

class TestNewUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnToday();
    void yearButtons_data();
    void yearButtons();
    void existingPlanRefused();
    void okGivesMonthAndYear_data();
    void okGivesMonthAndYear();
    void escapeCloses();
    void badYearRefused();

private:
    // Made anew in each init and dropped last in cleanup, so every test starts with an empty data
    // folder and no plan file from another test.
    std::unique_ptr<TempHome> m_home;
};

namespace {

// open() shows the dialog without blocking, so the test can go on and click in it; the wait makes
// sure it is on screen before any input is sent.
bool openForm(TFormNew &form)
{
    form.open();
    return QTest::qWaitForWindowExposed(&form);
}

void setToday(int year, int month, int day)
{
    // The time of day is fixed as well, so every run sees the same instant; the tests read only
    // month and year from it.
    Clock::setFixed(QDateTime(QDate(year, month, day), QTime(9, 30)));
}

} // namespace

void TestNewUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // The trailing separator is needed because plan files are named by plain concatenation, as in
    // VarUnit::UserDataFolder + "03.2015.dpl" below.
    VarUnit::UserDataFolder = m_home->filePath(QStringLiteral("Anna/"));
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    setToday(2015, 3, 10);
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestNewUnit::cleanup()
{
    // A button still in the queue means a message box that the test expected never came.
    QVERIFY(!ModalAnswers::takeButton());
    ModalAnswers::setStrict(false);
    Clock::reset();
    m_home.reset();
}

void TestNewUnit::opensOnToday()
{
    TFormNew form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Neuer Dienstplan..."));
    QCOMPARE(form.size(), QSize(377, 195));
    QCOMPARE(form.VistaInfoCap1->Title(), QStringLiteral("Neuen Dienstplan erstellen"));
    QVERIFY(openForm(form));
    QCOMPARE(form.ComboBoxMon->count(), 12);
    QCOMPARE(form.ComboBoxMon->itemText(2), QStringLiteral("März"));
    QCOMPARE(form.ComboBoxMon->maxVisibleItems(), 12);
    QCOMPARE(form.ComboBoxMon->currentText(), QStringLiteral("März"));
    QCOMPARE(form.EditYear->text(), QStringLiteral("2015"));
    QVERIFY(form.EditYear->isReadOnly());
    QCOMPARE(form.EditYear->maxLength(), 4);
    // Focus arrives through the event loop after the dialog is shown, so the compare retries.
    QTRY_COMPARE(QApplication::focusWidget(), form.ComboBoxMon);
    // Tab goes past the year field.
    QTest::keyClick(form.ComboBoxMon, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != form.EditYear);
    // btnUp moves back a year and btnDown moves forward, as the rows of yearButtons confirm.
    QCOMPARE(form.btnUp->toolTip(), QStringLiteral("1 Jahr zurück"));
    QCOMPARE(form.btnDown->toolTip(), QStringLiteral("1 Jahr vor"));
    QCOMPARE(form.btnHelp->toolTip(), QStringLiteral("Hilfe"));
}

void TestNewUnit::yearButtons_data()
{
    QTest::addColumn<int>("todayYear");
    QTest::addColumn<QString>("buttons"); // u: one year back, d: one year on
    QTest::addColumn<QString>("year");

    QTest::newRow("back") << 2015 << "u"
                          << "2014";
    QTest::newRow("on") << 2015 << "d"
                        << "2016";
    QTest::newRow("back and on") << 2015 << "uudu"
                                 << "2013";
    // From 1001, three steps back end at 1000 and the year goes no lower; likewise, three steps on
    // from 9998 stop at 9999.
    QTest::newRow("lowest year") << 1001 << "uuu"
                                 << "1000";
    QTest::newRow("highest year") << 9998 << "ddd"
                                  << "9999";
}

void TestNewUnit::yearButtons()
{
    QFETCH(int, todayYear);
    QFETCH(QString, buttons);
    QFETCH(QString, year);
    // Today is 1 June of the chosen year, so NewMon must come out zero-padded as "06".
    setToday(todayYear, 6, 1);
    TFormNew form;
    QVERIFY(openForm(form));
    for (const QChar button : buttons)
        QTest::mouseClick(button == u'u' ? form.btnUp : form.btnDown, Qt::LeftButton);
    QCOMPARE(form.EditYear->text(), year);

    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.NewYear(), year);
    QCOMPARE(form.NewMon(), QStringLiteral("06"));
}

void TestNewUnit::existingPlanRefused()
{
    // A plan file named month.year.dpl for March 2015, the month the dialog opens on, makes OK
    // refuse with a message and keep the dialog open.
    QVERIFY(FileIo::writeAll(VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl"), "x").ok());
    TFormNew form;
    QVERIFY(openForm(form));
    ModalAnswers::queueButton(Button::Ok);
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QVERIFY(form.isVisible());
    QCOMPARE(
        ModalAnswers::shownTexts(),
        QStringList { QStringLiteral("Fehler: Der Dienstplan \"März 2015\" existiert bereits!") });

    // The same month of another year is free.
    QTest::mouseClick(form.btnDown, Qt::LeftButton);
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.NewMon(), QStringLiteral("03"));
    QCOMPARE(form.NewYear(), QStringLiteral("2016"));
}

void TestNewUnit::okGivesMonthAndYear_data()
{
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<QString>("newMon");
    QTest::newRow("January") << 0 << "01";
    QTest::newRow("April") << 3 << "04";
    QTest::newRow("December") << 11 << "12";
}

void TestNewUnit::okGivesMonthAndYear()
{
    QFETCH(int, monthIndex);
    QFETCH(QString, newMon);
    // Other months of the year do not stand in the way.
    QVERIFY(FileIo::writeAll(VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl"), "x").ok());
    // The handler runs once ExecDialog shows the dialog modally; it picks the month and presses OK
    // from inside that loop. With index 11 the result is "12", the month number padded to two
    // digits.
    ModalAnswers::queueDialogHandler([monthIndex](QDialog &dialog) {
        auto &form = static_cast<TFormNew &>(dialog);
        form.ComboBoxMon->setCurrentIndex(monthIndex);
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
    });
    TFormNew form;
    QCOMPARE(ExecDialog(form), int(QDialog::Accepted));
    QCOMPARE(form.NewMon(), newMon);
    QCOMPARE(form.NewYear(), QStringLiteral("2015"));
}

void TestNewUnit::escapeCloses()
{
    TFormNew form;
    QVERIFY(openForm(form));
    // Escape rejects the dialog and leaves NewMon and NewYear empty, so the caller gets no plan to
    // create.
    QTest::keyClick(form.ComboBoxMon, Qt::Key_Escape);
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(form.NewMon().isEmpty());
    QVERIFY(form.NewYear().isEmpty());
}

void TestNewUnit::badYearRefused()
{
    TFormNew form;
    QVERIFY(openForm(form));
    // The field is read-only for the user; a program fault must still not make a bad plan id.
    form.EditYear->setText(QStringLiteral("15"));
    ModalAnswers::queueButton(Button::Ok);
    // Calls the OK handler directly; a two-digit year fails its check even though the field's
    // maxLength of 4 would allow it.
    form.btnOKClick();
    QVERIFY(form.isVisible());
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Fehlermeldung: Die Eingaben sind nicht korrekt!") });
    QVERIFY(form.NewMon().isEmpty());
}

QTEST_MAIN(TestNewUnit)
#include "TestNewUnit.moc"
