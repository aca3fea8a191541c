#pragma once

#include <QLineEdit>

// A masked field. Masks are written in the classic form: "#" digit or sign, optional; "0" digit,
// required; "9" digit, optional; "!" keeps empty optional positions as leading blanks; "\" makes
// the next character fixed text; every other character is fixed text. An empty position shows
// as a blank, so "!90:00" is "  :  " while nothing is typed.
//
// Leaving a changed field that lacks a required digit clears it to its blank form and takes the
// focus back; with ShowError a beep and "Falsche Eingabe!" come first.
class TKorMaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TKorMaskEdit(QWidget *parent = nullptr);

    QString EditMask() const { return FEditMask; }
    void setEditMask(const QString &mask);
    bool ShowError() const { return FShowError; }
    void setShowError(bool show) { FShowError = show; }

    // The text as shown, a blank for each empty position ("08:00 - 16:30 Uhr", "  :  ").
    QString EditText() const { return displayText(); }
    // Sets the text from code. A short text whose first literal comes early is aligned to it,
    // so "7,50" in "!90,00" reads " 7,50". The field counts as unchanged afterwards.
    void setEditText(const QString &text);
    // The text of the field with nothing typed.
    QString BlankText() const { return FBlankText; }
    bool IsBlank() const { return EditText() == FBlankText; }

    // What leaving the field does; false when the field was cleared.
    bool ValidateEdit();

    // The mask in Qt's notation, with a blank as the character of empty positions.
    static QString ToQtInputMask(const QString &classicMask);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString FEditMask;
    QString FBlankText;
    bool FShowError = false;
};
