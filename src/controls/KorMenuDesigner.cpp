/*
 * Defines three fixed colour sets for menus and tool bars, and a designer object that holds the
 * current set. Choosing a design or setting colours stores the set and then calls Changed. Changed
 * repaints each still-living attached widget and emits OnChange. Widgets join with AddChangeEvent
 * and leave with DeleteChangeEvent. They are held as QPointer, so a widget destroyed without
 * leaving is skipped when the list is read.
 */
#include "controls/KorMenuDesigner.h"

#include <QWidget>

namespace {
// Splits a 0xRRGGBB value into its red, green and blue bytes, for example 0x123456 gives (18, 52,
// 86); alpha stays fully opaque.
QColor C(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}
} // namespace

TMenuColors TMenuColors::Silver()
{
    // Silver is also the fallback set when no designer or colour source is found.
    TMenuColors c;
    c.GutterColor = C(0xDDE2E5);
    c.LineColor = C(0xC6C7C6);
    c.ItemBackColor = C(0xEFF1F0);
    c.ItemFontColor = C(0x000002);
    c.ItemHintColor = C(0x6B6C6E);
    c.ItemFontDisabled = C(0x808183);
    c.ItemHoverColor1 = C(0xEBECEE);
    c.ItemHoverColor2 = C(0xD5DADD);
    c.ItemHoverColor3 = C(0xC0C7CF);
    c.ItemHoverColor4 = C(0xDADFE2);
    c.ItemHoverFrame = C(0x959796);
    c.ItemDownColor1 = C(0xBDC6CD);
    c.ItemDownColor2 = C(0xA2AEB9);
    c.ItemDownColor3 = C(0x8F9CA9);
    c.ItemDownColor4 = C(0xBFC7CE);
    c.ItemDownFrame = C(0x7C8A96);
    c.MenuBackColor = C(0x464646);
    c.MenuFontColor = C(0xFFFFFF);
    c.MenuHoverFontColor = C(0x000002);
    c.MenuFrameColor = C(0x464646);
    c.MenuHoverColor1 = C(0xF5F6F8);
    c.MenuHoverColor2 = C(0xCDD0D5);
    c.MenuHoverFrame = C(0x77787A);
    c.ToolBarBackColor = C(0xDDE2E5);
    c.ToolBarFrame = C(0x9FA9AF);
    c.CheckedFrame = C(0x808090);
    c.CheckedColor = C(0xDFDFE3);
    c.CheckedArrow = C(0x404051);
    return c;
}

// The blue set follows the blue buttons: light blue surfaces, orange hover.
TMenuColors TMenuColors::Blue()
{
    TMenuColors c;
    c.GutterColor = C(0xDEEEFC);
    c.LineColor = C(0xA9C5E8);
    c.ItemBackColor = C(0xF6FAFE);
    c.ItemFontColor = C(0x132C51);
    c.ItemHintColor = C(0x4C6A91);
    c.ItemFontDisabled = C(0x8A98AC);
    c.ItemHoverColor1 = C(0xFFFCD9);
    c.ItemHoverColor2 = C(0xFFE793);
    c.ItemHoverColor3 = C(0xFFD649);
    c.ItemHoverColor4 = C(0xFFE282);
    c.ItemHoverFrame = C(0xEF9F26);
    c.ItemDownColor1 = C(0xFDD5AA);
    c.ItemDownColor2 = C(0xFAAD60);
    c.ItemDownColor3 = C(0xF89837);
    c.ItemDownColor4 = C(0xFACC7D);
    c.ItemDownFrame = C(0xE27200);
    c.MenuBackColor = C(0xBFDBFF);
    c.MenuFontColor = C(0x132C51);
    c.MenuHoverFontColor = C(0x132C51);
    c.MenuFrameColor = C(0x6F9DD9);
    c.MenuHoverColor1 = C(0xFFFCD9);
    c.MenuHoverColor2 = C(0xFFD649);
    c.MenuHoverFrame = C(0xEF9F26);
    c.ToolBarBackColor = C(0xDEEEFC);
    c.ToolBarFrame = C(0x6F9DD9);
    c.CheckedFrame = C(0x6F9DD9);
    c.CheckedColor = C(0xC3DBF6);
    c.CheckedArrow = C(0x132C51);
    return c;
}

// The sand set: warm beige surfaces with a brown frame.
TMenuColors TMenuColors::Sand()
{
    TMenuColors c;
    c.GutterColor = C(0xEFE8CC);
    c.LineColor = C(0xD2C7A4);
    c.ItemBackColor = C(0xFBF8EE);
    c.ItemFontColor = C(0x3B2F1A);
    c.ItemHintColor = C(0x7A6C50);
    c.ItemFontDisabled = C(0x9C9482);
    c.ItemHoverColor1 = C(0xFBF3DC);
    c.ItemHoverColor2 = C(0xF3E2B2);
    c.ItemHoverColor3 = C(0xEBD192);
    c.ItemHoverColor4 = C(0xF3E0AE);
    c.ItemHoverFrame = C(0xB89A5A);
    c.ItemDownColor1 = C(0xEBD7A4);
    c.ItemDownColor2 = C(0xDDBE76);
    c.ItemDownColor3 = C(0xD2AE5E);
    c.ItemDownColor4 = C(0xE4C98C);
    c.ItemDownFrame = C(0x9A7A3A);
    c.MenuBackColor = C(0xE6DCC0);
    c.MenuFontColor = C(0x3B2F1A);
    c.MenuHoverFontColor = C(0x3B2F1A);
    c.MenuFrameColor = C(0xB4A47C);
    c.MenuHoverColor1 = C(0xFBF3DC);
    c.MenuHoverColor2 = C(0xEBD192);
    c.MenuHoverFrame = C(0xB89A5A);
    c.ToolBarBackColor = C(0xEFE8CC);
    c.ToolBarFrame = C(0xB4A47C);
    c.CheckedFrame = C(0x9A7A3A);
    c.CheckedColor = C(0xF3E2B2);
    c.CheckedArrow = C(0x3B2F1A);
    return c;
}

// Starts with the silver set, matching the mdSILVER default of FMenuDesign, and emits no OnChange.
TKorMenuDesigner::TKorMenuDesigner(QObject *parent)
    : QObject(parent)
    , FMenuColors(TMenuColors::Silver())
{ }

void TKorMenuDesigner::setMenuColors(const TMenuColors &colors)
{
    // Any set is stored and signalled, even one equal to the current set; FMenuDesign is not
    // touched here.
    FMenuColors = colors;
    Changed();
}

void TKorMenuDesigner::setMenuDesign(TMenuDesign design)
{
    // A value outside the three enumerators matches no case and changes nothing.
    switch (design) {
    case mdBLUE:
        SetBlueColors();
        break;
    case mdSILVER:
        SetSilverColors();
        break;
    case mdSAND:
        SetSandColors();
        break;
    }
}

void TKorMenuDesigner::SetBlueColors()
{
    // The design is recorded before setMenuColors, so OnChange handlers already read the new
    // design.
    FMenuDesign = mdBLUE;
    setMenuColors(TMenuColors::Blue());
}

void TKorMenuDesigner::SetSilverColors()
{
    FMenuDesign = mdSILVER;
    setMenuColors(TMenuColors::Silver());
}

void TKorMenuDesigner::SetSandColors()
{
    FMenuDesign = mdSAND;
    setMenuColors(TMenuColors::Sand());
}

void TKorMenuDesigner::AddChangeEvent(QWidget *control)
{
    // Null widgets and widgets already attached are ignored, so each widget appears once and
    // repaints once per change.
    if (!control || AttachedControls().contains(control))
        return;
    FControls.append(control);
}

void TKorMenuDesigner::DeleteChangeEvent(QWidget *control)
{
    // Entries whose widget is already gone are dropped as well, so the list does not collect dead
    // pointers.
    FControls.removeIf([control](const QPointer<QWidget> &p) { return !p || p == control; });
}

QList<QWidget *> TKorMenuDesigner::AttachedControls() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &p : FControls) {
        if (p)
            list.append(p);
    }
    return list;
}

void TKorMenuDesigner::Changed()
{
    // update only queues a repaint; the signal goes out after every attached widget has been
    // scheduled.
    for (QWidget *control : AttachedControls())
        control->update();
    Q_EMIT OnChange();
}
