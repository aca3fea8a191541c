#pragma once

#include "data/TColor.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

class TKorPinBoard;

// One note of the pin board: its text on a gradient of its colour, framed, word-wrapped.
class TPinItem : public QWidget
{
    Q_OBJECT
public:
    explicit TPinItem(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    TColor BackColor() const { return FBackColor; }
    void setBackColor(TColor color);
    // The line of the board's list this note shows.
    int LineNumber() const { return FLineNumber; }
    void setLineNumber(int line) { FLineNumber = line; }
    // Given to the note as its own popup menu; without one a right-click goes on to the board.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void setPopupMenu(QMenu *menu) { FPopupMenu = menu; }

    bool Entered() const { return FEnter; }
    // The pointer is over the note; settable so the look can be shown without a mouse.
    void setEntered(bool entered);
    bool Focused() const { return FFocused; }

    // The height the text needs at the given width: text bottom + 6, at least one line.
    int HeightForText(int width) const;
    // Takes its height from its text at its current width.
    void AdjustHeight();

    // The slightly lighter and darker shades the gradient runs between.
    static QColor LighterShade(TColor color);
    static QColor DarkerShade(TColor color);
    static QColor FrameColorHover() { return QColor(0xDF, 0x76, 0x2F); }
    static QColor FrameColorHoverInner() { return QColor(0xFD, 0xEC, 0xE0); }
    static QColor FrameColorFocused() { return QColor(0x4F, 0x5A, 0x60); }
    static QColor FrameColorNormal() { return QColor(0x7F, 0x8C, 0x95); }

Q_SIGNALS:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button);
    void OnKeyEnter();
    void OnKeyDelete();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect TextRect() const;

    QString FCaption;
    TColor FBackColor = 0x00FFFFFF;
    bool FEnter = false;
    bool FFocused = false;
    bool FDown = false;
    int FLineNumber = -1;
    QPointer<QMenu> FPopupMenu;
};

// A scrolling board of notes: one TPinItem per non-empty line of PinItems ("colour#text").
class TKorPinBoard : public QScrollArea
{
    Q_OBJECT
public:
    explicit TKorPinBoard(QWidget *parent = nullptr);

    // The note lines as pinboard.dat holds them. Setting them always rebuilds the notes and then
    // fires OnChange.
    QStringList PinItems() const { return FPinItems; }
    void setPinItems(const QStringList &lines);
    // Empties the list; rebuilds only when it held lines.
    void ClearPinItems();

    QMenu *PinPopMenu() const { return FPinPopMenu; }
    void setPinPopMenu(QMenu *menu);
    // The board's own popup menu, for right-clicks beside the notes (and on notes without one).
    QMenu *PopupMenu() const { return FPopupMenu; }
    void setPopupMenu(QMenu *menu) { FPopupMenu = menu; }

    // Line of the note last clicked, pressed or struck with Enter or Delete; -1 for none.
    int ItemIndex() const { return FItemIndex; }
    void setItemIndex(int index) { FItemIndex = index; }

    bool AutoFocused() const { return FAutoFocused; }
    void setAutoFocused(bool on) { FAutoFocused = on; }
    bool MouseScrollOn() const { return FMouseScrollOn; }

    int PinCount() const { return FPinCount; } // lines at the last rebuild
    QList<TPinItem *> Items() const { return FItems; }
    // The note of a line, nullptr when the line shows none.
    TPinItem *ItemOfLine(int line) const;
    // The invisible shape that keeps a margin under the last note.
    QWidget *BottomSpace() const { return FBottomSpace; }
    // The width every note gets.
    int NoteWidth() const;

    static QColor BoardColor() { return QColor(0xBD, 0xC7, 0xD2); }
    static constexpr int WheelStep = 30;

Q_SIGNALS:
    void OnChange();
    void ItemClick();
    void ItemDblClick();
    void ItemMouseDown(Qt::MouseButton button);
    void ItemKeyEnter();
    void ItemKeyDelete();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Rebuild();
    void LayoutItems();
    void Select(TPinItem *item);

    QStringList FPinItems;
    QPointer<QMenu> FPinPopMenu;
    QPointer<QMenu> FPopupMenu;
    QList<TPinItem *> FItems;
    int FPinCount = 0;
    int FItemIndex = -1;
    QWidget *FContent;
    QWidget *FBottomSpace;
    bool FAutoFocused = false;
    bool FMouseScrollOn = false;
    int FWheelRemainder = 0;
};
