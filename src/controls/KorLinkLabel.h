#pragma once

#include <QLabel>

// A transparent label in blue with a hand cursor, underlined while the pointer is over it.
class TKorLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TKorLinkLabel(QWidget *parent = nullptr);
    explicit TKorLinkLabel(const QString &caption, QWidget *parent = nullptr);

    static QColor LinkColor() { return QColor(0, 0, 0xFF); }

    // What a left click does.
    virtual void Click();

Q_SIGNALS:
    void OnClick();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SetUnderline(bool on);
    bool FDown = false;
};
