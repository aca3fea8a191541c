#pragma once

#include <QStringList>
#include <QWidget>

// A pop-up colour palette: a caption bar over a grid of 20 x 20 swatches. A click on a swatch
// sets PickColor to its colour text, hides the palette and then fires OnChange. A click on the
// palette beside the swatches hides it. While the palette is shown, a mouse button pressed
// anywhere in the program outside it, or any key, empties PickColor and hides it; that key does
// nothing else.
class TKorColorsPicker : public QWidget
{
    Q_OBJECT
public:
    explicit TKorColorsPicker(QWidget *parent = nullptr);
    ~TKorColorsPicker() override;

    // Colour texts in the settings file form ("$00C8FFB4", "clWhite"); at most 30 are shown.
    QStringList CPColors() const { return FColors; }
    void setCPColors(const QStringList &colors);
    // Swatches per row; values below 1 are ignored.
    int CPColumns() const { return FColumns; }
    void setCPColumns(int columns);
    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    QString PickColor() const { return FPickColor; }

    // Shows the palette in front of its siblings.
    void Popup();

    static constexpr int MaxColors = 30;
    int ShownCount() const;
    // Swatch k in the palette's coordinates.
    QRect SwatchRect(int k) const;
    // The swatch under a point, -1 for none.
    int SwatchAt(const QPoint &pos) const;
    int HotSwatch() const { return FHot; }

    static QColor FrameColor();
    static QColor SwatchFrameColor(bool hot);

Q_SIGNALS:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AdjustSize();
    void Dismiss();

    QStringList FColors;
    int FColumns = 5;
    QString FCaption;
    QString FPickColor;
    int FHot = -1;
    int FPressed = -1;
    bool FSwallowKey = false;
};
