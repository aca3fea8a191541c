/*
 * Prints one contact sheet through a real cups-pdf queue and checks the PDF that arrives.
 * initTestCase prepares the queue and switches its renderer, and stores any problem in
 * m_setUpProblem so that the test slot skips instead of failing. The test slot points the global
 * VarUnit paths at a temporary home and saves a one-contact book. It then opens the contacts
 * window, answers the print question with Yes, and reads the PDF back with pdfinfo and pdftotext.
 */
#include "CupsPdfQueue.h"
#include "TempHome.h"
#include "contacts/ContactsUnit.h"
#include "data/ContactStore.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"

#include <QAction>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

#include <memory>

// Prints for real: a cups-pdf queue receives the job and the PDF that arrives is checked.
class TestContactPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sheetArrivesAsOnePage();

private:
    CupsPdfQueue m_queue;
    // Empty when set-up succeeded; otherwise the reason handed to QSKIP.
    QString m_setUpProblem;
};

namespace {

// Returns the tool's standard output, or an empty string if it has not finished within 20 seconds,
// so a hung tool fails the later checks instead of blocking the run.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void TestContactPrint::initTestCase()
{
    // A non-empty message means no queue; the renderer step is then not attempted.
    m_setUpProblem = m_queue.setUp();
    if (!m_setUpProblem.isEmpty())
        return;
    // The queue's default PDF-to-PostScript step (Ghostscript) turns the embedded fonts into
    // Type 3 fonts without their character codes; through Cairo the text stays readable.
    QProcess lpadmin;
    lpadmin.start(QStringLiteral("lpadmin"),
                  { QStringLiteral("-p"), m_queue.name(), QStringLiteral("-o"),
                    QStringLiteral("pdftops-renderer-default=pdftocairo") });
    if (!lpadmin.waitForFinished(20000) || lpadmin.exitCode() != 0)
        m_setUpProblem = QStringLiteral("lpadmin cannot set the renderer");
}

void TestContactPrint::sheetArrivesAsOnePage()
{
    if (!m_setUpProblem.isEmpty())
        QSKIP(qPrintable(m_setUpProblem));
    TempHome home;
    VarUnit::DataFolder = home.filePath(QStringLiteral("Daten")) + QLatin1Char('/');
    VarUnit::MainIniFile = home.filePath(QStringLiteral("Quorvi.ini"));
    VarUnit::CurrentUser = QStringLiteral("Anna");
    VarUnit::UserDataFolder = VarUnit::DataFolder + QStringLiteral("Anna/");
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    VarUnit::UserSettings = DefaultUserSettings();
    // A caption that already ends in a colon; the last check makes sure the sheet adds no second
    // one.
    VarUnit::UserSettings.ContactCaptions.at(1) = QStringLiteral("Dienst:");
    // The form prints to the printer at this index in Qt's list, so the queue's position is looked
    // up; -1 means Qt does not see the queue.
    VarUnit::PrinterIndex = int(QPrinterInfo::availablePrinterNames().indexOf(m_queue.name()));
    QVERIFY(VarUnit::PrinterIndex >= 0);

    ContactStore store;
    QVERIFY(
        store.add(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("Pflege")).ok());
    QVERIFY(store.setDataField(0, 1, QStringLiteral("030 1234567")));
    QVERIFY(store.setDataField(0, 2, QStringLiteral("030 7654321")));
    QVERIFY(store.setDataField(0, 9, QStringLiteral("anna.meier@example.org")));
    QVERIFY(store.save(ContactStore::pathIn(VarUnit::UserDataFolder)).ok());

    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
    TFormContacts form;
    QVERIFY(form.FormShow());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SelectContact(0);
    form.Timer1Timer();
    // Strict mode needs every question answered in advance; Yes confirms printing.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    form.mPrint->trigger();
    // Only the question: no failure was reported.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);

    const QString pdf = m_queue.waitForPdf();
    QVERIFY2(!pdf.isEmpty(), "no PDF arrived");
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
    // Exactly one page; on failure the whole pdfinfo output is shown.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    for (const QString &expected :
         { QStringLiteral("Meier, Anna"), QStringLiteral("Telefon (privat):"),
           QStringLiteral("030 1234567"), QStringLiteral("Dienst:"), QStringLiteral("030 7654321"),
           QStringLiteral("E-Mail:"), QStringLiteral("anna.meier@example.org"),
           QStringLiteral("Internet:") })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
    QVERIFY(!text.contains(QStringLiteral("Dienst::")));
    form.close();
    ModalAnswers::reset();
}

QTEST_MAIN(TestContactPrint)
#include "TestContactPrint.moc"
