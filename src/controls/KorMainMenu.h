/*
 * Declares the menu bar that also serves as a colour source for TKorMenuStyle. The style walks up
 * from a painted widget to the first TMenuColorSource, so widgets inside the bar get its
 * designer's colours.
 */
#pragma once

#include "controls/KorMenuStyle.h"

#include <QMenuBar>
#include <QPointer>

class TKorPopupMenu;

// The owner-drawn menu bar; its drop-down menus are TKorPopupMenu and share its settings.
class TKorMainMenu : public QMenuBar, public TMenuColorSource
{
    Q_OBJECT
public:
    explicit TKorMainMenu(QWidget *parent = nullptr);
    ~TKorMainMenu() override;

    static constexpr int DefaultMenuHeight = 18;

    QFont Font() const { return font(); }
    void setFont(const QFont &font);
    TKorMenuDesigner *MenuDesigner() const { return FMenuDesigner; }
    void setMenuDesigner(TKorMenuDesigner *designer);
    bool BoldCaption() const { return FBoldCaption; }
    void setBoldCaption(bool bold);
    bool ShowItemHint() const { return FShowItemHint; }
    void setShowItemHint(bool show);
    int MenuHeight() const { return FMenuHeight; }
    void setMenuHeight(int height);
    void RestoreMenuHeight();

    TKorPopupMenu *AddMenu(const QString &title);
    QList<TKorPopupMenu *> Menus() const;

    TMenuColors CurrentMenuColors() const override;

protected:
    void actionEvent(QActionEvent *event) override;

private:
    // A QPointer, so a destroyed designer reads as null instead of dangling.
    QPointer<TKorMenuDesigner> FMenuDesigner;
    bool FBoldCaption = true;
    bool FShowItemHint = true;
    // Starts at 18 pixels, which the constructor applies as the fixed height.
    int FMenuHeight = DefaultMenuHeight;
};
