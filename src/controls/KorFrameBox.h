/*
 * Each property pairs a getter returning its field with a setter that stores the value and
 * repaints, and paintEvent reads all of them on every repaint. By default only the caption is
 * switched off.
 */
#pragma once

#include <QWidget>

// A plain panel with a background colour, any of its four edge lines and an optional centred
// caption.
class TKorFrameBox : public QWidget
{
    Q_OBJECT
public:
    explicit TKorFrameBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    bool ShowCaption() const { return FShowCaption; }
    void setShowCaption(bool show);
    QColor BackColor() const { return FBackColor; }
    void setBackColor(const QColor &color);
    QColor FrameColor() const { return FFrameColor; }
    void setFrameColor(const QColor &color);
    bool LeftLine() const { return FLeftLine; }
    void setLeftLine(bool on);
    bool RightLine() const { return FRightLine; }
    void setRightLine(bool on);
    bool TopLine() const { return FTopLine; }
    void setTopLine(bool on);
    bool ButtomLine() const { return FButtomLine; }
    void setButtomLine(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FCaption;
    // Off by default, so a caption that is set on its own is not drawn until ShowCaption is turned
    // on.
    bool FShowCaption = false;
    QColor FBackColor { 0xFF, 0xFF, 0xFF };
    QColor FFrameColor { 0x9F, 0xA9, 0xAF };
    // All four edges start on, giving a closed frame until one of them is turned off.
    bool FLeftLine = true;
    bool FRightLine = true;
    bool FTopLine = true;
    bool FButtomLine = true;
};
