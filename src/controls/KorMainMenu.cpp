/*
 * Builds the owner-drawn menu bar. It paints through the shared TKorMenuStyle, and each
 * TKorPopupMenu it holds takes over its font, designer, bold-caption and hint settings. AddMenu
 * gives a new menu the current settings. Each setter passes a change on to every menu that Menus
 * finds by scanning the bar's actions for TKorPopupMenu submenus. The bar registers with its
 * designer, so colour changes repaint it, and it unregisters when the designer is replaced or the
 * bar is destroyed.
 */
#include "controls/KorMainMenu.h"

#include "controls/ControlFonts.h"
#include "controls/KorPopupMenu.h"

#include <QActionEvent>

TKorMainMenu::TKorMainMenu(QWidget *parent)
    : QMenuBar(parent)
{
    QMenuBar::setFont(ControlFonts::Tahoma(8));
    setStyle(TKorMenuStyle::Instance());
    // A native menu bar would be drawn by the platform and skip the style, so the bar stays inside
    // the window.
    setNativeMenuBar(false);
    setFixedHeight(FMenuHeight);
}

TKorMainMenu::~TKorMainMenu()
{
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
}

void TKorMainMenu::setFont(const QFont &font)
{
    QMenuBar::setFont(font);
    for (TKorPopupMenu *menu : Menus())
        menu->setFont(font);
}

void TKorMainMenu::setMenuDesigner(TKorMenuDesigner *designer)
{
    // The old designer is left before the new one is joined, so this bar is never listed by two
    // designers at once.
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
    FMenuDesigner = designer;
    if (FMenuDesigner)
        FMenuDesigner->AddChangeEvent(this);
    for (TKorPopupMenu *menu : Menus())
        menu->setMenuDesigner(designer);
    update();
}

void TKorMainMenu::setBoldCaption(bool bold)
{
    FBoldCaption = bold;
    for (TKorPopupMenu *menu : Menus())
        menu->setBoldCaption(bold);
}

void TKorMainMenu::setShowItemHint(bool show)
{
    FShowItemHint = show;
    for (TKorPopupMenu *menu : Menus())
        menu->setShowItemHint(show);
}

void TKorMainMenu::setMenuHeight(int height)
{
    // Heights below 1 are raised to 1, so 0 or -5 give a one-pixel bar.
    FMenuHeight = qMax(1, height);
    setFixedHeight(FMenuHeight);
}

void TKorMainMenu::RestoreMenuHeight()
{
    setMenuHeight(DefaultMenuHeight);
}

TKorPopupMenu *TKorMainMenu::AddMenu(const QString &title)
{
    auto *menu = new TKorPopupMenu(title, this);
    // A new menu copies the bar's current settings here, because later setter calls reach it only
    // through Menus.
    menu->setFont(font());
    menu->setMenuDesigner(FMenuDesigner);
    menu->setBoldCaption(FBoldCaption);
    menu->setShowItemHint(FShowItemHint);
    addMenu(menu);
    return menu;
}

QList<TKorPopupMenu *> TKorMainMenu::Menus() const
{
    QList<TKorPopupMenu *> menus;
    const auto list = actions();
    for (QAction *action : list) {
        // Plain actions and submenus of another class are skipped, so setters and the designer
        // never reach them.
        if (auto *menu = qobject_cast<TKorPopupMenu *>(action->menu()))
            menus.append(menu);
    }
    return menus;
}

TMenuColors TKorMainMenu::CurrentMenuColors() const
{
    // Without a designer, or once it is destroyed and the QPointer reads null, the silver set is
    // used.
    return FMenuDesigner ? FMenuDesigner->MenuColors() : TMenuColors::Silver();
}

void TKorMainMenu::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    // A plain submenu added the toolkit's way at least takes the look of its parent.
    if (event->type() == QEvent::ActionAdded) {
        if (QMenu *menu = event->action()->menu();
            menu && menu->style() != TKorMenuStyle::Instance())
            menu->setStyle(TKorMenuStyle::Instance());
    }
}
