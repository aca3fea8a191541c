#pragma once

#include <QWidget>

// A filled panel with a rounded frame and a caption set into its top line; frame and caption
// show whether the box has the focus or is disabled.
class TVistaGroupBox : public QWidget
{
    Q_OBJECT
public:
    explicit TVistaGroupBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);
    QColor Color() const { return FColor; }
    void setColor(const QColor &color);
    QColor FrameColor() const { return FFrameColor; }
    void setFrameColor(const QColor &color);
    QColor FocusColor() const { return FFocusColor; }
    void setFocusColor(const QColor &color);
    QColor DisableColor() const { return FDisableColor; }
    void setDisableColor(const QColor &color);
    bool Enabled() const { return isEnabled(); }

    // The colour frame and caption are drawn in now.
    QColor CurrentFrameColor() const;

Q_SIGNALS:
    void OnFocused();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString FCaption;
    QColor FColor { 0xFF, 0xFF, 0xFF };
    QColor FFrameColor { 0x9A, 0xA7, 0xB2 };
    QColor FFocusColor { 0x36, 0x85, 0xA4 };
    QColor FDisableColor { 0xA0, 0xA0, 0xA0 };
};
