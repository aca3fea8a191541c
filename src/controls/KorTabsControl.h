#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>

class QToolButton;

// Where the strip stands: above its pages with the tabs at its lower edge, or below them with the
// tabs at its upper edge.
enum TTabStyle { sTopToBottom, sBottomToTop };

// The 13 colours of a tab strip and its tabs. Setting any colour fires OnChangeColors.
class TKorTabColors : public QObject
{
    Q_OBJECT
public:
    explicit TKorTabColors(QObject *parent = nullptr);

    QColor TabColor1() const { return m_colors[cTabColor1]; }
    QColor TabColor2() const { return m_colors[cTabColor2]; }
    QColor TabColor3() const { return m_colors[cTabColor3]; }
    QColor TabColor4() const { return m_colors[cTabColor4]; }
    QColor TabActive1() const { return m_colors[cTabActive1]; }
    QColor TabActive2() const { return m_colors[cTabActive2]; }
    QColor TabActive3() const { return m_colors[cTabActive3]; }
    QColor TabActive4() const { return m_colors[cTabActive4]; }
    QColor TabOver1() const { return m_colors[cTabOver1]; }
    QColor TabOver2() const { return m_colors[cTabOver2]; }
    QColor TabOver3() const { return m_colors[cTabOver3]; }
    QColor TabOver4() const { return m_colors[cTabOver4]; }
    QColor LineColor() const { return m_colors[cLineColor]; }

    void setTabColor1(const QColor &color) { setColor(cTabColor1, color); }
    void setTabColor2(const QColor &color) { setColor(cTabColor2, color); }
    void setTabColor3(const QColor &color) { setColor(cTabColor3, color); }
    void setTabColor4(const QColor &color) { setColor(cTabColor4, color); }
    void setTabActive1(const QColor &color) { setColor(cTabActive1, color); }
    void setTabActive2(const QColor &color) { setColor(cTabActive2, color); }
    void setTabActive3(const QColor &color) { setColor(cTabActive3, color); }
    void setTabActive4(const QColor &color) { setColor(cTabActive4, color); }
    void setTabOver1(const QColor &color) { setColor(cTabOver1, color); }
    void setTabOver2(const QColor &color) { setColor(cTabOver2, color); }
    void setTabOver3(const QColor &color) { setColor(cTabOver3, color); }
    void setTabOver4(const QColor &color) { setColor(cTabOver4, color); }
    void setLineColor(const QColor &color) { setColor(cLineColor, color); }

    // Back to the default colours; fires OnChangeColors once.
    void SetDefaultColors();
    // Takes over all colours of another set; fires OnChangeColors once.
    void Assign(const TKorTabColors &other);

Q_SIGNALS:
    void OnChangeColors();

private:
    enum Index {
        cTabColor1,
        cTabColor2,
        cTabColor3,
        cTabColor4,
        cTabActive1,
        cTabActive2,
        cTabActive3,
        cTabActive4,
        cTabOver1,
        cTabOver2,
        cTabOver3,
        cTabOver4,
        cLineColor,
        cCount
    };
    void setColor(Index index, const QColor &color);

    std::array<QColor, cCount> m_colors;
};

// One tab of a TKorTabsControl. Its Tag holds its index in the strip.
class TKorTab : public QWidget
{
    Q_OBJECT
public:
    explicit TKorTab(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool Active() const { return m_active; }
    void setActive(bool active);
    bool ActiveBold() const { return m_activeBold; }
    void setActiveBold(bool bold);
    TTabStyle Style() const { return m_style; }
    void setStyle(TTabStyle style);
    int TabHeight() const { return m_tabHeight; }
    void setTabHeight(int height);
    QImage Symbol() const { return m_symbol; }
    void setSymbol(const QImage &symbol);
    TKorTabColors *TabColors() const { return m_colors; }
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The pointer is over the tab (FEnter); settable so that the look can be shown without a mouse.
    bool Entered() const { return m_enter; }
    void setEntered(bool entered);
    bool Updating() const { return m_update; }

    // Caption width (measured bold when ActiveBold is set) + symbol width + 7.
    int GetTabWidth() const;
    void BeginUpdate();
    void EndUpdate();

Q_SIGNALS:
    // A click on the tab while it is not active.
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Changed();

    QString m_caption;
    bool m_active = false;
    bool m_activeBold = false;
    TTabStyle m_style = sTopToBottom;
    int m_tabHeight = 20;
    QImage m_symbol;
    TKorTabColors *m_colors;
    int m_tag = 0;
    bool m_enter = false;
    bool m_update = false;
};

// A strip of owner-drawn tabs: the years and months of the main window, the pages of dialogs.
class TKorTabsControl : public QWidget
{
    Q_OBJECT
public:
    explicit TKorTabsControl(QWidget *parent = nullptr);

    // Replacing the items rebuilds the tabs: none is shown active and no event fires; TabIndex is
    // only pulled back into the new range (-1 for an empty list).
    QStringList TabItems() const { return m_items; }
    void setTabItems(const QStringList &items);
    // Asks OnBeforeChange, then fires OnChange, also when the index stays the same.
    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    int TabHeight() const { return m_tabHeight; }
    void setTabHeight(int height);
    TTabStyle TabStyle() const { return m_tabStyle; }
    void setTabStyle(TTabStyle style);
    bool ActiveBold() const { return m_activeBold; }
    void setActiveBold(bool bold);
    QList<QImage> Images() const { return m_images; }
    void setImages(const QList<QImage> &images);
    TKorTabColors *TabColors() const { return m_colors; }
    void SetDefaultColors();
    QColor Color() const { return m_color; }
    void setColor(const QColor &color);

    int TabCount() const { return int(m_tabs.size()); } // FTabCount
    TKorTab *Tab(int index) const; // FKorTab[index], nullptr outside

    // When the tabs are wider than the strip, two arrow buttons at its right end scroll them;
    // the active tab is always scrolled into view. FirstShownTab is the leftmost one shown.
    int FirstShownTab() const { return m_firstShown; }
    void ScrollTabs(int steps);
    bool TabsOverflow() const;
    // The part of the strip where tabs are shown (left of the arrow buttons).
    int TabAreaRight() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnBeforeChange(int NewIndex, bool &AllowChange);
    void OnChange();
    // A click on the strip outside its tabs.
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void BuildTabs(bool itemsChanged);
    void PlaceTabs();
    void ScrollIntoView(int index);
    int LastFirstShown() const;
    int TabTop(const TKorTab *tab) const;

    QStringList m_items;
    int m_tabIndex = -1;
    int m_tabHeight = 20;
    TTabStyle m_tabStyle = sTopToBottom;
    bool m_activeBold = false;
    QList<QImage> m_images;
    TKorTabColors *m_colors;
    QColor m_color;
    QList<TKorTab *> m_tabs;
    int m_firstShown = 0;
    QToolButton *m_scrollLeft;
    QToolButton *m_scrollRight;
};
