/*
 * Builds the gallery page for structure controls: tab strips, side bars, dialog header captions
 * and gradient panels, each shown in several styles and states. Local builders each return one
 * finished block per control type. createStructurePage stacks these blocks vertically, with side
 * bars and captions side by side in a nested grid, inside a scroll area that it returns. Symbol
 * draws the small pictures that all blocks share. Tab strips sit on rows whose background matches
 * the colour each strip is given, and entered states are set on single tabs and buttons so they
 * appear without a pointer.
 */
#include "GalleryPages.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadSideBar.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

enum class Shape { Disc, Square, Triangle, Page };

// Small symbols of the gallery's own, on a magenta ground that the controls leave out.
QImage Symbol(Shape shape, const QColor &color, int size = 16)
{
    // RGB32 has no alpha, so the magenta fill is the background. At size 16 the shared box is
    // QRect(2, 2, 11, 11), whose right and bottom edges are at 12.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    const QRect box(2, 2, size - 5, size - 5);
    switch (shape) {
    case Shape::Disc:
        painter.drawEllipse(box);
        break;
    case Shape::Square:
        painter.drawRect(box);
        break;
    case Shape::Triangle:
        // The triangle is computed from size directly. At 16 its points are (8, 2), (13, 13) and
        // (2, 13), with the apex centred at the top.
        painter.drawPolygon(
            QPolygon({ QPoint(size / 2, 2), QPoint(size - 3, size - 3), QPoint(2, size - 3) }));
        break;
    case Shape::Page:
        // The page shape is a white sheet narrowed by two pixels on each side, x 4 to 10 at size
        // 16. Its two text lines sit at the fixed heights 6 and 9. They run from x 6 to 8 because
        // they are measured from the unnarrowed box.
        painter.setBrush(Qt::white);
        painter.drawRect(box.adjusted(2, 0, -2, 0));
        painter.drawLine(box.left() + 4, 6, box.right() - 4, 6);
        painter.drawLine(box.left() + 4, 9, box.right() - 4, 9);
        break;
    }
    return image;
}

QLabel *Heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *Note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: #505050;"));
    return label;
}

// A strip on the background the program's windows give it.
QWidget *StripRow(const QString &note, TKorTabsControl *strip)
{
    // autoFillBackground is needed for the palette's Window colour to be painted behind this plain
    // widget. The colour matches the one Strip gives every tab strip.
    auto *row = new QWidget;
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, QColor(0xEB, 0xE9, 0xED));
    row->setPalette(palette);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = Note(note);
    // A fixed 230-pixel note column makes every strip start at the same x.
    label->setFixedWidth(230);
    layout->addWidget(label);
    layout->addWidget(strip, 1);
    return row;
}

// Every strip gets a 12-pixel Arial font and StripRow's background colour. An index of -1 is
// passed where no tab should start active, as in the row noted "kein Reiter aktiv".
TKorTabsControl *Strip(const QStringList &items, TTabStyle style, int index)
{
    auto *strip = new TKorTabsControl;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    strip->setFont(font);
    strip->setColor(QColor(0xEB, 0xE9, 0xED));
    strip->setTabStyle(style);
    strip->setTabItems(items);
    strip->setTabIndex(index);
    return strip;
}

QStringList Months()
{
    // A fresh list is built on each call. Like every tab caption here, each month carries a space
    // on both sides.
    return { QStringLiteral(" Januar 2015 "), QStringLiteral(" Februar 2015 "),
             QStringLiteral(" März 2015 "), QStringLiteral(" April 2015 "),
             QStringLiteral(" Mai 2015 ") };
}

QWidget *TabStrips()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *pages
        = Strip({ QStringLiteral(" Daten sichern "), QStringLiteral(" Daten wiederherstellen "),
                  QStringLiteral(" Optionen ") },
                sTopToBottom, 0);
    pages->setActiveBold(true);
    layout->addWidget(StripRow(QStringLiteral("oben, aktiver Reiter fett"), pages));

    auto *years
        = Strip({ QStringLiteral(" 2014 "), QStringLiteral(" 2015 "), QStringLiteral(" 2016 ") },
                sTopToBottom, 1);
    TKorTabColors *colors = years->TabColors();
    colors->setTabOver1(QColor(0xE9, 0xF7, 0xF9));
    colors->setTabOver2(QColor(0xCC, 0xEC, 0xF1));
    colors->setTabOver3(QColor(0xBB, 0xE6, 0xED));
    colors->setTabOver4(QColor(0x8C, 0xD4, 0xE1));
    // Tab index 2 is 2016. Marking it entered shows it as if under the pointer, as the row's note
    // says, with the four over colours set just above.
    years->Tab(2)->setEntered(true);
    layout->addWidget(StripRow(QStringLiteral("Jahre, „2016“ unter dem Zeiger"), years));

    // The month strip is the only one using sBottomToTop. It starts with tab 2, März, active and
    // tab 0 entered.
    auto *months = Strip(Months(), sBottomToTop, 2);
    months->setActiveBold(true);
    months->Tab(0)->setEntered(true);
    layout->addWidget(StripRow(QStringLiteral("unten (Monate), Zeiger auf „Januar“"), months));

    auto *symbols = Strip({ QStringLiteral(" Schichten "), QStringLiteral(" Tätigkeiten "),
                            QStringLiteral(" Dokumente ") },
                          sTopToBottom, -1);
    // Three images for three tabs, in tab order; the active tab is chosen only after the images
    // are attached.
    symbols->setImages({ Symbol(Shape::Disc, QColor(0x3C, 0x8D, 0xDC)),
                         Symbol(Shape::Square, QColor(0x4C, 0xB0, 0x50)),
                         Symbol(Shape::Page, QColor(0x60, 0x60, 0x60)) });
    symbols->setTabIndex(1);
    layout->addWidget(StripRow(QStringLiteral("mit Symbolen"), symbols));

    auto *none = Strip(Months(), sTopToBottom, -1);
    layout->addWidget(StripRow(QStringLiteral("kein Reiter aktiv"), none));

    // The disabled strip still has an active tab, index 3 (April), so an active tab appears in the
    // disabled state too.
    auto *disabled = Strip(Months(), sTopToBottom, 3);
    disabled->setEnabled(false);
    layout->addWidget(StripRow(QStringLiteral("deaktiviert"), disabled));
    return box;
}

// Each side bar gets three symbols and three items in matching order, plus a fixed 112 by 180 size
// so the four bars line up in their grid columns.
TVistaQuadSideBar *SideBar(TVistaQuadSideBar::TBarStyle style, int index)
{
    auto *bar = new TVistaQuadSideBar;
    bar->setStyle(style);
    bar->setImages({ Symbol(Shape::Square, QColor(0xF2, 0xC8, 0x3C)),
                     Symbol(Shape::Page, QColor(0x60, 0x60, 0x60)),
                     Symbol(Shape::Disc, QColor(0xD0, 0x40, 0x40)) });
    bar->setItems(
        { QStringLiteral("Notizen"), QStringLiteral("Dokumente"), QStringLiteral("Feiertage") });
    bar->setItemIndex(index);
    bar->setFixedSize(112, 180);
    return bar;
}

QWidget *SideBars()
{
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(6);

    auto *blue = SideBar(TVistaQuadSideBar::sBLUE, 0);
    // Button 2 is Feiertage. It is marked entered while item 0 is active, so both states appear on
    // one bar.
    blue->Button(2)->setEntered(true);
    auto *page = new QLabel(QStringLiteral("Seiteninhalt"));
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(QStringLiteral("background: white; margin: 1px;"));
    // Only the blue bar gets a client control: a white label with a one-pixel margin, handed to
    // the bar as its page content.
    blue->setClientControl(page);
    layout->addWidget(Note(QStringLiteral("sBLUE, Zeiger")), 0, 0);
    layout->addWidget(blue, 1, 0);

    auto *gray = SideBar(TVistaQuadSideBar::sGRAY, 1);
    // Item 1 is renamed after SideBar has set the items, so Dokumente (3) replaces the caption
    // given there.
    gray->RenameItem(1, QStringLiteral("Dokumente (3)"));
    layout->addWidget(Note(QStringLiteral("sGRAY, umbenannt")), 0, 1);
    layout->addWidget(gray, 1, 1);

    // The silver bar starts with no item. Its highlight, top and frame options are turned off, and
    // only then is item 1 selected.
    auto *silver = SideBar(TVistaQuadSideBar::sSILVER, -1);
    silver->setActiveHighlight(false);
    silver->setActiveTop(false);
    silver->setFrame(false);
    silver->setItemIndex(1);
    layout->addWidget(Note(QStringLiteral("sSILVER, schlicht")), 0, 2);
    layout->addWidget(silver, 1, 2);

    auto *disabled = SideBar(TVistaQuadSideBar::sBLUE, 2);
    disabled->setEnabled(false);
    layout->addWidget(Note(QStringLiteral("deaktiviert")), 0, 3);
    layout->addWidget(disabled, 1, 3);
    return box;
}

QWidget *GradPanels()
{
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);

    const QList<QPair<TVistaGradPanel::TGradStyle, QString>> styles = {
        { TVistaGradPanel::gsBLUE, QStringLiteral("gsBLUE") },
        { TVistaGradPanel::gsYELLOW, QStringLiteral("gsYELLOW") },
        { TVistaGradPanel::gsGREEN, QStringLiteral("gsGREEN") },
        { TVistaGradPanel::gsRED, QStringLiteral("gsRED") },
        { TVistaGradPanel::gsGRAY, QStringLiteral("gsGRAY") },
        { TVistaGradPanel::gsSILVER, QStringLiteral("gsSILVER") },
        { TVistaGradPanel::gsSAPHIR, QStringLiteral("gsSAPHIR") },
        { TVistaGradPanel::gsDARKBLUE, QStringLiteral("gsDARKBLUE") },
        { TVistaGradPanel::gsORANGE, QStringLiteral("gsORANGE") },
        { TVistaGradPanel::gsDARKGREEN, QStringLiteral("gsDARKGREEN") },
        { TVistaGradPanel::gsDARKGRAY, QStringLiteral("gsDARKGRAY") },
        { TVistaGradPanel::gsDEFAULT, QStringLiteral("gsDEFAULT") },
    };
    // Four panels fit in each grid row: i / 4 is the row and i % 4 the column, so the twelve
    // styles fill rows 0 to 2. For example, gsSILVER at i = 5 lands in row 1, column 1, and
    // gsDEFAULT at i = 11 in row 2, column 3.
    for (int i = 0; i < styles.size(); ++i) {
        auto *panel = new TVistaGradPanel;
        panel->setGradStyle(styles[i].first);
        panel->setCaption(styles[i].second);
        panel->setFixedSize(160, 20);
        panel->setLeftLine(true);
        panel->setRightLine(true);
        panel->setTopLine(true);
        panel->setButtomLine(true);
        // Only gsDEFAULT is given start, end and line colours here; no other style sets any.
        if (styles[i].first == TVistaGradPanel::gsDEFAULT) {
            panel->setStartColor(QColor(0xFF, 0xFF, 0xFF));
            panel->setEndColor(QColor(0xA0, 0xC8, 0x78));
            panel->setLineColor(QColor(0x40, 0x70, 0x20));
        }
        layout->addWidget(panel, i / 4, i % 4, Qt::AlignLeft);
    }

    auto *clock = new TVistaGradPanel;
    clock->setGradStyle(TVistaGradPanel::gsSILVER);
    clock->setCaption(QStringLiteral("Dienstplan März 2015"));
    clock->setShowDate(true);
    clock->setShowKW(true);
    clock->setShowTime(true);
    clock->setTopLine(true);
    clock->setButtomLine(true);
    clock->setFixedHeight(22);
    // The clock panel spans columns 0 to 4, covering the four panel columns and the stretch column
    // 4 set at the end, so it fills the full width.
    layout->addWidget(clock, 3, 0, 1, 5);

    auto *status = new QWidget;
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(2);
    const QList<QPair<Shape, QString>> fields = {
        { Shape::Square, QStringLiteral("Arbeitstage: 0") },
        { Shape::Triangle, QStringLiteral("Urlaubstage: 2") },
        { Shape::Disc, QStringLiteral("Krankheitstage: 1") },
    };
    for (const auto &field : fields) {
        // The three status fields use setAutoSize instead of a fixed size, each pairing a Symbol
        // shape with its caption.
        auto *panel = new TVistaGradPanel;
        panel->setGradStyle(TVistaGradPanel::gsSAPHIR);
        panel->setGradOrientation(TVistaGradPanel::goTopToBottom);
        panel->setFont(QFont(QStringLiteral("Tahoma"), 8));
        panel->setPicIdle(Symbol(field.first, QColor(0x3C, 0x8D, 0xDC)));
        panel->setCaption(field.second);
        panel->setAutoSize(true);
        panel->setLeftLine(true);
        panel->setRightLine(true);
        statusLayout->addWidget(panel);
    }
    auto *right = new TVistaGradPanel;
    // The last two status panels each combine a gradient direction with a caption orientation, as
    // their captions name.
    right->setGradOrientation(TVistaGradPanel::goRightToLeft);
    right->setOrientation(TVistaGradPanel::oRight);
    right->setCaption(QStringLiteral("rechtsbündig, von rechts"));
    right->setFixedSize(200, 20);
    statusLayout->addWidget(right);
    auto *centred = new TVistaGradPanel;
    centred->setGradStyle(TVistaGradPanel::gsDARKBLUE);
    centred->setGradOrientation(TVistaGradPanel::goBottomToTop);
    centred->setOrientation(TVistaGradPanel::oCenter);
    centred->setCaption(QStringLiteral("zentriert & von unten"));
    centred->setFixedSize(200, 20);
    statusLayout->addWidget(centred);
    // The stretch keeps the status panels packed to the left.
    statusLayout->addStretch(1);
    layout->addWidget(status, 4, 0, 1, 5);

    auto *wrapped = new TVistaGradPanel;
    wrapped->setGradStyle(TVistaGradPanel::gsYELLOW);
    wrapped->setGradOrientation(TVistaGradPanel::goTopToBottom);
    // setWordBreak lets the long caption wrap inside the fixed 330 by 34 panel, which spans grid
    // columns 0 and 1.
    wrapped->setWordBreak(true);
    wrapped->setFont(QFont(QStringLiteral("Tahoma"), 8));
    wrapped->setCaption(QStringLiteral("Ein längerer Hinweis, der an Wortgrenzen umbrochen wird, "
                                       "weil WordBreak gesetzt ist."));
    wrapped->setFixedSize(330, 34);
    layout->addWidget(wrapped, 5, 0, 1, 2);

    auto *disabled = new TVistaGradPanel;
    disabled->setCaption(QStringLiteral("deaktiviert"));
    disabled->setEnabled(false);
    disabled->setFixedSize(160, 20);
    layout->addWidget(disabled, 5, 2, Qt::AlignLeft);
    layout->setColumnStretch(4, 1);
    return box;
}

QWidget *InfoCaps()
{
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QString text = QStringLiteral("Wählen Sie den Ordner, in den die Daten kopiert werden.");
    // The lambda captures layout and text by reference, and both stay alive because it is only
    // called within this function. It returns the new caption so a caller can change it further.
    auto add = [&](TVistaInfoCap::TInfoStyle style, bool quad, const QString &title, int row,
                   int column) {
        auto *cap = new TVistaInfoCap;
        cap->setStyle(style);
        cap->setQuadMode(quad);
        cap->setTitle(title);
        cap->setText(text);
        cap->setButtomLine(true);
        cap->setFixedSize(236, 62);
        layout->addWidget(cap, row, column);
        return cap;
    };
    // The captions fill a three-row, two-column grid, and sBLUE is shown both with and without
    // quad mode.
    add(TVistaInfoCap::sBLUE, true, QStringLiteral("Daten sichern (sBLUE)"), 0, 0);
    add(TVistaInfoCap::sBLUE, false, QStringLiteral("sBLUE, einfacher Verlauf"), 0, 1);
    add(TVistaInfoCap::sGRAY, true, QStringLiteral("sGRAY"), 1, 0);
    add(TVistaInfoCap::sSILVER, true, QStringLiteral("sSILVER"), 1, 1);
    auto *plain = add(TVistaInfoCap::sSILVER, false, QStringLiteral("Ohne Symbol, Ränder"), 2, 0);
    // The plain caption hides its symbol and adds left, right and top lines to the bottom line
    // that every caption gets.
    plain->setShowSymbol(false);
    plain->setLeftLine(true);
    plain->setRightLine(true);
    plain->setTopLine(true);
    add(TVistaInfoCap::sGRAY, true, QStringLiteral("Deaktiviert"), 2, 1)->setEnabled(false);
    return box;
}

} // namespace

QWidget *createStructurePage()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(4);
    layout->addWidget(Heading(QStringLiteral("Reiterleisten (TKorTabsControl)")));
    layout->addWidget(TabStrips());

    // Side bars and captions share a nested grid so they sit side by side. The empty column 2
    // takes the spare width, and AlignTop keeps the shorter block from being centred vertically.
    auto *middle = new QGridLayout;
    middle->setHorizontalSpacing(16);
    middle->addWidget(Heading(QStringLiteral("Seitenleisten (TVistaQuadSideBar)")), 0, 0);
    middle->addWidget(SideBars(), 1, 0, Qt::AlignTop);
    middle->addWidget(Heading(QStringLiteral("Dialogköpfe (TVistaInfoCap)")), 0, 1);
    middle->addWidget(InfoCaps(), 1, 1, Qt::AlignTop);
    middle->setColumnStretch(2, 1);
    layout->addLayout(middle);

    layout->addWidget(Heading(QStringLiteral("Verlaufsfelder (TVistaGradPanel)")));
    layout->addWidget(GradPanels());
    // The final stretch pushes all blocks to the top when the window is taller than the content.
    layout->addStretch(1);

    // Unlike the input page, this page scrolls as a whole, and the scroll area itself is returned
    // as the page.
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    return scroll;
}
