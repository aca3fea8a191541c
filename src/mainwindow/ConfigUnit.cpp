/*
 * Builds the settings dialog, with four stacked pages switched by a tab strip, and the colour
 * squares it uses. FormShow copies VarUnit::UserSettings into the controls at each new showing.
 * The controls then hold the edits, and btnOKClick copies them back before accepting. Releasing
 * the mouse on a square records its row in FOpenRow and pops up the palette, whose change writes
 * the picked colour into that square only. ExecConfigDialog runs the dialog and writes the
 * settings to disk after OK.
 */
#include "mainwindow/ConfigUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorColorsPicker.h"
#include "controls/KorFrameBox.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/ColorText.h"
#include "data/Holidays.h"
#include "data/UserSettings.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TConfigColorSwatch::TConfigColorSwatch(QWidget *parent)
    : QWidget(parent)
{
    // Fixed at 20 by 20 pixels; the parent only moves it.
    setFixedSize(20, 20);
}

void TConfigColorSwatch::setColor(TColor color)
{
    FColor = color;
    update();
}

void TConfigColorSwatch::setHot(bool hot)
{
    FHot = hot;
    update();
}

QColor TConfigColorSwatch::FrameColor() const
{
    // The hot frame, shown while the pointer is over the square, is the darker of the two greys.
    return FHot ? QColor(0x64, 0x72, 0x82) : QColor(0x89, 0x96, 0xA5);
}

void TConfigColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(FColor));
    painter.setPen(FrameColor());
    // The outline is drawn one pixel short on the right and bottom so that it stays inside the
    // widget: a one-pixel pen around the full 20 by 20 rectangle would end at pixel 20, which lies
    // outside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TConfigColorSwatch::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}

void TConfigColorSwatch::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    Q_EMIT MouseLeave();
}

void TConfigColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release after the pointer was dragged off the square emits nothing, so the palette opens
    // only for a release on the square.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT MouseUp();
}

namespace {

TKorFrameBox *makePage(QWidget *parent, const QString &name)
{
    // All four pages get the same geometry below the tab strip and lie on top of each other;
    // KorTabsConfigChange shows only one.
    auto *page = new TKorFrameBox(parent);
    page->setObjectName(name);
    page->setGeometry(8, 32, 300, 177);
    page->setTopLine(false);
    page->setBackColor(QColor(0xF7, 0xF7, 0xF7));
    return page;
}

// Check boxes of a page share x 12 and differ only in the y the caller passes, 22 pixels apart on
// the print page.
TVistaQuadCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption,
                                 int y)
{
    auto *box = new TVistaQuadCheckBox(parent);
    box->setObjectName(name);
    box->setCaption(caption);
    box->setCheckSymbol(TVistaQuadCheckBox::sCross);
    box->move(12, y);
    return box;
}

QLabel *makeText(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setGeometry(12, 12, 276, 44);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The captions of the five colour rows, in the order of the GridColors entries they edit: index i
// belongs to row i + 1.
QStringList TFormConfig::ColorLabelTexts()
{
    return { QStringLiteral("Aktueller Tag"), QStringLiteral("Sonn- und Feiertage"),
             QStringLiteral("Freie Tage (F)"), QStringLiteral("Urlaubstage (U)"),
             QStringLiteral("Krankentage (K)") };
}

QStringList TFormConfig::PaletteColors()
{
    return { QStringLiteral("$00C8FFB4"), QStringLiteral("$00C8C8FF"), QStringLiteral("$009FFFFF"),
             QStringLiteral("$00FFC8DC"), QStringLiteral("$00FFFFAA"), QStringLiteral("$0033FFFF"),
             QStringLiteral("$0066CCFF"), QStringLiteral("$00FF99FF"), QStringLiteral("$0099FF99"),
             QStringLiteral("$00FFFF33"), QStringLiteral("$0000FF99"), QStringLiteral("$0099FF66"),
             QStringLiteral("$00FFCC99"), QStringLiteral("$00AAD3E8"), QStringLiteral("clWhite") };
}

// FormCreate
TFormConfig::TFormConfig(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormConfig"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setFixedSize(402, 217);
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();

    KorTabsConfig = new TKorTabsControl(this);
    KorTabsConfig->setObjectName(QStringLiteral("KorTabsConfig"));
    KorTabsConfig->setColor(DialogColor());
    KorTabsConfig->setGeometry(8, 8, 300, 24);
    KorTabsConfig->setTabItems({ QStringLiteral(" Farben "), QStringLiteral(" Region "),
                                 QStringLiteral(" Berechnung "), QStringLiteral(" Drucken ") });

    PanelTab1 = makePage(this, QStringLiteral("PanelTab1"));
    PanelTab2 = makePage(this, QStringLiteral("PanelTab2"));
    PanelTab3 = makePage(this, QStringLiteral("PanelTab3"));
    PanelTab4 = makePage(this, QStringLiteral("PanelTab4"));

    // Colours
    const QStringList labels = ColorLabelTexts();
    QFont labelFont(QStringLiteral("Arial"), 9);
    // Rows are 22 pixels apart, from y 18 for row 1 to y 106 for row 5, which leaves y 140 free
    // for the reset button.
    for (int i = 0; i < 5; ++i) {
        const int y = 18 + 22 * i;
        auto *swatch = new TConfigColorSwatch(PanelTab1);
        swatch->setObjectName(QStringLiteral("ColorSwatch%1").arg(i + 1));
        swatch->move(12, y);
        swatch->setColor(VarUnit::UserSettings.GridColors[i]);
        swatch->setCursor(Qt::PointingHandCursor);
        ColorSwatches[i] = swatch;

        auto *label = new QLabel(labels.at(i), PanelTab1);
        label->setObjectName(QStringLiteral("ColorLabel%1").arg(i + 1));
        label->setFont(labelFont);
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(labelPalette);
        // The label sits 2 pixels lower than its square: for row 1 the square is at y 18 and the
        // label at y 20.
        label->setGeometry(38, y + 4 - 2, 130, 16);
        ColorLabels[i] = label;

        // Rows are numbered from 1 so that 0 can mean no row, as FOpenRow and SetBoldLabel use it.
        const int row = i + 1;
        connect(swatch, &TConfigColorSwatch::MouseEnter, this,
                [this, row] { SwatchMouseEnter(row); });
        connect(swatch, &TConfigColorSwatch::MouseLeave, this,
                [this, row] { SwatchMouseLeave(row); });
        connect(swatch, &TConfigColorSwatch::MouseUp, this, [this, row] { SwatchMouseUp(row); });
    }
    btnResetColors = TVistaQuadButton::Create(PanelTab1, QStringLiteral("btnResetColors"),
                                              QRect(12, 140, 90, 24), QStringLiteral("Standard"));
    btnResetColors->setToolTip(QStringLiteral("Standardfarben setzen"));
    // Resetting only changes the squares; the defaults reach the settings only through OK.
    connect(btnResetColors, &TVistaQuadButton::OnClick, this, &TFormConfig::btnResetColorsClick);

    // Region
    makeText(PanelTab2,
             QStringLiteral("Bitte wählen Sie ein Bundesland, um länder- abhängige Feiertage im "
                            "Kalender anzuzeigen."));
    ComboRegion = new QComboBox(PanelTab2);
    ComboRegion->setObjectName(QStringLiteral("ComboRegion"));
    ComboRegion->addItems(RegionNames());
    ComboRegion->setMaxVisibleItems(RegionCount);
    ComboRegion->setGeometry(12, 64, 200, 22);

    // Hours
    makeText(PanelTab3,
             QStringLiteral("Das Programm kann die Arbeitsstunden direkt bei Eingabe der "
                            "entsprechenden Zeitangaben automatisch berechnen und einfügen."));
    CheckBoxAutoHours = makeCheckBox(PanelTab3, QStringLiteral("CheckBoxAutoHours"),
                                     QStringLiteral("Arbeitsstunden automatisch berechnen"), 66);

    // Printing
    CheckBoxPrintUser = makeCheckBox(PanelTab4, QStringLiteral("CheckBoxPrintUser"),
                                     QStringLiteral("Benutzername"), 16);
    CheckBoxPrintGrid = makeCheckBox(PanelTab4, QStringLiteral("CheckBoxPrintGrid"),
                                     QStringLiteral("Gitternetzlinien"), 38);
    CheckBoxPrintHeader = makeCheckBox(PanelTab4, QStringLiteral("CheckBoxPrintHeader"),
                                       QStringLiteral("Kopfzeile einfärben"), 60);
    CheckBoxPrintColors = makeCheckBox(PanelTab4, QStringLiteral("CheckBoxPrintColors"),
                                       QStringLiteral("Zeilen einfärben"), 82);
    CheckBoxProofRemarks = makeCheckBox(PanelTab4, QStringLiteral("CheckBoxProofRemarks"),
                                        QStringLiteral("Stundennachweis mit Bemerkungen"), 104);
    CheckBoxProofRemarks->setToolTip(QStringLiteral("Spalte Bemerkung im Stundennachweis"));

    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), QRect(318, 32, 76, 24),
                                     QStringLiteral("OK"));
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormConfig::btnOKClick);
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), QRect(318, 62, 76, 24),
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormConfig::btnCancelClick);
    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), QRect(318, 185, 76, 24),
                                       QStringLiteral("Hilfe"));
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 16).toImage());
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormConfig::btnHelpClick);

    // Created last so that it lies above the pages.
    KorColorsPicker1 = new TKorColorsPicker(this);
    KorColorsPicker1->setObjectName(QStringLiteral("KorColorsPicker1"));
    // The 15 palette colours are laid out as three rows of five.
    KorColorsPicker1->setCPColumns(5);
    KorColorsPicker1->setCPColors(PaletteColors());
    KorColorsPicker1->move(173, 55);
    connect(KorColorsPicker1, &TKorColorsPicker::OnChange, this,
            &TFormConfig::KorColorsPicker1Change);

    connect(KorTabsConfig, &TKorTabsControl::OnChange, this, &TFormConfig::KorTabsConfigChange);
    KorTabsConfig->setTabIndex(0);

    CenterOnScreen(*this);
}

void TFormConfig::FormShow()
{
    const TUserSettings &settings = VarUnit::UserSettings;
    // Each new showing starts with no row open and the palette closed.
    FOpenRow = 0;
    KorColorsPicker1->hide();
    KorColorsPicker1->setCaption(QStringLiteral("Farbe wählen"));
    for (int i = 0; i < 5; ++i)
        ColorSwatches[i]->setColor(settings.GridColors[i]);
    SetBoldLabel(0);
    // A stored region outside 0 to RegionCount - 1 falls back to the first entry; for example, -1
    // shows index 0.
    ComboRegion->setCurrentIndex(
        settings.Region >= 0 && settings.Region < RegionCount ? settings.Region : 0);
    CheckBoxAutoHours->setChecked(settings.AutoHours);
    CheckBoxPrintUser->setChecked(settings.PrintUserName);
    CheckBoxPrintGrid->setChecked(settings.PrintGrid);
    CheckBoxPrintHeader->setChecked(settings.PrintHeader);
    CheckBoxPrintColors->setChecked(settings.PrintColors);
    CheckBoxProofRemarks->setChecked(settings.PrintRemarks);
}

void TFormConfig::KorTabsConfigChange()
{
    const int index = KorTabsConfig->TabIndex();
    const std::array<TKorFrameBox *, 4> pages { PanelTab1, PanelTab2, PanelTab3, PanelTab4 };
    // Only the page at the tab's index is visible; an index outside 0 to 3 hides all four.
    for (int i = 0; i < 4; ++i)
        pages[i]->setVisible(i == index);
    // The pages have just changed visibility, so the palette is raised again to stay in front of
    // them.
    KorColorsPicker1->raise();
}

void TFormConfig::SetBoldLabel(int row)
{
    // Row is 1-based: row 3 makes ColorLabels[2] bold and the others regular, while 0 or any value
    // outside 1 to 5 leaves every label regular.
    for (int i = 0; i < 5; ++i) {
        QFont font = ColorLabels[i]->font();
        font.setBold(i + 1 == row);
        ColorLabels[i]->setFont(font);
    }
}

void TFormConfig::SwatchMouseEnter(int row)
{
    ColorSwatches[row - 1]->setHot(true);
    // While the palette is open, the bold label marks the row being edited, so hovering other
    // squares only changes their frames.
    if (KorColorsPicker1->isHidden())
        SetBoldLabel(row);
}

void TFormConfig::SwatchMouseLeave(int row)
{
    ColorSwatches[row - 1]->setHot(false);
    if (KorColorsPicker1->isHidden())
        SetBoldLabel(0);
}

void TFormConfig::SwatchMouseUp(int row)
{
    // The row is remembered for KorColorsPicker1Change, which applies the picked colour to it.
    FOpenRow = row;
    SetBoldLabel(row);
    // The palette's caption names the row, for example "Urlaubstage (U)" for row 4.
    KorColorsPicker1->setCaption(ColorLabels[row - 1]->text());
    KorColorsPicker1->Popup();
}

void TFormConfig::KorColorsPicker1Change()
{
    // The colour is applied only when a row is open, the pick is not empty and StringToColor can
    // read it. In every case the row is then closed and the labels return to regular.
    if (FOpenRow >= 1 && FOpenRow <= 5 && !KorColorsPicker1->PickColor().isEmpty()) {
        if (const auto color = StringToColor(KorColorsPicker1->PickColor()))
            ColorSwatches[FOpenRow - 1]->setColor(*color);
    }
    FOpenRow = 0;
    SetBoldLabel(0);
}

void TFormConfig::btnResetColorsClick()
{
    for (int i = 0; i < 5; ++i)
        ColorSwatches[i]->setColor(DefaultGridColors[i]);
}

void TFormConfig::btnOKClick()
{
    TUserSettings &settings = VarUnit::UserSettings;
    for (int i = 0; i < 5; ++i)
        settings.GridColors[i] = ColorSwatches[i]->Color();
    // currentIndex() is -1 for an empty combo box; qMax turns that into region 0.
    settings.Region = qMax(0, ComboRegion->currentIndex());
    settings.AutoHours = CheckBoxAutoHours->Checked();
    settings.PrintUserName = CheckBoxPrintUser->Checked();
    settings.PrintGrid = CheckBoxPrintGrid->Checked();
    settings.PrintHeader = CheckBoxPrintHeader->Checked();
    settings.PrintColors = CheckBoxPrintColors->Checked();
    settings.PrintRemarks = CheckBoxProofRemarks->Checked();
    accept();
}

void TFormConfig::btnCancelClick()
{
    // Nothing is written back, so the edits in the controls are dropped; the next FormShow reloads
    // the stored settings.
    reject();
}

void TFormConfig::btnHelpClick()
{
    ShowHelpTopic(1010);
}

bool ExecConfigDialog(QWidget *parent)
{
    TFormConfig dialog(parent);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return false;
    // OK has already changed the settings in memory, so a failed save is reported and the function
    // still returns true, letting the caller refresh.
    if (const Status saved = UserSettingsStore::Instance().Save(); !saved)
        ShowMessageBox(saved.message(), MessageKind::Error);
    return true;
}
