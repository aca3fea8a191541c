/*
 * The print preview dialog. ShowPrintWindow fills Request and PrintName, then FormShow draws the
 * page once into FPage, which holds an image for the preview and for saving and a drawing for the
 * printer. The three zoom steps only rescale that image into the label inside the scroll area.
 * Printing first asks for a printer in TFormPrinterChange, which leaves its choice in
 * VarUnit::PrinterIndex, and PagePrinter turns that index back into a name. Mouse events on the
 * label reach the dialog through its event filter and move the scroll bars while the left button
 * is held.
 */
#include "outputwindows/PrintWindowUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorToolBar.h"
#include "controls/VistaGradPanel.h"
#include "data/Clock.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"
#include "output/PageImageWriter.h"
#include "outputwindows/DesktopOpener.h"
#include "outputwindows/PageFileChoice.h"
#include "outputwindows/PagePrinter.h"
#include "outputwindows/PrinterChangeUnit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 1005;

// The zoom button's magnifier; the program's icon set has none.
QIcon ZoomIcon()
{
    // Pixmaps at 16, 24 and 32 pixels let QIcon pick a drawn size instead of scaling a single one.
    QIcon icon;
    for (const int size : { 16, 24, 32 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // All coordinates are laid out on a 16-pixel grid and multiplied by unit, so at size 32
        // the lens centre (6.5, 6.5) lands at (13, 13).
        const qreal unit = size / 16.0;
        painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 2.6 * unit, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn first so the filled lens covers its inner end.
        painter.drawLine(QPointF(9.5 * unit, 9.5 * unit), QPointF(14.5 * unit, 14.5 * unit));
        painter.setPen(QPen(QColor(0x2F, 0x5C, 0x8F), 1.4 * unit));
        painter.setBrush(QColor(0xDD, 0xEE, 0xFF));
        painter.drawEllipse(QPointF(6.5 * unit, 6.5 * unit), 5 * unit, 5 * unit);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The busy cursor for the whole program while an object of this lives.
class BusyCursor
{
public:
    // Qt stacks override cursors, so each object adds one and its destructor takes exactly that
    // one away again.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single set.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

TFormPrint::TFormPrint(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QStringLiteral("Drucken"));
    setFont(ControlFonts::Tahoma(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEB, 0xE9, 0xED));
    setPalette(pal);
    setAutoFillBackground(true);
    setMinimumSize(500, 500);
    resize(754, 700);

    CapPrintTitle = new TVistaGradPanel(this);
    CapPrintTitle->setObjectName(QStringLiteral("CapPrintTitle"));
    CapPrintTitle->setGradStyle(TVistaGradPanel::gsSILVER);
    CapPrintTitle->setFont(ControlFonts::Tahoma(8, true));
    CapPrintTitle->setButtomLine(true);
    CapPrintTitle->setFixedHeight(20);

    KorToolBar1 = new TKorToolBar(this);
    KorToolBar1->setObjectName(QStringLiteral("KorToolBar1"));
    KorToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    KorToolBar1->setIconSize(QSize(16, 16));
    btnZoom
        = AddButton(QStringLiteral("Zoom"), QStringLiteral("Größe der Seitenansicht"), ZoomIcon());
    btnZoom->setObjectName(QStringLiteral("btnZoom"));
    KorToolBar1->addSeparator();
    btnPrint = AddButton(QStringLiteral("Drucken"), QStringLiteral("Seite ausdrucken"),
                         ProgramIcon(IconId::Print));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnSave = AddButton(QStringLiteral("Speichern"),
                        QStringLiteral("Seite als Bild- oder PDF-Datei speichern"),
                        ProgramIcon(IconId::Save));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    KorToolBar1->addSeparator();
    btnHelp
        = AddButton(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), ProgramIcon(IconId::Help));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    KorToolBar1->addSeparator();
    btnClose = AddButton(QStringLiteral("Schließen"), QStringLiteral("Dialog schließen"),
                         ProgramIcon(IconId::Exit));
    btnClose->setObjectName(QStringLiteral("btnClose"));

    ScrollboxPrint = new QScrollArea(this);
    ScrollboxPrint->setObjectName(QStringLiteral("ScrollboxPrint"));
    // The label keeps the fixed size SetPreviewSize gives it, so a page larger than the view
    // brings up the scroll bars instead of shrinking.
    ScrollboxPrint->setWidgetResizable(false);
    ScrollboxPrint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette boxPalette = ScrollboxPrint->palette();
    boxPalette.setColor(QPalette::Window, QColor(0xBD, 0xC7, 0xD2));
    ScrollboxPrint->setPalette(boxPalette);
    ScrollboxPrint->setBackgroundRole(QPalette::Window);
    ScrollboxPrint->setAutoFillBackground(true);
    ScrollboxPrint->viewport()->setPalette(boxPalette);
    ScrollboxPrint->viewport()->setAutoFillBackground(true);
    ScrollboxPrint->horizontalScrollBar()->setTracking(true);
    ScrollboxPrint->verticalScrollBar()->setTracking(true);

    // Created without a parent; setWidget below hands it to the scroll area.
    ImagePrint = new QLabel;
    ImagePrint->setObjectName(QStringLiteral("ImagePrint"));
    ImagePrint->setScaledContents(false);
    ImagePrint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImagePrint->setCursor(Qt::PointingHandCursor);
    // Presses, moves and releases on the image go through eventFilter to the drag handlers.
    ImagePrint->installEventFilter(this);
    ScrollboxPrint->setWidget(ImagePrint);

    auto *box = new QVBoxLayout;
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(ScrollboxPrint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CapPrintTitle);
    layout->addWidget(KorToolBar1);
    // Stretch 1 gives all extra height to the preview; the title and the tool bar keep their own
    // height.
    layout->addLayout(box, 1);

    connect(btnZoom, &QAction::triggered, this, &TFormPrint::btnZoomClick);
    connect(btnPrint, &QAction::triggered, this, &TFormPrint::btnPrintClick);
    connect(btnSave, &QAction::triggered, this, &TFormPrint::btnSaveClick);
    connect(btnHelp, &QAction::triggered, this, &TFormPrint::btnHelpClick);
    connect(btnClose, &QAction::triggered, this, &TFormPrint::btnCloseClick);
}

QAction *TFormPrint::AddButton(const QString &caption, const QString &hint, const QIcon &icon)
{
    QAction *action = KorToolBar1->addAction(icon, caption);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The tool bar's button for the action exists only once the action is added. The fixed size
    // makes every button equally large whatever its caption.
    if (QWidget *button = KorToolBar1->widgetForAction(action))
        button->setFixedSize(54, 36);
    return action;
}

QSize TFormPrint::PreviewSize(int printIndex, int zoomStep)
{
    static constexpr QSize Portrait[] = { { 430, 600 }, { 716, 1000 }, { 1075, 1500 } };
    // Any step outside 0..2 falls back to step 1, the opening size.
    const QSize size = Portrait[zoomStep >= 0 && zoomStep <= 2 ? zoomStep : 1];
    // The year overview is landscape: step 0 gives 600 x 430 instead of 430 x 600.
    return printIndex == PrintRequest::YearOverview ? size.transposed() : size;
}

void TFormPrint::FormShow()
{
    switch (Request.PrintIndex) {
    case PrintRequest::HoursProof:
        CapPrintTitle->setCaption(QStringLiteral("Stundennachweis ") + Request.PrintTitle);
        break;
    case PrintRequest::YearOverview:
        CapPrintTitle->setCaption(QStringLiteral("Jahresübersicht ") + Request.PrintTitle);
        break;
    default:
        CapPrintTitle->setCaption(Request.PrintTitle);
        break;
    }
    // Every showing starts at the medium step with no drag in progress.
    FZoomStep = 1;
    FLastDown = QPoint(-1, -1);
    SetPreviewSize(PreviewSize(Request.PrintIndex, FZoomStep));

    // The footer's time is the moment the window opened, for the preview, the printout and the
    // saved files alike.
    if (!Request.Moment.isValid())
        Request.Moment = Clock::now();
    // Drawn only here; zoom, print and save all reuse FPage.
    FPage = DrawPrintPage(Request);
    OutputPage();
    // The error is reported after the page is already in the preview.
    if (!FPage.Result)
        ShowMessageBox(FPage.Result.message(), MessageKind::Error);
}

void TFormPrint::SetPreviewSize(const QSize &size)
{
    // The view scrolls back to the top left first, so the new size does not open at a scroll
    // position meant for the old one.
    ScrollboxPrint->horizontalScrollBar()->setValue(0);
    ScrollboxPrint->verticalScrollBar()->setValue(0);
    // The old pixmap is dropped; the label stays empty until OutputPage fills it at the new size.
    ImagePrint->clear();
    ImagePrint->setFixedSize(size);
    ImagePrint->move(0, 0);
}

void TFormPrint::OutputPage()
{
    // Without an image the label simply stays empty at its set size.
    if (FPage.Image.isNull())
        return;
    // Smooth scaling averages the page's pixels over each preview pixel.
    ImagePrint->setPixmap(QPixmap::fromImage(
        FPage.Image.scaled(ImagePrint->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    ImagePrint->update();
}

void TFormPrint::btnZoomClick()
{
    // Cycles 0 → 1 → 2 → 0; any other value also goes to 0.
    const int next = FZoomStep == 0 ? 1 : FZoomStep == 1 ? 2 : 0;
    // The label gets its new size first, so OutputPage below scales to it.
    SetPreviewSize(PreviewSize(Request.PrintIndex, next));
    FZoomStep = next;
    OutputPage();
}

void TFormPrint::btnPrintClick()
{
    // The printer dialog stores its choice in VarUnit::PrinterIndex only when the user confirms.
    // On cancel nothing is printed.
    TFormPrinterChange dialog(this);
    CenterOnScreen(dialog);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    const Status printed
        = PagePrinter::PrintPage(FPage.Drawing, Request.PrintIndex == PrintRequest::YearOverview,
                                 PagePrinter::PrinterNameAt(VarUnit::PrinterIndex));
    if (!printed)
        ShowMessageBox(printed.message(), MessageKind::Error);
}

void TFormPrint::btnSaveClick()
{
    // The dialog starts in the documents folder with PrintName as the proposed name.
    const std::optional<PageFileChoice> choice
        = AskPageFileName(GetSpecialFolderPath(CSIDL_PERSONAL), PrintName);
    if (!choice)
        return;
    const PageFileType fileType = choice->type;
    const QString fileName = choice->fileName;

    Status saved = Status::success();
    {
        BusyCursor busy;
        saved = SavePageFile(FPage.Image, fileType, fileName);
    }
    if (!saved) {
        ShowMessageBox(saved.message(), MessageKind::Error);
        return;
    }
    // Only a PDF is offered for opening. && stops at "No", so the error appears only when opening
    // was asked for and failed.
    if (fileType == PageFileType::Pdf
        && ShowMessageBox(QStringLiteral("Die PDF-Datei wurde erstellt.\r\n"
                                         "Soll die Datei jetzt geöffnet werden?"),
                          MessageKind::Question, MessageButtons::YesNo)
            == MessageResult::Yes
        && !DesktopOpener::OpenFile(fileName))
        ShowMessageBox(QStringLiteral("Die PDF-Datei konnte nicht geöffnet werden!"),
                       MessageKind::Error);
}

void TFormPrint::btnHelpClick()
{
    ShowHelpTopic(HelpTopic);
}

void TFormPrint::btnCloseClick()
{
    ImagePrint->clear();
    close();
}

void TFormPrint::closeEvent(QCloseEvent *event)
{
    // Releases the page image and drawing however the window is closed, by the button or by the
    // title bar.
    FPage = PrintedPage();
    QDialog::closeEvent(event);
}

void TFormPrint::ImagePrintMouseDown(const QPoint &screenPos)
{
    // Screen positions are stored because the label itself moves under the mouse while the view
    // scrolls, which would shift positions taken relative to it.
    FLastDown = screenPos;
}

void TFormPrint::ImagePrintMouseMove(Qt::MouseButtons buttons, const QPoint &screenPos)
{
    // Moves without the left button, or without a recorded press (x < 0), are ignored.
    if (!(buttons & Qt::LeftButton) || FLastDown.x() < 0)
        return;
    // The page follows the hand; the scroll bars keep to their range.
    QScrollBar *vertical = ScrollboxPrint->verticalScrollBar();
    QScrollBar *horizontal = ScrollboxPrint->horizontalScrollBar();
    // Moving the mouse 10 pixels down lowers the vertical value by 10, pulling the page down with
    // the hand. QScrollBar::setValue clamps the value to the bar's range.
    vertical->setValue(vertical->value() + FLastDown.y() - screenPos.y());
    horizontal->setValue(horizontal->value() + FLastDown.x() - screenPos.x());
    // Each move is measured from the previous one, not from the press.
    FLastDown = screenPos;
}

void TFormPrint::ImagePrintMouseUp()
{
    // -1 marks that no drag is in progress.
    FLastDown = QPoint(-1, -1);
}

bool TFormPrint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImagePrint) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ImagePrintMouseDown(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            break;
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            ImagePrintMouseMove(mouse->buttons(), mouse->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease:
            ImagePrintMouseUp();
            break;
        default:
            break;
        }
    }
    // No event is swallowed: each one still goes on to the label.
    return QDialog::eventFilter(watched, event);
}

void ShowPrintWindow(const PrintRequest &request, const QString &printName, QWidget *parent)
{
    TFormPrint form(parent);
    // Request and PrintName must be set before FormShow, which draws from them.
    form.Request = request;
    form.PrintName = printName;
    CenterOnScreen(form);
    // The page is drawn before the modal loop starts, so the dialog opens with the page already in
    // place.
    form.FormShow();
    ExecDialog(form);
}
