/*
 * Lets the user rename the ten contact data fields in a two-column grid, with the default captions
 * on the left and the editable current captions on the right. The constructor fills the key column
 * with the defaults and puts the suggestions into a hidden memo. FormShow turns that memo into
 * each row's drop-down list and loads the current captions from the user settings. Reset only
 * changes the grid. OK commits any open editor and then copies all ten values into the settings,
 * so Cancel leaves them untouched.
 */
#include "contacts/DataNamesUnit.h"

#include "contacts/ValueListGrid.h"
#include "controls/ControlFonts.h"
#include "controls/VistaQuadButton.h"
#include "data/VarUnit.h"
#include "gui/HelpWindow.h"
#include "gui/WindowPlacement.h"

#include <QPlainTextEdit>

TFormDataNames::TFormDataNames(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormDataNames"));
    setWindowTitle(QStringLiteral("Bezeichner anpassen..."));
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();
    setFixedSize(441, 257);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The suggestions are joined with line breaks here and split again in FormShow, so the
    // drop-down gets the same fifteen entries, trailing blank of "Telefon " included.
    Memo1->setPlainText(Suggestions().join(QLatin1Char('\n')));
    Memo1->hide();

    ConDataValues = new TValueListGrid(10, this);
    ConDataValues->setObjectName(QStringLiteral("ConDataValues"));
    ConDataValues->setTitles(QStringLiteral("Vorgabe"), QStringLiteral("Geändert"));
    // The width is the 132-pixel key column plus a 167-pixel value column plus 2 for the frame.
    // The height is eleven rows, one title row and ten value rows, plus 2, so no scroll bar is
    // needed.
    ConDataValues->setGeometry(8, 8, 132 + 167 + 2, 11 * TValueListGrid::RowHeight + 2);
    ConDataValues->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConDataValues->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConDataValues->setKeyColumnWidth(132);
    // Rows 4 and 7 get a single blank as their key, so those key cells look empty.
    for (int row = 0; row < 10; ++row)
        ConDataValues->setKey(row, DefaultCaptionColumn().at(std::size_t(row)));

    auto addButton = [this](const char *name, const QString &caption, int top) {
        auto *button = new TVistaQuadButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setCaption(caption);
        button->setStyle(TVistaQuadButton::sSILVER);
        button->setGeometry(325, top, 106, 25);
        return button;
    };
    btnOK = addButton("btnOK", QStringLiteral("OK"), 8);
    btnCancel = addButton("btnCancel", QStringLiteral("Abbrechen"), 39);
    btnCancel->setCancel(true);
    btnReset = addButton("btnReset", QStringLiteral("Zurücksetzen"), 82);
    btnHelp = addButton("btnHelp", QStringLiteral("Hilfe"), 224);

    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormDataNames::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormDataNames::btnCancelClick);
    connect(btnReset, &TVistaQuadButton::OnClick, this, &TFormDataNames::btnResetClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormDataNames::btnHelpClick);

    CenterOnScreen(*this);
}

const std::array<QString, 10> &TFormDataNames::DefaultCaptionColumn()
{
    // The array is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::array<QString, 10> captions = {
        QStringLiteral("Telefon (privat)"),
        QStringLiteral("Telefon (dienstlich)"),
        QStringLiteral("Handy"),
        QStringLiteral("Fax"),
        QStringLiteral(" "),
        QStringLiteral("Anschrift 1"),
        QStringLiteral("Anschrift 2"),
        QStringLiteral(" "),
        QStringLiteral("E-Mail"),
        QStringLiteral("Internet"),
    };
    return captions;
}

QStringList TFormDataNames::Suggestions()
{
    return { QStringLiteral("Telefon"),
             QStringLiteral("Telefon (privat)"),
             QStringLiteral("Telefon "),
             QStringLiteral("(dienstlich)"),
             QStringLiteral("Handy"),
             QStringLiteral("Fax"),
             QStringLiteral("Fax (dienstlich)"),
             QStringLiteral("Adresse 1"),
             QStringLiteral("Adresse 2"),
             QStringLiteral("Wohnort"),
             QStringLiteral("Straße"),
             QStringLiteral("E-Mail"),
             QStringLiteral("Internet"),
             QStringLiteral("Notiz"),
             QStringLiteral("Geburtstag") };
}

void TFormDataNames::FormShow()
{
    // The suggestions come from the memo line by line, blanks included.
    ConDataValues->setPickList(Memo1->toPlainText().split(QLatin1Char('\n')));
    // Only the grid is filled here; the settings change only in btnOKClick.
    for (int row = 0; row < 10; ++row)
        ConDataValues->setValue(row, VarUnit::UserSettings.ContactCaptions.at(std::size_t(row)));
}

void TFormDataNames::btnResetClick()
{
    for (int row = 0; row < 10; ++row)
        ConDataValues->setValue(row, DefaultCaptionColumn().at(std::size_t(row)).trimmed());
}

void TFormDataNames::btnOKClick()
{
    // An editor that is still open holds the last typed text; without this commit, value(row)
    // would return the cell's old text for that row.
    ConDataValues->CommitEditor();
    for (int row = 0; row < 10; ++row)
        VarUnit::UserSettings.ContactCaptions.at(std::size_t(row)) = ConDataValues->value(row);
    accept();
}

void TFormDataNames::btnCancelClick()
{
    reject();
}

void TFormDataNames::btnHelpClick()
{
    ShowHelpTopic(1006);
}
