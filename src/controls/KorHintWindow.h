#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

// The application's tooltip: wrapped text on a rounded gradient, kept inside the desktop, shown
// on top without taking the focus.
class TKorHintWindow : public QWidget
{
    Q_OBJECT
public:
    enum THintStyle { hsSilver, hsBlack, hsOffice2010, hsWindows7, hsSymphony };

    static constexpr int MaxTextWidth = 392;
    // Where the hint appears relative to the pointer: below the cursor's picture.
    static constexpr QPoint CursorOffset = QPoint(0, 20);
    // How long a hint stays when the pointer does not move away.
    static constexpr int HidePause = 10000;

    explicit TKorHintWindow(QWidget *parent = nullptr);

    THintStyle HintStyle() const { return FHintStyle; }
    void setHintStyle(THintStyle style);
    QColor HintColor1() const { return FHintColor1; }
    void setHintColor1(const QColor &color);
    QColor HintColor2() const { return FHintColor2; }
    void setHintColor2(const QColor &color);
    QColor HintLineColor() const { return FHintLineColor; }
    void setHintLineColor(const QColor &color);
    QColor HintFontColor() const { return FHintFontColor; }
    void setHintFontColor(const QColor &color);

    QString HintText() const { return FText; }

    // The font of the desktop's menus at 9 pt.
    static QFont HintFont();
    // The window size for a text: the text wrapped within MaxTextWidth, plus 10 by 8 pixels.
    static QSize CalcHintRect(const QString &text, const QFont &font);
    // The top-left corner for a window of this size wanted at `wanted`, moved so that it stays
    // inside the desktop rectangle.
    static QPoint HintPosition(const QSize &size, const QPoint &wanted, const QRect &desktop);

    // Shows the text with its top-left corner at `wanted`, or as near as the screen allows.
    void ActivateHint(const QString &text, const QPoint &wanted);

    // The application-wide hint window: tooltips of all widgets are shown by it once installed.
    static void Install();
    static bool IsInstalled();
    static TKorHintWindow *ApplicationHint();
    static void showHint(const QString &text, const QPoint &globalPos);
    static void hideHint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    THintStyle FHintStyle = hsSilver;
    QColor FHintColor1;
    QColor FHintColor2;
    QColor FHintLineColor;
    QColor FHintFontColor;
    QString FText;
    QTimer FHideTimer;
};
