/*
 * Declares the dialog header's title, text, style and border properties, each a stored field with
 * a setter that repaints. It also declares the shared symbol image and the mouse signals.
 */
#pragma once

#include <QImage>
#include <QWidget>

// The header of dialogs: an information symbol, a bold title and a wrapped text.
class TVistaInfoCap : public QWidget
{
    Q_OBJECT
public:
    // The order must match the Styles table that the implementation indexes with this enum.
    enum TInfoStyle { sBLUE, sGRAY, sSILVER };

    explicit TVistaInfoCap(QWidget *parent = nullptr);

    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    QString Text() const { return m_text; }
    void setText(const QString &text);
    TInfoStyle Style() const { return m_style; }
    void setStyle(TInfoStyle style);
    bool QuadMode() const { return m_quadMode; }
    void setQuadMode(bool quadMode);
    bool ShowSymbol() const { return m_showSymbol; }
    void setShowSymbol(bool show);
    bool LeftLine() const { return m_leftLine; }
    void setLeftLine(bool line);
    bool RightLine() const { return m_rightLine; }
    void setRightLine(bool line);
    bool TopLine() const { return m_topLine; }
    void setTopLine(bool line);
    bool ButtomLine() const { return m_bottomLine; }
    void setButtomLine(bool line);

    // The 32 x 32 information symbol: a blue disc with a white "i".
    static QImage InfoSymbol();

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_title = QStringLiteral("VistaInfoCap");
    QString m_text;
    TInfoStyle m_style = sBLUE;
    // On by default, so a new header paints the two-band gradient.
    bool m_quadMode = true;
    bool m_showSymbol = true;
    bool m_leftLine = false;
    bool m_rightLine = false;
    bool m_topLine = false;
    bool m_bottomLine = false;
};
