/*
 * Tests the Excel, RTF and calendar export commands from start to end. Each test queues answers to
 * the dialogs through ModalAnswers, runs a command, then checks the texts the dialogs showed, the
 * files left in a temporary home folder and the paths passed to the desktop opener. The expected
 * file content comes from calling the writer functions on the same April 2015 plan into a buffer,
 * so a test checks only that the command wrote exactly what the writer produces. init gives each
 * test a fresh TempHome, an empty opener log, cleared answers and a fixed clock, and cleanup
 * undoes the clock and the folder. Calendar commands first show a month-or-year form, so its
 * handler is queued before any text or button answer.
 */
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TestPaths.h"
#include "TestPlans.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/HelpWindow.h"
#include "gui/ModalAnswers.h"
#include "output/PlanCalendarExport.h"
#include "output/PlanExcelExport.h"
#include "output/PlanRtfExport.h"
#include "outputwindows/CalendarExportUnit.h"
#include "outputwindows/DesktopOpener.h"
#include "outputwindows/ExportCommands.h"

#include <QBuffer>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The expected caption of the save dialog; tests append ": " and the proposed file name, which is
// how shownTexts records that dialog.
const QString SaveTitle = QStringLiteral("Dienstplan speichern unter...");
// Must equal the shown text character for character, including the \r between its two sentences.
const QString OverwriteQuestion
    = QStringLiteral("Bestätigung: Es existiert bereits eine Datei unter diesem Namen!\r"
                     "Soll diese Datei überschrieben werden?");

// Formats are lower-case extensions; the helpers below treat anything that is neither "xls" nor
// "ics" as RTF.
bool isExcel(const QString &format)
{
    return format == QLatin1String("xls");
}

bool isCalendar(const QString &format)
{
    return format == QLatin1String("ics");
}

// Answers the month-or-year question of the calendar export.
void queueCalendarChoice(bool wholeYear)
{
    // The handler runs when the command opens its modal form, so it must be queued before the
    // command starts.
    ModalAnswers::queueDialogHandler([wholeYear](QDialog &dialog) {
        auto &form = static_cast<TFormCalendarExport &>(dialog);
        // Without this click the month stays selected, as calendarChoice checks.
        if (wholeYear) // on its round mark
            QTest::mouseClick(form.RadioYear, Qt::LeftButton, {},
                              QPoint(8, form.RadioYear->height() / 2));
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
    });
}

// The plan every command exports: the header row, the rows of April 2015, and one filled day in
// row 7 whose texts hold umlauts and braces, so any difference in encoding or escaping shows in
// the byte comparison.
ExportPlanRequest aprilPlan()
{
    ExportPlanRequest request;
    request.PlanId = QStringLiteral("04.2015");
    request.UserName = QStringLiteral("Jörg Weiß");
    request.Plan.setRow(0, TMonthPlan::HeaderTexts());
    BuildMonthRows(request.Plan, request.PlanId, 0);
    request.Plan.setCell(WorkTimeColumn, 7, QStringLiteral("08:00 - 16:30 Uhr"));
    request.Plan.setCell(ActivityColumn, 7, QStringLiteral("Büro {Nord}"));
    request.Plan.setCell(HoursColumn, 7, QStringLiteral("8,00"));
    return request;
}

// What the writers make of the plan, to compare with the file that the command wrote.
QByteArray exportedBytes(const QString &format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ExportPlanRequest april = aprilPlan();
    // The calendar writer takes Clock::now(), which init fixes, so its DTSTAMP matches the one the
    // command writes during the same test.
    const Status status = isCalendar(format)
        ? ExportPlanToCalendar(CalendarExportRequest { { { april.PlanId, april.Plan } },
                                                       april.UserName,
                                                       Clock::now() },
                               buffer)
        : isExcel(format) ? ExportPlanToExcel(april, buffer)
                          : ExportPlanToRtf(april, buffer);
    // A failed write yields an empty array instead of whatever the buffer holds.
    return status ? buffer.data() : QByteArray();
}

// For the calendar the month-only choice is queued first and an empty data folder is passed, so no
// other month's file is read.
void runCommand(const QString &format)
{
    if (isCalendar(format)) {
        queueCalendarChoice(false);
        ExportPlanToCalendarCommand(aprilPlan(), QString());
    } else if (isExcel(format)) {
        ExportPlanToExcelCommand(aprilPlan());
    } else {
        ExportPlanToRtfCommand(aprilPlan());
    }
}

// The confirmation each command shows after a successful write; answering Yes hands the file to
// the opener.
QString openQuestion(const QString &format)
{
    if (isCalendar(format))
        return QStringLiteral("Bestätigung: Soll der Kalender jetzt angezeigt werden?");
    return isExcel(format)
        ? QStringLiteral("Bestätigung: Soll die Excel-Tabelle jetzt angezeigt werden?")
        : QStringLiteral("Bestätigung: Soll das Richtext-Dokument jetzt angezeigt werden?");
}

// An unreadable file yields a marker text, so a failed comparison prints something readable
// instead of an empty array.
QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes))
        return QByteArrayLiteral("<unreadable>");
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return FileIo::writeAll(path, bytes).ok();
}

} // namespace

// The export commands as the main window runs them, every dialog answered in advance.
class TestExportCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void writesTheChosenFile_data();
    void writesTheChosenFile();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void openingTheFile_data();
    void openingTheFile();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void calendarChoice_data();
    void calendarChoice();
    void calendarOfTheWholeYear();
    void calendarYearWithAnUnreadableMonth();
    void calendarHelp();

private:
    // A fresh temporary home per test, created in init and destroyed in cleanup, so files from one
    // data row never reach the next.
    std::unique_ptr<TempHome> m_home;
    // Every path the commands handed to the desktop, recorded by the opener installed in
    // initTestCase.
    QStringList m_opened;
    // What the installed opener reports back; openingTheFile sets it to false to bring up the
    // error message.
    bool m_openSucceeds = true;
};

void TestExportCommands::initTestCase()
{
    ModalAnswers::setStrict(true);
    // No test may hand a file to the desktop.
    DesktopOpener::SetOpener([this](const QString &path) {
        m_opened.append(path);
        // The member is read at each call, so a test can change m_openSucceeds after the opener
        // was installed once for the whole case.
        return m_openSucceeds;
    });
}

void TestExportCommands::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    m_opened.clear();
    m_openSucceeds = true;
    // Answers and shown texts from the previous test must not carry over into this one.
    ModalAnswers::reset();
    // This moment appears as DTSTAMP:20150420T180500Z in calendarOfTheWholeYear.
    Clock::setFixed(QDateTime(QDate(2015, 4, 20), QTime(18, 5), Qt::UTC));
}

void TestExportCommands::cleanup()
{
    Clock::reset();
    m_home.reset();
}

void TestExportCommands::writesTheChosenFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    // A chosen name with the format's extension in any case is kept as typed; any other extension,
    // or none, gets the format's extension appended, e.g. "Plan.txt" becomes "Plan.txt.xls".
    QTest::newRow("xls: proposed name")
        << QStringLiteral("xls") << QStringLiteral("Dienstplan 04-2015.xls")
        << QStringLiteral("Dienstplan 04-2015.xls");
    QTest::newRow("xls: upper case kept")
        << QStringLiteral("xls") << QStringLiteral("Plan.XLS") << QStringLiteral("Plan.XLS");
    QTest::newRow("xls: other extension")
        << QStringLiteral("xls") << QStringLiteral("Plan.txt") << QStringLiteral("Plan.txt.xls");
    QTest::newRow("rtf: proposed name")
        << QStringLiteral("rtf") << QStringLiteral("Dienstplan 04-2015.rtf")
        << QStringLiteral("Dienstplan 04-2015.rtf");
    QTest::newRow("rtf: upper case kept")
        << QStringLiteral("rtf") << QStringLiteral("Plan.RTF") << QStringLiteral("Plan.RTF");
    QTest::newRow("rtf: no extension")
        << QStringLiteral("rtf") << QStringLiteral("Plan") << QStringLiteral("Plan.rtf");
    QTest::newRow("ics: proposed name")
        << QStringLiteral("ics") << QStringLiteral("Dienstplan 04-2015.ics")
        << QStringLiteral("Dienstplan 04-2015.ics");
    QTest::newRow("ics: upper case kept")
        << QStringLiteral("ics") << QStringLiteral("Plan.ICS") << QStringLiteral("Plan.ICS");
    QTest::newRow("ics: other extension")
        << QStringLiteral("ics") << QStringLiteral("Plan.ical") << QStringLiteral("Plan.ical.ics");
}

void TestExportCommands::writesTheChosenFile()
{
    QFETCH(QString, format);
    QFETCH(QString, chosen);
    QFETCH(QString, written);

    const QString folder = m_home->filePath(QStringLiteral("Ablage"));
    // A subfolder of its own, so the entry list below shows only what the command wrote.
    QVERIFY(QDir().mkpath(folder));
    // The text answers the save dialog with the full path; No answers the later question whether
    // to open the file.
    ModalAnswers::queueText(QDir(folder).filePath(chosen));
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    runCommand(format);

    // Exactly two dialogs: the save dialog with the proposed name, then the open question; no
    // overwrite question, since the folder starts empty.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList({ SaveTitle + QStringLiteral(": Dienstplan 04-2015.") + format,
                           openQuestion(format) }));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(written));
    QCOMPARE(fileBytes(QDir(folder).filePath(written)), exportedBytes(format));
    QVERIFY(m_opened.isEmpty());
}

void TestExportCommands::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("xls") << QStringLiteral("xls");
    QTest::newRow("rtf") << QStringLiteral("rtf");
    QTest::newRow("ics") << QStringLiteral("ics");
}

void TestExportCommands::cancelWritesNothing()
{
    QFETCH(QString, format);
    // No text answers the save dialog as if it were cancelled.
    ModalAnswers::queueText(std::nullopt);
    runCommand(format);
    // Only the save dialog appeared; neither a message nor an open question followed.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(QDir(m_home->path()).entryList(QDir::Files).isEmpty());
    // The user's documents folder is checked as well, so a file written there would also fail the
    // test.
    const QString documents = GetSpecialFolderPath(CSIDL_PERSONAL);
    QVERIFY(QDir(documents).entryList(QDir::Files).isEmpty());
}

void TestExportCommands::overwriteQuestion_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("xls: No keeps the old file") << QStringLiteral("xls") << false;
    QTest::newRow("xls: Yes replaces it") << QStringLiteral("xls") << true;
    QTest::newRow("rtf: No keeps the old file") << QStringLiteral("rtf") << false;
    QTest::newRow("rtf: Yes replaces it") << QStringLiteral("rtf") << true;
    QTest::newRow("ics: No keeps the old file") << QStringLiteral("ics") << false;
    QTest::newRow("ics: Yes replaces it") << QStringLiteral("ics") << true;
}

void TestExportCommands::overwriteQuestion()
{
    QFETCH(QString, format);
    QFETCH(bool, overwrite);

    // The question comes for the name with its extension, not for the name typed.
    const QString path = m_home->filePath(QStringLiteral("Plan.") + format);
    const QByteArray old("the file that was there\r\n");
    QVERIFY(writeFile(path, old));
    // Typed without an extension: the command adds it and only then finds the old file.
    ModalAnswers::queueText(m_home->filePath(QStringLiteral("Plan")));
    // This answers the overwrite question; the open question comes only after Yes and is answered
    // with No.
    ModalAnswers::queueButton(overwrite ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    if (overwrite)
        ModalAnswers::queueButton(ModalAnswers::Button::No);
    runCommand(format);

    QStringList expected { SaveTitle + QStringLiteral(": Dienstplan 04-2015.") + format,
                           OverwriteQuestion };
    if (overwrite)
        expected.append(openQuestion(format));
    QCOMPARE(ModalAnswers::shownTexts(), expected);
    QCOMPARE(fileBytes(path), overwrite ? exportedBytes(format) : old);
    // Exactly one file remains: neither a second copy nor a leftover temporary file.
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files),
             QStringList(QStringLiteral("Plan.") + format));
}

void TestExportCommands::openingTheFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("failureText");

    QTest::newRow("xls opened") << QStringLiteral("xls") << true << QString();
    QTest::newRow("xls: no program")
        << QStringLiteral("xls") << false
        << QStringLiteral("Fehlermeldung: Excel konnte nicht gestartet werden!");
    QTest::newRow("rtf opened") << QStringLiteral("rtf") << true << QString();
    QTest::newRow("rtf: no program")
        << QStringLiteral("rtf") << false
        << QStringLiteral("Fehlermeldung: Das Dokument konnte nicht geöffnet werden!");
    QTest::newRow("ics opened") << QStringLiteral("ics") << true << QString();
    QTest::newRow("ics: no program")
        << QStringLiteral("ics") << false
        << QStringLiteral("Fehlermeldung: Der Kalender konnte nicht geöffnet werden!");
}

void TestExportCommands::openingTheFile()
{
    QFETCH(QString, format);
    QFETCH(bool, succeeds);
    QFETCH(QString, failureText);

    m_openSucceeds = succeeds;
    const QString path = m_home->filePath(QStringLiteral("Plan.") + format);
    ModalAnswers::queueText(path);
    // Yes on the open question; when the opener reports failure, Ok dismisses the error message
    // that follows.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    if (!succeeds)
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    runCommand(format);

    QCOMPARE(m_opened, QStringList(path));
    // value() returns an empty string past the end, so on a success row the check at index 2
    // compares it with the row's empty failureText, and the size check confirms there was no third
    // dialog.
    QCOMPARE(ModalAnswers::shownTexts().value(1), openQuestion(format));
    QCOMPARE(ModalAnswers::shownTexts().value(2), failureText);
    QCOMPARE(ModalAnswers::shownTexts().size(), succeeds ? 2 : 3);
    QCOMPARE(fileBytes(path), exportedBytes(format));
}

void TestExportCommands::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("xls: file size limit") << QStringLiteral("xls") << false;
    QTest::newRow("xls: missing folder") << QStringLiteral("xls") << true;
    QTest::newRow("rtf: file size limit") << QStringLiteral("rtf") << false;
    QTest::newRow("rtf: missing folder") << QStringLiteral("rtf") << true;
    QTest::newRow("ics: file size limit") << QStringLiteral("ics") << false;
    QTest::newRow("ics: missing folder") << QStringLiteral("ics") << true;
}

void TestExportCommands::failedExportKeepsTheOldFile()
{
    QFETCH(QString, format);
    QFETCH(bool, missingFolder);

    const QString name = QStringLiteral("Plan.") + format;
    const QString expectedError
        = QStringLiteral("Fehlermeldung: Die Datei \"%1\" konnte nicht gespeichert werden!")
              .arg(name);
    if (missingFolder) {
        // The folder "fehlt" is never created, so saving into it fails.
        const QString path = m_home->filePath(QStringLiteral("fehlt/") + name);
        ModalAnswers::queueText(path);
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
        runCommand(format);
        QCOMPARE(ModalAnswers::shownTexts().value(1), expectedError);
        QVERIFY(!QFileInfo::exists(path));
    } else {
        const QString path = m_home->filePath(name);
        const QByteArray old("the file that was there\r\n");
        QVERIFY(writeFile(path, old));
        ModalAnswers::queueText(path);
        // Yes lets the old file be overwritten; Ok dismisses the error message.
        ModalAnswers::queueButton(ModalAnswers::Button::Yes);
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
        {
            // The limit is half the size the export would reach, so the full file cannot be
            // written; the braces end the limit's lifetime right after the command, before the old
            // file is read back.
            const FileSizeLimit limit(exportedBytes(format).size() / 2);
            if (!limit.isActive())
                QSKIP("no file size limits on this system");
            runCommand(format);
        }
        QCOMPARE(ModalAnswers::shownTexts().value(2), expectedError);
        QCOMPARE(fileBytes(path), old);
        // Hidden files are listed too, so a hidden temporary file left behind would fail the
        // check.
        QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList(name));
    }
    // Nothing to open after a failure.
    QCOMPARE(ModalAnswers::shownTexts().size(), missingFolder ? 2 : 3);
    QVERIFY(m_opened.isEmpty());
}

void TestExportCommands::calendarChoice_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("OK keeps the month") << false;
    QTest::newRow("Abbrechen") << true;
}

// The calendar export first asks for the month or the year; cancelling ends it there.
void TestExportCommands::calendarChoice()
{
    QFETCH(bool, cancel);
    QStringList captions;
    // The handler records the captions and checks that the month is preselected before it clicks.
    ModalAnswers::queueDialogHandler([&captions, cancel](QDialog &dialog) {
        auto &form = static_cast<TFormCalendarExport &>(dialog);
        captions << form.windowTitle() << form.RadioMonth->text() << form.RadioYear->text();
        QVERIFY(form.RadioMonth->isChecked());
        QTest::mouseClick(cancel ? form.btnCancel : form.btnOK, Qt::LeftButton);
    });
    // After OK the save dialog follows and is cancelled here, so nothing is written.
    if (!cancel)
        ModalAnswers::queueText(std::nullopt);
    ExportPlanToCalendarCommand(aprilPlan(), m_home->path() + u'/');

    // Both choices name their period from the plan id "04.2015": April 2015 and the year 2015.
    QCOMPARE(captions,
             QStringList({ QStringLiteral("Kalender exportieren"),
                           QStringLiteral("Nur der &Monat April 2015"),
                           QStringLiteral("Das ganze &Jahr 2015") }));
    QCOMPARE(ModalAnswers::shownTexts(),
             cancel ? QStringList()
                    : QStringList(SaveTitle + QStringLiteral(": Dienstplan 04-2015.ics")));
}

// The year takes the open plan as it is and the year's other plans from their files.
void TestExportCommands::calendarOfTheWholeYear()
{
    // The data folder holds one plan file per month, named month.year.dpl.
    const QString folder = m_home->filePath(QStringLiteral("Anna")) + u'/';
    QVERIFY(QDir().mkpath(folder));
    // The checks below show that January yields an event on the 5th, the April file gives way to
    // the open plan, and the 2016 file is left out.
    QVERIFY(writeFile(folder + QStringLiteral("01.2015.dpl"),
                      TestPlans::PlanFileBytes(QStringLiteral("01.2015"), 5, QStringLiteral("F"))));
    QVERIFY(writeFile(folder + QStringLiteral("04.2015.dpl"),
                      TestPlans::PlanFileBytes(QStringLiteral("04.2015"), 9, QStringLiteral("K"))));
    QVERIFY(writeFile(folder + QStringLiteral("02.2016.dpl"),
                      TestPlans::PlanFileBytes(QStringLiteral("02.2016"), 1, QStringLiteral("U"))));

    // Typed without an extension and read back below with ".ics" added.
    const QString path = m_home->filePath(QStringLiteral("Jahr"));
    queueCalendarChoice(true);
    ModalAnswers::queueText(path);
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    ExportPlanToCalendarCommand(aprilPlan(), folder);

    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList({ SaveTitle + QStringLiteral(": Dienstplan 2015.ics"),
                           openQuestion(QStringLiteral("ics")) }));
    const QByteArray calendar = fileBytes(path + QStringLiteral(".ics"));
    // Two events: January 5 from its file and April 7 from row 7 of the open plan; the April file
    // and the 2016 file add none.
    QCOMPARE(calendar.count("BEGIN:VEVENT"), 2);
    const QString user = aprilPlan().UserName;
    QVERIFY(calendar.contains(CalendarEventUid(user, QDate(2015, 1, 5)).toUtf8()));
    QVERIFY(calendar.contains(CalendarEventUid(user, QDate(2015, 4, 7)).toUtf8()));
    QVERIFY(calendar.contains("SUMMARY:Büro {Nord}"));
    QVERIFY(calendar.contains("DTSTAMP:20150420T180500Z"));
}

// A year with a plan file that cannot be read is not exported: the message names the file and
// the file chosen before keeps its bytes.
void TestExportCommands::calendarYearWithAnUnreadableMonth()
{
    const QString folder = m_home->filePath(QStringLiteral("Anna")) + u'/';
    QVERIFY(QDir().mkpath(folder));
    const QString damaged = folder + QStringLiteral("07.2015.dpl");
    // These bytes do not make a readable plan file, so loading the year fails on this month.
    QVERIFY(writeFile(damaged, "32\r\n7\r\n\"01 Mi\"\r\n"));
    const QString path = m_home->filePath(QStringLiteral("Dienstplan 2015.ics"));
    const QByteArray old("BEGIN:VCALENDAR\r\nthe calendar that was there\r\n");
    QVERIFY(writeFile(path, old));

    queueCalendarChoice(true);
    // Only the Ok for the error message is queued: the save dialog must never appear.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    ExportPlanToCalendarCommand(aprilPlan(), folder);

    // The load failure is the only text shown, so the year's files are read before any path is
    // asked for.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList(QStringLiteral("Fehlermeldung: ") + PlanLoadFailedMessage(damaged)));
    // The file under the proposed name stays untouched.
    QCOMPARE(fileBytes(path), old);
    // The damaged plan file is not rewritten either.
    QCOMPARE(fileBytes(damaged), QByteArray("32\r\n7\r\n\"01 Mi\"\r\n"));
    QVERIFY(m_opened.isEmpty());
}

void TestExportCommands::calendarHelp()
{
    // The help file is taken from the source tree through the build-time macro.
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    // The form is built directly rather than through a command, so no queued handler is involved.
    TFormCalendarExport form(QStringLiteral("04.2015"));
    form.open();
    QTest::mouseClick(form.btnHelp, Qt::LeftButton);
    // The help button opens its window as a child of the form, which is why findChild finds it.
    auto *help = form.findChild<HelpWindow *>();
    QVERIFY(help);
    QCOMPARE(help->currentAnchor(), QStringLiteral("1019"));
    help->close();
    form.reject();
    // Showing help brings up no message box.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

QTEST_MAIN(TestExportCommands)
#include "TestExportCommands.moc"
