/*
 * A two-column table with read-only keys on the left and editable values on the right, with at
 * most one editor open at a time. The header and the delegate paint every cell through DrawCell:
 * title and key cells get a two-part gradient with a frame, value cells are white with grey lines.
 * The delegate opens a plain line edit, or an editable combo when a pick list is set. When it
 * commits a changed text, it writes the text to the cell and then calls ValueCommitted, which
 * emits Validate with the row and the new text. The grid steers the current cell to the value
 * column and opens the editor when it gains focus. Owners use CommitEditor and DiscardEditor to
 * end an edit from code.
 */
#include "contacts/ValueListGrid.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

const QColor FrameColor(0x9F, 0xA9, 0xAF);
const QColor ValueLineColor(0xC0, 0xC0, 0xC0);

class TValueListHeader : public QHeaderView
{
public:
    explicit TValueListHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // The header is for display only: the two columns cannot be clicked, highlighted or moved.
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionsMovable(false);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        QFont bold = font();
        bold.setBold(true);
        // Titles are drawn like key cells but in bold.
        TValueListGrid::DrawCell(*painter, rect,
                                 model()->headerData(logicalIndex, orientation()).toString(),
                                 TValueListGrid::ckTitle, bold);
    }
};

// The value editor with suggestions. The arrow and page keys move between rows, as in a value
// editor without suggestions; the list opens with Alt+Down or its button, and only an entry
// picked from it replaces the text.
class TPickListEditor : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        const bool stepsThroughItems = key == Qt::Key_Up || key == Qt::Key_Down
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        // Without Alt these keys are ignored and passed on to the table, which moves to another
        // row. With Alt they reach the combo, where Alt+Down opens the list.
        if (stepsThroughItems && !(event->modifiers() & Qt::AltModifier)) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }

    // Ignoring the wheel keeps scrolling from replacing the text with another suggestion.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

} // namespace

class TValueListDelegate : public QStyledItemDelegate
{
public:
    explicit TValueListDelegate(TValueListGrid *grid)
        : QStyledItemDelegate(grid)
        , FGrid(grid)
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // Column 0 is drawn as a key cell and column 1 as a value cell, both in the grid's font.
        TValueListGrid::DrawCell(
            *painter, option.rect, index.data().toString(),
            index.column() == 0 ? TValueListGrid::ckKey : TValueListGrid::ckValue, FGrid->font());
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        // The pick list is read when an editor is created, so setPickList affects the next editor
        // that opens, not one that is already open.
        if (FGrid->PickList().isEmpty()) {
            auto *edit = new QLineEdit(parent);
            edit->setFrame(false);
            return edit;
        }
        auto *combo = new TPickListEditor(parent);
        combo->setEditable(true);
        // NoInsert keeps typed text out of the suggestion list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFrame(false);
        // Suggestions such as "Telefon " keep their blanks; completion would hide the choice.
        combo->setCompleter(nullptr);
        combo->addItems(FGrid->PickList());
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data().toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // Clearing the index first keeps the combo from showing a suggestion, so the cell's
            // own text appears even when it matches no entry; an empty value stays empty.
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            edit->setText(text);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        QString text;
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            text = combo->currentText();
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            text = edit->text();
        const QString old = index.data().toString();
        // An unchanged text sets no data and emits nothing, so opening a cell and leaving it
        // without typing never triggers Validate.
        if (text == old)
            return;
        model->setData(index, text);
        // This call comes after setData, so a Validate handler that reads value(row) already sees
        // the new text.
        FGrid->ValueCommitted(index.row(), old, text);
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        // The editor is inset by one pixel on the left, right and bottom so the value cell's grey
        // lines stay visible around it.
        editor->setGeometry(option.rect.adjusted(1, 0, -1, -1));
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(0, TValueListGrid::RowHeight);
    }

private:
    TValueListGrid *FGrid;
};

TValueListGrid::TValueListGrid(int rows, QWidget *parent)
    : QTableWidget(rows, 2, parent)
{
    setFont(ControlFonts::Tahoma(8));
    // The value column stretches over whatever width the key column leaves free, and the title row
    // is as tall as a data row.
    setHorizontalHeader(new TValueListHeader(this));
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setFixedHeight(RowHeight);
    horizontalHeader()->setMinimumSectionSize(10);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    setShowGrid(false);
    setWordWrap(false);
    // With no selection and every edit trigger, any trigger on a value cell opens its editor; Tab
    // leaves the grid instead of moving between cells.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(false);
    setItemDelegate(new TValueListDelegate(this));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    for (int row = 0; row < rows; ++row) {
        auto *keyItem = new QTableWidgetItem;
        // Key cells are enabled but neither editable nor selectable.
        keyItem->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, keyItem);
        auto *valueItem = new QTableWidgetItem;
        valueItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
        setItem(row, 1, valueItem);
    }
    // The first row's value becomes current, so when the grid gets focus it opens its editor
    // there.
    if (rows > 0)
        setCurrentCell(0, 1);
}

void TValueListGrid::setTitles(const QString &keyTitle, const QString &valueTitle)
{
    setHorizontalHeaderLabels({ keyTitle, valueTitle });
}

void TValueListGrid::setKeyColumnWidth(int width)
{
    setColumnWidth(0, width);
}

QString TValueListGrid::key(int row) const
{
    const QTableWidgetItem *cell = item(row, 0);
    return cell ? cell->text() : QString();
}

void TValueListGrid::setKey(int row, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, 0))
        cell->setText(text);
}

QString TValueListGrid::value(int row) const
{
    const QTableWidgetItem *cell = item(row, 1);
    return cell ? cell->text() : QString();
}

void TValueListGrid::setValue(int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, 1);
    if (!cell)
        return;
    cell->setText(text);
    // An editor open on this cell shows the new text, not the one it started with.
    if (QWidget *editor = indexWidget(indexFromItem(cell)))
        itemDelegate()->setEditorData(editor, indexFromItem(cell));
}

void TValueListGrid::setPickList(const QStringList &items)
{
    FPickList = items;
}

QWidget *TValueListGrid::Editor() const
{
    // Only the value column can hold an editor, and the first one found is returned; nullptr when
    // none is open.
    for (int row = 0; row < rowCount(); ++row) {
        if (QWidget *editor = indexWidget(model()->index(row, 1)))
            return editor;
    }
    return nullptr;
}

void TValueListGrid::CommitEditor()
{
    if (QWidget *editor = Editor()) {
        // commitData goes through setModelData, so a changed text is written and Validate is
        // emitted before the editor closes.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TValueListGrid::DiscardEditor()
{
    if (QWidget *editor = Editor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TValueListGrid::DrawCell(QPainter &painter, const QRect &rect, const QString &text,
                              TCellKind kind, const QFont &font)
{
    painter.save();
    if (kind == ckValue) {
        painter.fillRect(rect, Qt::white);
        painter.setPen(ValueLineColor);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    } else {
        // Key and title cells are split into an upper third and a lower part, each with its own
        // gradient; an 18-pixel cell gets 6 and 12 pixels.
        const int third = rect.height() / 3;
        const QRect upper(rect.left(), rect.top(), rect.width(), third);
        const QRect lower(rect.left(), rect.top() + third, rect.width(), rect.height() - third);
        DrawVerticalGradient(painter, upper, QColor(0xE8, 0xEB, 0xEC), QColor(0xDA, 0xDF, 0xE2));
        DrawVerticalGradient(painter, lower, QColor(0xD2, 0xD7, 0xDC), QColor(0xC6, 0xCD, 0xD4));
        painter.setPen(FrameColor);
        painter.setBrush(Qt::NoBrush);
        // Shrinking the rectangle by one pixel keeps the frame's right and bottom edges inside the
        // cell.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Plain text: an "&" is shown as it is.
    const QRect textRect = rect.adjusted(3, 0, -3, 0);
    // The text is drawn with 3 pixels of padding on each side and cut off with an ellipsis on the
    // right when it does not fit.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    painter.restore();
}

bool TValueListGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only the value column opens editors; a key cell always refuses.
    if (!index.isValid() || index.column() != 1)
        return false;
    // Moving the current cell from code must not pull the focus away from another control.
    if (trigger == CurrentChanged && !HasFocusWithin())
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void TValueListGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    const QModelIndex index = currentIndex();
    // Gaining focus opens the editor on the current value cell unless an edit is already in
    // progress.
    if (index.isValid() && index.column() == 1 && state() != EditingState)
        edit(index);
}

void TValueListGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The keys cannot be edited: the value of the same row becomes current instead.
    if (current.isValid() && current.column() == 0) {
        // The open editor is committed before moving, so typed text is not lost. setCurrentIndex
        // calls currentChanged again, this time with column 1, which takes the normal path.
        CommitEditor();
        setCurrentIndex(model()->index(current.row(), 1));
        return;
    }
    QTableWidget::currentChanged(current, previous);
}

bool TValueListGrid::HasFocusWithin() const
{
    const QWidget *focus = QApplication::focusWidget();
    // Focus on the open editor, a child of the grid, also counts as focus within the grid.
    return focus && (focus == this || isAncestorOf(focus));
}

void TValueListGrid::ValueCommitted(int row, const QString &, const QString &newText)
{
    // The old text is not passed on; handlers get only the row and the new text.
    Q_EMIT Validate(row, newText);
}
