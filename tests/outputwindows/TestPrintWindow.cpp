/*
 * Exercises the print preview form TFormPrint directly. It covers the window and toolbar layout,
 * the zoom steps, dragging the page to scroll, the report on an unreadable year file, saving as an
 * image or PDF with the overwrite and open questions, and the choice of printer. Every modal
 * dialog is answered in advance through ModalAnswers, whose shownTexts() records each message in
 * the order shown. DesktopOpener is replaced once, so opening a saved PDF only records the path
 * and returns a chosen result. Each test gets a fresh temporary home, so the documents folder
 * starts empty, and cleanup resets the global printer index that printing changes.
 */
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "controls/KorToolBar.h"
#include "controls/VistaGradPanel.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "output/PageImageWriter.h"
#include "outputwindows/DesktopOpener.h"
#include "outputwindows/PrintWindowUnit.h"
#include "outputwindows/PrinterChangeUnit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// This is the question shown after each PDF save; saveAs and openingThePdf compare the recorded
// texts against it.
const QString OpenQuestion = QStringLiteral(
    "Bestätigung: Die PDF-Datei wurde erstellt.\r\nSoll die Datei jetzt geöffnet werden?");

// Builds a March 2015 request for the given layout. The title is chosen by layout, and shift cell
// 3 holds "U". The moment is fixed rather than taken from the clock.
PrintRequest MarchRequest(int layout, const QString &dataFolder = QString())
{
    PrintRequest request;
    request.PrintIndex = layout;
    request.PrintTitle = layout == PrintRequest::PlanPage
        ? QStringLiteral("Dienstplan für März 2015")
        : layout == PrintRequest::HoursProof ? QStringLiteral("03/2015")
                                             : QStringLiteral("2015");
    request.PrintUser = QStringLiteral("Anna Meier");
    BuildMonthRows(request.Plan, QStringLiteral("03.2015"), 0);
    request.Plan.setCell(ShiftColumn, 3, QStringLiteral("U"));
    request.PlanId = QStringLiteral("03.2015");
    request.UserDataFolder = dataFolder;
    request.Moment = QDateTime(QDate(2015, 3, 5), QTime(14, 7));
    return request;
}

// If the file can't be read, a marker text comes back instead of an empty array, so the failed
// comparison shows what went wrong.
QByteArray FileBytes(const QString &path)
{
    QByteArray bytes;
    return FileIo::readAll(path, bytes) ? bytes : QByteArrayLiteral("<unreadable>");
}

// The page moves under the cursor while it scrolls, so positions are given on the screen.
void SendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &screen)
{
    // The event carries both the target-local point and the screen point. The form stores the
    // screen point, as LastDown() is compared with a global position.
    QMouseEvent event(type, QPointF(target->mapFromGlobal(screen)), QPointF(screen), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// The print preview with every dialog answered in advance.
class TestPrintWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowAndButtons();
    void showAndZoom_data();
    void showAndZoom();
    void dragging_data();
    void dragging();
    void unreadableYearFileIsReported();
    void saveAs_data();
    void saveAs();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void openingThePdf_data();
    void openingThePdf();
    void failedSaveKeepsTheOldFile();
    void printerPreselection_data();
    void printerPreselection();
    void withoutPrinter();

private:
    // Opens a March preview for the layout with the proposed name "Dienstplan 03-2015" and shows
    // it; the caller owns the form.
    std::unique_ptr<TFormPrint> ShownForm(int layout, const QString &dataFolder = QString());

    // A new home is made in init; resetting the pointer in cleanup removes the temporary folder
    // and every file written to it.
    std::unique_ptr<TempHome> m_home;
    // Paths handed to the replaced desktop opener, in call order; cleared before each test.
    QStringList m_opened;
    // The value the replaced opener returns; openingThePdf sets it to false to stand for a file
    // that no program opens.
    bool m_openSucceeds = true;
};

void TestPrintWindow::initTestCase()
{
    ModalAnswers::setStrict(true);
    // The opener captures this test object, which lives for the whole run, so it is set once here
    // rather than per test.
    DesktopOpener::SetOpener([this](const QString &path) {
        m_opened.append(path);
        return m_openSucceeds;
    });
}

void TestPrintWindow::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // The save tests propose and list files in the documents folder, so the folder must exist
    // inside the fresh home.
    QVERIFY(QDir().mkpath(GetSpecialFolderPath(CSIDL_PERSONAL)));
    m_opened.clear();
    m_openSucceeds = true;
    // The queued answers and recorded texts of one test must not carry into the next, because
    // tests compare the exact count of texts.
    ModalAnswers::reset();
}

void TestPrintWindow::cleanup()
{
    m_home.reset();
    // PrinterIndex is global and withoutPrinter changes it; -1 is the value that
    // printerPreselection treats as none chosen.
    VarUnit::PrinterIndex = -1;
}

std::unique_ptr<TFormPrint> TestPrintWindow::ShownForm(int layout, const QString &dataFolder)
{
    auto form = std::make_unique<TFormPrint>();
    form->Request = MarchRequest(layout, dataFolder);
    form->PrintName = QStringLiteral("Dienstplan 03-2015");
    form->FormShow();
    form->show();
    return form;
}

void TestPrintWindow::windowAndButtons()
{
    auto form = ShownForm(PrintRequest::PlanPage);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Drucken"));
    QCOMPARE(form->frameGeometry().size().isValid(), true);
    // The form opens at 754 x 700 and can't be made smaller than 500 x 500; it can be maximised
    // but not minimised.
    QCOMPARE(form->size(), QSize(754, 700));
    QCOMPARE(form->minimumSize(), QSize(500, 500));
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);

    QStringList buttons;
    // Separators are recorded as "|", so the comparison below checks the order and grouping of the
    // buttons as well as their texts and tool tips.
    for (QAction *action : form->KorToolBar1->actions()) {
        if (action->isSeparator()) {
            buttons.append(QStringLiteral("|"));
            continue;
        }
        buttons.append(action->text() + QStringLiteral(": ") + action->toolTip());
        auto *button = qobject_cast<QToolButton *>(form->KorToolBar1->widgetForAction(action));
        QVERIFY(button);
        // Each button is 54 x 36; the process test clicks toolbar positions worked out from this
        // width.
        QCOMPARE(button->size(), QSize(54, 36));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(buttons,
             QStringList({ QStringLiteral("Zoom: Größe der Seitenansicht"), QStringLiteral("|"),
                           QStringLiteral("Drucken: Seite ausdrucken"),
                           QStringLiteral("Speichern: Seite als Bild- oder PDF-Datei speichern"),
                           QStringLiteral("|"), QStringLiteral("Hilfe: Hilfe"), QStringLiteral("|"),
                           QStringLiteral("Schließen: Dialog schließen") }));
    QCOMPARE(form->ImagePrint->cursor().shape(), Qt::PointingHandCursor);

    // Closing hides the form and releases the rendered page image.
    form->btnClose->trigger();
    QVERIFY(!form->isVisible());
    QVERIFY(form->Page().Image.isNull());
}

void TestPrintWindow::showAndZoom_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("plan page") << 1 << "Dienstplan für März 2015" << false;
    QTest::newRow("hours proof") << 2 << "Stundennachweis 03/2015" << false;
    // Only the year overview is landscape, so its page and preview sizes are the portrait ones
    // with width and height swapped.
    QTest::newRow("year overview") << 3 << "Jahresübersicht 2015" << true;
}

void TestPrintWindow::showAndZoom()
{
    QFETCH(int, layout);
    QFETCH(QString, caption);
    QFETCH(bool, landscape);
    const QString dataFolder = m_home->filePath(QStringLiteral("Daten/Anna/"));
    auto form = ShownForm(layout, dataFolder);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->CapPrintTitle->Caption(), caption);
    QCOMPARE(form->Page().Image.size(), landscape ? QSize(3350, 2400) : QSize(2400, 3350));

    // Turns a portrait size into its landscape form when needed, so one list of sizes serves all
    // three layouts.
    const auto size = [landscape](int width, int height) {
        return landscape ? QSize(height, width) : QSize(width, height);
    };
    // The opening preview is 1000 pixels on the long side: 2400 x 3350 scaled by 1000/3350 gives a
    // width of 716.4, kept as 716.
    QCOMPARE(form->ImagePrint->size(), size(716, 1000));
    QCOMPARE(form->ZoomStep(), 1);
    QScrollBar *vertical = form->ScrollboxPrint->verticalScrollBar();
    QScrollBar *horizontal = form->ScrollboxPrint->horizontalScrollBar();
    // Three presses cycle large (1075 x 1500, 1.5 times the opening size), then small (430 x 600,
    // 0.6 times), then back to the opening size. Each press starts with both scroll bars at their
    // maximum and must return them and the image to the origin.
    for (const QSize &expected : { size(1075, 1500), size(430, 600), size(716, 1000) }) {
        vertical->setValue(vertical->maximum());
        horizontal->setValue(horizontal->maximum());
        form->btnZoom->trigger();
        QCOMPARE(form->ImagePrint->size(), expected);
        QCOMPARE(form->ImagePrint->pixmap().size(), expected);
        QCOMPARE(vertical->value(), 0);
        QCOMPARE(horizontal->value(), 0);
        QCOMPARE(form->ImagePrint->pos(), QPoint(0, 0));
    }
    QCOMPARE(form->ZoomStep(), 1);

    // The preview averages the page: a shaded header cell stays #DADADA, the paper white.
    const QImage preview = form->ImagePrint->pixmap().toImage();
    const QImage &page = form->Page().Image;
    // Scale factors from page to preview. For the portrait page, 716/2400 maps page point (1000,
    // 165) to about (298, 49) in the preview.
    const double sx = double(preview.width()) / page.width();
    const double sy = double(preview.height()) / page.height();
    // The sampled paper point is centred horizontally and lies 300 page pixels above the bottom
    // edge.
    const QPoint paper(page.width() / 2, page.height() - 300);
    QCOMPARE(QColor(preview.pixel(int(paper.x() * sx), int(paper.y() * sy))), QColor(Qt::white));
    if (layout == PrintRequest::PlanPage) {
        const QRgb shade = preview.pixel(int(1000 * sx), int(165 * sy));
        // A tolerance of 6 on the red channel allows for the averaging, which blends neighbouring
        // page pixels into each preview pixel.
        QVERIFY2(qAbs(qRed(shade) - 0xDA) <= 6, qPrintable(QString::number(shade, 16)));
    }
}

void TestPrintWindow::dragging_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<bool>("scrolls");
    // Only a held left button scrolls. A release clears the press, so a later move does not scroll
    // even when it reports the left button.
    QTest::newRow("left button") << int(Qt::LeftButton) << false << true;
    QTest::newRow("right button") << int(Qt::RightButton) << false << false;
    QTest::newRow("moving after a release") << int(Qt::LeftButton) << true << false;
}

void TestPrintWindow::dragging()
{
    QFETCH(int, button);
    QFETCH(bool, releaseFirst);
    QFETCH(bool, scrolls);
    auto form = ShownForm(PrintRequest::PlanPage);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->btnZoom->trigger(); // large: room to scroll both ways
    QScrollBar *vertical = form->ScrollboxPrint->verticalScrollBar();
    QScrollBar *horizontal = form->ScrollboxPrint->horizontalScrollBar();
    // Starting at 100 on both bars needs room above 100 so the drag can move the page in both
    // directions.
    QVERIFY(vertical->maximum() > 100 && horizontal->maximum() > 100);
    vertical->setValue(100);
    horizontal->setValue(100);

    QWidget *image = form->ImagePrint;
    const QPoint start = image->mapToGlobal(QPoint(300, 300));
    const auto pressed = static_cast<Qt::MouseButton>(button);
    SendMouse(image, QEvent::MouseButtonPress, pressed, pressed, start);
    // LastDown() holds the screen point of the press; a release sets it to (-1, -1).
    QCOMPARE(form->LastDown(), start);
    Qt::MouseButtons held = pressed;
    if (releaseFirst) {
        SendMouse(image, QEvent::MouseButtonRelease, pressed, Qt::NoButton, start);
        QCOMPARE(form->LastDown(), QPoint(-1, -1));
        // Even a move that claims the left button is ignored until the next press.
        held = Qt::LeftButton;
    }
    // The page follows the hand: moving up and left scrolls down and right.
    SendMouse(image, QEvent::MouseMove, Qt::NoButton, held, start + QPoint(-20, -30));
    SendMouse(image, QEvent::MouseMove, Qt::NoButton, held, start + QPoint(-20, -40));
    // From press to last move the hand went 20 left and 40 up, so horizontal goes 100 to 120 and
    // vertical 100 to 140. Where the press did not count, both stay at 100.
    QCOMPARE(vertical->value(), scrolls ? 140 : 100);
    QCOMPARE(horizontal->value(), scrolls ? 120 : 100);

    if (scrolls) {
        // The scroll box keeps to its range.
        SendMouse(image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
                  start + QPoint(5000, 5000));
        QCOMPARE(vertical->value(), 0);
        QCOMPARE(horizontal->value(), 0);
    }
}

void TestPrintWindow::unreadableYearFileIsReported()
{
    const QString dataFolder = m_home->filePath(QStringLiteral("Daten/Anna/"));
    QVERIFY(QDir().mkpath(dataFolder));
    // A month file that is no plan at all.
    QVERIFY(
        FileIo::writeAll(dataFolder + QStringLiteral("04.2015.dpl"), QByteArray(7, '\xFF')).ok());
    // The Ok is queued before the form is built, because FormShow() already reports the bad file.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    auto form = ShownForm(PrintRequest::YearOverview, dataFolder);
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY2(ModalAnswers::shownTexts().first().startsWith(QStringLiteral("Fehlermeldung: ")),
             qPrintable(ModalAnswers::shownTexts().first()));
    QVERIFY(ModalAnswers::shownTexts().first().contains(QStringLiteral("04.2015.dpl")));
    // Despite the error the year page is still drawn at its landscape size and previewed at 1000 x
    // 716.
    QCOMPARE(form->Page().Image.size(), QSize(3350, 2400));
    QCOMPARE(form->ImagePrint->size(), QSize(1000, 716));
}

void TestPrintWindow::saveAs_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    // File types 1 to 4 are jpg, bmp, png and pdf. A chosen name keeps its extension when it
    // matches the type regardless of case ("Plan.JPG"); otherwise the type's extension is appended
    // ("Plan.jpeg" becomes "Plan.jpeg.jpg").
    QTest::newRow("pdf, proposed name") << "Dienstplan 03-2015" << 4 << "Dienstplan 03-2015.pdf";
    QTest::newRow("jpg kept in upper case") << "Plan.JPG" << 1 << "Plan.JPG";
    QTest::newRow("jpeg gets jpg") << "Plan.jpeg" << 1 << "Plan.jpeg.jpg";
    QTest::newRow("png chosen as bmp") << "Plan.png" << 2 << "Plan.png.bmp";
    QTest::newRow("png") << "Plan" << 3 << "Plan.png";
}

void TestPrintWindow::saveAs()
{
    QFETCH(QString, chosen);
    QFETCH(int, type);
    QFETCH(QString, written);
    auto form = ShownForm(PrintRequest::PlanPage);
    const QString documents = GetSpecialFolderPath(CSIDL_PERSONAL);
    QVERIFY(documents.startsWith(m_home->path()));

    // The text answers the save dialog with the full path, and the file type answers its type
    // list.
    ModalAnswers::queueText(documents + chosen);
    ModalAnswers::queueFileType(type);
    // Only a PDF save asks whether to open the file; answering No keeps the opener unused.
    if (type == 4)
        ModalAnswers::queueButton(ModalAnswers::Button::No);
    form->btnSave->trigger();

    // The first recorded text is the save dialog's title followed by the proposed path, which is
    // the documents folder plus PrintName.
    QStringList expected { QStringLiteral("Speichern unter...: ") + documents
                           + QStringLiteral("Dienstplan 03-2015") };
    if (type == 4)
        expected.append(OpenQuestion);
    QCOMPARE(ModalAnswers::shownTexts(), expected);
    // Exactly one file is written, under the expected name.
    QCOMPARE(QDir(documents).entryList(QDir::Files), QStringList(written));
    QByteArray bytes;
    // The saved bytes must equal a fresh encoding of the same page image in the chosen type.
    QVERIFY(EncodePageFile(form->Page().Image, static_cast<PageFileType>(type), bytes).ok());
    QCOMPARE(FileBytes(documents + written), bytes);
    QVERIFY(m_opened.isEmpty());
}

void TestPrintWindow::overwriteQuestion_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("No keeps the old file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void TestPrintWindow::overwriteQuestion()
{
    QFETCH(bool, overwrite);
    auto form = ShownForm(PrintRequest::PlanPage);
    const QString folder = m_home->filePath(QStringLiteral("Ablage/"));
    QVERIFY(QDir().mkpath(folder));
    // The question concerns the name with ".bmp" appended, not the name as typed, so the file
    // "Plan.png" must stay untouched either way.
    const QString target = folder + QStringLiteral("Plan.png.bmp");
    const QByteArray old("BM damaged");
    QVERIFY(FileIo::writeAll(target, old).ok());
    // A file of the chosen name as typed is no reason to ask.
    QVERIFY(FileIo::writeAll(folder + QStringLiteral("Plan.png"), "png").ok());

    ModalAnswers::queueText(folder + QStringLiteral("Plan.png"));
    ModalAnswers::queueFileType(2);
    ModalAnswers::queueButton(overwrite ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    form->btnSave->trigger();

    // Two texts are expected: the save dialog's title, then the overwrite question.
    QCOMPARE(ModalAnswers::shownTexts().size(), 2);
    QCOMPARE(ModalAnswers::shownTexts().at(1),
             QStringLiteral("Bestätigung: Die Datei \"") + target
                 + QStringLiteral("\" existiert bereits! Überschreiben?"));
    // The save leaves no override cursor behind, whichever answer is given.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QByteArray bmp;
    QVERIFY(EncodePageFile(form->Page().Image, PageFileType::Bmp, bmp).ok());
    // No leaves the old bytes in place; Yes replaces them with the BMP encoding of the page.
    QCOMPARE(FileBytes(target), overwrite ? bmp : old);
    QCOMPARE(FileBytes(folder + QStringLiteral("Plan.png")), QByteArray("png"));
}

void TestPrintWindow::openingThePdf_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("openSucceeds");
    QTest::newRow("No") << false << true;
    QTest::newRow("Yes") << true << true;
    QTest::newRow("Yes, but no program takes it") << true << false;
}

void TestPrintWindow::openingThePdf()
{
    QFETCH(bool, yes);
    QFETCH(bool, openSucceeds);
    // The opener's result is set before the save, because the open question comes at its end.
    m_openSucceeds = openSucceeds;
    auto form = ShownForm(PrintRequest::HoursProof);
    form->PrintName = QStringLiteral("Stundennachweis 03-2015");
    const QString path
        = GetSpecialFolderPath(CSIDL_PERSONAL) + QStringLiteral("Stundennachweis 03-2015");
    ModalAnswers::queueText(path);
    ModalAnswers::queueFileType(4);
    ModalAnswers::queueButton(yes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    // When the opener fails, one more message appears and needs its own Ok, which makes three
    // texts instead of two.
    if (!openSucceeds)
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    form->btnSave->trigger();
    QCOMPARE(ModalAnswers::shownTexts().at(1), OpenQuestion);
    // The opener receives the typed path with ".pdf" appended, and only when the answer is Yes.
    QCOMPARE(m_opened, yes ? QStringList(path + QStringLiteral(".pdf")) : QStringList());
    QCOMPARE(ModalAnswers::shownTexts().size(), openSucceeds ? 2 : 3);
    // The PDF is written whatever the answer, and it starts with a PDF 1.4 header.
    QVERIFY(FileBytes(path + QStringLiteral(".pdf")).startsWith("%PDF-1.4"));
}

void TestPrintWindow::failedSaveKeepsTheOldFile()
{
    auto form = ShownForm(PrintRequest::PlanPage);
    const QString target = GetSpecialFolderPath(CSIDL_PERSONAL) + QStringLiteral("Plan.pdf");
    // An existing short PDF, which must survive a save that fails.
    const QByteArray old("%PDF-1.4 cut");
    QVERIFY(FileIo::writeAll(target, old).ok());
    ModalAnswers::queueText(target);
    ModalAnswers::queueFileType(4);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes); // overwrite
    ModalAnswers::queueButton(ModalAnswers::Button::Ok); // the failure
    {
        // The limit object lives only inside this block, so the checks below run without it. Where
        // the limit cannot take effect, the test is skipped.
        FileSizeLimit disk(4096);
        if (!disk.isActive())
            QSKIP("no file size limits here");
        form->btnSave->trigger();
    }
    QCOMPARE(ModalAnswers::shownTexts().size(), 3);
    // The failure message names the file only, not its folder.
    QCOMPARE(
        ModalAnswers::shownTexts().at(2),
        QStringLiteral("Fehlermeldung: Die Datei \"Plan.pdf\" konnte nicht gespeichert werden!"));
    // The old file is intact, and no other file is left beside it in the documents folder.
    QCOMPARE(FileBytes(target), old);
    QCOMPARE(QDir(GetSpecialFolderPath(CSIDL_PERSONAL)).entryList(QDir::Files),
             QStringList(QStringLiteral("Plan.pdf")));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // After the failure the preview stays open.
    QVERIFY(form->isVisible());
}

void TestPrintWindow::printerPreselection_data()
{
    QTest::addColumn<int>("printerIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    // Rows: an index beyond the printer count falls back to 0, as does -1. An index above 255 also
    // falls back to 0 even when that printer exists (256 of 300). With no printers the result is
    // -1.
    QTest::newRow("7 of three: the first") << 7 << 3 << 0;
    QTest::newRow("2 of three: the third") << 2 << 3 << 2;
    QTest::newRow("none chosen") << -1 << 3 << 0;
    QTest::newRow("the last of 300") << 255 << 300 << 255;
    QTest::newRow("beyond 255") << 256 << 300 << 0;
    QTest::newRow("no printers") << 0 << 0 << -1;
}

void TestPrintWindow::printerPreselection()
{
    QFETCH(int, printerIndex);
    QFETCH(int, count);
    QFETCH(int, selected);
    QCOMPARE(TFormPrinterChange::PreselectedIndex(printerIndex, count), selected);
}

void TestPrintWindow::withoutPrinter()
{
    // Runs only on a system without printers.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this system has printers");
    auto form = ShownForm(PrintRequest::PlanPage);
    // Index 0 is stored even though no printer exists.
    VarUnit::PrinterIndex = 0;
    // The answers are used in order: the "no printer found" message, then the printer dialog, then
    // the failure of printing.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok); // no printer found
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &change = static_cast<TFormPrinterChange &>(dialog);
        QCOMPARE(change.windowTitle(), QStringLiteral("Drucken"));
        QCOMPARE(change.ComboBox_Printer->count(), 0);
        // The timer handler is called directly to update the buttons; with an empty list the setup
        // button stays disabled.
        change.Timer1Timer();
        QVERIFY(!change.Button_Setup->isEnabled());
        change.Button_Print->click();
    });
    ModalAnswers::queueButton(ModalAnswers::Button::Ok); // printing failed
    form->btnPrint->trigger();
    // Pressing print with no printer stores -1.
    QCOMPARE(VarUnit::PrinterIndex, -1);
    const QStringList shown = ModalAnswers::shownTexts();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).startsWith(QStringLiteral("Information: Es wurde kein Drucker gefunden!")));
    QVERIFY(shown.at(0).contains(QStringLiteral("\"CUPS-PDF\"")));
    QCOMPARE(shown.at(1),
             QStringLiteral("Fehlermeldung: Es ist kein gültiger Drucker ausgewählt!"));
    QVERIFY(form->isVisible());

    // Escape cancels and keeps the index.
    VarUnit::PrinterIndex = 4;
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    ModalAnswers::queueDialogHandler(
        [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    form->btnPrint->trigger();
    QCOMPARE(VarUnit::PrinterIndex, 4);
    // Escape adds only the "no printer found" text, so there is no failure message this time.
    QCOMPARE(ModalAnswers::shownTexts().size(), 3);
}

QTEST_MAIN(TestPrintWindow)
#include "TestPrintWindow.moc"
