#pragma once

#include <QImage>
#include <QListWidget>

// A list of fixed-height rows, each a gradient with a silver line below, an optional icon in
// every row and the selected row's text in bold.
class TKorListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TKorListBox(QWidget *parent = nullptr);

    QImage ListBitmap() const { return FListBitmap; }
    void setListBitmap(const QImage &bitmap);
    int ItemHeight() const { return FItemHeight; }
    void setItemHeight(int height);

    // The row gradient (top, bottom) for a row in the given state.
    static QPair<QColor, QColor> RowColors(bool selected, bool listFocused);
    static QColor RowLineColor() { return QColor(0xC0, 0xC0, 0xC0); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage FListBitmap;
    int FItemHeight = 16;
};
