#pragma once

#include <QTreeWidget>

// A read-only report list with grid lines, full-row selection, 18-pixel rows and gradient
// column headers.
class TKorListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TKorListView(QWidget *parent = nullptr);

    QColor ColStartColor() const { return FColStartColor; }
    void setColStartColor(const QColor &color);
    QColor ColEndColor() const { return FColEndColor; }
    void setColEndColor(const QColor &color);
    QColor ColFrameColor() const { return FColFrameColor; }
    void setColFrameColor(const QColor &color);
    bool HeaderFrame() const { return FHeaderFrame; }
    void setHeaderFrame(bool frame);
    // The column shown as sorted; -1 for none.
    int ColumnSort() const { return FColumnSort; }
    void setColumnSort(int column);

    static QColor GridLineColor() { return QColor(0xF0, 0xF0, 0xF0); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor FColStartColor { 0xE8, 0xEA, 0xEE };
    QColor FColEndColor { 0xBD, 0xC7, 0xD2 };
    QColor FColFrameColor { 0x64, 0x72, 0x82 };
    bool FHeaderFrame = true;
    int FColumnSort = -1;
};
