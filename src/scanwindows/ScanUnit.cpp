/*
 * Runs the scan dialog: it selects a SANE source, reads one page on a worker thread while a local
 * event loop keeps the window responsive, shows the page as a fitted preview, lets it be rotated,
 * and saves it to a file at a typed pixel size. FTwain is loaded in the constructor to find the
 * sources and loaded anew for each scan, with a scope guard that unloads it afterwards.
 * FScanAction marks a running scan, FCancelScan is the flag that ReadPage polls, and FScanThread
 * holds the worker so that the destructor can wait for it. Timer1 keeps the scan button's enabled
 * state in step with these.
 */
#include "scanwindows/ScanUnit.h"

#include "controls/ControlFonts.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaGroupBox.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/VarUnit.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/DialogLabel.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/WindowPlacement.h"
#include "output/PageImageWriter.h"
#include "outputwindows/PageFileChoice.h"
#include "scan/GraphUnit.h"
#include "scan/ScanPageSize.h"
#include "scanwindows/ScanDeviceUnit.h"
#include "scanwindows/SelectSourceUnit.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace {

constexpr int HelpTopic = 1013;
// The size of the preview area; ImportImage has exactly this size, and ShowBevel frames it with 2
// pixels on each side.
constexpr QSize PreviewSize(340, 475);

const QString NoSourceText()
{
    return QStringLiteral("Kein Quellgerät gefunden");
}

const QString NoSourceMessage()
{
    return QStringLiteral("Es wurde kein Quellgerät gefunden! Überprüfen Sie bitte Ihren Scanner "
                          "und rufen Sie diese Funktion erneut auf.");
}

// The busy cursor for the whole program while an object of this lives.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Builds a page-size field whose only input path is the keyboard, which eventFilter limits to
// digits; the 30-character limit bounds how long a typed number can get.
QLineEdit *makeSizeEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(30);
    edit->setGeometry(geometry);
    // Typing is filtered to digits; pasting through a menu or dropping text would bypass that.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    return edit;
}

} // namespace

TFormScan::TFormScan(QWidget *parent)
    : TurvaloDialog(parent, TitleButtons::None)
{
    setObjectName(QStringLiteral("FormScan"));
    setWindowTitle(QStringLiteral("Dokument scannen"));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(537, 610);

    VistaInfoCap1 = new TVistaInfoCap(this);
    VistaInfoCap1->setObjectName(QStringLiteral("VistaInfoCap1"));
    VistaInfoCap1->setTitle(QStringLiteral("Dokument einscannen"));
    VistaInfoCap1->setText(QStringLiteral(
        "Dieser Dialog bietet Ihnen die Möglichkeit, Dokumente über den Scanner einzulesen und "
        "als Bild- oder PDF-Datei zu speichern. Bitte schalten Sie Ihr Scangerät ein!"));
    VistaInfoCap1->setShowSymbol(true);
    VistaInfoCap1->setButtomLine(true);
    VistaInfoCap1->setGeometry(0, 0, 537, 65);

    VBoxImage = new TVistaGroupBox(this);
    VBoxImage->setObjectName(QStringLiteral("VBoxImage"));
    VBoxImage->setCaption(QStringLiteral("Vorschau"));
    VBoxImage->setGeometry(8, 71, 374, 514);
    ShowBevel = new QFrame(VBoxImage);
    ShowBevel->setObjectName(QStringLiteral("ShowBevel"));
    ShowBevel->setFrameShape(QFrame::Box);
    ShowBevel->setFrameShadow(QFrame::Sunken);
    ShowBevel->setGeometry(15, 22, 344, 479);
    ImportImage = new QLabel(VBoxImage);
    ImportImage->setObjectName(QStringLiteral("ImportImage"));
    ImportImage->setGeometry(17, 24, PreviewSize.width(), PreviewSize.height());

    constexpr int column = 396;
    btnSelect = TVistaQuadButton::Create(this, QStringLiteral("btnSelect"), { column, 80, 126, 42 },
                                         QStringLiteral("Quellgerät#wählen"));
    btnScan = TVistaQuadButton::Create(this, QStringLiteral("btnScan"), { column, 130, 126, 47 },
                                       QStringLiteral("Scanvorgang#starten"));
    ProgressScan = new QProgressBar(this);
    ProgressScan->setObjectName(QStringLiteral("ProgressScan"));
    ProgressScan->setRange(0, 100);
    ProgressScan->setTextVisible(true);
    ProgressScan->setGeometry(column, 185, 126, 18);
    ProgressScan->hide();
    btnStop = TVistaQuadButton::Create(this, QStringLiteral("btnStop"), { column, 207, 126, 25 },
                                       QStringLiteral("Abbrechen"));
    btnStop->setToolTip(QStringLiteral("Scanvorgang abbrechen"));
    btnStop->hide();
    btnRotate = TVistaQuadButton::Create(this, QStringLiteral("btnRotate"),
                                         { column, 240, 126, 30 }, QStringLiteral("Seite drehen"));

    VBoxSize = new TVistaGroupBox(this);
    VBoxSize->setObjectName(QStringLiteral("VBoxSize"));
    VBoxSize->setCaption(QStringLiteral("Seitengröße"));
    VBoxSize->setGeometry(column, 282, 126, 118);
    LabelCreate = CreateDialogLabel(VBoxSize, QStringLiteral("LabelCreate"),
                                    QStringLiteral("Breite:"), { 10, 22, 100, 16 });
    EditWidth = makeSizeEdit(VBoxSize, QStringLiteral("EditWidth"), { 10, 38, 106, 21 });
    LabelCreate->setBuddy(EditWidth);
    LabelUpdate = CreateDialogLabel(VBoxSize, QStringLiteral("LabelUpdate"),
                                    QStringLiteral("Höhe:"), { 10, 66, 100, 16 });
    EditHeight = makeSizeEdit(VBoxSize, QStringLiteral("EditHeight"), { 10, 82, 106, 21 });
    LabelUpdate->setBuddy(EditHeight);

    btnSave = TVistaQuadButton::Create(this, QStringLiteral("btnSave"), { column, 412, 126, 30 },
                                       QStringLiteral("Speichern"));
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"),
                                         { column, 517, 126, 30 }, QStringLiteral("Schließen"));
    btnCancel->setCancel(true);
    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), { column, 555, 126, 30 },
                                       QStringLiteral("Hilfe"));

    StatusInfo = new TVistaGradPanel(this);
    StatusInfo->setObjectName(QStringLiteral("StatusInfo"));
    StatusInfo->setGradStyle(TVistaGradPanel::gsSILVER);
    StatusInfo->setOrientation(TVistaGradPanel::oLeft);
    StatusInfo->setTopLine(true);
    StatusInfo->setGeometry(0, 590, 537, 20);

    // Every 300 ms Timer1Timer works out the scan button's state again, which picks up changes to
    // the source selection and to the scan state.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    setTabOrder(btnSelect, btnScan);
    setTabOrder(btnScan, btnStop);
    setTabOrder(btnStop, btnRotate);
    setTabOrder(btnRotate, EditWidth);
    setTabOrder(EditWidth, EditHeight);
    setTabOrder(EditHeight, btnSave);
    setTabOrder(btnSave, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    connect(btnSelect, &TVistaQuadButton::OnClick, this, &TFormScan::btnSelectClick);
    connect(btnScan, &TVistaQuadButton::OnClick, this, &TFormScan::btnScanClick);
    connect(btnStop, &TVistaQuadButton::OnClick, this, &TFormScan::btnStopClick);
    connect(btnRotate, &TVistaQuadButton::OnClick, this, &TFormScan::btnRotateClick);
    connect(btnSave, &TVistaQuadButton::OnClick, this, &TFormScan::btnSaveClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormScan::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormScan::btnHelpClick);
    connect(Timer1, &QTimer::timeout, this, &TFormScan::Timer1Timer);
    // Both fields share the digit filter in eventFilter and the proportional update in
    // EditSizeChange, which receives the field whose text changed.
    for (QLineEdit *edit : { EditWidth, EditHeight }) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditSizeChange(edit); });
    }

    // An empty page until the first scan.
    SaveScanOK = false;
    FScanBitmap = QImage();
    ShowPreview();
    btnSave->setEnabled(false);
    btnRotate->setEnabled(false);
    // The fields show 0 and stay disabled until a page exists, because EditSizeChange and saving
    // work on FScanBitmap.
    SetSizeFields(0, 0);
    EditWidth->setEnabled(false);
    EditHeight->setEnabled(false);
    FScanAction = false;

    QString productName;
    // SANE is loaded here only to find the sources. If there are none, it is unloaded again with a
    // message and FSelectIndex is left as it was; if loading fails, nothing is shown. Otherwise
    // the first source is chosen, and SANE stays loaded until a scan or the dialog unloads it.
    if (FTwain.LoadLibrary()) {
        const QList<ScanSource> sources = FTwain.Sources();
        if (sources.isEmpty()) {
            ShowMessageBox(NoSourceMessage(), MessageKind::Information);
            FTwain.UnloadLibrary();
        } else {
            FSelectIndex = 0;
            productName = sources.first().productName;
        }
    }
    ShowSource(productName);
    // Called once directly so that the button has the right state before the first tick.
    Timer1Timer();
    Timer1->start();
    CenterOnScreen(*this);
}

TFormScan::~TFormScan()
{
    // A transfer still running uses the scanner: stop it before SANE goes.
    FCancelScan = true;
    // wait blocks until ReadPage has returned; FScanThread is set only while TransferPage runs.
    if (FScanThread)
        FScanThread->wait();
    FTwain.UnloadLibrary();
}

void TFormScan::ShowSource(const QString &productName)
{
    if (FSelectIndex < 0)
        StatusInfo->setCaption(NoSourceText());
    else
        StatusInfo->setCaption(QStringLiteral("Quellgerät: ") + productName);
}

void TFormScan::SetSizeFields(int width, int height)
{
    // FSettingFields tells EditSizeChange that the change comes from code, so it does not compute
    // the other side again.
    FSettingFields = true;
    EditWidth->setText(QString::number(width));
    EditHeight->setText(QString::number(height));
    FSettingFields = false;
}

void TFormScan::ShowPreview()
{
    // The preview is redrawn whole from FScanBitmap on every call: white first, then the scan
    // drawn by DrawBitmapFitted into the 340 x 475 area.
    FPreview = QImage(PreviewSize, QImage::Format_RGB32);
    QPainter painter(&FPreview);
    ClearCanvasWhite(painter);
    if (!FScanBitmap.isNull())
        DrawBitmapFitted(FScanBitmap, painter, PreviewSize.width(), PreviewSize.height());
    painter.end();
    ImportImage->setPixmap(QPixmap::fromImage(FPreview));
}

void TFormScan::AcquireImage(const QImage &image)
{
    // Takes the scanned page, enables saving, rotating and the size fields, and puts the page's
    // pixel size into the fields.
    FScanBitmap = image;
    ShowPreview();
    btnSave->setEnabled(true);
    btnRotate->setEnabled(true);
    EditWidth->setEnabled(true);
    EditHeight->setEnabled(true);
    SetSizeFields(FScanBitmap.width(), FScanBitmap.height());
}

void TFormScan::Timer1Timer()
{
    // Scanning needs a chosen source and no scan in progress.
    btnScan->setEnabled(FSelectIndex >= 0 && !FScanAction);
}

void TFormScan::btnSelectClick()
{
    if (FScanAction)
        return;
    int result = QDialog::Rejected;
    int chosen = -1;
    QString productName;
    {
        // The chooser lives in its own block, so it is destroyed before its selection is taken
        // over, and its index and name are read out before that; cancelling the chooser keeps the
        // previous source.
        TFormSelectSource chooser(this, &FTwain, FSelectIndex);
        result = ExecDialog(chooser);
        chosen = chooser.GetSelectIndex();
        productName = chooser.SelectedProductName();
    }
    if (result != QDialog::Accepted)
        return;
    FSelectIndex = chosen;
    ShowSource(productName);
    Timer1Timer();
}

// Runs ReadPage on a new thread and spins a local event loop until that thread finishes, so
// painting, the Stop button and progress updates keep working. outcome is captured by reference,
// which holds because the function does not return before the thread has ended.
ScanOutcome TFormScan::TransferPage()
{
    FCancelScan = false;
    ProgressScan->setValue(0);
    ProgressScan->show();
    btnStop->show();
    ScanOutcome outcome;
    QPointer<QProgressBar> bar = ProgressScan;
    // Progress arrives on the worker thread and is queued to the bar's thread; the QPointer skips
    // the update when the bar is gone by then.
    FScanThread.reset(QThread::create([this, &outcome, bar] {
        outcome = FTwain.ReadPage(
            FCancelScan,
            [bar](int percent) {
                QMetaObject::invokeMethod(
                    bar.data(),
                    [bar, percent] {
                        if (bar)
                            bar->setValue(percent);
                    },
                    Qt::QueuedConnection);
            },
            MaxPageSide);
    }));
    QEventLoop loop;
    connect(FScanThread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    FScanThread->start();
    loop.exec();
    // finished quits the loop; wait then makes sure the thread has fully ended before the QThread
    // object is destroyed.
    FScanThread->wait();
    FScanThread.reset();
    ProgressScan->hide();
    btnStop->hide();
    return outcome;
}

void TFormScan::btnScanClick()
{
    if (FScanAction)
        return;
    if (!FTwain.LoadLibrary()) {
        ShowMessageBox(QStringLiteral("Kein Quellgerät gefunden!"), MessageKind::Error);
        return;
    }
    // Every exit after loading runs this guard, which unloads SANE, clears FScanAction and
    // refreshes the button, so each scan starts from a fresh load.
    auto unload = qScopeGuard([this] {
        FTwain.UnloadLibrary();
        FScanAction = false;
        Timer1Timer();
    });
    // The sources are read anew; a stored index that no longer fits the list ends the scan without
    // a message.
    const QList<ScanSource> sources = FTwain.Sources();
    if (sources.isEmpty() || FSelectIndex < 0 || FSelectIndex >= sources.size())
        return;
    const ScanSource &source = sources.at(FSelectIndex);
    if (const Status opened = FTwain.OpenSource(source); !opened) {
        ShowMessageBox(opened.message(), MessageKind::Error);
        return;
    }
    // FScanAction is set only once the device is open; from here on btnSelectClick and
    // btnScanClick return at once, and the scan button is disabled.
    FScanAction = true;
    Timer1Timer();
    {
        // The device's own settings; cancelling there leaves everything as it was.
        TFormScanDevice device(this, &FTwain, source.productName);
        if (ExecDialog(device) != QDialog::Accepted)
            return;
    }
    // The dialog may have been closed while the settings dialog was open, and in that case no page
    // is read.
    if (!isVisible())
        return;
    const ScanOutcome outcome = TransferPage();
    // A stop by the user ends the scan silently, whether or not ReadPage saw the flag before it
    // finished.
    if (FCancelScan || outcome.result == ScanOutcome::Result::Cancelled)
        return;
    if (outcome.result == ScanOutcome::Result::Failed) {
        ShowMessageBox(QStringLiteral("Der Scanvorgang ist fehlgeschlagen!\r\n") + outcome.error,
                       MessageKind::Error);
        return;
    }
    AcquireImage(outcome.page);
}

void TFormScan::btnStopClick()
{
    // Only sets the shared flag; ReadPage stops after its next block, and TransferPage's loop then
    // returns.
    FCancelScan = true;
}

void TFormScan::btnRotateClick()
{
    if (FScanBitmap.isNull())
        return;
    {
        BusyCursor busy;
        RotateBitmap90(FScanBitmap);
        ShowPreview();
    }
    // The size fields are refreshed from the bitmap after RotateBitmap90 has changed it.
    SetSizeFields(FScanBitmap.width(), FScanBitmap.height());
}

void TFormScan::EditSizeChange(QLineEdit *edit)
{
    // Only typing in the focused field counts, so text that SetSizeFields or this method puts into
    // a field is ignored. For example, on a 2000 x 3000 scan, typing 1000 as the width sets the
    // height to 1500. An empty field is left alone, and a number beyond the int range, which 30
    // digits allow, gets a message.
    if (FSettingFields || FScanBitmap.isNull() || QApplication::focusWidget() != edit
        || edit->text().isEmpty())
        return;
    const std::optional<int> typed = PageSideValue(edit->text());
    if (!typed) {
        ShowStandardMessage(InvalidIntegerMessage(edit->text()), StandardMessage::Error);
        return;
    }
    // The guard keeps the other field's textChanged from computing this field in turn.
    FSettingFields = true;
    if (edit == EditWidth)
        EditHeight->setText(ProportionalSide(*typed, FScanBitmap.width(), FScanBitmap.height()));
    else
        EditWidth->setText(ProportionalSide(*typed, FScanBitmap.height(), FScanBitmap.width()));
    FSettingFields = false;
}

bool TFormScan::eventFilter(QObject *watched, QEvent *event)
{
    // Keys without text, such as the arrows, Delete and Home, pass; a digit with Ctrl or Alt is
    // dropped, and returning true for a dropped key keeps it from the field.
    if ((watched == EditWidth || watched == EditHeight) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Keys that type a character: only digits and Backspace; Tab, Enter and Escape keep
        // their meaning for the dialog.
        const bool passes = text.isEmpty() || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Backspace
            || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter
            || (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        if (!passes)
            return true;
    }
    return TurvaloDialog::eventFilter(watched, event);
}

void TFormScan::btnSaveClick()
{
    // A field that is no number gets the standard message, while the 1-pixel and MaxPageSide
    // checks use the dialog's own box. A page of the typed size is then painted with the scan and
    // written to the chosen file; SaveScanOK records that at least one save succeeded.
    if (FScanBitmap.isNull())
        return;
    QSize pageSize;
    if (const Status parsed = ParsePageSize(EditWidth->text(), EditHeight->text(), pageSize);
        !parsed) {
        if (!PageSideValue(EditWidth->text()) || !PageSideValue(EditHeight->text()))
            ShowStandardMessage(parsed.message(), StandardMessage::Error);
        else
            ShowMessageBox(parsed.message(), MessageKind::Error);
        return;
    }
    // The dialog starts in the user's documents folder, which the first saved scan creates.
    if (!VarUnit::UserDocumentsFolder.isEmpty())
        QDir().mkpath(VarUnit::UserDocumentsFolder);
    const std::optional<PageFileChoice> choice
        = AskPageFileName(VarUnit::UserDocumentsFolder, QString());
    if (!choice)
        return;
    const PageFileType fileType = choice->type;
    const QString fileName = choice->fileName;

    Status saved = Status::success();
    {
        BusyCursor busy;
        QImage page(pageSize, QImage::Format_RGB32);
        // QImage gives a null image when its memory cannot be had, which typed sizes up to
        // MaxPageSide on each side can cause.
        if (page.isNull()) {
            saved = Status::failure(QStringLiteral(
                "Für eine Seite dieser Größe ist nicht genügend Arbeitsspeicher frei."));
        } else {
            // What the scan does not cover stays white paper.
            page.fill(Qt::white);
            QPainter painter(&page);
            DrawBitmapFitted(FScanBitmap, painter, pageSize.width(), pageSize.height());
            painter.end();
            saved = SavePageFile(page, fileType, fileName);
        }
    }
    if (!saved) {
        ShowMessageBox(saved.message(), MessageKind::Error);
        return;
    }
    SaveScanOK = true;
}

void TFormScan::btnCancelClick()
{
    // A running transfer unloads SANE itself once it has stopped.
    if (!FScanAction)
        FTwain.UnloadLibrary();
    close();
}

void TFormScan::btnHelpClick()
{
    ShowHelpTopic(HelpTopic);
}

void TFormScan::done(int result)
{
    // Closing during a transfer stops it; the scan cleans up once the thread has ended.
    if (FScanAction)
        FCancelScan = true;
    TurvaloDialog::done(result);
}

bool ShowScanDialog(QWidget *parent)
{
    // Returns true when at least one page was saved while the dialog was open.
    TFormScan dialog(parent);
    ExecDialog(dialog);
    return dialog.SaveScanOK;
}
