#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TSBarButton;

// The side bar of the main window: one button per item; the active one forms the header at the
// top, the others stack along the bottom edge, and the client control fills the space between.
class TVistaQuadSideBar : public QWidget
{
    Q_OBJECT
public:
    enum TBarStyle { sBLUE, sGRAY, sSILVER };

    explicit TVistaQuadSideBar(QWidget *parent = nullptr);

    // Replacing the items rebuilds the buttons (unless UpdateChange is off): none is active and
    // no event fires; ItemIndex is only pulled back into the new range (-1 for an empty list).
    QStringList Items() const { return m_items; }
    void setItems(const QStringList &items);
    // Asks OnBeforeChange, then fires OnChange, also when the index stays the same.
    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    TBarStyle Style() const { return m_style; }
    void setStyle(TBarStyle style);
    bool Frame() const { return m_frame; }
    void setFrame(bool frame);
    bool ActiveBold() const { return m_activeBold; }
    void setActiveBold(bool bold);
    bool ActiveHighlight() const { return m_activeHighlight; }
    void setActiveHighlight(bool highlight);
    bool ActiveTop() const { return m_activeTop; }
    void setActiveTop(bool top);
    QList<QImage> Images() const { return m_images; }
    void setImages(const QList<QImage> &images);
    bool UpdateChange() const { return m_updateChange; }
    void setUpdateChange(bool update) { m_updateChange = update; }
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);

    // The control that fills the space between the header and the stacked buttons.
    QWidget *ClientControl() const { return m_client; }
    void setClientControl(QWidget *control);

    void CreateItems();
    // Renames one item without rebuilding the buttons; indexes outside the buttons change nothing.
    void RenameItem(int index, const QString &text);

    int Count() const { return int(m_buttons.size()); } // FCount
    TSBarButton *Button(int index) const; // FButton[index], nullptr outside

    static QColor StyleColor(TBarStyle style);
    static QColor FrameColor(TBarStyle style);

Q_SIGNALS:
    void OnBeforeChange(int NewIndex, bool &AllowChange);
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Build(bool itemsChanged);
    void LayoutButtons();

    QStringList m_items;
    int m_itemIndex = -1;
    TBarStyle m_style = sBLUE;
    bool m_frame = true;
    bool m_activeBold = true;
    bool m_activeHighlight = true;
    bool m_activeTop = true;
    QList<QImage> m_images;
    bool m_updateChange = true;
    bool m_renameMode = false;
    QColor m_color;
    QList<TSBarButton *> m_buttons;
    QPointer<QWidget> m_client;
};

// One item of the side bar, always 24 pixels high. Its Tag holds its index.
class TSBarButton : public QWidget
{
    Q_OBJECT
public:
    explicit TSBarButton(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TVistaQuadSideBar::TBarStyle Style() const { return m_style; }
    void setStyle(TVistaQuadSideBar::TBarStyle style);
    bool Active() const { return m_active; }
    void setActive(bool active);
    bool ActiveBold() const { return m_activeBold; }
    void setActiveBold(bool bold);
    bool ActiveHighlight() const { return m_activeHighlight; }
    void setActiveHighlight(bool highlight);
    QImage Symbol() const { return m_symbol; }
    void setSymbol(const QImage &symbol);
    bool TopLine() const { return m_topLine; }
    void setTopLine(bool line);
    bool BottomLine() const { return m_bottomLine; }
    void setBottomLine(bool line);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The pointer is over the button (FEnter); settable so that the look can be shown without a
    // mouse.
    bool Entered() const { return m_enter; }
    void setEntered(bool entered);

Q_SIGNALS:
    // A click on the button while it is not active.
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    TVistaQuadSideBar::TBarStyle m_style = TVistaQuadSideBar::sBLUE;
    bool m_active = false;
    bool m_activeBold = true;
    bool m_activeHighlight = true;
    QImage m_symbol;
    bool m_topLine = true;
    bool m_bottomLine = false;
    int m_tag = 0;
    bool m_enter = false;
};
