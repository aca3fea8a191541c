#pragma once

#include "controls/KorMenuStyle.h"

#include <QMenu>
#include <QPointer>

// An owner-drawn menu: icon gutter, the item's hint (its status tip) as a second line, a boxed
// tick for checked items, in the colours of its menu designer.
class TKorPopupMenu : public QMenu, public TMenuColorSource
{
    Q_OBJECT
public:
    explicit TKorPopupMenu(QWidget *parent = nullptr);
    explicit TKorPopupMenu(const QString &title, QWidget *parent = nullptr);
    ~TKorPopupMenu() override;

    QFont Font() const { return font(); }
    void setFont(const QFont &font);
    TKorMenuDesigner *MenuDesigner() const { return FMenuDesigner; }
    void setMenuDesigner(TKorMenuDesigner *designer);
    bool BoldCaption() const { return FBoldCaption; }
    void setBoldCaption(bool bold);
    bool ShowItemHint() const { return FShowItemHint; }
    void setShowItemHint(bool show);

    // A submenu that takes over font, designer and switches.
    TKorPopupMenu *AddMenu(const QString &title);

    TMenuColors CurrentMenuColors() const override;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    void actionEvent(QActionEvent *event) override;

private:
    void Relayout();

    QPointer<TKorMenuDesigner> FMenuDesigner;
    bool FBoldCaption = true;
    bool FShowItemHint = true;
};
