/*
 * A list widget whose rows are all painted by a private delegate. Each row gets the RowColors
 * gradient, a one-pixel line at its bottom, the list's bitmap if one is set, and its text elided
 * on the right, in bold when selected. Row height comes from ItemHeight through the delegate's
 * size hint. The focus handlers repaint because selected colours depend on focus.
 */
#include "controls/KorListBox.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TKorListBoxDelegate : public QStyledItemDelegate
{
public:
    explicit TKorListBoxDelegate(TKorListBox *list)
        : QStyledItemDelegate(list)
        , FList(list)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Every row has ItemHeight, which agrees with setUniformItemSizes.
        return QSize(option.rect.width(), FList->ItemHeight());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const auto [top, bottom] = TKorListBox::RowColors(selected, FList->hasFocus());
        painter->save();
        DrawMultiGradient(*painter, r, { top, bottom });
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), TKorListBox::RowLineColor());
        int textX = r.left() + 6;
        if (!FList->ListBitmap().isNull()) {
            // The same bitmap is drawn in every row, and the text starts 6 pixels past its width,
            // so a 16-pixel icon puts the text at left+22.
            const QImage icon = TransparentIcon(FList->ListBitmap());
            painter->drawImage(r.left() + 2, r.top() + 1, icon);
            textX = r.left() + icon.width() + 6;
        }
        QFont font = FList->font();
        font.setBold(selected);
        painter->setFont(font);
        painter->setPen(Qt::black);
        // Text without an icon starts 6 pixels in and is drawn top-aligned on a single line.
        const QRect textRect(textX, r.top(), r.right() - textX, r.height());
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

private:
    TKorListBox *FList;
};

} // namespace

TKorListBox::TKorListBox(QWidget *parent)
    : QListWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setItemDelegate(new TKorListBoxDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

void TKorListBox::setListBitmap(const QImage &bitmap)
{
    FListBitmap = bitmap;
    viewport()->update();
}

void TKorListBox::setItemHeight(int height)
{
    // Heights below 1 become 1.
    FItemHeight = qMax(1, height);
    // Rows are laid out again only when the model says the sizes changed.
    doItemsLayout();
    viewport()->update();
}

QPair<QColor, QColor> TKorListBox::RowColors(bool selected, bool listFocused)
{
    // Unselected rows are plain white whatever the focus; selected rows use one gradient pair when
    // the list has focus and another when it does not.
    if (!selected)
        return { Qt::white, Qt::white };
    if (listFocused)
        return { QColor(0xDD, 0xE7, 0xEE), QColor(0xCB, 0xD5, 0xE6) };
    return { QColor(0xED, 0xED, 0xED), QColor(0xDF, 0xDD, 0xD7) };
}

void TKorListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Selected colours depend on focus, so the whole viewport is repainted.
    viewport()->update();
}

void TKorListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
