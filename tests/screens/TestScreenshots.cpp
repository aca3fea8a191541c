// Screenshots of every window under a real X server. Each window is opened by its own command,
// photographed from the screen and checked: a real picture of the window's size with its own
// caption and controls, every control inside the window.

#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "contacts/ContactsUnit.h"
#include "contacts/DataNamesUnit.h"
#include "contacts/DiaContactUnit.h"
#include "controls/KorColorsPicker.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/KorMainMenu.h"
#include "controls/KorPinBoard.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "data/ContactStore.h"
#include "data/MonthPlan.h"
#include "data/PinBoardFile.h"
#include "data/PlanFile.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/ConfigUnit.h"
#include "mainwindow/InfoUnit.h"
#include "mainwindow/NewUnit.h"
#include "mainwindow/PinBoardUnit.h"
#include "mainwindow/QuorviUnit.h"
#include "mainwindow/RotationUnit.h"
#include "mainwindow/UserUnit.h"
#include "modules/ModulInputShiftUnit.h"
#include "modules/ModuleUnit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Used for signing in, for the user's data folder and in the contacts window title.
const QString UserName = QStringLiteral("Anna Berger");

// Distinct colours of the picture, counted up to a limit.
int ColourCount(const QImage &image, int limit)
{
    // Samples every second pixel in both directions and returns as soon as the limit is reached,
    // so the result is never more than limit.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
            if (colours.size() >= limit)
                return int(colours.size());
        }
    }
    return int(colours.size());
}

bool InsideScrollArea(const QWidget *widget, const QWidget *top)
{
    // Walks up the parents to the top widget, not including it; children inside a scroll area may
    // lie outside the window, so Shoot skips them.
    for (const QWidget *w = widget->parentWidget(); w && w != top; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowWithNotes();
    void mainMenus_data();
    void mainMenus();
    void userDialog();
    void newPlanDialog();
    void rotationDialog();
    void aboutBox();
    void settingsDialog_data();
    void settingsDialog();
    void settingsColourPalette();
    void textModuleDialog_data();
    void textModuleDialog();
    void shiftInputDialog();
    void noteDialog();
    void notesMenu();
    void contactsWindow();
    void contactDialog();
    void fieldNamesDialog();

private:
    // Photographs the shown window (and the popup beside it, if any) into <home>/<name>.png and
    // checks the picture and the window's own caption and controls.
    void Shoot(QWidget &window, const QString &name, const QString &title,
               const QStringList &controls, QWidget *popup = nullptr);
    // Opens the contacts dialog from the main window, runs work on it and then rejects it.
    void OpenContacts(const std::function<void(TFormContacts &)> &work);

    // Starts the application environment and signs the user in; Home gives the folder where the
    // pictures are saved.
    MainWindowHarness m_harness;
    // One main window shared by every test, created in initTestCase after the data files are
    // written.
    std::unique_ptr<TFormQuorvi> m_window;
    // The folder that keeps the pictures after the run, computed before the harness starts.
    QString m_keepFolder;
};

void TestScreenshots::initTestCase()
{
    // Grabbing the picture from the screen needs the X server platform, so any other platform
    // fails the whole run.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_keepFolder = QDir::home().filePath(QStringLiteral("screens"));
    m_harness.Start();
    // A failed check inside Start only returns from Start, so initTestCase has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    m_harness.PrepareUser(UserName, MainWindowHarness::UserFolders::Keep);
    if (QTest::currentTestFailed())
        return;
    const QString folder = VarUnit::DataFolder + UserName + QLatin1Char('/');

    TMonthPlan plan;
    // Builds the rows of a plan for 03.2015 before filling in cells.
    QVERIFY(BuildMonthRows(plan, QStringLiteral("03.2015"), 1));
    const QStringList early
        = { QStringLiteral("F"), QStringLiteral("06:00 - 14:00 Uhr"), QStringLiteral("00:30"),
            QStringLiteral("Station 3"), QStringLiteral("7,50") };
    // Rows 2, 3, 4, 9 and 10 get the same five values in columns 1 to 5.
    for (int row : { 2, 3, 4, 9, 10 }) {
        plan.setCell(1, row, early[0]);
        plan.setCell(2, row, early[1]);
        plan.setCell(3, row, early[2]);
        plan.setCell(4, row, early[3]);
        plan.setCell(5, row, early[4]);
    }
    // Other codes in column 1 of rows 5 and 12, and a remark in column 6 of row 12.
    plan.setCell(1, 5, QStringLiteral("U"));
    plan.setCell(1, 12, QStringLiteral("K"));
    plan.setCell(6, 12, QStringLiteral("Attest bis Freitag"));
    // Saved under the month's plan file name in the user's folder; after sign-in, CurrentPlan must
    // name this month.
    QVERIFY(SaveMonthPlan(plan, folder + PlanFileName(QStringLiteral("03.2015"))).ok());

    PinBoardFile board;
    // Three notes, each with its own colour; mainWindowWithNotes expects exactly three.
    board.lines << PinNoteLine(0x0080FFFF, QStringLiteral("Dienstbesprechung am Freitag um 13 Uhr"))
                << PinNoteLine(0x00FFFF80, QStringLiteral("Urlaubsantrag für Juli abgeben"))
                << PinNoteLine(0x00C0FFC0, QStringLiteral("Schlüssel bei Herrn Maier holen"));
    QVERIFY(board.save(PinBoardFile::pathIn(folder)).ok());

    // Two contacts, which contactsWindow counts; the first gets one data field set.
    ContactStore contacts;
    QVERIFY(contacts
                .add(QStringLiteral("Maier"), QStringLiteral("Johann"),
                     QStringLiteral("Stationsleitung"))
                .ok());
    QVERIFY(contacts.add(QStringLiteral("Schulz"), QStringLiteral("Petra"), QString()).ok());
    contacts.setDataField(0, 1, QStringLiteral("0171 2345678"));
    QVERIFY(contacts.save(ContactStore::pathIn(folder)).ok());

    // Created only after the files exist, so signing in finds the plan, notes and contacts.
    m_window = m_harness.NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    m_harness.SignIn(*m_window, UserName);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
}

void TestScreenshots::cleanupTestCase()
{
    // The window goes first, before the harness is finished.
    m_window.reset();
    // The pictures stay in the test's home folder of the build.
    const QString keep = m_keepFolder;
    QDir().mkpath(keep);
    const QDir home(m_harness.Home()->path());
    // QFile::copy does not overwrite, so any earlier copy of each picture is removed first.
    for (const QString &file : home.entryList({ QStringLiteral("*.png") }, QDir::Files)) {
        QFile::remove(keep + QLatin1Char('/') + file);
        QFile::copy(home.filePath(file), keep + QLatin1Char('/') + file);
    }
    m_harness.Finish();
}

void TestScreenshots::Shoot(QWidget &window, const QString &name, const QString &title,
                            const QStringList &controls, QWidget *popup)
{
    window.raise();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (popup)
        QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The extra 300 ms of event processing lets the window finish painting before the grab.
    QTest::qWait(300);

    QCOMPARE(window.windowTitle(), title);
    // The frame geometry includes the window decoration; with a popup, the union covers both.
    QRect area = window.frameGeometry();
    if (popup)
        area = area.united(popup->frameGeometry());
    QScreen *screen = window.screen();
    // The whole area must be on the screen, or the grab would be cut short.
    QVERIFY(screen->geometry().contains(area));
    const QImage shot
        = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QString path = m_harness.Home()->filePath(name + QStringLiteral(".png"));
    QVERIFY(shot.save(path));

    const QImage saved(path);
    // The picture is in device pixels, so the expected size is scaled by the screen's ratio.
    QCOMPARE(saved.size(), area.size() * screen->devicePixelRatio());
    // At least 40 distinct colours show that the picture is a drawn window, not an empty or flat
    // area.
    QVERIFY2(ColourCount(saved, 40) >= 40, qPrintable(name));
    QCOMPARE(QApplication::topLevelAt(window.geometry().center()), &window);

    const QRect inside(QPoint(0, 0), window.size());
    for (const QString &control : controls) {
        auto *widget = window.findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QVERIFY2(widget->isVisible(), qPrintable(control));
        // The control's rectangle in the window's coordinates, without the frame.
        const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(rect), qPrintable(control));
        // The control is drawn: its part of the picture is not one flat colour.
        const QImage part
            = saved.copy(rect.translated(window.geometry().topLeft() - area.topLeft()));
        QVERIFY2(ColourCount(part, 2) >= 2, qPrintable(control));
    }
    // Every visible child that is not a window of its own and not inside a scroll area must lie
    // within the window.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->isVisible() || child->isWindow() || InsideScrollArea(child, &window))
            continue;
        const QRect rect(child->mapTo(&window, QPoint(0, 0)), child->size());
        QVERIFY2(inside.contains(rect),
                 qPrintable(name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" (")
                            + QString::fromLatin1(child->metaObject()->className())
                            + QStringLiteral(") lies outside the window")));
        // A one-line label shows its whole text.
        if (const auto *label = qobject_cast<const QLabel *>(child);
            label && !label->wordWrap() && label->pixmap().isNull()) {
            // The width the text needs in the label's font must fit the label's contents
            // rectangle.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(name + QStringLiteral(": label \"") + label->text()
                                + QStringLiteral("\" is cut off")));
        }
    }
}

void TestScreenshots::mainWindowWithNotes()
{
    // The three notes written in initTestCase.
    QCOMPARE(
        m_window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->PinItems().size(),
        3);
    // Notes are written in the board's regular Arial, not in the side bar's bold font.
    for (const TPinItem *note :
         m_window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->Items()) {
        // QFontInfo gives the font actually resolved, which must be 12 pixels and not bold.
        const QFontInfo info(note->font());
        QCOMPARE(info.pixelSize(), 12);
        QVERIFY(!info.bold());
    }
    Shoot(*m_window, QStringLiteral("01-main-window"), m_window->windowTitle(),
          { QStringLiteral("StringGrid1"), QStringLiteral("VSideBar_Right") });
}

void TestScreenshots::mainMenus_data()
{
    // index chooses a main menu by position; the row tag becomes the picture's file name.
    QTest::addColumn<int>("index");
    QTest::newRow("01-menu-plan") << 0;
    QTest::newRow("01-menu-edit") << 1;
    QTest::newRow("01-menu-manage") << 2;
    QTest::newRow("01-menu-options") << 3;
    QTest::newRow("01-menu-help") << 4;
}

void TestScreenshots::mainMenus()
{
    QFETCH(int, index);
    const QList<TKorPopupMenu *> menus = Child<TKorMainMenu>(*m_window, "KorMainMenu1")->Menus();
    QCOMPARE(menus.size(), 5);
    TKorPopupMenu *menu = menus.at(index);
    // The menu's entry in the menu bar; the menu pops up at the entry's bottom left, mapped to the
    // screen.
    const QRect item
        = Child<TKorMainMenu>(*m_window, "KorMainMenu1")->actionGeometry(menu->menuAction());
    menu->popup(Child<TKorMainMenu>(*m_window, "KorMainMenu1")->mapToGlobal(item.bottomLeft()));
    // Waits until the menu is shown, within QTRY_VERIFY's timeout.
    QTRY_VERIFY(menu->isVisible());
    Shoot(*menu, QString::fromLatin1(QTest::currentDataTag()), menu->windowTitle(), {});
    // Hidden again, so the next row starts without an open menu.
    menu->hide();
}

void TestScreenshots::userDialog()
{
    bool shown = false;
    // Queued before the command that opens the dialog modally; Shoot runs while it is open, and
    // shown proves the handler ran.
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        Shoot(dialog, QStringLiteral("02-users"), QStringLiteral("Benutzerverwaltung"),
              { QStringLiteral("ListBoxUser"), QStringLiteral("btnAdd"), QStringLiteral("btnOK") });
        shown = true;
        auto &users = static_cast<TFormUser &>(dialog);
        // Selects the first user and calls the timer slot directly instead of waiting for it, then
        // closes with OK.
        users.ListBoxUser->setCurrentRow(0);
        users.Timer1Timer();
        users.btnOK->Click();
    });
    m_window->mPlanUserExecute();
    QVERIFY(shown);
}

void TestScreenshots::newPlanDialog()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        Shoot(
            dialog, QStringLiteral("03-new-plan"), QStringLiteral("Neuer Dienstplan..."),
            { QStringLiteral("ComboBoxMon"), QStringLiteral("EditYear"), QStringLiteral("btnOK") });
        shown = true;
        // Rejected, so no plan is created.
        dialog.reject();
    });
    m_window->mPlanNewExecute();
    QVERIFY(shown);
}

void TestScreenshots::rotationDialog()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        // A reference dynamic_cast throws if the dialog is of another type.
        auto &form = dynamic_cast<TFormRotation &>(dialog);
        form.EditName->setText(QStringLiteral("Wechselschicht"));
        form.EditCycle->setText(QStringLiteral("F F S S N N - - - -"));
        // The typed name and cycle fill the preview, which must then hold 28 rows.
        QCOMPARE(form.ListViewPreview->topLevelItemCount(), 28);
        Shoot(dialog, QStringLiteral("03-rotation"), QStringLiteral("Schichtfolge..."),
              { QStringLiteral("VistaInfoCap1"), QStringLiteral("ListBoxRotations"),
                QStringLiteral("EditCycle"), QStringLiteral("DateStart"),
                QStringLiteral("DateFrom"), QStringLiteral("DateTo"),
                QStringLiteral("CheckBoxOverwrite"), QStringLiteral("ListViewPreview"),
                QStringLiteral("btnApply"), QStringLiteral("btnClose") });
        shown = true;
        dialog.reject();
    });
    m_window->mPlanRotationExecute();
    QVERIFY(shown);
}

void TestScreenshots::aboutBox()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        Shoot(dialog, QStringLiteral("04-about"), QStringLiteral("Information"),
              { QStringLiteral("btnOK"), QStringLiteral("MailLabel"), QStringLiteral("UrlLabel") });
        shown = true;
        dialog.reject();
    });
    m_window->mInfoExecute();
    QVERIFY(shown);
}

void TestScreenshots::settingsDialog_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("05-settings-colours") << 0 << QStringList { QStringLiteral("btnResetColors") };
    QTest::newRow("05-settings-region") << 1 << QStringList { QStringLiteral("ComboRegion") };
    QTest::newRow("05-settings-hours") << 2 << QStringList { QStringLiteral("CheckBoxAutoHours") };
    QTest::newRow("05-settings-print")
        << 3
        << QStringList { QStringLiteral("CheckBoxPrintUser"), QStringLiteral("CheckBoxPrintGrid"),
                         QStringLiteral("CheckBoxPrintHeader"),
                         QStringLiteral("CheckBoxPrintColors"),
                         QStringLiteral("CheckBoxProofRemarks") };
}

void TestScreenshots::settingsDialog()
{
    QFETCH(int, page);
    QFETCH(QStringList, controls);
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &config = static_cast<TFormConfig &>(dialog);
        // Switches to the page for this row before shooting; the row tag names the picture.
        config.KorTabsConfig->setTabIndex(page);
        Shoot(dialog, QString::fromLatin1(QTest::currentDataTag()), QStringLiteral("Einstellungen"),
              controls
                  + QStringList { QStringLiteral("KorTabsConfig"), QStringLiteral("btnOK"),
                                  QStringLiteral("btnCancel"), QStringLiteral("btnHelp") });
        shown = true;
        dialog.reject();
    });
    m_window->mOptionConfigExecute();
    QVERIFY(shown);
}

void TestScreenshots::settingsColourPalette()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &config = static_cast<TFormConfig &>(dialog);
        // Lets the dialog settle before the swatch handler opens the colour picker.
        QTest::qWait(100);
        config.SwatchMouseUp(1);
        QTRY_VERIFY(config.KorColorsPicker1->isVisible());
        Shoot(dialog, QStringLiteral("06-settings-palette"), QStringLiteral("Einstellungen"),
              { QStringLiteral("KorTabsConfig") },
              config.KorColorsPicker1->isWindow() ? config.KorColorsPicker1 : nullptr);
        shown = true;
        // The picker is hidden before the dialog is rejected.
        config.KorColorsPicker1->hide();
        dialog.reject();
    });
    m_window->mOptionConfigExecute();
    QVERIFY(shown);
}

void TestScreenshots::textModuleDialog_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("07-text-modules-shifts")
        << 0 << QStringList { QStringLiteral("ListViewShift"), QStringLiteral("CheckBoxShift") };
    QTest::newRow("07-text-modules-activities")
        << 1 << QStringList { QStringLiteral("ListBoxJob"), QStringLiteral("CheckBoxJob") };
}

void TestScreenshots::textModuleDialog()
{
    QFETCH(int, page);
    QFETCH(QStringList, controls);
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &modules = static_cast<TFormModule &>(dialog);
        modules.KorTabsModul->setTabIndex(page);
        Shoot(dialog, QString::fromLatin1(QTest::currentDataTag()), QStringLiteral("Textbausteine"),
              controls
                  + QStringList { QStringLiteral("KorTabsModul"), QStringLiteral("btnAdd"),
                                  QStringLiteral("btnOK"), QStringLiteral("btnHelp") });
        shown = true;
        dialog.reject();
    });
    m_window->mTextModuleExecute();
    QVERIFY(shown);
}

void TestScreenshots::shiftInputDialog()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &modules = static_cast<TFormModule &>(dialog);
        // The inner handler is queued inside the outer one, before btnAdd opens the input dialog
        // as a second modal dialog.
        ModalAnswers::queueDialogHandler([&](QDialog &input) {
            Shoot(input, QStringLiteral("08-shift-input"), QStringLiteral("Hinzufügen..."),
                  { QStringLiteral("ComboShift"), QStringLiteral("EditWorkTime"),
                    QStringLiteral("EditBreak"), QStringLiteral("EditHours"),
                    QStringLiteral("btnOK") });
            shown = true;
            input.reject();
        });
        modules.btnAdd->Click();
        // Reached once the input dialog has closed; the text module dialog is then rejected.
        dialog.reject();
    });
    m_window->mTextModuleExecute();
    QVERIFY(shown);
}

void TestScreenshots::noteDialog()
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        Shoot(
            dialog, QStringLiteral("09-note"), QStringLiteral("Neue Notiz..."),
            { QStringLiteral("MemoPin"), QStringLiteral("PinColorsBox"), QStringLiteral("btnOK") });
        shown = true;
        dialog.reject();
    });
    m_window->popPinBoardNewClick();
    QVERIFY(shown);
}

void TestScreenshots::notesMenu()
{
    TKorPopupMenu *menu = m_window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuPinBoard"));
    // Opens the notes menu at a point inside the pin board.
    menu->popup(m_window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                    ->mapToGlobal(QPoint(20, 150)));
    QTRY_VERIFY(menu->isVisible());
    Shoot(*menu, QStringLiteral("09-notes-menu"), menu->windowTitle(), {});
    menu->hide();
}

void TestScreenshots::OpenContacts(const std::function<void(TFormContacts &)> &work)
{
    bool shown = false;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        // The dialog opened by mContactsExecute is taken to be TFormContacts.
        work(static_cast<TFormContacts &>(dialog));
        shown = true;
        dialog.reject();
    });
    m_window->mContactsExecute();
    QVERIFY(shown);
}

void TestScreenshots::contactsWindow()
{
    OpenContacts([this](TFormContacts &contacts) {
        // The two contacts written in initTestCase.
        QCOMPARE(contacts.ContactTable.count(), 2);
        Shoot(contacts, QStringLiteral("10-contacts"),
              QStringLiteral("Kontakte (") + UserName + QLatin1Char(')'),
              { QStringLiteral("ListView1"), QStringLiteral("EditConSearch"),
                QStringLiteral("DataValuesList") });
    });
}

void TestScreenshots::contactDialog()
{
    OpenContacts([this](TFormContacts &contacts) {
        // Queued inside the contacts handler, because mAddExecute opens the add dialog modally on
        // top of it.
        ModalAnswers::queueDialogHandler([this](QDialog &dialog) {
            Shoot(dialog, QStringLiteral("11-contact-add"), QStringLiteral("Kontakt hinzufügen..."),
                  { QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                    QStringLiteral("btnOK") });
            dialog.reject();
        });
        contacts.mAddExecute();
    });
}

void TestScreenshots::fieldNamesDialog()
{
    OpenContacts([this](TFormContacts &contacts) {
        // Queued the same way for the dialog that mNamesExecute opens.
        ModalAnswers::queueDialogHandler([this](QDialog &dialog) {
            Shoot(dialog, QStringLiteral("12-field-names"),
                  QStringLiteral("Bezeichner anpassen..."),
                  { QStringLiteral("ConDataValues"), QStringLiteral("btnReset"),
                    QStringLiteral("btnOK"), QStringLiteral("btnHelp") });
            dialog.reject();
        });
        contacts.mNamesExecute();
    });
}

// Creates the application and runs each test slot in order.
QTEST_MAIN(TestScreenshots)
#include "TestScreenshots.moc"
