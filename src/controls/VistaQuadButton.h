#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

// The push button of every dialog: a two-part gradient, an optional icon and a caption that a
// "#" splits into two lines. Default reacts to Enter and Cancel to Escape anywhere in its window.
class TVistaQuadButton : public QWidget
{
    Q_OBJECT
public:
    enum TButtonStyle { sBLUE, sGRAY, sSILVER };

    // The four gradient colours (upper start, upper end, lower start, lower end) and the frame.
    struct TStateColors
    {
        QColor upperStart, upperEnd, lowerStart, lowerEnd, frame;
    };
    enum TButtonState { bsNormal, bsHover, bsPressed, bsDisabled };
    static TStateColors StateColors(TButtonStyle style, TButtonState state);

    // A silver button as the dialogs place them: named, captioned (or not) and at a fixed place.
    static TVistaQuadButton *Create(QWidget *parent, const QString &name, const QRect &geometry,
                                    const QString &caption = QString());
    static QColor FocusFrameColor(TButtonStyle style);
    static QColor TextColor(TButtonStyle style, bool enabled);

    explicit TVistaQuadButton(QWidget *parent = nullptr);
    ~TVistaQuadButton() override;

    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    TButtonStyle Style() const { return FStyle; }
    void setStyle(TButtonStyle style);
    QImage PicIdle() const { return FPicIdle; }
    void setPicIdle(const QImage &picture);
    bool Downed() const { return FDowned; }
    void setDowned(bool downed);
    bool Enabled() const { return isEnabled(); }
    bool Disabled() const { return !isEnabled(); }
    bool Default() const { return FDefault; }
    void setDefault(bool isDefault);
    bool Cancel() const { return FCancel; }
    void setCancel(bool isCancel);
    bool ShowFrame() const { return FShowFrame; }
    void setShowFrame(bool show);
    bool RoundEdge() const { return FRoundEdge; }
    void setRoundEdge(bool round);

    // The state the button is painted in now.
    TButtonState CurrentState() const;

    // Clicks the button as the user would: only when enabled.
    void Click();

    QSize sizeHint() const override { return QSize(100, 24); }

Q_SIGNALS:
    void OnClick();
    void OnMouseEnter();
    void OnMouseLeave();
    void OnMouseDown(Qt::MouseButton button, const QPoint &pos);
    void OnMouseUp(Qt::MouseButton button, const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchWindow();

    QString FCaption;
    TButtonStyle FStyle = sBLUE;
    QImage FPicIdle;
    bool FDowned = false;
    bool FDefault = false;
    bool FCancel = false;
    bool FShowFrame = true;
    bool FRoundEdge = true;
    bool FDown = false;
    bool FEnter = false;
    QPointer<QWidget> FWatchedWindow;
};
