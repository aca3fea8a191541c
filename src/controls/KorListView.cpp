/*
 * A tree widget set up as a flat, read-only, single-selection report. Its custom header and row
 * delegate read their colours and sort mark from the view. The header paints each section as a
 * gradient, optionally framed, with a triangle on ColumnSort. The delegate paints rows in
 * TKorListBox's colours with grid lines, an optional 16-pixel icon and elided text. Setters
 * repaint only the header.
 */
#include "controls/KorListView.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "controls/KorListBox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Every row gets this height from the delegate; with uniform row heights the view can take one
// row's hint for all rows.
constexpr int RowHeight = 18;

class TKorListViewHeader : public QHeaderView
{
public:
    explicit TKorListViewHeader(TKorListView *view)
        : QHeaderView(Qt::Horizontal, view)
        , FView(view)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
        setStretchLastSection(true);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->save();
        DrawMultiGradient(*painter, rect, { FView->ColStartColor(), FView->ColEndColor() });
        if (FView->HeaderFrame()) {
            painter->setPen(FView->ColFrameColor());
            // Only the right and bottom edges are drawn, so neighbouring sections share a single
            // divider.
            painter->drawLine(rect.topRight(), rect.bottomRight());
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        }
        painter->setFont(FView->font());
        painter->setPen(Qt::black);
        const QString text = model()->headerData(logicalIndex, orientation()).toString();
        QRect textRect = rect.adjusted(6, 0, -6, 0);
        // Compared with the logical index, so the mark stays with its column after sections are
        // moved; -1 matches no column.
        if (logicalIndex == FView->ColumnSort()) {
            // A small upward triangle marks the sorted column.
            const int cx = rect.right() - 9;
            const int cy = rect.center().y();
            // A triangle 8 wide and 4 high, 9 pixels in from the right edge; for a section ending
            // at x=99 and centred at y=9 its points are (86,11), (94,11) and (90,7).
            const QPoint arrow[] = { { cx - 4, cy + 2 }, { cx + 4, cy + 2 }, { cx, cy - 2 } };
            painter->setBrush(FView->ColFrameColor());
            painter->setPen(Qt::NoPen);
            painter->drawPolygon(arrow, 3);
            painter->setPen(Qt::black);
            // Text ends at cx-8, 4 pixels left of the triangle's left corner.
            textRect.setRight(cx - 8);
        }
        painter->drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter,
            painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

private:
    TKorListView *FView;
};

class TKorListViewDelegate : public QStyledItemDelegate
{
public:
    explicit TKorListViewDelegate(TKorListView *view)
        : QStyledItemDelegate(view)
        , FView(view)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Width comes from the default hint; height is fixed at RowHeight.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // Row colours come from TKorListBox, so both controls show selection the same way.
        const auto [top, bottom] = TKorListBox::RowColors(selected, FView->hasFocus());
        painter->save();
        DrawMultiGradient(*painter, r, { top, bottom });
        painter->setPen(TKorListView::GridLineColor());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        // Bottom and right lines on every cell form the grid; the right line divides the columns.
        painter->drawLine(r.topRight(), r.bottomRight());
        int textX = r.left() + 4;
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            // Icons are drawn at 16 by 16, one pixel below the top of the 18-pixel row, and push
            // the text 20 pixels to the right.
            icon.paint(painter, QRect(textX, r.top() + 1, 16, 16));
            textX += 20;
        }
        painter->setFont(FView->font());
        painter->setPen(Qt::black);
        // Keeps 3 pixels clear before the cell's right grid line.
        const QRect textRect(textX, r.top(), r.right() - textX - 3, r.height());
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

private:
    TKorListView *FView;
};

} // namespace

TKorListView::TKorListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setHeader(new TKorListViewHeader(this));
    setItemDelegate(new TKorListViewDelegate(this));
    // No root decoration, expansion or indentation, so items show as flat rows.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // Focus and selection cover the whole row, one row at a time, and NoEditTriggers keeps the
    // cells read-only.
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIndentation(0);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
}

void TKorListView::setColStartColor(const QColor &color)
{
    FColStartColor = color;
    // The header paints through its own viewport, so only that viewport is repainted.
    header()->viewport()->update();
}

void TKorListView::setColEndColor(const QColor &color)
{
    FColEndColor = color;
    header()->viewport()->update();
}

void TKorListView::setColFrameColor(const QColor &color)
{
    FColFrameColor = color;
    header()->viewport()->update();
}

void TKorListView::setHeaderFrame(bool frame)
{
    FHeaderFrame = frame;
    header()->viewport()->update();
}

void TKorListView::setColumnSort(int column)
{
    FColumnSort = column;
    header()->viewport()->update();
}

void TKorListView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    // Selected row colours depend on focus, so the rows are repainted.
    viewport()->update();
}

void TKorListView::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}
