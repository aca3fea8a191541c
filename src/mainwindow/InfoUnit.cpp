/*
 * Builds the fixed-size about box: program symbol, name, version and notice lines, clickable mail
 * and web labels, and an OK button that accepts the dialog.
 */
#include "mainwindow/InfoUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorMailLabel.h"
#include "controls/KorUrlLabel.h"
#include "controls/VistaQuadButton.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"
#include "mainwindow/MakerInfo.h"

#include <QLabel>

TFormInfo::TFormInfo(QWidget *parent)
    : TurvaloDialog(parent)
{
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(360, 230);
    setFont(ControlFonts::Tahoma(8));

    auto *symbol = new QLabel(this);
    symbol->setPixmap(ProgramPixmap(IconId::Program, 64));
    symbol->setGeometry(16, 16, 64, 64);

    auto *product = new QLabel(QStringLiteral("Turvalo"), this);
    product->setFont(ControlFonts::Tahoma(20, true));
    product->setGeometry(96, 14, 250, 36);

    // Each plain line sits at x 96 and is 250 by 16 pixels; the caller gives only its y.
    auto addLine = [this](const QString &text, int y) {
        auto *label = new QLabel(text, this);
        label->setGeometry(96, y, 250, 16);
        return label;
    };
    addLine(VersionText(), 54);
    addLine(QStringLiteral("Für Linux"), 70);
    addLine(MakerInfo::Notice(), 86);

    addLine(QStringLiteral("E-Mail:"), 118);
    MailLabel = new TKorMailLabel(this);
    MailLabel->setObjectName(QStringLiteral("MailLabel"));
    MailLabel->setMailAdress(MakerInfo::MailAddress());
    // The label shows the address without its first seven characters, while the link keeps the
    // whole address.
    MailLabel->setText(MakerInfo::MailAddress().mid(7));
    MailLabel->setGeometry(160, 118, 190, 16);

    addLine(QStringLiteral("Internet:"), 136);
    UrlLabel = new TKorUrlLabel(this);
    UrlLabel->setObjectName(QStringLiteral("UrlLabel"));
    UrlLabel->setUrl(MakerInfo::WebAddress());
    UrlLabel->setText(QStringLiteral("www.nordavik.de"));
    UrlLabel->setGeometry(160, 136, 190, 16);

    btnOK = new TVistaQuadButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setCaption(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnOK->setCancel(true);
    // The button keeps 16 pixels from the right and bottom edges: in the 360 by 230 box it lands
    // at x 254, y 189.
    btnOK->setGeometry(width() - 16 - 90, height() - 16 - 25, 90, 25);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &QDialog::accept);

    CenterOnScreen(*this);
}

QString TFormInfo::VersionText()
{
    QString text = QStringLiteral("Version 3.1");
    // QT_POINTER_SIZE is 8 in a 64-bit build, so 32-bit builds show the bare version.
    if (QT_POINTER_SIZE == 8)
        text += QStringLiteral(" (64-bit)");
    return text;
}
