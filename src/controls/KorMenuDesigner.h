#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The colours that menus and tool bars share.
struct TMenuColors
{
    QColor GutterColor, LineColor, ItemBackColor, ItemFontColor, ItemHintColor, ItemFontDisabled;
    QColor ItemHoverColor1, ItemHoverColor2, ItemHoverColor3, ItemHoverColor4, ItemHoverFrame;
    QColor ItemDownColor1, ItemDownColor2, ItemDownColor3, ItemDownColor4, ItemDownFrame;
    QColor MenuBackColor, MenuFontColor, MenuHoverFontColor, MenuFrameColor;
    QColor MenuHoverColor1, MenuHoverColor2, MenuHoverFrame;
    QColor ToolBarBackColor, ToolBarFrame;
    QColor CheckedFrame, CheckedColor, CheckedArrow;

    static TMenuColors Blue();
    static TMenuColors Silver();
    static TMenuColors Sand();

    bool operator==(const TMenuColors &) const = default;
};

// Holds the colour set of a window's menus and tool bars; every attached control repaints when
// the set changes.
class TKorMenuDesigner : public QObject
{
    Q_OBJECT
public:
    enum TMenuDesign { mdBLUE, mdSILVER, mdSAND };

    explicit TKorMenuDesigner(QObject *parent = nullptr);

    const TMenuColors &MenuColors() const { return FMenuColors; }
    void setMenuColors(const TMenuColors &colors);
    TMenuDesign MenuDesign() const { return FMenuDesign; }
    void setMenuDesign(TMenuDesign design);

    void SetBlueColors();
    void SetSilverColors();
    void SetSandColors();

    void AddChangeEvent(QWidget *control);
    void DeleteChangeEvent(QWidget *control);
    // The controls attached now (ones destroyed meanwhile are left out).
    QList<QWidget *> AttachedControls() const;

Q_SIGNALS:
    void OnChange();

private:
    void Changed();

    TMenuColors FMenuColors;
    TMenuDesign FMenuDesign = mdSILVER;
    QList<QPointer<QWidget>> FControls;
};
