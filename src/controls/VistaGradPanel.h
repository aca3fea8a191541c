/*
 * Declares the gradient panel's properties as getter/setter pairs, each backed by one m_ field
 * with its default, plus the colour, clock and sizing helpers the implementation uses. Setters
 * that change measured content resize through Changed, and the clock flags also start or stop the
 * internal timer. Mouse events are passed on as the On signals.
 */
#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QWidget>

class QTimer;

// A gradient caption panel with an optional icon, used for captions, status fields and the clock
// field with date, calendar week and time.
class TVistaGradPanel : public QWidget
{
    Q_OBJECT
public:
    // Every style before gsDEFAULT indexes the implementation's Presets table, so a new preset
    // style goes before gsDEFAULT together with a matching table row.
    enum TGradStyle {
        gsBLUE,
        gsYELLOW,
        gsGREEN,
        gsRED,
        gsGRAY,
        gsSILVER,
        gsSAPHIR,
        gsDARKBLUE,
        gsORANGE,
        gsDARKGREEN,
        gsDARKGRAY,
        gsDEFAULT
    };
    // LeftToRigth and TopToBottom paint the start colour at the named first edge; the other two
    // swap start and end.
    enum TGradOrientation { goLeftToRigth, goRightToLeft, goTopToBottom, goBottomToTop };
    // Horizontal alignment of the caption inside its text area.
    enum TOrientation { oLeft, oCenter, oRight };
    // How the owner docks the panel; AutoSize leaves the docked extent alone.
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

    explicit TVistaGradPanel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool ShowCaption() const { return m_showCaption; }
    void setShowCaption(bool show);
    TGradStyle GradStyle() const { return m_gradStyle; }
    void setGradStyle(TGradStyle style);
    TGradOrientation GradOrientation() const { return m_gradOrientation; }
    void setGradOrientation(TGradOrientation orientation);
    TOrientation Orientation() const { return m_orientation; }
    void setOrientation(TOrientation orientation);
    bool LeftLine() const { return m_leftLine; }
    void setLeftLine(bool line);
    bool RightLine() const { return m_rightLine; }
    void setRightLine(bool line);
    bool TopLine() const { return m_topLine; }
    void setTopLine(bool line);
    bool ButtomLine() const { return m_bottomLine; }
    void setButtomLine(bool line);
    QColor StartColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor EndColor() const { return m_endColor; }
    void setEndColor(const QColor &color);
    QColor LineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    QImage PicIdle() const { return m_picIdle; }
    void setPicIdle(const QImage &picture);
    bool ShowDate() const { return m_showDate; }
    void setShowDate(bool show);
    bool ShowTime() const { return m_showTime; }
    void setShowTime(bool show);
    bool ShowKW() const { return m_showKW; }
    void setShowKW(bool show);
    bool WordBreak() const { return m_wordBreak; }
    void setWordBreak(bool wordBreak);
    TAlign Align() const { return m_align; }
    void setAlign(TAlign align);

    // The colours in use: the preset of GradStyle, or the three colour properties for gsDEFAULT.
    QColor GradStartColor() const;
    QColor GradEndColor() const;
    QColor GradLineColor() const;

    // "Donnerstag, 05. März 2015  (10. KW)  14:07 Uhr", each part only when its flag is set.
    static QString ClockText(bool showDate, bool showKW, bool showTime, const QDateTime &moment);
    // The clock text of the panel's flags for the program's "now".
    QString ClockText() const;
    // True while the one-second timer runs, which the clock setters keep in step with whether any
    // clock flag is set.
    bool ClockRunning() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // Emitted after OnMouseUp when the left button is released inside the panel.
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Changed();
    void ClockFlagsChanged();
    void TimerTick();
    QSize AutoSizeExtent() const;

    QString m_caption = QStringLiteral("VistaGradPanel");
    bool m_showCaption = true;
    TGradStyle m_gradStyle = gsBLUE;
    TGradOrientation m_gradOrientation = goLeftToRigth;
    TOrientation m_orientation = oLeft;
    bool m_leftLine = false;
    bool m_rightLine = false;
    bool m_topLine = false;
    bool m_bottomLine = false;
    // Used only with gsDEFAULT; the constructor gives these the same values as the first preset
    // row.
    QColor m_startColor;
    QColor m_endColor;
    QColor m_lineColor;
    // While true, Changed pins the extent along the axes that Align leaves free.
    bool m_autoSize = false;
    QImage m_picIdle;
    bool m_showDate = false;
    bool m_showTime = false;
    bool m_showKW = false;
    bool m_wordBreak = false;
    TAlign m_align = alNone;
    QString m_oldTime; // FOldTime: the minute last shown
    QDate m_oldDate; // FOldDate
    // Child of the panel, created in the constructor.
    QTimer *m_timer; // FTimer
};
