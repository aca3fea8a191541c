/*
 * Builds the gallery page for input controls: a menu bar and a tool bar fixed at the top, then a
 * scroll area whose grid shows buttons, check boxes, lists, frames, labels, an edit, a pictured
 * menu and a hint. One TKorMenuDesigner, owned by the page, is handed to the menu bar, the tool
 * bar and the pictured popup, so all three use the silver menu design. The popup and the hint are
 * rendered into pixmaps and shown as QLabel pictures, so the page never holds an open popup.
 * Full-width rows advance a running row counter, while the last block sets three columns side by
 * side in one grid row.
 */
#include "GalleryPages.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorFrameBox.h"
#include "controls/KorHintWindow.h"
#include "controls/KorLinkLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/KorMailLabel.h"
#include "controls/KorMainMenu.h"
#include "controls/KorMenuDesigner.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorToolBar.h"
#include "controls/KorUrlLabel.h"
#include "controls/VistaGroupBox.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A small symbol of the gallery's own on a magenta ground that the controls leave out.
QImage Icon(const QColor &color, int size = 16)
{
    // Format_RGB32 has no alpha channel, so the magenta fill is the whole background. At the
    // default size 16 the circle is drawn in QRect(2, 2, 11, 11): inset two pixels at the top left
    // and shrunk by five overall.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    painter.drawEllipse(QRect(2, 2, size - 5, size - 5));
    return image;
}

QIcon ToolIcon(const QColor &color)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 3, 3);
    // The painter is ended before the image is converted, so all painting is finished by then.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// Bolds the label's own default font, so the heading keeps the family and size of the current
// style.
QLabel *Heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Every gallery button gets the same fixed 100 by 24 size, whatever its caption, so the buttons of
// the stacked rows line up in columns.
TVistaQuadButton *Button(const QString &caption, TVistaQuadButton::TButtonStyle style)
{
    auto *button = new TVistaQuadButton;
    button->setCaption(caption);
    button->setStyle(style);
    button->setFixedSize(100, 24);
    return button;
}

// One row per button style: a name label followed by normal, downed, disabled, symbol and tall
// buttons. Because the three style rows are stacked, each state can be compared across styles.
QWidget *ButtonRow(TVistaQuadButton::TButtonStyle style, const QString &name)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(name));
    layout->addWidget(Button(QStringLiteral("Normal"), style));
    auto *downed = Button(QStringLiteral("Gedrückt"), style);
    downed->setDowned(true);
    layout->addWidget(downed);
    auto *disabled = Button(QStringLiteral("Gesperrt"), style);
    // The disabled button also carries a symbol, so the row shows a symbol on a disabled button as
    // well as on an enabled one.
    disabled->setPicIdle(Icon(QColor(0x3C, 0x9A, 0x3C)));
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    auto *icon = Button(QStringLiteral("Mit Symbol"), style);
    icon->setPicIdle(Icon(QColor(0x3C, 0x9A, 0x3C)));
    layout->addWidget(icon);
    // This caption holds a '#', and this button alone is made 32 pixels tall instead of 24.
    auto *twoLines = Button(QStringLiteral("Quellgerät#wählen"), style);
    twoLines->setFixedHeight(32);
    layout->addWidget(twoLines);
    layout->addStretch();
    return row;
}

// A menu drawn into a picture, since an open popup cannot stay open in a gallery.
QLabel *MenuPicture(TKorMenuDesigner *designer)
{
    // The popup has no parent and is never shown. It is filled, sized and grabbed, then deleted,
    // and the label keeps only the pixmap.
    auto *menu = new TKorPopupMenu;
    menu->setMenuDesigner(designer);
    // The entries give one each with a symbol, with a shortcut and status tip, with a check mark,
    // in the disabled state and as a submenu, plus a separator.
    menu->addAction(QIcon(QPixmap::fromImage(Icon(QColor(0x2F, 0x6F, 0xC0)))),
                    QStringLiteral("&Neuer Plan..."));
    QAction *save = menu->addAction(QStringLiteral("&Speichern"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    save->setStatusTip(QStringLiteral("Den geöffneten Plan speichern"));
    menu->addSeparator();
    QAction *check = menu->addAction(QStringLiteral("&Automatische Stunden"));
    check->setCheckable(true);
    check->setChecked(true);
    QAction *off = menu->addAction(QStringLiteral("&Drucken..."));
    off->setEnabled(false);
    menu->AddMenu(QStringLiteral("&Export"))->addAction(QStringLiteral("&Excel-Tabelle"));
    // adjustSize must come before grab. Without it, grab would use whatever size the unshown
    // widget happens to have, not one fitted to its entries.
    menu->adjustSize();
    // Making Speichern the active action puts its highlight into the picture, as if the pointer
    // rested on it.
    menu->setActiveAction(save);
    auto *label = new QLabel;
    label->setPixmap(menu->grab());
    delete menu;
    return label;
}

QLabel *HintPicture()
{
    // The hint window is a local object and is destroyed on return; only the pixmap grabbed from
    // it survives, in the label.
    TKorHintWindow hint;
    hint.ActivateHint(QStringLiteral("Speichert den geöffneten Dienstplan sofort, ohne zu fragen. "
                                     "Ein langer Hinweis wird an Wortgrenzen umbrochen."),
                      QPoint(0, 0));
    auto *label = new QLabel;
    label->setPixmap(hint.grab());
    hint.hide();
    return label;
}

} // namespace

QWidget *createInputPage()
{
    auto *page = new QWidget;
    // Parented to the page, the designer lives as long as the page, and so outlives the temporary
    // popup in MenuPicture that borrows it.
    auto *designer = new TKorMenuDesigner(page);
    designer->setMenuDesign(TKorMenuDesigner::mdSILVER);

    // Zero margins and spacing keep the menu bar and the tool bar flush with the page edges and
    // with each other.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *menuBar = new TKorMainMenu;
    menuBar->setMenuDesigner(designer);
    // AddMenu returns the new submenu, and entries are added through that pointer.
    TKorPopupMenu *fileMenu = menuBar->AddMenu(QStringLiteral("&Datei"));
    fileMenu->addAction(QStringLiteral("&Neu"))->setStatusTip(QStringLiteral("Neuen Plan anlegen"));
    fileMenu->addAction(QStringLiteral("&Beenden"));
    menuBar->AddMenu(QStringLiteral("&Bearbeiten"))->addAction(QStringLiteral("&Kopieren"));
    menuBar->AddMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("&Info..."));
    outer->addWidget(menuBar);

    auto *toolBar = new TKorToolBar;
    toolBar->setMenuDesigner(designer);
    toolBar->addAction(ToolIcon(QColor(0x3C, 0x9A, 0x3C)), QStringLiteral("Neu"));
    toolBar->addAction(ToolIcon(QColor(0x2F, 0x6F, 0xC0)), QStringLiteral("Speichern"));
    toolBar->addSeparator();
    // The disabled Drucken action and the checked Notizen action show those two states next to two
    // plain actions.
    QAction *print
        = toolBar->addAction(ToolIcon(QColor(0xC0, 0x60, 0x20)), QStringLiteral("Drucken"));
    print->setEnabled(false);
    QAction *toggle
        = toolBar->addAction(ToolIcon(QColor(0x90, 0x40, 0xA0)), QStringLiteral("Notizen"));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    outer->addWidget(toolBar);

    // Only the control grid scrolls; the menu bar and tool bar stay above it. Stretch factor 1
    // gives the scroll area all leftover height, and setWidgetResizable lets the grid widen with
    // the viewport.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll, 1);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *grid = new QGridLayout(content);

    // row counts grid rows as they are filled. Each full-width entry spans columns 0 to 2 and
    // advances row by one.
    int row = 0;
    grid->addWidget(Heading(QStringLiteral("Schalter")), row++, 0, 1, 3);
    grid->addWidget(ButtonRow(TVistaQuadButton::sSILVER, QStringLiteral("Silber")), row++, 0, 1, 3);
    grid->addWidget(ButtonRow(TVistaQuadButton::sBLUE, QStringLiteral("Blau")), row++, 0, 1, 3);
    grid->addWidget(ButtonRow(TVistaQuadButton::sGRAY, QStringLiteral("Grau")), row++, 0, 1, 3);
    {
        auto *keys = new QWidget;
        auto *layout = new QHBoxLayout(keys);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *ok = Button(QStringLiteral("OK"), TVistaQuadButton::sSILVER);
        ok->setDefault(true);
        auto *cancel = Button(QStringLiteral("Abbrechen"), TVistaQuadButton::sSILVER);
        cancel->setCancel(true);
        auto *square = Button(QStringLiteral("Eckig"), TVistaQuadButton::sSILVER);
        square->setRoundEdge(false);
        auto *noFrame = Button(QStringLiteral("Ohne Rahmen"), TVistaQuadButton::sSILVER);
        noFrame->setShowFrame(false);
        layout->addWidget(new QLabel(QStringLiteral("Default (fokussiert), Cancel")));
        layout->addWidget(ok);
        layout->addWidget(cancel);
        layout->addWidget(square);
        layout->addWidget(noFrame);
        layout->addStretch();
        grid->addWidget(keys, row++, 0, 1, 3);
        // Focus is set from the event loop rather than at once, because the page is not shown yet
        // when this runs. Passing ok as the context object drops the call if the button is deleted
        // first.
        QTimer::singleShot(0, ok, [ok] { ok->setFocus(); });
    }

    grid->addWidget(Heading(QStringLiteral("Kontrollkästchen")), row++, 0, 1, 3);
    {
        auto *boxes = new QWidget;
        auto *layout = new QHBoxLayout(boxes);
        layout->setContentsMargins(0, 0, 0, 0);
        auto add
            = [layout](const QString &caption, bool checked, TVistaQuadCheckBox::TCheckStyle style,
                       TVistaQuadCheckBox::TCheckSymbol symbol, bool enabled) {
                  auto *box = new TVistaQuadCheckBox;
                  box->setCaption(caption);
                  box->setChecked(checked);
                  box->setStyle(style);
                  box->setCheckSymbol(symbol);
                  box->setEnabled(enabled);
                  // The fixed size is taken from sizeHint only after caption, style and symbol are
                  // set, so the hint can account for them.
                  box->setFixedSize(box->sizeHint());
                  layout->addWidget(box);
              };
        add(QStringLiteral("Haken"), true, TVistaQuadCheckBox::sBLUE, TVistaQuadCheckBox::sHook,
            true);
        add(QStringLiteral("Kreuz"), true, TVistaQuadCheckBox::sBLUE, TVistaQuadCheckBox::sCross,
            true);
        add(QStringLiteral("Grau"), true, TVistaQuadCheckBox::sGRAY, TVistaQuadCheckBox::sHook,
            true);
        add(QStringLiteral("Leer"), false, TVistaQuadCheckBox::sBLUE, TVistaQuadCheckBox::sHook,
            true);
        add(QStringLiteral("Gesperrt"), true, TVistaQuadCheckBox::sBLUE, TVistaQuadCheckBox::sHook,
            false);
        layout->addStretch();
        grid->addWidget(boxes, row++, 0, 1, 3);
    }

    // The three headings share one grid row, and only the last advances row. The list, frame and
    // picture columns below therefore all go into the same following row.
    grid->addWidget(Heading(QStringLiteral("Listen")), row, 0);
    grid->addWidget(Heading(QStringLiteral("Rahmen und Gruppen")), row, 1);
    grid->addWidget(Heading(QStringLiteral("Menü und Hinweis")), row++, 2);
    {
        auto *lists = new QWidget;
        auto *layout = new QVBoxLayout(lists);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *focused = new TKorListBox;
        focused->setListBitmap(Icon(QColor(0x2F, 0x6F, 0xC0), 14));
        focused->addItems({ QStringLiteral("Anna Berger"), QStringLiteral("Jonas Krüger"),
                            QStringLiteral("Lea Wagner") });
        // The first list can take focus and the second, set to NoFocus, cannot. Their current
        // rows, Jonas Krüger at index 1 and Frühdienst at index 0, can thus be compared with and
        // without focus.
        focused->setCurrentRow(1);
        focused->setFixedSize(170, 56);
        auto *unfocused = new TKorListBox;
        unfocused->addItems({ QStringLiteral("Frühdienst"), QStringLiteral("Spätdienst") });
        unfocused->setCurrentRow(0);
        unfocused->setFixedSize(170, 38);
        unfocused->setFocusPolicy(Qt::NoFocus);
        auto *view = new TKorListView;
        view->setHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Telefon") });
        view->setColumnSort(0);
        // fromUtf8 decodes the narrow literals as UTF-8, which the umlaut in Krüger needs.
        for (const auto &[name, phone] : { std::pair { "Berger, Anna", "030 123456" },
                                           std::pair { "Krüger, Jonas", "040 98765" } })
            view->addTopLevelItem(
                new QTreeWidgetItem({ QString::fromUtf8(name), QString::fromUtf8(phone) }));
        view->setCurrentItem(view->topLevelItem(0));
        view->setFixedSize(220, 80);
        layout->addWidget(focused);
        layout->addWidget(unfocused);
        layout->addWidget(view);
        layout->addStretch();
        grid->addWidget(lists, row, 0);
    }
    {
        auto *frames = new QWidget;
        auto *layout = new QVBoxLayout(frames);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *frame = new TKorFrameBox;
        frame->setCaption(QStringLiteral("Rahmen mit Beschriftung"));
        frame->setShowCaption(true);
        frame->setBackColor(QColor(0xF4, 0xF6, 0xF8));
        frame->setFixedSize(200, 36);
        auto *openFrame = new TKorFrameBox;
        openFrame->setCaption(QStringLiteral("nur oben und unten"));
        openFrame->setShowCaption(true);
        // With the side lines turned off, only the top and bottom lines named in the caption
        // remain.
        openFrame->setLeftLine(false);
        openFrame->setRightLine(false);
        openFrame->setFixedSize(200, 28);
        auto *group = new TVistaGroupBox;
        group->setCaption(QStringLiteral("Scanner"));
        group->setFixedSize(200, 50);
        auto *disabledGroup = new TVistaGroupBox;
        disabledGroup->setCaption(QStringLiteral("Gesperrt"));
        disabledGroup->setEnabled(false);
        disabledGroup->setFixedSize(200, 50);
        auto *links = new QWidget;
        auto *linkLayout = new QHBoxLayout(links);
        linkLayout->setContentsMargins(0, 0, 0, 0);
        linkLayout->addWidget(new TKorLinkLabel(QStringLiteral("Verweis")));
        linkLayout->addWidget(new TKorUrlLabel);
        linkLayout->addWidget(new TKorMailLabel);
        auto *combo = new TKorDsgComboBox;
        combo->addItems({ QStringLiteral("PDF-Drucker"), QStringLiteral("Büro") });
        combo->setFixedSize(200, 21);
        auto *editHolder = new QWidget;
        editHolder->setFixedSize(200, 40);
        // The labeled edit is placed by hand at y 18 inside a fixed 200 by 40 holder, not through
        // the layout, leaving the 18 pixels above it free.
        auto *edit = new TKorDsgLabeledEdit(editHolder);
        edit->EditLabel()->setText(QStringLiteral("Kopien:"));
        edit->setGeometry(0, 18, 120, 21);
        edit->setText(QStringLiteral("1"));
        edit->setAlignment(TKorDsgLabeledEdit::daRight);
        layout->addWidget(frame);
        layout->addWidget(openFrame);
        layout->addWidget(group);
        layout->addWidget(disabledGroup);
        layout->addWidget(links);
        layout->addWidget(combo);
        layout->addWidget(editHolder);
        layout->addStretch();
        grid->addWidget(frames, row, 1);
    }
    {
        auto *pictures = new QWidget;
        auto *layout = new QVBoxLayout(pictures);
        layout->setContentsMargins(0, 0, 0, 0);
        // The designer already had its silver design set at the top of this function, so that
        // design is in place before the popup is built and grabbed.
        layout->addWidget(MenuPicture(designer));
        layout->addWidget(HintPicture());
        layout->addStretch();
        grid->addWidget(pictures, row, 2);
    }
    // The grid row after the three columns takes any spare height, and the empty column 3 takes
    // any spare width, so the content stays packed at the top left.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}
