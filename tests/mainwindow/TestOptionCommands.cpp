/*
 * Runs the main window's settings and text-module commands for a prepared user who is signed in at
 * a fixed date. Each modal dialog is answered by a queued handler, and the test then checks the
 * status bar, the holidays picture and the user's ini file. init starts the harness, prepares and
 * signs in the user, then clears ModalAnswers so that only texts shown by the command under test
 * count. cleanup destroys the window before the harness finishes.
 */
#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "controls/KorColorsPicker.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/IniFile.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/ConfigUnit.h"
#include "mainwindow/QuorviUnit.h"
#include "modules/ModuleUnit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// A missing or unreadable file gives empty bytes, so the before and after contents can be compared
// even when no ini file exists; whether the file exists is checked separately.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The settings and text module commands of the main window, with a signed-in user.
class TestOptionCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void settingsCommand_data();
    void settingsCommand();
    void regionStatusText_data();
    void regionStatusText();
    void textModuleCommand();

private:
    // Built by plain concatenation, so UserDataFolder must end with a separator.
    QString IniPath() const { return VarUnit::UserDataFolder + QStringLiteral("user.ini"); }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
};

void TestOptionCommands::init()
{
    // January: "Heilige 3 Könige" is a holiday in Bayern only.
    m_harness.Start(QDateTime(QDate(2015, 1, 10), QTime(9, 30)));
    // The later steps depend on this one, so a failure stops init here.
    if (QTest::currentTestFailed())
        return;
    m_harness.PrepareUser(QStringLiteral("Anna"), MainWindowHarness::UserFolders::Keep);
    if (QTest::currentTestFailed())
        return;
    m_window = m_harness.NewWindow();
    m_harness.SignIn(*m_window, QStringLiteral("Anna"));
    ModalAnswers::reset();
}

void TestOptionCommands::cleanup()
{
    m_window.reset();
    m_harness.Finish();
}

void TestOptionCommands::settingsCommand_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Abbrechen") << false;
}

void TestOptionCommands::settingsCommand()
{
    QFETCH(bool, ok);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap7")->Caption(),
             QStringLiteral("Region: Kein Bundesland"));
    // The cancel row needs the ini file exactly as it was, down to whether it existed at all.
    const bool iniBefore = QFile::exists(IniPath());
    const QByteArray bytesBefore = ReadBytes(IniPath());
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("ImageHolidays")));
    const QImage holidaysBefore
        = m_window->findChild<QLabel *>(QStringLiteral("ImageHolidays"))->pixmap().toImage();

    ModalAnswers::queueDialogHandler([ok](QDialog &dialog) {
        auto &form = dynamic_cast<TFormConfig &>(dialog);
        // Clicking swatch 3 puts that colour's name into the picker caption; swatch 9 of the
        // picker is then chosen for it.
        QTest::mouseClick(form.ColorSwatches[3], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form.KorColorsPicker1->Caption(), QStringLiteral("Urlaubstage (U)"));
        QTest::mouseClick(form.KorColorsPicker1, Qt::LeftButton, {},
                          form.KorColorsPicker1->SwatchRect(9).center());
        form.KorTabsConfig->setTabIndex(1);
        form.ComboRegion->setCurrentIndex(form.ComboRegion->findText(QStringLiteral("Bayern")));
        (ok ? form.btnOK : form.btnCancel)->Click();
    });
    m_window->mOptionConfigExecute();

    if (!ok) {
        QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap7")->Caption(),
                 QStringLiteral("Region: Kein Bundesland"));
        QCOMPARE(QFile::exists(IniPath()), iniBefore);
        QCOMPARE(ReadBytes(IniPath()), bytesBefore);
        // Region 0 is "Kein Bundesland", as the rows of regionStatusText show.
        QCOMPARE(VarUnit::UserSettings.Region, 0);
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("ImageHolidays"))->pixmap().toImage(),
                 holidaysBefore);
        return;
    }
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap7")->Caption(),
             QStringLiteral("Region: Bayern"));
    // The holidays page lists the regional holiday now.
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("ImageHolidays"))->pixmap().toImage()
            != holidaysBefore);
    IniFile ini;
    QVERIFY(ini.load(IniPath()).ok());
    // Swatch index 3 is saved as Color4 in section QUORVI.
    QCOMPARE(ini.readString(QStringLiteral("QUORVI"), QStringLiteral("Color4"), QString()),
             QStringLiteral("$00FFFF33"));
    // Bayern is written as region number 2.
    QCOMPARE(ini.readString(QStringLiteral("LAND"), QStringLiteral("Region"), QString()),
             QStringLiteral("2"));
    // OK must save without any message box being shown.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestOptionCommands::regionStatusText_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("caption");
    // Only the ends and one inner value are named here; 18 and -1 lie outside the range and give
    // just the bare prefix "Region: ".
    QTest::newRow("none") << 0 << "Region: Kein Bundesland";
    QTest::newRow("Bayern") << 2 << "Region: Bayern";
    QTest::newRow("all") << 17 << "Region: Alle Bundesländer";
    QTest::newRow("outside") << 18 << "Region: ";
    QTest::newRow("negative") << -1 << "Region: ";
}

void TestOptionCommands::regionStatusText()
{
    QFETCH(int, region);
    QFETCH(QString, caption);
    // Sets the value directly and asks only for the status refresh, so no dialog is involved.
    VarUnit::UserSettings.Region = region;
    m_window->UpdateRegionStatus();
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap7")->Caption(), caption);
}

void TestOptionCommands::textModuleCommand()
{
    QString title;
    // title is captured by reference, so the caption read inside the dialog can be checked after
    // it has closed.
    ModalAnswers::queueDialogHandler([&title](QDialog &dialog) {
        auto &form = dynamic_cast<TFormModule &>(dialog);
        title = form.windowTitle();
        form.KorTabsModul->setTabIndex(1);
        // A single toggle must turn job modules on, so the prepared user starts with them off; the
        // setting is saved as "1" under MODUL/Job.
        form.CheckBoxJob->Toggle();
        form.btnOK->Click();
    });
    m_window->mTextModuleExecute();
    QCOMPARE(title, QStringLiteral("Textbausteine"));
    QVERIFY(VarUnit::UserSettings.JobModulesEnabled);
    IniFile ini;
    QVERIFY(ini.load(IniPath()).ok());
    QCOMPARE(ini.readString(QStringLiteral("MODUL"), QStringLiteral("Job"), QString()),
             QStringLiteral("1"));
}

QTEST_MAIN(TestOptionCommands)
#include "TestOptionCommands.moc"
