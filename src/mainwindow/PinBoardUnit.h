#pragma once

#include "data/TColor.h"
#include "gui/TurvaloDialog.h"

class QPlainTextEdit;
class QTimer;
class TKorColorsBox;
class TKorFrameBox;
class TKorLinkLabel;
class TVistaQuadButton;

// The note dialog. Set PinBoardMode (1 new note, 2 edit) and PinBoardString (the note line,
// colour "#" text), show it with ExecDialog; on Accepted PinBoardString holds the new line.
class TFormPinBoard : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormPinBoard(QWidget *parent = nullptr);
    ~TFormPinBoard() override;

    static constexpr int MaxChars = 200;
    // The colours offered, in their written form, five to a row.
    static QStringList PinColors();
    // Characters as the limit counts them: a line break counts two.
    static int CharCount(const QString &text);

    int PinBoardMode = 1;
    QString PinBoardString;

    TKorFrameBox *FrameBoxMemo;
    QPlainTextEdit *MemoPin;
    TKorColorsBox *PinColorsBox;
    TKorLinkLabel *KorLinkLabel_Color;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;
    QTimer *Timer1;

    // The note colour, shown as the text field's background.
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor color);

    void FormShow() override;
    void FormClose() override;
    void MemoPinChange();
    void PinColorsBoxChange();
    void KorLinkLabel_ColorClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void Timer1Timer();

private:
    void LimitInsertedText();

    TColor FBackColor = 0x00FFFFFF;
    int FInsertPos = 0;
    int FInsertLength = 0;
    bool FChangingText = false;
};
