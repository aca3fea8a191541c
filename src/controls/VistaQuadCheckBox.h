#pragma once

#include <QWidget>

// A check box with a gradient box and a cross or a tick. A click or Space toggles it and reports
// the new state through OnChangeCheck before OnClick.
class TVistaQuadCheckBox : public QWidget
{
    Q_OBJECT
public:
    enum TCheckStyle { sBLUE, sGRAY };
    enum TCheckSymbol { sCross, sHook };

    explicit TVistaQuadCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    TCheckStyle Style() const { return FStyle; }
    void setStyle(TCheckStyle style);
    bool HighLight() const { return FHighLight; }
    void setHighLight(bool highLight);
    TCheckSymbol CheckSymbol() const { return FCheckSymbol; }
    void setCheckSymbol(TCheckSymbol symbol);
    bool Checked() const { return FChecked; }
    // Setting the state from code repaints but reports no change.
    void setChecked(bool checked);
    bool RadioCheck() const { return FRadioCheck; }
    void setRadioCheck(bool radio);
    bool RoundEdge() const { return FRoundEdge; }
    void setRoundEdge(bool round);
    bool Enabled() const { return isEnabled(); }
    bool Autosize() const { return FAutosize; }
    void setAutosize(bool autoSize);

    // What a click or Space does: only when enabled.
    void Toggle();

    // The frame colour of the box in the current state.
    QColor BoxFrameColor() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnChangeCheck(QObject *sender, bool checked);
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void AdjustSize();

    QString FCaption;
    TCheckStyle FStyle = sBLUE;
    TCheckSymbol FCheckSymbol = sHook;
    bool FHighLight = true;
    bool FChecked = false;
    bool FRadioCheck = false;
    bool FRoundEdge = true;
    bool FAutosize = true;
    bool FEnter = false;
    bool FDown = false;
};
