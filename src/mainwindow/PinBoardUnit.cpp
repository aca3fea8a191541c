/*
 * Edits one pin-board note: a plain text field whose background shows the note colour, a colour
 * palette, a link to a free colour chooser, and OK, Cancel and Help. FormShow splits the incoming
 * PinBoardString into colour and text, every text change runs MemoPinChange, which holds the text
 * at MaxChars as CharCount counts it, and btnOKClick joins colour and text again with PinNoteLine.
 * The document's contentsChange hands the last edit's position and length to MemoPinChange through
 * FInsertPos and FInsertLength, while FChangingText mutes MemoPinChange whenever the dialog
 * changes the text itself. A 300 ms timer, started in FormShow and stopped in FormClose, enables
 * OK only while there is text.
 */
#include "mainwindow/PinBoardUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorColorsBox.h"
#include "controls/KorFrameBox.h"
#include "controls/KorLinkLabel.h"
#include "controls/VistaQuadButton.h"
#include "data/ColorText.h"
#include "data/PinBoardFile.h"
#include "gui/CommonDialogs.h"
#include "gui/HelpWindow.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The document marks block ends with the paragraph separator, while toPlainText returns '\n', so
// all three forms count as a break.
bool isLineBreak(QChar ch)
{
    return ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QLatin1Char('\n');
}

} // namespace

TFormPinBoard::TFormPinBoard(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormPinBoard"));
    setWindowTitle(QStringLiteral("Neue Notiz..."));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(330, 210);

    // The frame is the header line of the text field and shows the characters left.
    FrameBoxMemo = new TKorFrameBox(this);
    FrameBoxMemo->setObjectName(QStringLiteral("FrameBoxMemo"));
    FrameBoxMemo->setShowCaption(true);
    FrameBoxMemo->setBackColor(DialogColor());
    FrameBoxMemo->setCaption(QStringLiteral("Notiz"));
    FrameBoxMemo->setGeometry(8, 8, 196, 22);

    MemoPin = new QPlainTextEdit(this);
    MemoPin->setObjectName(QStringLiteral("MemoPin"));
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(12);
    MemoPin->setFont(memoFont);
    // Lines wrap at the widget width and there is no horizontal bar, so the fixed-width field
    // never scrolls sideways.
    MemoPin->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoPin->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoPin->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab character into the note.
    MemoPin->setTabChangesFocus(true);
    MemoPin->setGeometry(8, 29, 196, 173);

    PinColorsBox = new TKorColorsBox(this);
    PinColorsBox->setObjectName(QStringLiteral("PinColorsBox"));
    // Five columns lay out the fifteen colours of PinColors in three rows.
    PinColorsBox->setCBColumns(5);
    PinColorsBox->setCaption(QStringLiteral("Hintergrund"));
    PinColorsBox->setCBColors(PinColors());
    PinColorsBox->move(212, 8);

    KorLinkLabel_Color = new TKorLinkLabel(QStringLiteral("Andere Farbe..."), this);
    KorLinkLabel_Color->setObjectName(QStringLiteral("KorLinkLabel_Color"));
    KorLinkLabel_Color->setGeometry(214, 99, 108, 16);

    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), { 242, 145, 80, 25 });
    btnOK->setCaption(QStringLiteral("OK"));
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 242, 177, 80, 25 });
    btnCancel->setCaption(QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);
    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), { 212, 177, 25, 25 });
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 16).toImage());
    btnHelp->setToolTip(QStringLiteral("Hilfe"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    // Records where the last edit happened and how many characters it added, so that
    // MemoPinChange, run on textChanged, cuts back only what that edit brought in.
    connect(MemoPin->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                FInsertPos = position;
                FInsertLength = added;
            });
    connect(MemoPin, &QPlainTextEdit::textChanged, this, &TFormPinBoard::MemoPinChange);
    connect(PinColorsBox, &TKorColorsBox::OnChange, this, &TFormPinBoard::PinColorsBoxChange);
    connect(KorLinkLabel_Color, &TKorLinkLabel::OnClick, this,
            &TFormPinBoard::KorLinkLabel_ColorClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormPinBoard::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormPinBoard::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormPinBoard::btnHelpClick);
    connect(Timer1, &QTimer::timeout, this, &TFormPinBoard::Timer1Timer);

    // The initial FBackColor is applied before any note is loaded, so the field has its colour
    // even if FormShow never runs.
    SetBackColor(FBackColor);
    CenterOnScreen(*this);
}

TFormPinBoard::~TFormPinBoard() = default;

// The colours in the written form the colour box takes; PinColorsBoxChange turns the picked one
// back into a colour with StringToColor.
QStringList TFormPinBoard::PinColors()
{
    return { QStringLiteral("$00C8FFB4"), QStringLiteral("$00C8C8FF"), QStringLiteral("$009FFFFF"),
             QStringLiteral("$00FFC8DC"), QStringLiteral("$00FFFFAA"), QStringLiteral("$0033FFFF"),
             QStringLiteral("$0066CCFF"), QStringLiteral("$00FF99FF"), QStringLiteral("$0099FF99"),
             QStringLiteral("$00FFFF33"), QStringLiteral("$0000FF99"), QStringLiteral("$0099FF66"),
             QStringLiteral("$00FFCC99"), QStringLiteral("$00AAD3E8"), QStringLiteral("clWhite") };
}

// The plain length plus one for each break: "ab\ncd" has length 5 and counts 6.
int TFormPinBoard::CharCount(const QString &text)
{
    int count = int(text.size());
    for (QChar ch : text) {
        if (isLineBreak(ch))
            ++count;
    }
    return count;
}

void TFormPinBoard::SetBackColor(TColor color)
{
    FBackColor = color;
    QPalette pal = MemoPin->palette();
    pal.setColor(QPalette::Base, ColorToQColor(color));
    pal.setColor(QPalette::Text, Qt::black);
    MemoPin->setPalette(pal);
}

void TFormPinBoard::FormShow()
{
    // Mode 2 gets the edit title; any other value gets the new-note title.
    setWindowTitle(PinBoardMode == 2 ? QStringLiteral("Notiz bearbeiten")
                                     : QStringLiteral("Neue Notiz..."));
    // Read as the board shows the line, so a colour that cannot be read leaves the whole line
    // in the text rather than hiding part of it.
    const std::optional<PinNote> note = ParsePinNote(PinBoardString);
    // A line that cannot be parsed opens with PinNote::FallbackColor and an empty text.
    SetBackColor(note ? note->color : PinNote::FallbackColor);
    // Muted so that loading a long note is not cut back by MemoPinChange.
    FChangingText = true;
    MemoPin->setPlainText(note ? note->text : QString());
    FChangingText = false;
    // The load still passed through the contentsChange handler; without this reset the
    // MemoPinChange call below would treat the whole loaded text as typed and cut it to MaxChars.
    FInsertLength = 0;
    MemoPin->moveCursor(QTextCursor::End);
    // Run directly to set the caption for the loaded text, since the muted load did not.
    MemoPinChange();
    MemoPin->setFocus(Qt::OtherFocusReason);
    // Sets OK's state at once rather than after the first 300 ms tick.
    Timer1Timer();
    Timer1->start();
}

void TFormPinBoard::FormClose()
{
    Timer1->stop();
}

void TFormPinBoard::LimitInsertedText()
{
    // Only what was just typed or pasted is cut back; a longer text that came in with the note
    // stays whole.
    int excess = CharCount(MemoPin->toPlainText()) - MaxChars;
    if (excess <= 0 || FInsertLength <= 0)
        return;
    QTextDocument *document = MemoPin->document();
    // characterCount includes the document's final paragraph separator, hence the −1, which keeps
    // end inside the text.
    const int end = qMin(FInsertPos + FInsertLength, document->characterCount() - 1);
    int start = end;
    // Walks back from the end of the insertion, one character at a time, until the excess is paid.
    // With 198 counted and "abcd" pasted at 10, the count is 202 and excess 2; start goes
    // 14→13→12, so "cd" is removed and 200 remain. A break pays 2 at once, so the count can end
    // one below MaxChars.
    while (excess > 0 && start > FInsertPos) {
        --start;
        excess -= isLineBreak(document->characterAt(start)) ? 2 : 1;
    }
    // Nothing was covered, so the text is left as it is.
    if (start == end)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Muted so the removal does not run MemoPinChange again in the middle of this one.
    FChangingText = true;
    cursor.removeSelectedText();
    FChangingText = false;
    // Leaves the cursor at the cut point, right after the part of the insertion that was kept.
    MemoPin->setTextCursor(cursor);
}

void TFormPinBoard::MemoPinChange()
{
    if (FChangingText)
        return;
    LimitInsertedText();
    // Cleared so a later textChanged that comes without a recorded insertion cuts nothing.
    FInsertLength = 0;
    const int left = qMax(0, MaxChars - CharCount(MemoPin->toPlainText()));
    // The warning appears only at 10 or fewer characters left: at 195 counted the caption reads
    // "Noch 5 Zeichen übrig!".
    FrameBoxMemo->setCaption(left > 10 ? QStringLiteral("Notiz")
                                       : QStringLiteral("Noch %1 Zeichen übrig!").arg(left));
}

void TFormPinBoard::PinColorsBoxChange()
{
    // A colour string that cannot be read leaves the colour unchanged.
    if (const std::optional<TColor> color = StringToColor(PinColorsBox->PickColor()))
        SetBackColor(*color);
}

void TFormPinBoard::KorLinkLabel_ColorClick()
{
    // If the chooser is cancelled, no colour comes back and the note keeps its colour.
    if (const std::optional<QColor> color = CommonDialogs::ChooseColor(ColorToQColor(FBackColor)))
        SetBackColor(QColorToColor(*color));
}

void TFormPinBoard::btnOKClick()
{
    // With an empty text OK does nothing and the dialog stays open; the timer also keeps the
    // button disabled.
    if (MemoPin->toPlainText().isEmpty())
        return;
    // PinBoardString is rewritten only here, so after Cancel it still holds the line that came in.
    PinBoardString = PinNoteLine(FBackColor, MemoPin->toPlainText());
    accept();
}

void TFormPinBoard::btnCancelClick()
{
    reject();
}

void TFormPinBoard::btnHelpClick()
{
    ShowHelpTopic(1015);
}

void TFormPinBoard::Timer1Timer()
{
    // Polled by the timer rather than tied to textChanged, so it also catches the muted changes.
    btnOK->setEnabled(!MemoPin->toPlainText().isEmpty());
}
