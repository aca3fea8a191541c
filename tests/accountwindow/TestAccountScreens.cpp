// The account window, its settings dialog and the status bar field photographed under a real X
// server: a real picture of the window with every control drawn inside it.

#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "WindowChildren.h"
#include "accountwindow/AccountConfigUnit.h"
#include "accountwindow/AccountStatusPanel.h"
#include "accountwindow/AccountUnit.h"
#include "controls/KorListView.h"
#include "controls/VistaQuadButton.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The name goes both into the user's data folder path and into the sign-in, so the folder path
// holds a space.
const QString UserName = u"Anna Berger"_s;

// Gathers distinct pixel values row by row and returns as soon as `limit` of them are seen, so a
// busy picture is cheap to check. The result is never above `limit`. For `limit` 2, a
// single-coloured image returns 1 and an empty image returns 0, and both fail the callers' checks.
int ColourCount(const QImage &image, int limit)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
            if (colours.size() >= limit)
                return int(colours.size());
        }
    }
    return int(colours.size());
}

} // namespace

class TestAccountScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statusBarField();
    void accountWindow();
    void settingsDialog();

private:
    // Photographs the window into the test's home and checks the picture and the controls.
    void Shoot(QWidget &window, const QString &name, const QStringList &controls);

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
    QString m_keepFolder;
};

void TestAccountScreens::initTestCase()
{
    // The pictures are taken from the screen, so any platform other than xcb fails here at once
    // rather than producing meaningless shots.
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    // The keep folder is read before the harness starts; `cleanupTestCase` copies the pictures
    // there at the end.
    m_keepFolder = QDir::home().filePath(u"screens"_s);
    m_harness.Start();
    // `Start()` reports failure through QTest, and going on would prepare a user without a working
    // harness.
    if (QTest::currentTestFailed())
        return;
    MainWindowHarness::PrepareUser(UserName, MainWindowHarness::UserFolders::Keep);
    const QString folder = VarUnit::DataFolder + UserName + u'/';
    // The account runs from 1 January 2015 at 38,50 hours a week over five days. It starts from a
    // balance of -6,25, with 30 vacation days and 4 carried over. The values use decimal commas
    // and CRLF line ends.
    QVERIFY(TestFiles::WriteBytes(folder + u"user.ini"_s,
                                  "[LAND]\r\nRegion=2\r\n[KONTO]\r\nWeekly=38,50\r\n"
                                  "Days=Mo,Di,Mi,Do,Fr\r\nStart=01.01.2015\r\nBalance=-6,25\r\n"
                                  "Vacation=30\r\nCarry=4\r\n"));
    // Three months of plans give the account table and the status balance real numbers to show.
    for (int month : { 1, 2, 3 }) {
        TMonthPlan plan;
        QVERIFY(BuildMonthRows(plan, PlanId(2015, month), 2));
        // Row 0 is skipped, and weekend dates (dayOfWeek 6 and 7) stay empty.
        for (int row = 1; row < plan.rowCount(); ++row) {
            const QDate date = PlanRowDate(plan, row, PlanId(2015, month));
            if (date.dayOfWeek() > 5)
                continue;
            // Every ninth row that falls on a weekday becomes "U" with no hours. Every other
            // weekday becomes "Früh" with 8,00 hours.
            plan.setCell(ShiftColumn, row, row % 9 == 0 ? u"U"_s : u"Früh"_s);
            plan.setCell(HoursColumn, row, row % 9 == 0 ? QString() : u"8,00"_s);
        }
        QVERIFY(SaveMonthPlan(plan, folder + PlanFileName(PlanId(2015, month))));
    }
    // The window is created only after the files exist, so signing in reads them.
    m_window = MainWindowHarness::NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    MainWindowHarness::SignIn(*m_window, UserName);
}

void TestAccountScreens::cleanupTestCase()
{
    // The window is destroyed before the pictures are copied and before `Finish()`.
    m_window.reset();
    // The pictures stay in the test's home folder of the build.
    const QString keep = m_keepFolder;
    QDir().mkpath(keep);
    const QDir home(m_harness.Home()->path());
    for (const QString &file : home.entryList({ u"account-*.png"_s }, QDir::Files)) {
        // `QFile::copy` does not overwrite an existing file, so a picture from an earlier run is
        // removed first.
        QFile::remove(keep + u'/' + file);
        QFile::copy(home.filePath(file), keep + u'/' + file);
    }
    m_harness.Finish();
}

void TestAccountScreens::Shoot(QWidget &window, const QString &name, const QStringList &controls)
{
    // The grab reads the screen, not the widget, so anything lying on top would appear in the
    // picture. Raising, activating and the 300 ms wait let the window come to the front and finish
    // painting.
    window.raise();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);

    // `frameGeometry` includes the window manager's frame, so the title bar is part of the shot.
    const QRect area = window.frameGeometry();
    QScreen *screen = window.screen();
    // `grabWindow(0, …)` reads the root window, so any part of the frame off the screen would be
    // missing from the picture.
    QVERIFY(screen->geometry().contains(area));
    const QImage shot
        = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QString path = m_harness.Home()->filePath(name + u".png"_s);
    QVERIFY(shot.save(path));
    const QImage saved(path);
    // The saved image is measured in device pixels: an 800x600 frame at ratio 2 must give
    // 1600x1200.
    QCOMPARE(saved.size(), area.size() * screen->devicePixelRatio());
    // Fewer than 40 colours means a blank or flat grab rather than a drawn window.
    QVERIFY2(ColourCount(saved, 40) >= 40, qPrintable(name));
    // Only the window itself may be found at its centre, so nothing else covered it during the
    // shot.
    QCOMPARE(QApplication::topLevelAt(window.geometry().center()), &window);

    const QRect inside(QPoint(0, 0), window.size());
    for (const QString &control : controls) {
        auto *widget = window.findChild<QWidget *>(control);
        QVERIFY2(widget && widget->isVisible(), qPrintable(control));
        // The control's rectangle is taken in the window's client coordinates, without the frame.
        const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(rect), qPrintable(control));
        const QImage part
            = saved.copy(rect.translated(window.geometry().topLeft() - area.topLeft()));
        // Two colours inside the control show it drew more than a flat fill.
        QVERIFY2(ColourCount(part, 2) >= 2, qPrintable(control));
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect rect(label->mapTo(&window, QPoint(0, 0)), label->size());
        QVERIFY2(inside.contains(rect), qPrintable(label->text()));
        if (label->wordWrap()) {
            // `heightForWidth` gives the height the wrapped text needs at the label's current
            // width, which must not exceed what it has.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->text()));
        } else {
            // `contentsRect` excludes the frame and margins, so the text must fit the area it is
            // actually drawn in.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text())
                         <= label->contentsRect().width(),
                     qPrintable(label->text()));
        }
    }
}

void TestAccountScreens::statusBarField()
{
    auto *field = Child<TAccountStatusPanel>(*m_window, "StatusCapAccount");
    // With the account set up in user.ini, a real figure must appear instead of the "not set up"
    // dash.
    QVERIFY(field->Caption().startsWith(u"Saldo: "_s));
    QVERIFY(field->Caption() != u"Saldo: -"_s);
    Shoot(*m_window, u"account-main-window"_s,
          { u"StatusCapAccount"_s, u"StatusCap7"_s, u"StringGrid1"_s });
    // The whole caption fits.
    QVERIFY(field->fontMetrics().horizontalAdvance(field->Caption()) < field->width());
}

void TestAccountScreens::accountWindow()
{
    bool shot = false;
    // The handler is queued before `mAccountExecute`, which hands it the account dialog. Clicking
    // `btnClose` ends the dialog so the call returns, and `shot` proves the handler ran.
    ModalAnswers::queueDialogHandler([this, &shot](QDialog &dialog) {
        auto &form = static_cast<TFormAccount &>(dialog);
        QCOMPARE(form.windowTitle(), u"Arbeitszeitkonto"_s);
        Shoot(form, u"account-window"_s,
              { u"TabSetYears"_s, u"ListAccount"_s, u"LabelVacation"_s, u"LabelSettings"_s,
                u"btnConfig"_s, u"btnHelp"_s, u"btnClose"_s });
        // Every column title can be read in full.
        for (int col = 0; col < form.ListAccount->columnCount(); ++col) {
            const QString title = form.ListAccount->headerItem()->text(col);
            // A 12-pixel allowance covers the padding around header text.
            QVERIFY2(form.ListAccount->fontMetrics().horizontalAdvance(title) + 12
                         <= form.ListAccount->columnWidth(col),
                     qPrintable(title));
        }
        form.btnClose->Click();
        shot = true;
    });
    m_window->mAccountExecute();
    QVERIFY(shot);
}

void TestAccountScreens::settingsDialog()
{
    // `show()` keeps the dialog modeless, so it can be photographed without a blocking exec.
    TFormAccountConfig dialog(m_window.get());
    dialog.show();
    Shoot(dialog, u"account-settings"_s,
          { u"EditWeekly"_s, u"CheckBoxDay1"_s, u"CheckBoxDay7"_s, u"EditStart"_s, u"EditBalance"_s,
            u"EditVacation"_s, u"EditCarry"_s, u"btnOK"_s, u"btnCancel"_s, u"btnHelp"_s });
    // The field shows the weekly hours exactly as user.ini wrote them.
    QCOMPARE(dialog.EditWeekly->text(), u"38,50"_s);
    // `reject` closes the dialog without writing the settings.
    dialog.reject();
}

QTEST_MAIN(TestAccountScreens)
#include "TestAccountScreens.moc"
