/*
 * Builds an owner-drawn popup menu drawn by the shared TKorMenuStyle. For each item it appends the
 * action's status tip to the option text after HintSeparator, and it takes its colours from the
 * menu designer it registers with, or Silver without one. Changing the font or the switches sends
 * a style change, so the menu measures its items again.
 */
#include "controls/KorPopupMenu.h"

#include "controls/ControlFonts.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QStyleOptionMenuItem>

TKorPopupMenu::TKorPopupMenu(QWidget *parent)
    : TKorPopupMenu(QString(), parent)
{ }

TKorPopupMenu::TKorPopupMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    // Sets the font without the relayout that this class's setFont triggers.
    QMenu::setFont(ControlFonts::Tahoma(8));
    setStyle(TKorMenuStyle::Instance());
}

TKorPopupMenu::~TKorPopupMenu()
{
    // The QPointer reads null once the designer is gone, so only a live designer is told.
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
}

void TKorPopupMenu::setFont(const QFont &font)
{
    QMenu::setFont(font);
    Relayout();
}

void TKorPopupMenu::setMenuDesigner(TKorMenuDesigner *designer)
{
    // The menu leaves its old designer before joining a new one, so it is registered with one
    // designer at most.
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
    FMenuDesigner = designer;
    if (FMenuDesigner)
        FMenuDesigner->AddChangeEvent(this);
    update();
}

void TKorPopupMenu::setBoldCaption(bool bold)
{
    FBoldCaption = bold;
    Relayout();
}

void TKorPopupMenu::setShowItemHint(bool show)
{
    FShowItemHint = show;
    Relayout();
}

TKorPopupMenu *TKorPopupMenu::AddMenu(const QString &title)
{
    auto *menu = new TKorPopupMenu(title, this);
    // The submenu copies these settings once; later changes to this menu do not reach it.
    menu->setFont(font());
    menu->setMenuDesigner(FMenuDesigner);
    menu->setBoldCaption(FBoldCaption);
    menu->setShowItemHint(FShowItemHint);
    addMenu(menu);
    return menu;
}

TMenuColors TKorPopupMenu::CurrentMenuColors() const
{
    return FMenuDesigner ? FMenuDesigner->MenuColors() : TMenuColors::Silver();
}

void TKorPopupMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // Separators carry no hint and keep the font QMenu gave them.
    if (!action || action->isSeparator())
        return;
    const QString hint = action->statusTip();
    if (FShowItemHint && !hint.isEmpty()) {
        option->text += TKorMenuStyle::HintSeparator + hint;
        // A bold caption is used only for items that show a hint.
        option->font.setBold(FBoldCaption);
    } else {
        option->font.setBold(false);
    }
}

void TKorPopupMenu::Relayout()
{
    // A style change makes the menu measure its items again.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &change);
    update();
}

void TKorPopupMenu::actionEvent(QActionEvent *event)
{
    QMenu::actionEvent(event);
    // A plain submenu added the toolkit's way at least takes the look of its parent.
    if (event->type() == QEvent::ActionAdded) {
        if (QMenu *menu = event->action()->menu();
            menu && menu->style() != TKorMenuStyle::Instance())
            menu->setStyle(TKorMenuStyle::Instance());
    }
}
