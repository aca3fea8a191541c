/*
 * Prints plan pages through a real cups-pdf queue and checks what arrives. initTestCase sets up
 * the queue once; if that failed, init skips every test with the reason. A test opens the print
 * window, picks the queue in the printer dialog through a queued handler, waits for the PDF,
 * checks it with pdfinfo, renders it with pdftoppm and compares the sheet pixel by pixel with the
 * window's page image mapped onto the printable area. Chosen page layouts and
 * VarUnit::PrinterIndex persist between tests, so init and cleanup reset them.
 */
#include "CupsPdfQueue.h"
#include "TempHome.h"
#include "data/MonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "outputwindows/PagePrinter.h"
#include "outputwindows/PrintWindowUnit.h"
#include "outputwindows/PrinterChangeUnit.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>

namespace {

constexpr int RenderDpi = 150;

// Returns an empty string when the tool does not finish within 60 seconds; only standard output is
// returned.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The title depends on the layout; shift letters are set in rows 3 and 10 of the March 2015 plan.
PrintRequest MarchRequest(int layout, const QString &dataFolder)
{
    PrintRequest request;
    request.PrintIndex = layout;
    request.PrintTitle = layout == PrintRequest::PlanPage
        ? QStringLiteral("Dienstplan für März 2015")
        : QStringLiteral("2015");
    request.PrintUser = QStringLiteral("Anna Meier");
    BuildMonthRows(request.Plan, QStringLiteral("03.2015"), 0);
    request.Plan.setCell(ShiftColumn, 3, QStringLiteral("U"));
    request.Plan.setCell(ShiftColumn, 10, QStringLiteral("K"));
    request.PlanId = QStringLiteral("03.2015");
    request.UserDataFolder = dataFolder;
    request.Moment = QDateTime(QDate(2015, 3, 5), QTime(14, 7));
    return request;
}

// Only pixels of exactly this grey, with alpha ignored, count as grid lines of the page image.
bool IsLine(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0x666666;
}

int Gray(QRgb pixel)
{
    return qGray(pixel);
}

} // namespace

// Prints for real: a cups-pdf queue receives the job, and the page that arrives is compared with
// the page image.
class TestPagePrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pageArrivesFillingThePrintableArea_data();
    void pageArrivesFillingThePrintableArea();
    void settingsDialogHoldsForTheFollowingJobs();
    void preselectionAmongThreePrinters_data();
    void preselectionAmongThreePrinters();

private:
    // Prints the layout through the window and its printer dialog; the PDF that arrived.
    QString PrintThroughWindow(TFormPrint &form);
    // The printable area of the queue's page in points, as the printer object sees it.
    QRectF PrintableArea(bool landscape) const;

    // Set up once for the whole case in initTestCase.
    CupsPdfQueue m_queue;
    // Empty when the queue was set up; otherwise the reason init skips every test.
    QString m_setUpProblem;
    std::unique_ptr<TempHome> m_home;
};

void TestPagePrint::initTestCase()
{
    ModalAnswers::setStrict(true);
    m_setUpProblem = m_queue.setUp();
}

void TestPagePrint::init()
{
    if (!m_setUpProblem.isEmpty())
        QSKIP(qPrintable(m_setUpProblem));
    m_home = std::make_unique<TempHome>();
    ModalAnswers::reset();
    // A layout chosen in an earlier test would change the orientation of this one.
    PagePrinter::ForgetChosenPageLayouts();
}

void TestPagePrint::cleanup()
{
    m_home.reset();
    VarUnit::PrinterIndex = -1;
    PagePrinter::ForgetChosenPageLayouts();
}

QString TestPagePrint::PrintThroughWindow(TFormPrint &form)
{
    const QString queue = m_queue.name();
    // Cleared before the job, so the check below sees only the index this job stored.
    VarUnit::PrinterIndex = -1;
    ModalAnswers::queueDialogHandler([queue](QDialog &dialog) {
        auto &change = static_cast<TFormPrinterChange &>(dialog);
        change.ComboBox_Printer->setCurrentIndex(change.ComboBox_Printer->findText(queue));
        change.Button_Print->click();
    });
    form.btnPrint->trigger();
    // Any message means the job did not go through; its text is returned instead of a path, and
    // the caller's existence check then fails showing that text.
    if (!ModalAnswers::shownTexts().isEmpty())
        return QStringLiteral("message: ") + ModalAnswers::shownTexts().join(u'\n');
    // The stored index must be the queue's position in Qt's list of printers.
    if (VarUnit::PrinterIndex != QPrinterInfo::availablePrinterNames().indexOf(queue))
        return QStringLiteral("the index was not stored");
    return m_queue.waitForPdf();
}

QRectF TestPagePrint::PrintableArea(bool landscape) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(m_queue.name());
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The page minus its margins, in points, which is where the page image is stretched.
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

void TestPagePrint::pageArrivesFillingThePrintableArea_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("chosenLandscape");
    QTest::newRow("plan page") << 1 << false;
    QTest::newRow("plan page, settings in landscape") << 1 << true;
    QTest::newRow("year overview") << 3 << false;
}

void TestPagePrint::pageArrivesFillingThePrintableArea()
{
    QFETCH(int, layout);
    QFETCH(bool, chosenLandscape);
    // Only the year overview prints in landscape; the second data row checks that a landscape
    // layout chosen in the settings still leaves the plan page upright.
    const bool landscape = layout == PrintRequest::YearOverview;
    if (chosenLandscape) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(m_queue.name());
        printer.setPageOrientation(QPageLayout::Landscape);
        PagePrinter::SetChosenPageLayout(m_queue.name(), printer.pageLayout());
    }

    TFormPrint form;
    form.Request = MarchRequest(layout, m_home->filePath(QStringLiteral("Daten/Anna/")));
    form.FormShow();
    form.show();
    const QString pdf = PrintThroughWindow(form);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
    // The print window stays open after the job.
    QVERIFY(form.isVisible());
    if (chosenLandscape)
        QCOMPARE(PagePrinter::ChosenPageLayout(m_queue.name())->orientation(),
                 QPageLayout::Landscape);

    const QString info = RunTool(QStringLiteral("pdfinfo"), { pdf });
    // Exactly one page, titled "Dienstplan", with or without parentheses around the title.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+\\(?Dienstplan\\)?\\n"))),
             qPrintable(info));

    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    // With -singlefile the image is written to base + ".png", without a page number in its name.
    RunTool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), pdf, base });
    QImage paper(base + QStringLiteral(".png"));
    QVERIFY(!paper.isNull());
    // The sheet is A4 upright; a landscape page lies on it turned, its top to the left.
    QVERIFY(paper.width() < paper.height());
    if (landscape)
        paper = paper.transformed(QTransform().rotate(90));

    // Where the page image lies on the paper: stretched over the printable area.
    const QImage &page = form.Page().Image;
    const QRectF area = PrintableArea(landscape);
    const double scale = RenderDpi / 72.0;
    // Scales a page pixel to the printable area, adds the area's corner and converts points to
    // pixels. E.g. area left 18 pt and width 560 pt, x at half the page width: 18 + 280 = 298 pt,
    // times 150/72 ≈ 620.8, so pixel 621.
    const auto onPaper = [&](const QPointF &onPage) {
        return QPoint(qRound((area.left() + onPage.x() * area.width() / page.width()) * scale),
                      qRound((area.top() + onPage.y() * area.height() / page.height()) * scale));
    };

    // The horizontal lines down one column and the vertical lines along one row.
    const int column = landscape ? 1135 : 1000;
    // Counts only the first pixel of each line, where the one above is not a line, so a thick line
    // counts once.
    int lines = 0;
    for (int y = 1; y < page.height() - 1; ++y) {
        if (!IsLine(page.pixel(column, y)) || IsLine(page.pixel(column, y - 1)))
            continue;
        ++lines;
        const QPoint at = onPaper(QPointF(column, y));
        // The pixel and its two neighbours across the line allow one pixel of rounding; the
        // darkest must be below 0xB0 (176 of 255).
        const int darkest = std::min({ Gray(paper.pixel(at.x(), at.y() - 1)), Gray(paper.pixel(at)),
                                       Gray(paper.pixel(at.x(), at.y() + 1)) });
        QVERIFY2(darkest < 0xB0, qPrintable(QStringLiteral("line at y %1").arg(y)));
    }
    QVERIFY2(lines >= 12, qPrintable(QString::number(lines)));
    const int row = landscape ? 725 : 1000;
    int verticals = 0;
    for (int x = 1; x < page.width() - 1; ++x) {
        if (!IsLine(page.pixel(x, row)) || IsLine(page.pixel(x - 1, row)))
            continue;
        ++verticals;
        const QPoint at = onPaper(QPointF(x, row));
        const int darkest = std::min({ Gray(paper.pixel(at.x() - 1, at.y())), Gray(paper.pixel(at)),
                                       Gray(paper.pixel(at.x() + 1, at.y())) });
        QVERIFY2(darkest < 0xB0, qPrintable(QStringLiteral("line at x %1").arg(x)));
    }
    QVERIFY2(verticals >= 8, qPrintable(QString::number(verticals)));

    // Shaded and coloured cells and white paper: the middle of every area of one colour.
    int cells = 0;
    // A grid of sample points every 5 pixels down and 25 across; white points are skipped.
    for (int y = 20; y < page.height() - 20; y += 5) {
        for (int x = 20; x < page.width() - 20; x += 25) {
            const QRgb colour = page.pixel(x, y);
            if (colour == 0xFFFFFFFF)
                continue;
            bool uniform = true;
            // The point counts only if a 25 by 25 pixel square around it, sampled every 4 pixels,
            // has one colour, which keeps it away from edges on the paper.
            for (int dy = -12; dy <= 12 && uniform; dy += 4)
                for (int dx = -12; dx <= 12 && uniform; dx += 4)
                    uniform = page.pixel(x + dx, y + dy) == colour;
            if (!uniform)
                continue;
            ++cells;
            const QRgb printed = paper.pixel(onPaper(QPointF(x, y)));
            // Each channel of the printed pixel may differ from the page colour by at most 12.
            QVERIFY2(qAbs(qRed(printed) - qRed(colour)) <= 12
                         && qAbs(qGreen(printed) - qGreen(colour)) <= 12
                         && qAbs(qBlue(printed) - qBlue(colour)) <= 12,
                     qPrintable(QStringLiteral("%1,%2: %3 for %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(printed, 0, 16)
                                    .arg(colour, 0, 16)));
        }
    }
    QVERIFY2(cells >= 20, qPrintable(QString::number(cells)));
    // Outside the printable area the paper stays white.
    QCOMPARE(paper.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
}

void TestPagePrint::settingsDialogHoldsForTheFollowingJobs()
{
    bool setupShown = false;
    ModalAnswers::queueDialogHandler([this, &setupShown](QDialog &dialog) {
        auto &change = static_cast<TFormPrinterChange &>(dialog);
        change.ComboBox_Printer->setCurrentIndex(change.ComboBox_Printer->findText(m_queue.name()));
        // The timer slot is run at once instead of waited for; the check below needs the Setup
        // button's state after it.
        change.Timer1Timer();
        QVERIFY(change.Button_Setup->isEnabled());
        // Qt's own settings dialog runs its own loop: worked from a timer, as a person would.
        QTimer::singleShot(200, [&setupShown] {
            // After 200 ms Qt's page setup dialog should be the active modal widget; if not,
            // setupShown stays false and the test fails.
            auto *setup = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
            if (!setup)
                return;
            setupShown = true;
            if (auto *landscape = setup->findChild<QRadioButton *>(QStringLiteral("landscape")))
                landscape->click();
            setup->accept();
        });
        // This click blocks in the setup dialog's own loop until the timer accepts it; Cancel then
        // closes the printer dialog without printing.
        change.Button_Setup->click();
        change.Button_Cancel->click();
    });
    TFormPrint form;
    form.Request = MarchRequest(PrintRequest::PlanPage, QString());
    form.FormShow();
    form.btnPrint->trigger();
    QVERIFY(setupShown);
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    // Nothing was printed, yet the layout chosen in the setup dialog is kept for the queue in
    // landscape.
    const auto chosen = PagePrinter::ChosenPageLayout(m_queue.name());
    QVERIFY(chosen);
    QCOMPARE(chosen->orientation(), QPageLayout::Landscape);
}

void TestPagePrint::preselectionAmongThreePrinters_data()
{
    QTest::addColumn<int>("printerIndex");
    QTest::addColumn<int>("selected");
    // Index 7 lies beyond a list of at most seven printers, so the first is selected, as it is
    // with -1; index 2 selects the third.
    QTest::newRow("7: the first") << 7 << 0;
    QTest::newRow("2: the third") << 2 << 2;
    QTest::newRow("none chosen: the first") << -1 << 0;
}

void TestPagePrint::preselectionAmongThreePrinters()
{
    QFETCH(int, printerIndex);
    QFETCH(int, selected);
    // Two more queues beside the test's own, removed again afterwards.
    QStringList extra;
    // The guard removes the extra queues even when a check below returns early.
    auto removeExtra = qScopeGuard([&extra] {
        for (const QString &name : extra)
            QProcess::execute(QStringLiteral("lpadmin"), { QStringLiteral("-x"), name });
    });
    for (int i = 1; i <= 2; ++i) {
        const QString name = m_queue.name() + QStringLiteral("-extra%1").arg(i);
        // lpadmin creates and enables each queue with a cups-pdf device and the cups-pdf model
        // file; exit code 0 means it was added.
        QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"),
                                   { QStringLiteral("-p"), name, QStringLiteral("-E"),
                                     QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + name,
                                     QStringLiteral("-m"),
                                     QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd") }),
                 0);
        extra.append(name);
    }
    // Other queues of the system only add to the list; 7 stays beyond it up to seven printers.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    QVERIFY(printers.size() >= 3);
    if (printers.size() > 7)
        QSKIP("the system has too many printers of its own");

    VarUnit::PrinterIndex = printerIndex;
    TFormPrinterChange dialog;
    // The dialog lists exactly Qt's printers, in the same order.
    QCOMPARE(dialog.ComboBox_Printer->count(), printers.size());
    for (int i = 0; i < printers.size(); ++i)
        QCOMPARE(dialog.ComboBox_Printer->itemText(i), printers.at(i));
    QCOMPARE(dialog.ComboBox_Printer->currentIndex(), selected);
    QVERIFY(dialog.Button_Setup->isEnabled());
    dialog.Button_Print->click();
    // Print stores the selected position back into the index and accepts the dialog.
    QCOMPARE(VarUnit::PrinterIndex, selected);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestPagePrint)
#include "TestPagePrint.moc"
