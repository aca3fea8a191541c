#pragma once

#include "data/TColor.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// One swatch of a colour box, 20 x 20.
class TKorColorsItem : public QWidget
{
    Q_OBJECT
public:
    explicit TKorColorsItem(QWidget *parent = nullptr);

    // The colour in its written form ("clWhite", "$00C8FFB4").
    QString ColorText() const { return FColorText; }
    void setColorText(const QString &text);
    TColor Color() const { return FColor; }
    bool Entered() const { return FEnter; }
    // The pointer is over the swatch; settable so the look can be shown without a mouse.
    void setEntered(bool entered);

    static QColor FrameHover() { return QColor(0x64, 0x72, 0x82); }
    static QColor FrameNormal() { return QColor(0x89, 0x96, 0xA5); }

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString FColorText;
    TColor FColor = 0x00FFFFFF;
    bool FEnter = false;
    bool FDown = false;
};

// A fixed palette: a caption bar over a grid of colour swatches. A click on a swatch sets
// PickColor to its written form and fires OnChange.
class TKorColorsBox : public QWidget
{
    Q_OBJECT
public:
    explicit TKorColorsBox(QWidget *parent = nullptr);

    static constexpr int MaxColors = 30;

    // Colours in their written form; at most MaxColors are shown, unreadable ones are left out.
    QStringList CBColors() const { return FColors; }
    void setCBColors(const QStringList &colors);
    // Swatches per row; values below 1 are ignored.
    int CBColumns() const { return FColumns; }
    void setCBColumns(int columns);
    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    // The written form of the swatch clicked last; empty at start.
    QString PickColor() const { return FPickColor; }

    QList<TKorColorsItem *> Items() const { return FItems; }

    static QColor BackColor() { return QColor(0xEB, 0xE9, 0xE2); }
    static QColor FrameColor() { return QColor(0x64, 0x72, 0x82); }
    static QColor CaptionTop() { return QColor(0xE8, 0xEA, 0xEE); }
    static QColor CaptionBottom() { return QColor(0xAE, 0xBA, 0xC8); }

Q_SIGNALS:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Build();

    QStringList FColors;
    int FColumns = 5;
    QString FCaption = QStringLiteral("Farbe wählen");
    QString FPickColor;
    QList<TKorColorsItem *> FItems;
};
