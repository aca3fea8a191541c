#pragma once

#include "controls/KorMenuStyle.h"

#include <QPointer>
#include <QToolBar>

// The owner-drawn tool bar: flat buttons with the icon above the caption, hover and pressed
// looks and separators in the colours of its menu designer.
class TKorToolBar : public QToolBar, public TMenuColorSource
{
    Q_OBJECT
public:
    explicit TKorToolBar(QWidget *parent = nullptr);
    ~TKorToolBar() override;

    QFont Font() const { return font(); }
    void setFont(const QFont &font);
    TKorMenuDesigner *MenuDesigner() const { return FMenuDesigner; }
    void setMenuDesigner(TKorMenuDesigner *designer);
    bool ShowTopLine() const { return FShowTopLine; }
    void setShowTopLine(bool show);
    bool ShowBottomLine() const { return FShowBottomLine; }
    void setShowBottomLine(bool show);

    TMenuColors CurrentMenuColors() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    QPointer<TKorMenuDesigner> FMenuDesigner;
    QMetaObject::Connection FDesignerConnection;
    bool FShowTopLine = false;
    bool FShowBottomLine = true;
};
