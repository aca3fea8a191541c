/*
 * Drives the scan form TFormScan against SANE's test scanners, which SaneTestDevices configures,
 * and answers every modal dialog ahead of time through ModalAnswers in strict mode. Each test gets
 * a fresh temporary home from init, plus a documents folder that exists only once something is
 * saved there. ScannedForm opens the form and runs one scan through the settings dialog that
 * QueueDeviceDialog answers. The tests then check the status line, buttons, size fields, preview
 * and written files, and compare the recorded text of every message shown word for word. Answers
 * must be queued before the call that opens their dialog, because that call only returns once the
 * dialog has closed.
 */
#include "FileSizeLimit.h"
#include "SaneTestDevices.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "controls/KorListBox.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "data/VarUnit.h"
#include "gui/MessageBoxes.h"
#include "gui/ModalAnswers.h"
#include "scanwindows/ScanUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

namespace {

// Expected text of the information message shown when no source exists: the information caption, a
// colon, then the German notice. withoutSourcesTellsTheUser expects it once when the form opens
// and again from the chooser.
const QString NoSourceInformation = MessageCaption(MessageKind::Information)
    + QStringLiteral(": Es wurde kein Quellgerät gefunden! Überprüfen Sie bitte Ihren Scanner und "
                     "rufen Sie diese Funktion erneut auf.");

// Works the scanner's settings dialog: picks the colour mode by its label, then "Scannen" (or
// "Abbrechen"); before that, optionally something on the scan dialog's scanner.
void QueueDeviceDialog(const QString &mode, bool scan = true,
                       const std::function<void()> &before = {})
{
    // The handler runs when the next modal dialog opens and must close it itself by clicking one
    // of its buttons.
    ModalAnswers::queueDialogHandler([mode, scan, before](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Scannereinstellungen"));
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox_mode"));
        QVERIFY(box);
        // findText gives -1 for a label the box does not offer, which clears the selection, so the
        // QCOMPARE after it catches a wrong mode name.
        box->setCurrentIndex(box->findText(mode));
        QCOMPARE(box->currentText(), mode);
        // The callback runs after the mode is set and before the scan starts;
        // deviceErrorKeepsThePreviousPage uses it to set an option on the device while the dialog
        // is open.
        if (before)
            before();
        // With scan set to false, btnCancel is clicked instead;
        // cancelInTheDeviceDialogChangesNothing relies on this.
        dialog
            .findChild<TVistaQuadButton *>(scan ? QStringLiteral("btnScan")
                                                : QStringLiteral("btnCancel"))
            ->Click();
    });
}

QString StatusText(const TFormScan &form)
{
    return form.StatusInfo->Caption();
}

// How the record names the save dialog: its title and the proposed path.
QString SaveDialog(const QString &folder)
{
    // savesThePage and asksBeforeOverwriting expect exactly this text, so the proposed path is the
    // folder followed by a slash and no file name.
    return QStringLiteral("Speichern unter...: ") + QDir(folder).path() + u'/';
}

bool IsWhite(const QImage &image, int x, int y)
{
    // The mask drops the alpha byte, so only pure white counts: any channel below 0xFF makes the
    // pixel not white.
    return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

// The scan dialog and the source chooser against SANE's virtual test scanner, every message
// and file dialog answered in advance.
class TestScanUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void withoutSourcesTellsTheUser();
    void choosesASource();
    void scansAPage_data();
    void scansAPage();
    void turnsThePage();
    void sizeFieldsKeepTheProportions();
    void savesThePage_data();
    void savesThePage();
    void refusesBadSizes_data();
    void refusesBadSizes();
    void asksBeforeOverwriting();
    void failedWriteKeepsTheOldFile();
    void cancelInTheDeviceDialogChangesNothing();
    void deviceErrorKeepsThePreviousPage();
    void stopEndsTheTransfer();
    void closingDuringTheTransferStopsIt();

private:
    // Creates, shows and activates a form; the search for sources already happens here, so answers
    // to its messages must be queued first.
    std::unique_ptr<TFormScan> ShownForm();
    // A form holding a grey or colour A4 page at 50 dpi (413 x 584).
    std::unique_ptr<TFormScan> ScannedForm(const QString &mode = QStringLiteral("Graustufen"));

    // Lives for the whole test case; each test rewrites its configuration through configure before
    // opening a form.
    SaneTestDevices m_devices;
    // Recreated by init and destroyed by cleanup, so no file written by one test is seen by the
    // next.
    std::unique_ptr<TempHome> m_home;
    // Ends with a slash, so file names are appended to it directly.
    QString m_documents;
};

void TestScanUnit::initTestCase()
{
    // A failure in initTestCase stops the whole test case, so no test runs without working test
    // devices.
    QVERIFY(m_devices.isValid());
    // Strict mode makes a dialog with no queued answer fail the test, as refusesBadSizes relies
    // on.
    ModalAnswers::setStrict(true);
}

void TestScanUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // Missing until the first scan is saved.
    m_documents = m_home->filePath(QStringLiteral("Documents/Turvalo/Dokumente/Anna/"));
    // The form proposes this global folder in its save dialog; it points into the temporary home
    // of this test.
    VarUnit::UserDocumentsFolder = m_documents;
    // The default configuration for every test; stopEndsTheTransfer and
    // closingDuringTheTransferStopsIt replace it with a slow one before opening their form.
    QVERIFY(m_devices.configure("test\n", SaneTestDevices::A4Conf("Gray", 2)));
    // Clears answers and recorded texts left by the previous test, so shownTexts starts empty.
    ModalAnswers::reset();
}

void TestScanUnit::cleanup()
{
    m_home.reset();
    // Cleared so that nothing after the test points into a home that has just been deleted.
    VarUnit::UserDocumentsFolder.clear();
}

std::unique_ptr<TFormScan> TestScanUnit::ShownForm()
{
    auto form = std::make_unique<TFormScan>();
    form->show();
    // Making the form the active window lets focus and key events reach its fields.
    QApplication::setActiveWindow(form.get());
    return form;
}

std::unique_ptr<TFormScan> TestScanUnit::ScannedForm(const QString &mode)
{
    auto form = ShownForm();
    // Queued first, because btnScanClick opens the settings dialog modally and returns only after
    // the scan.
    QueueDeviceDialog(mode);
    form->btnScanClick();
    return form;
}

void TestScanUnit::withoutSourcesTellsTheUser()
{
    // A configuration with only a comment line offers no scanner.
    QVERIFY(m_devices.configure("# no scanners\n"));
    // The Ok is queued before ShownForm, because the form reports the missing source while
    // opening.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    auto form = ShownForm();
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { NoSourceInformation });
    QCOMPARE(form->windowTitle(), QStringLiteral("Dokument scannen"));
    QCOMPARE(form->size(), QSize(537, 610));
    QCOMPARE(StatusText(*form), QStringLiteral("Kein Quellgerät gefunden"));
    // -1 means no source is selected.
    QCOMPARE(form->SelectIndex(), -1);
    QVERIFY(!form->Twain().IsLoaded());
    QVERIFY(!form->btnScan->isEnabled());
    QVERIFY(!form->btnSave->isEnabled());
    QVERIFY(!form->btnRotate->isEnabled());
    // With no page, both size fields show 0.
    QCOMPARE(form->EditWidth->text(), QStringLiteral("0"));
    QCOMPARE(form->EditHeight->text(), QStringLiteral("0"));
    QVERIFY(!form->EditWidth->isEnabled());

    // The chooser says the same once more and opens empty.
    ModalAnswers::reset();
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // Starts at -1, so the later comparison with 0 also proves that the handler ran.
    int lines = -1;
    ModalAnswers::queueDialogHandler([&lines](QDialog &chooser) {
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Quellgerät wählen..."));
        QCOMPARE(chooser.size(), QSize(321, 201));
        lines = chooser.findChild<TKorListBox *>(QStringLiteral("ListBoxSource"))->count();
        // With an empty list, OK stays disabled and only Cancel can close the chooser.
        QVERIFY(!chooser.findChild<TVistaQuadButton *>(QStringLiteral("btnOK"))->isEnabled());
        chooser.findChild<TVistaQuadButton *>(QStringLiteral("btnCancel"))->Click();
    });
    form->btnSelectClick();
    QCOMPARE(lines, 0);
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { NoSourceInformation });
    QCOMPARE(StatusText(*form), QStringLiteral("Kein Quellgerät gefunden"));

    // Scanning without a source stops without a word.
    ModalAnswers::reset();
    // No answer is queued: in strict mode any message would fail, and the empty shownTexts
    // confirms none appeared.
    form->btnScanClick();
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    QVERIFY(form->ScanBitmap().isNull());
}

void TestScanUnit::choosesASource()
{
    auto form = ShownForm();
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    // With scanners present, the first one is selected without asking.
    QCOMPARE(form->SelectIndex(), 0);
    QCOMPARE(StatusText(*form), QStringLiteral("Quellgerät: Noname frontend-tester"));
    QVERIFY(form->btnScan->isEnabled());
    QVERIFY(!form->btnSave->isEnabled());

    // The chooser lists both test scanners with the current one selected; the second is taken.
    QStringList lines;
    ModalAnswers::queueDialogHandler([&lines](QDialog &chooser) {
        auto *list = chooser.findChild<TKorListBox *>(QStringLiteral("ListBoxSource"));
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        chooser.findChild<TVistaQuadButton *>(QStringLiteral("btnOK"))->Click();
    });
    form->btnSelectClick();
    // Both test scanners have the same name, so only SelectIndex tells them apart.
    QCOMPARE(lines, QStringList(2, QStringLiteral("Noname frontend-tester")));
    QCOMPARE(form->SelectIndex(), 1);
    QVERIFY(form->btnScan->isEnabled());
    // The chooser unloads SANE when it goes; the next scan loads it again.
    QVERIFY(!form->Twain().IsLoaded());

    // Cancel keeps the choice.
    ModalAnswers::queueDialogHandler([](QDialog &chooser) {
        // The row is changed before Cancel, so the unchanged index shows that Cancel discards it.
        chooser.findChild<TKorListBox *>(QStringLiteral("ListBoxSource"))->setCurrentRow(0);
        chooser.findChild<TVistaQuadButton *>(QStringLiteral("btnCancel"))->Click();
    });
    form->btnSelectClick();
    QCOMPARE(form->SelectIndex(), 1);

    // Nothing selected: no source, no scanning.
    ModalAnswers::queueDialogHandler([](QDialog &chooser) {
        // With no row selected, OK is disabled; accept() closes the chooser anyway, to test how
        // the form handles an accepted chooser with no choice.
        chooser.findChild<TKorListBox *>(QStringLiteral("ListBoxSource"))->clearSelection();
        auto *ok = chooser.findChild<TVistaQuadButton *>(QStringLiteral("btnOK"));
        QVERIFY(!ok->isEnabled());
        chooser.accept();
    });
    form->btnSelectClick();
    QCOMPARE(form->SelectIndex(), -1);
    QCOMPARE(StatusText(*form), QStringLiteral("Kein Quellgerät gefunden"));
    QVERIFY(!form->btnScan->isEnabled());
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestScanUnit::scansAPage_data()
{
    // mode is the combo box label; colour says whether the page must contain non-grey pixels.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("colour");
    QTest::newRow("grey") << QStringLiteral("Graustufen") << false;
    QTest::newRow("colour") << QStringLiteral("Farbe") << true;
}

void TestScanUnit::scansAPage()
{
    QFETCH(QString, mode);
    QFETCH(bool, colour);
    auto form = ScannedForm(mode);
    // On failure, every shown text is printed, joined by '|'.
    QVERIFY2(ModalAnswers::shownTexts().isEmpty(),
             qPrintable(ModalAnswers::shownTexts().join(u'|')));
    const QImage page = form->ScanBitmap();
    QCOMPARE(page.size(), QSize(413, 584));
    bool coloured = false;
    // Samples every seventh row and every third column and stops at the first pixel whose channels
    // differ; a grey scan must have none.
    for (int y = 0; y < page.height() && !coloured; y += 7)
        for (int x = 0; x < page.width() && !coloured; x += 3) {
            const QRgb pixel = page.pixel(x, y);
            coloured = qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
        }
    QCOMPARE(coloured, colour);
    QCOMPARE(form->EditWidth->text(), QStringLiteral("413"));
    QCOMPARE(form->EditHeight->text(), QStringLiteral("584"));
    // After a scan, all five controls are enabled; the name of the first disabled one is printed.
    for (QWidget *control : std::initializer_list<QWidget *> {
             form->btnSave, form->btnRotate, form->EditWidth, form->EditHeight, form->btnScan })
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // ScanAction is false again and SANE is unloaded once the transfer has ended.
    QVERIFY(!form->ScanAction());
    QVERIFY(!form->ProgressScan->isVisible());
    QVERIFY(!form->Twain().IsLoaded());

    // Upright: 475 high and round(475 x 413 / 584) = 336 wide, centred from column 2.
    const QImage preview = form->PreviewImage();
    // Within the 340 columns, 336 page columns from column 2 to 337 leave columns 0, 1, 338 and
    // 339 white.
    QCOMPARE(preview.size(), QSize(340, 475));
    QVERIFY(IsWhite(preview, 1, 200));
    QVERIFY(IsWhite(preview, 338, 200));
    int drawn = 0;
    // Counts non-white page columns on row 200; more than 200 of the 336 must be drawn, since the
    // test pattern has white parts of its own.
    for (int x = 2; x < 338; ++x)
        drawn += !IsWhite(preview, x, 200);
    QVERIFY2(drawn > 200, qPrintable(QString::number(drawn)));
}

void TestScanUnit::turnsThePage()
{
    auto form = ScannedForm(QStringLiteral("Farbe"));
    // A copy in a fixed format, taken before turning, to compare against after a full turn.
    const QImage scanned = form->ScanBitmap().convertToFormat(QImage::Format_RGB32);
    form->btnRotateClick();
    // One quarter turn swaps the sides: 413 x 584 becomes 584 x 413.
    QCOMPARE(form->ScanBitmap().size(), QSize(584, 413));
    QCOMPARE(form->EditWidth->text(), QStringLiteral("584"));
    QCOMPARE(form->EditHeight->text(), QStringLiteral("413"));
    // Now landscape: the full preview width, white above and below.
    QVERIFY(!IsWhite(form->PreviewImage(), 0, 237) || !IsWhite(form->PreviewImage(), 5, 240));
    QVERIFY(IsWhite(form->PreviewImage(), 170, 10));
    // Three more quarter turns complete four, which must restore the original pixels and sizes.
    for (int i = 0; i < 3; ++i)
        form->btnRotateClick();
    QCOMPARE(form->ScanBitmap(), scanned);
    QCOMPARE(form->EditWidth->text(), QStringLiteral("413"));
}

void TestScanUnit::sizeFieldsKeepTheProportions()
{
    auto form = ScannedForm();
    form->activateWindow();
    // Waits until the form is really active, so that setFocus and the typed keys reach the field.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Typing into the width drives the height: round(200 x 584 / 413) = 283.
    form->EditWidth->setFocus();
    QCOMPARE(QApplication::focusWidget(), form->EditWidth);
    form->EditWidth->selectAll();
    // The letters, comma and minus are swallowed, leaving "200" from the keys 2, 0 and 0.
    QTest::keyClicks(form->EditWidth, QStringLiteral("2x0,0-"));
    QCOMPARE(form->EditWidth->text(), QStringLiteral("200"));
    QCOMPARE(form->EditHeight->text(), QStringLiteral("283"));
    // Width 20 gives round(20 x 584 / 413) = round(28.28) = 28.
    QTest::keyClick(form->EditWidth, Qt::Key_Backspace);
    QCOMPARE(form->EditWidth->text(), QStringLiteral("20"));
    QCOMPARE(form->EditHeight->text(), QStringLiteral("28"));
    // Paste is a key too, and swallowed.
    QTest::keyClick(form->EditWidth, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->EditWidth->text(), QStringLiteral("20"));
    // Emptied: the other field stays.
    form->EditWidth->selectAll();
    QTest::keyClick(form->EditWidth, Qt::Key_Backspace);
    QCOMPARE(form->EditWidth->text(), QString());
    QCOMPARE(form->EditHeight->text(), QStringLiteral("28"));

    // Tab moves on to the height, which then drives the width.
    QTest::keyClick(form->EditWidth, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->EditHeight);
    form->EditHeight->selectAll();
    // Height 1168 gives width 1168 x 413 / 584 = 826 exactly, since 1168 is twice 584.
    QTest::keyClicks(form->EditHeight, QStringLiteral("1168"));
    QCOMPARE(form->EditWidth->text(), QStringLiteral("826"));

    // A number beyond 32 bits: the conversion's message, the width unchanged.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // setText starts the same handler as typing; the failed conversion shows its message and
    // leaves the width alone.
    form->EditHeight->setText(QStringLiteral("9999999999"));
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { StandardMessageCaption(StandardMessage::Error)
                           + QStringLiteral(": '9999999999' ist kein gültiger Integerwert") });
    QCOMPARE(form->EditWidth->text(), QStringLiteral("826"));
}

void TestScanUnit::savesThePage_data()
{
    // chosen is the name typed into the save dialog, type the chosen file type filter, written the
    // name expected on disk; per these rows, 1 writes .jpg, 3 .png and 4 .pdf.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::newRow("PNG") << QStringLiteral("scan") << 3 << QStringLiteral("scan.png");
    QTest::newRow("PDF") << QStringLiteral("scan") << 4 << QStringLiteral("scan.pdf");
    // An extension that matches the chosen type is kept even in capitals.
    QTest::newRow("PDF in capitals stays")
        << QStringLiteral("scan.PDF") << 4 << QStringLiteral("scan.PDF");
    // An extension for another type stays, and the type's own extension is appended after it.
    QTest::newRow("JPG after another extension")
        << QStringLiteral("scan.png") << 1 << QStringLiteral("scan.png.jpg");
}

void TestScanUnit::savesThePage()
{
    QFETCH(QString, chosen);
    QFETCH(int, type);
    QFETCH(QString, written);
    auto form = ScannedForm(QStringLiteral("Farbe"));
    // Roughly half of 413 x 584, so the saved page is a scaled copy of the scan.
    form->EditWidth->setText(QStringLiteral("206"));
    form->EditHeight->setText(QStringLiteral("292"));
    // Answers are used in order: first the name, then the file type.
    ModalAnswers::queueText(m_documents + chosen);
    ModalAnswers::queueFileType(type);
    form->btnSaveClick();
    // The dialog starts in the documents folder with no name.
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { SaveDialog(m_documents) });
    QVERIFY(form->SaveScanOK);
    // The folder is created by the save, and it holds the single expected file.
    QCOMPARE(QDir(m_documents).entryList(QDir::Files), QStringList { written });
    const QString path = m_documents + written;
    if (type == 4) {
        // pdfimages -list prints a table of the images embedded in the PDF.
        QProcess pdfimages;
        pdfimages.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
        QVERIFY(pdfimages.waitForFinished(30000));
        QCOMPARE(pdfimages.exitCode(), 0);
        const QStringList lines
            = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3); // two header lines, one image
        // simplified collapses the padding, so a split by spaces gives the columns; in pdfimages
        // output, 3 and 4 are width and height, 5 the colour space and 8 the encoding.
        const QStringList columns = lines.at(2).simplified().split(u' ');
        QCOMPARE(columns.at(3), QStringLiteral("206"));
        QCOMPARE(columns.at(4), QStringLiteral("292"));
        QCOMPARE(columns.at(5), QStringLiteral("rgb"));
        QCOMPARE(columns.at(8), QStringLiteral("jpeg"));
    } else {
        // PNG and JPEG are read back with QImage to check the pixel size.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(206, 292));
        // The page is the scan fitted exactly; nothing of the white paper shows.
        QVERIFY(!IsWhite(image, 103, 146) || !IsWhite(image, 50, 50));
    }
}

void TestScanUnit::refusesBadSizes_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");
    // Two captions: the conversion's standard error for text that is not a number, and the form's
    // own error for numbers out of range.
    const QString error = StandardMessageCaption(StandardMessage::Error) + QStringLiteral(": ");
    const QString own = MessageCaption(MessageKind::Error) + QStringLiteral(": ");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("584")
                          << own
            + QStringLiteral("Die Seite muss mindestens 1 Pixel breit und 1 Pixel hoch sein!");
    // An empty field fails the conversion with an empty name between the quotes.
    QTest::newRow("empty") << QStringLiteral("413") << QString()
                           << error + QStringLiteral("'' ist kein gültiger Integerwert");
    // 4294967296 is 2^32, one more than the largest 32-bit unsigned value.
    QTest::newRow("beyond 32 bits")
        << QStringLiteral("4294967296") << QStringLiteral("1")
        << error + QStringLiteral("'4294967296' ist kein gültiger Integerwert");
    // 30000 is beyond the limit of 20000 named in the message.
    QTest::newRow("too large to allocate")
        << QStringLiteral("30000") << QStringLiteral("42420")
        << own + QStringLiteral("Die Seite darf höchstens 20000 x 20000 Pixel groß sein!");
}

void TestScanUnit::refusesBadSizes()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, message);
    auto form = ScannedForm();
    form->EditWidth->setText(width);
    form->EditHeight->setText(height);
    // One Ok answers the one expected message.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // No file name is queued: in strict mode a save dialog would fail the test.
    form->btnSaveClick();
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { message });
    QVERIFY(!form->SaveScanOK);
    // The documents folder still does not exist, so the refused save created nothing.
    QVERIFY(!QFileInfo::exists(m_documents));
}

void TestScanUnit::asksBeforeOverwriting()
{
    auto form = ScannedForm();
    // Created here, because the folder only appears with the first save.
    QVERIFY(QDir().mkpath(m_documents));
    const QString path = m_documents + QStringLiteral("scan.png");
    // These bytes stand in for an existing file, and their survival is checked after the No
    // answer.
    const QByteArray damaged("\x89PNG broken");
    QVERIFY(WriteBytes(path, damaged));
    // The question shows the path with native separators.
    const QString question = MessageCaption(MessageKind::Question)
        + QStringLiteral(": Die Datei \"") + QDir::toNativeSeparators(path)
        + QStringLiteral("\" existiert bereits! Überschreiben?");

    ModalAnswers::queueText(m_documents + QStringLiteral("scan"));
    ModalAnswers::queueFileType(3);
    // Answers for dialog name, file type and overwrite question, in the order the save asks for
    // them.
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    form->btnSaveClick();
    // Both texts appear in order: first the save dialog, then the overwrite question.
    QCOMPARE(ModalAnswers::shownTexts(), QStringList({ SaveDialog(m_documents), question }));
    QCOMPARE(ReadBytes(path), damaged);
    QVERIFY(!form->SaveScanOK);

    ModalAnswers::queueText(m_documents + QStringLiteral("scan"));
    ModalAnswers::queueFileType(3);
    // This time Yes overwrites the file with the full 413 x 584 page.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    form->btnSaveClick();
    QVERIFY(form->SaveScanOK);
    QCOMPARE(QImage(path).size(), QSize(413, 584));
}

void TestScanUnit::failedWriteKeepsTheOldFile()
{
    auto form = ScannedForm(QStringLiteral("Farbe"));
    QVERIFY(QDir().mkpath(m_documents));
    const QString path = m_documents + QStringLiteral("scan.bmp");
    const QByteArray old("BM old page");
    QVERIFY(WriteBytes(path, old));
    // The full name, extension included, is typed; type 2 writes .bmp here.
    ModalAnswers::queueText(path);
    ModalAnswers::queueFileType(2);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Yes allows the overwrite; Ok answers the error message that follows the failed write.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    {
        // A 413 x 584 colour bitmap needs far more than 4096 bytes, so writing it must fail while
        // this limit is in force; the limit ends with the block.
        FileSizeLimit limit(4096);
        if (!limit.isActive())
            QSKIP("no file size limits on this system");
        form->btnSaveClick();
    }
    // Three texts: the save dialog, the overwrite question and the error.
    QCOMPARE(ModalAnswers::shownTexts().size(), 3);
    QVERIFY(ModalAnswers::shownTexts().at(2).startsWith(MessageCaption(MessageKind::Error)));
    QCOMPARE(ReadBytes(path), old);
    QVERIFY(!form->SaveScanOK);
    // Only the old file remains, with no second file left beside it.
    QCOMPARE(QDir(m_documents).entryList(QDir::Files), QStringList { QStringLiteral("scan.bmp") });
}

void TestScanUnit::cancelInTheDeviceDialogChangesNothing()
{
    auto form = ScannedForm();
    // Turned first, so a page replaced by the cancelled scan would show as a changed size.
    form->btnRotateClick();
    const QImage turned = form->ScanBitmap();
    QueueDeviceDialog(QStringLiteral("Farbe"), false);
    form->btnScanClick();
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    QCOMPARE(form->ScanBitmap(), turned);
    // Still 584 wide, the turned width.
    QCOMPARE(form->EditWidth->text(), QStringLiteral("584"));
    QVERIFY(form->btnSave->isEnabled());
    QVERIFY(form->btnScan->isEnabled());
    QVERIFY(!form->Twain().IsLoaded());
}

void TestScanUnit::deviceErrorKeepsThePreviousPage()
{
    auto form = ScannedForm();
    const QImage page = form->ScanBitmap();
    // The lambda captures the raw pointer; the form outlives the scan call.
    TFormScan *scan = form.get();
    // While the device dialog is open, SANE is loaded, so the option can make the test backend
    // report an I/O error when reading.
    QueueDeviceDialog(QStringLiteral("Farbe"), true, [scan] {
        QVERIFY(
            scan->Twain().SetOption("read-return-value", QStringLiteral("SANE_STATUS_IO_ERROR")));
    });
    // Ok for the error message about the failed transfer.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    form->btnScanClick();
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { MessageCaption(MessageKind::Error)
                           + QStringLiteral(": Der Scanvorgang ist fehlgeschlagen!\r\nBei der "
                                            "Übertragung vom Quellgerät ist ein Fehler "
                                            "aufgetreten.") });
    QCOMPARE(form->ScanBitmap(), page);
    QCOMPARE(form->EditHeight->text(), QStringLiteral("584"));
    QVERIFY(form->btnScan->isEnabled());
    QVERIFY(!form->Twain().IsLoaded());
}

void TestScanUnit::stopEndsTheTransfer()
{
    // A slow scanner: small blocks with a pause after each.
    QVERIFY(m_devices.configure("test\n",
                                SaneTestDevices::A4Conf("Gray", 1)
                                    + "read-limit true\nread-limit-size 2048\nread-delay "
                                      "true\nread-delay-duration 2000\n"));
    auto form = ShownForm();
    // Every value the progress bar takes during the transfer.
    QList<int> seen;
    bool scanRunning = false;
    connect(form->ProgressScan, &QProgressBar::valueChanged, form.get(), [&](int value) {
        seen.append(value);
        // At the second recorded value, if it is above 0, the transfer is under way; the state is
        // recorded and Stop is pressed from inside the signal.
        if (value > 0 && seen.size() == 2) {
            scanRunning = form->ScanAction() && !form->btnScan->isEnabled()
                && form->ProgressScan->isVisible() && form->btnStop->isVisible();
            form->btnStop->Click();
        }
    });
    QueueDeviceDialog(QStringLiteral("Graustufen"));
    form->btnScanClick();
    QVERIFY(scanRunning);
    // The last value stays under 100, so the transfer did not finish.
    QVERIFY(seen.last() < 100);
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    QVERIFY(form->ScanBitmap().isNull());
    QCOMPARE(form->EditWidth->text(), QStringLiteral("0"));
    QVERIFY(!form->btnSave->isEnabled());
    QVERIFY(form->btnScan->isEnabled());
    QVERIFY(!form->ProgressScan->isVisible());
    QVERIFY(!form->Twain().IsLoaded());
    // Stop ends only the transfer; the form stays open.
    QVERIFY(form->isVisible());
}

void TestScanUnit::closingDuringTheTransferStopsIt()
{
    QVERIFY(m_devices.configure("test\n",
                                SaneTestDevices::A4Conf("Gray", 1)
                                    + "read-limit true\nread-limit-size 2048\nread-delay "
                                      "true\nread-delay-duration 2000\n"));
    auto form = ShownForm();
    bool closed = false;
    connect(form->ProgressScan, &QProgressBar::valueChanged, form.get(), [&](int value) {
        // closed makes sure Cancel is clicked only once, since more values can follow during the
        // shutdown.
        if (value > 0 && !closed) {
            closed = true;
            // Closing the form while the transfer runs.
            form->btnCancel->Click();
        }
    });
    QueueDeviceDialog(QStringLiteral("Graustufen"));
    form->btnScanClick();
    QVERIFY(closed);
    QVERIFY(!form->isVisible());
    // The form closed as rejected, with no page and no save.
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(form->ScanBitmap().isNull());
    QVERIFY(!form->ScanAction());
    QVERIFY(!form->Twain().IsLoaded());
    QVERIFY(!form->SaveScanOK);
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

// Creates the application and runs each test slot in order.
QTEST_MAIN(TestScanUnit)
#include "TestScanUnit.moc"
