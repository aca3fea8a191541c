/*
 * A scrollable string grid painted on a QAbstractScrollArea viewport. Cells live in FCells as a
 * list of rows; each column has its own width, and all rows share one height. Leading fixed rows
 * and columns stay pinned while FTopRow and FLeftCol name the first scrolled row and column shown;
 * the scroll bars hold their offsets from the fixed counts. The current cell (FCol, FRow) is kept
 * inside the data area and changes only through setCurrentCell, which asks OnSelectCell. A single
 * in-place editor is shown over the current cell and writes back through EditorTextEdited.
 * Optional callbacks let the owner draw cells, veto moves, supply edit masks and see keys and
 * mouse events.
 */
#include "controls/VistaQuadStringGrid.h"

#include "controls/Gradient.h"
#include "controls/KorHintWindow.h"
#include "controls/KorInplaceEdit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

// The same colour fills the viewport, the empty area past the last cell and the editor's
// background.
const QColor GridBackground(0xEB, 0xE9, 0xED);

QColor Rgb(quint32 rgb)
{
    // Unpacks a 0xRRGGBB value into an opaque colour.
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

TVistaQuadStringGrid::THeaderColors TVistaQuadStringGrid::HeaderColors(TGridStyle style)
{
    switch (style) {
    case sGRAY:
        return { Rgb(0xF3F3F3), Rgb(0xEBEBEB), Rgb(0xDDDDDD), Rgb(0xCDCDCD), Rgb(0x979797) };
    case sSILVER:
        return { Rgb(0xE8EBEC), Rgb(0xDADFE2), Rgb(0xD2D7DC), Rgb(0xC6CDD4), Rgb(0x9FA9AF) };
    case sBLUE:
        break;
    }
    // Blue is returned after the switch, so sBLUE and any value outside the enum share it.
    return { Rgb(0xDFEDFF), Rgb(0xCAE1FF), Rgb(0xADD1FF), Rgb(0xBAD7FF), Rgb(0x6593CF) };
}

QPair<QColor, QColor> TVistaQuadStringGrid::SelectedCellColors(bool focused)
{
    if (focused)
        return { Rgb(0xDDE7EE), Rgb(0xCBD5E6) };
    return { Rgb(0xEDEDED), Rgb(0xDFDDD7) };
}

QColor TVistaQuadStringGrid::SelectedFrameColor(bool focused)
{
    return focused ? Rgb(0x647282) : Rgb(0x8996A5);
}

TVistaQuadStringGrid::TVistaQuadStringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPixelSize(12);
    setFont(gridFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, GridBackground);
    pal.setColor(QPalette::Window, GridBackground);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking lets OnMouseMove fire while no button is held.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // paintEvent fills the whole exposed area itself, so Qt does not need to clear the viewport
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setTracking(true);
    // A new grid has 5 columns and 5 rows of empty strings, with every column at the default
    // width.
    FColWidths.fill(FDefaultColWidth, 5);
    FCells.fill(QStringList(5, QString()), 5);
    FEditor = new TKorInplaceEdit(this);
    // Scroll ranges are set now so the bars are right before the first resize.
    UpdateScrollBars();
}

TVistaQuadStringGrid::~TVistaQuadStringGrid() = default;

void TVistaQuadStringGrid::setColCount(int count)
{
    // There is always at least one column. The editor is closed because its column may be removed.
    count = qMax(1, count);
    if (count == ColCount())
        return;
    HideEditor();
    FColWidths.resize(count, FDefaultColWidth);
    // Each row is resized, so new columns start empty and removed ones lose their text.
    for (QStringList &row : FCells)
        row.resize(count);
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void TVistaQuadStringGrid::setRowCount(int count)
{
    count = qMax(1, count);
    if (count == RowCount())
        return;
    // The editor is closed only if its own row goes away.
    if (FEditRow >= count)
        HideEditor();
    // New rows get ColCount empty strings.
    FCells.resize(count, QStringList(ColCount(), QString()));
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void TVistaQuadStringGrid::setFixedCols(int count)
{
    // One column is always left to scroll: with 5 columns, setFixedCols(9) gives 4.
    FFixedCols = qBound(0, count, ColCount() - 1);
    HideEditor();
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void TVistaQuadStringGrid::setFixedRows(int count)
{
    FFixedRows = qBound(0, count, RowCount() - 1);
    HideEditor();
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

void TVistaQuadStringGrid::setDefaultColWidth(int width)
{
    FDefaultColWidth = qMax(0, width);
    // Every column is reset, so widths set one by one are lost.
    FColWidths.fill(FDefaultColWidth);
    UpdateScrollBars();
    PlaceEditor();
    viewport()->update();
}

void TVistaQuadStringGrid::setDefaultRowHeight(int height)
{
    FDefaultRowHeight = qMax(1, height);
    UpdateScrollBars();
    PlaceEditor();
    viewport()->update();
}

int TVistaQuadStringGrid::ColWidths(int col) const
{
    return col >= 0 && col < ColCount() ? FColWidths.at(col) : 0;
}

void TVistaQuadStringGrid::setColWidths(int col, int width)
{
    // Negative widths become 0, and an unchanged width returns early without a relayout.
    if (col < 0 || col >= ColCount() || FColWidths.at(col) == qMax(0, width))
        return;
    FColWidths[col] = qMax(0, width);
    UpdateScrollBars();
    PlaceEditor();
    viewport()->update();
}

QString TVistaQuadStringGrid::Cells(int col, int row) const
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount())
        return QString();
    return FCells.at(row).at(col);
}

void TVistaQuadStringGrid::setCells(int col, int row, const QString &text)
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount())
        return;
    FCells[row][col] = text;
    // Writing to the edited cell from code updates the editor too. While the editor is the writer
    // (FInSetEditText), its text is not pushed back, so typing does not reset it.
    if (!FInSetEditText && col == FEditCol && row == FEditRow)
        FEditor->setEditText(text);
    const QRect r = CellRect(col, row);
    // Only a cell that is on screen is repainted.
    if (!r.isEmpty())
        viewport()->update(r);
}

QStringList TVistaQuadStringGrid::Rows(int row) const
{
    // A row outside the grid reads as ColCount empty strings.
    if (row < 0 || row >= RowCount())
        return QStringList(ColCount(), QString());
    return FCells.at(row);
}

void TVistaQuadStringGrid::setRows(int row, const QStringList &texts)
{
    // Texts missing at the end clear their cells, and extra texts are ignored.
    for (int col = 0; col < ColCount(); ++col)
        setCells(col, row, col < texts.size() ? texts.at(col) : QString());
}

void TVistaQuadStringGrid::setTable(const QList<QStringList> &rows)
{
    HideEditor();
    int columns = 0;
    for (const QStringList &texts : rows)
        columns = std::max(columns, int(texts.size()));
    if (columns > ColCount())
        setColCount(columns);
    FCells.resize(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QStringList texts = rows.at(row);
        texts.resize(ColCount());
        FCells[row] = texts;
    }
    ClampCurrent();
    UpdateScrollBars();
    viewport()->update();
}

bool TVistaQuadStringGrid::IsDataCell(int col, int row) const
{
    return col >= FFixedCols && col < ColCount() && row >= FFixedRows && row < RowCount();
}

void TVistaQuadStringGrid::ClampCurrent()
{
    // qMax keeps the upper bound at or above the fixed count, so qBound always gets a valid range.
    FCol = qBound(FFixedCols, FCol, qMax(FFixedCols, ColCount() - 1));
    FRow = qBound(FFixedRows, FRow, qMax(FFixedRows, RowCount() - 1));
    FTopRow = qBound(FFixedRows, FTopRow, MaxTopRow());
    FLeftCol = qBound(FFixedCols, FLeftCol, MaxLeftCol());
}

void TVistaQuadStringGrid::setCol(int col)
{
    setCurrentCell(col, FRow);
}

void TVistaQuadStringGrid::setRow(int row)
{
    setCurrentCell(FCol, row);
}

bool TVistaQuadStringGrid::setCurrentCell(int col, int row)
{
    if (!IsDataCell(col, row))
        return false;
    // Re-selecting the current cell only scrolls it into view and does not consult OnSelectCell.
    if (col == FCol && row == FRow) {
        ScrollInView(col, row);
        return true;
    }
    bool canSelect = true;
    // OnSelectCell can refuse the move by clearing canSelect; the current cell and the editor then
    // stay as they are.
    if (OnSelectCell)
        OnSelectCell(col, row, canSelect);
    if (!canSelect)
        return false;
    HideEditor();
    const QRect old = CellRect(FCol, FRow);
    FCol = col;
    FRow = row;
    // Both cells are repainted with their right and bottom grid line, because the selection frame
    // and gradient change. The old cell is skipped when it is off screen.
    if (!old.isEmpty())
        viewport()->update(old.adjusted(0, 0, GridLineWidth, GridLineWidth));
    ScrollInView(col, row);
    viewport()->update(CellRect(col, row).adjusted(0, 0, GridLineWidth, GridLineWidth));
    return true;
}

int TVistaQuadStringGrid::FixedWidth() const
{
    int width = 0;
    for (int col = 0; col < qMin(FFixedCols, ColCount()); ++col)
        width += FColWidths.at(col) + GridLineWidth;
    return width;
}

int TVistaQuadStringGrid::FixedHeight() const
{
    return qMin(FFixedRows, RowCount()) * (FDefaultRowHeight + GridLineWidth);
}

int TVistaQuadStringGrid::MaxTopRow() const
{
    const int space = viewport()->height() - FixedHeight();
    // Example with 18-pixel rows and 1-pixel lines: a 200-pixel viewport with one fixed row has
    // 200 - 19 = 181 free pixels and fits (181 + 1) / 19 = 9 rows, so 30 rows give a top row of at
    // most 21. fit is at least 1, so the last row can always reach the top.
    const int fit = qMax(1, (space + GridLineWidth) / (FDefaultRowHeight + GridLineWidth));
    return qMax(FFixedRows, RowCount() - fit);
}

int TVistaQuadStringGrid::MaxLeftCol() const
{
    const int space = viewport()->width() - FixedWidth();
    int used = 0;
    int col = ColCount() - 1;
    // The loop walks back from the last column while the column before still fits. With 250 free
    // pixels, five 64-pixel columns, 1-pixel lines and no fixed columns, it stops at 2, because
    // columns 2 to 4 fit in 195 pixels and adding column 1 would need 259.
    while (col > FFixedCols) {
        used += FColWidths.at(col) + GridLineWidth;
        if (used + FColWidths.at(col - 1) > space)
            break;
        --col;
    }
    return qMax(FFixedCols, col);
}

int TVistaQuadStringGrid::VisibleRowCount() const
{
    const int space = viewport()->height() - FixedHeight();
    // Only rows that fit fully are counted, and never more than remain below FTopRow.
    const int fit = qMax(0, (space + GridLineWidth) / (FDefaultRowHeight + GridLineWidth));
    return qMin(fit, RowCount() - FTopRow);
}

int TVistaQuadStringGrid::VisibleColCount() const
{
    const int space = viewport()->width() - FixedWidth();
    int used = 0;
    int count = 0;
    // A column is counted only if its whole width fits, so a partly shown last column is left out.
    for (int col = FLeftCol; col < ColCount(); ++col) {
        used += FColWidths.at(col);
        if (used > space)
            break;
        used += GridLineWidth;
        ++count;
    }
    return count;
}

void TVistaQuadStringGrid::setTopRow(int row)
{
    row = qBound(FFixedRows, row, MaxTopRow());
    if (row == FTopRow)
        return;
    FTopRow = row;
    // The scroll bar keeps the offset from the fixed rows. The scrollContentsBy that its move
    // triggers arrives at the same FTopRow.
    verticalScrollBar()->setValue(row - FFixedRows);
    PlaceEditor();
    viewport()->update();
}

void TVistaQuadStringGrid::setLeftCol(int col)
{
    col = qBound(FFixedCols, col, MaxLeftCol());
    if (col == FLeftCol)
        return;
    FLeftCol = col;
    horizontalScrollBar()->setValue(col - FFixedCols);
    PlaceEditor();
    viewport()->update();
}

void TVistaQuadStringGrid::ScrollInView(int col, int row)
{
    if (row >= FFixedRows) {
        // A row above the view becomes the top row, and a row below the view becomes the last
        // fully visible one: with top 5 and 10 visible rows, row 17 makes the top 8.
        if (row < FTopRow)
            setTopRow(row);
        else if (const int visible = qMax(1, VisibleRowCount()); row >= FTopRow + visible)
            setTopRow(row - visible + 1);
    }
    if (col >= FFixedCols) {
        if (col < FLeftCol) {
            setLeftCol(col);
        } else {
            // The last column is stretched to the grid's width; its start being in view is
            // enough, so that choosing it does not push the first columns away.
            const int needed = col == ColCount() - 1 ? qMin(FColWidths.at(col), LastColumnShown)
                                                     : FColWidths.at(col);
            // Columns scroll one at a time until the needed part of the target column ends inside
            // the viewport, or until the maximum left column is reached.
            while (FLeftCol < col && FLeftCol < MaxLeftCol()
                   && ColLeft(col) + needed > viewport()->width())
                setLeftCol(FLeftCol + 1);
        }
    }
}

void TVistaQuadStringGrid::UpdateScrollBars()
{
    // The scroll area shows and hides its bars on their range signals, so those must go out;
    // the moves they cause are ours already.
    FUpdatingScrollBars = true;
    // Counts or the viewport size may have changed, so the scroll position is clamped before the
    // ranges are set from it.
    FTopRow = qBound(FFixedRows, FTopRow, MaxTopRow());
    FLeftCol = qBound(FFixedCols, FLeftCol, MaxLeftCol());
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, MaxTopRow() - FFixedRows);
    v->setPageStep(qMax(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(FTopRow - FFixedRows);
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, MaxLeftCol() - FFixedCols);
    // The horizontal page step is one column because column widths differ.
    h->setPageStep(1);
    h->setSingleStep(1);
    h->setValue(FLeftCol - FFixedCols);
    FUpdatingScrollBars = false;
}

void TVistaQuadStringGrid::scrollContentsBy(int, int)
{
    if (FUpdatingScrollBars)
        return;
    // This runs when the user moves a bar. The new first row and column are read from the bar
    // values and clamped the same way setTopRow and setLeftCol clamp.
    FTopRow = qBound(FFixedRows, FFixedRows + verticalScrollBar()->value(), MaxTopRow());
    FLeftCol = qBound(FFixedCols, FFixedCols + horizontalScrollBar()->value(), MaxLeftCol());
    PlaceEditor();
    viewport()->update();
}

int TVistaQuadStringGrid::ColLeft(int col) const
{
    // -1 means the column is not placed: it is outside the grid or scrolled off to the left.
    // Columns to the right of the view still get an x past the viewport, which CellRect filters
    // out.
    if (col < 0 || col >= ColCount())
        return -1;
    int x = 0;
    if (col < FFixedCols) {
        for (int c = 0; c < col; ++c)
            x += FColWidths.at(c) + GridLineWidth;
        return x;
    }
    if (col < FLeftCol)
        return -1;
    x = FixedWidth();
    for (int c = FLeftCol; c < col; ++c)
        x += FColWidths.at(c) + GridLineWidth;
    return x;
}

int TVistaQuadStringGrid::RowTop(int row) const
{
    if (row < 0 || row >= RowCount())
        return -1;
    if (row < FFixedRows)
        return row * (FDefaultRowHeight + GridLineWidth);
    if (row < FTopRow)
        return -1;
    return FixedHeight() + (row - FTopRow) * (FDefaultRowHeight + GridLineWidth);
}

QRect TVistaQuadStringGrid::CellRect(int col, int row) const
{
    const int x = ColLeft(col);
    const int y = RowTop(row);
    // A cell that starts inside the viewport gets its full size even if it runs past the edge.
    // Cells that are scrolled away or start beyond the edge get an empty rect.
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return QRect();
    return QRect(x, y, FColWidths.at(col), FDefaultRowHeight);
}

bool TVistaQuadStringGrid::MouseToCell(const QPoint &pos, int &col, int &row) const
{
    col = -1;
    row = -1;
    if (pos.x() < 0 || pos.y() < 0)
        return false;
    const int step = FDefaultRowHeight + GridLineWidth;
    // With 18-pixel rows, 1-pixel lines and one fixed row, y 50 falls in row FTopRow + (50 - 19) /
    // 19 = FTopRow + 1. A point below the last row gives no row.
    if (pos.y() < FixedHeight())
        row = pos.y() / step;
    else if (const int r = FTopRow + (pos.y() - FixedHeight()) / step; r < RowCount())
        row = r;
    int x = 0;
    // Columns are walked in screen order, fixed ones first. A point on a grid line belongs to the
    // cell to its left, and a point past the last column gives no column.
    for (int c = 0; c < qMin(FFixedCols, ColCount()) && col < 0; ++c) {
        x += FColWidths.at(c) + GridLineWidth;
        if (pos.x() < x)
            col = c;
    }
    for (int c = FLeftCol; c < ColCount() && col < 0; ++c) {
        x += FColWidths.at(c) + GridLineWidth;
        if (pos.x() < x)
            col = c;
    }
    if (col < 0 || row < 0) {
        col = -1;
        row = -1;
        return false;
    }
    return true;
}

void TVistaQuadStringGrid::setStyle(TGridStyle style)
{
    FStyle = style;
    viewport()->update();
}

void TVistaQuadStringGrid::setOrientation(TOrientation orientation)
{
    FOrientation = orientation;
    viewport()->update();
}

void TVistaQuadStringGrid::setHeaderFrame(bool frame)
{
    FHeaderFrame = frame;
    viewport()->update();
}

void TVistaQuadStringGrid::setDrawRows(bool draw)
{
    FDrawRows = draw;
    viewport()->update();
}

void TVistaQuadStringGrid::setAllowEditing(bool allow)
{
    FAllowEditing = allow;
    // Turning editing off closes an open editor right away.
    if (!allow)
        HideEditor();
}

void TVistaQuadStringGrid::setTabKeys(bool tabs)
{
    FTabKeys = tabs;
}

bool TVistaQuadStringGrid::EditorMode() const
{
    // The edit position is set only by ShowEditor and reset only by HideEditor, so it marks
    // whether an edit is open.
    return FEditCol >= 0 && FEditRow >= 0;
}

void TVistaQuadStringGrid::setEditorMode(bool on)
{
    if (on)
        ShowEditor();
    else
        HideEditor();
}

void TVistaQuadStringGrid::ShowEditor()
{
    if (!FAllowEditing || !IsDataCell(FCol, FRow))
        return;
    // Scrolling comes first, so PlaceEditor finds the cell on screen.
    ScrollInView(FCol, FRow);
    FEditCol = FCol;
    FEditRow = FRow;
    FEditor->setFont(font());
    QPalette pal = FEditor->palette();
    pal.setColor(QPalette::Base, GridBackground);
    pal.setColor(QPalette::Text, Qt::black);
    FEditor->setPalette(pal);
    // The mask is requested each time the editor opens; without a handler no mask is used.
    FEditor->setEditMask(OnGetEditMask ? OnGetEditMask(FCol, FRow) : QString());
    FEditor->setEditText(Cells(FCol, FRow));
    PlaceEditor();
    FEditor->show();
    FEditor->setFocus(Qt::OtherFocusReason);
}

void TVistaQuadStringGrid::HideEditor()
{
    if (!EditorMode())
        return;
    // The rect is taken while the edit position is still set. Focus returns to the grid before the
    // editor hides, so it does not move on to another widget.
    const QRect r = CellRect(FEditCol, FEditRow);
    FEditCol = -1;
    FEditRow = -1;
    if (FEditor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    FEditor->hide();
    if (!r.isEmpty())
        viewport()->update(r);
}

void TVistaQuadStringGrid::PlaceEditor()
{
    if (!EditorMode())
        return;
    // The editor follows the cell after scrolling, resizing and width changes.
    const QRect r = CellRect(FEditCol, FEditRow);
    // A cell scrolled out of view keeps its editor, out of sight.
    FEditor->setGeometry(r.isEmpty() ? QRect(-200, -200, 10, 10) : r);
}

void TVistaQuadStringGrid::EditorTextEdited(const QString &text)
{
    if (!EditorMode())
        return;
    // The position is copied first, and FInSetEditText stops setCells from writing the same text
    // back into the editor while the user types.
    const int col = FEditCol;
    const int row = FEditRow;
    FInSetEditText = true;
    setCells(col, row, text);
    if (OnSetEditText)
        OnSetEditText(col, row, text);
    FInSetEditText = false;
}

void TVistaQuadStringGrid::EditorKeyReleased(QKeyEvent *event)
{
    // Auto-repeated releases are dropped, so OnKeyUp fires once per physical key release.
    if (event->isAutoRepeat())
        return;
    if (OnKeyUp)
        OnKeyUp(event);
}

void TVistaQuadStringGrid::EditorFocusLost(Qt::FocusReason reason)
{
    // A menu or another window taking the focus for a moment leaves the edit open.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    HideEditor();
}

bool TVistaQuadStringGrid::NavigateKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Returns true when the key was handled as navigation. The target cell is computed first and
    // then clamped into the data area, so Up on the first data row stays put.
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    int col = FCol;
    int row = FRow;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_PageUp:
        // Paging moves by the number of fully visible rows, at least one.
        row -= qMax(1, VisibleRowCount());
        break;
    case Qt::Key_PageDown:
        row += qMax(1, VisibleRowCount());
        break;
    case Qt::Key_Home:
        col = FFixedCols;
        if (ctrl)
            row = FFixedRows;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!FTabKeys)
            return false;
        // Tab moves to the next data column and wraps to the first data column of the next row,
        // and from the last cell back to the first. With 5 columns and 1 fixed column, Tab at
        // column 4, row 3 goes to column 1, row 4. Shift+Tab and Backtab walk the same path
        // backward.
        if (key == Qt::Key_Backtab || shift) {
            if (--col < FFixedCols) {
                col = lastCol;
                if (--row < FFixedRows)
                    row = lastRow;
            }
        } else if (++col > lastCol) {
            col = FFixedCols;
            if (++row > lastRow)
                row = FFixedRows;
        }
        break;
    default:
        return false;
    }
    // With no data cell the key is still taken, but nothing moves.
    if (lastCol < FFixedCols || lastRow < FFixedRows)
        return true; // no cell to move to
    col = qBound(FFixedCols, col, lastCol);
    row = qBound(FFixedRows, row, lastRow);
    if (col != FCol || row != FRow)
        setCurrentCell(col, row);
    return true;
}

void TVistaQuadStringGrid::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped, so keypad arrows and keypad Enter count as unmodified.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (NavigateKey(event->key(), mods)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // Enter and F2 open the editor only without modifiers; with modifiers they go to the base
        // class.
        if (mods == Qt::NoModifier) {
            ShowEditor();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    // A printable character opens the editor and is forwarded to it, so typing into a cell
    // replaces or extends its text from the first key. If editing is off, the key goes to the base
    // class.
    if (!text.isEmpty() && text.at(0).isPrint()
        && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        ShowEditor();
        if (EditorMode()) {
            QCoreApplication::sendEvent(FEditor, event);
            event->accept();
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TVistaQuadStringGrid::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    if (OnKeyUp)
        OnKeyUp(event);
    event->accept();
}

void TVistaQuadStringGrid::mousePressEvent(QMouseEvent *event)
{
    // Focus is read before it is taken: a click on the current cell opens the editor only if the
    // grid already had focus, so the first click into the grid just focuses it. OnMouseDown fires
    // for every button, after any selection change.
    const bool wasFocused = hasFocus();
    setFocus(Qt::MouseFocusReason);
    int col = -1;
    int row = -1;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && MouseToCell(pos, col, row) && IsDataCell(col, row)) {
        if (col == FCol && row == FRow) {
            if (wasFocused)
                ShowEditor();
        } else {
            setCurrentCell(col, row);
        }
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos);
    event->accept();
}

void TVistaQuadStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    int col = -1;
    int row = -1;
    // A double click opens the editor only on the current data cell, which the preceding press has
    // already selected.
    if (event->button() == Qt::LeftButton && MouseToCell(event->position().toPoint(), col, row)
        && col == FCol && row == FRow && IsDataCell(col, row))
        ShowEditor();
    event->accept();
}

void TVistaQuadStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), event->position().toPoint());
    event->accept();
}

void TVistaQuadStringGrid::wheelEvent(QWheelEvent *event)
{
    // A standard 120-unit notch gives 3 rows. Deltas under 40 give 0 and are dropped, and a
    // positive delta scrolls up.
    const int steps = event->angleDelta().y() / 40; // three rows a notch
    if (steps != 0)
        setTopRow(FTopRow - steps);
    event->accept();
}

void TVistaQuadStringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    QPoint global = event->globalPos();
    // A menu opened from the keyboard appears at the bottom-left of the current cell, or at the
    // viewport's corner when that cell is off screen.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect r = CellRect(FCol, FRow);
        global = viewport()->mapToGlobal(r.isEmpty() ? QPoint(0, 0) : r.bottomLeft());
    }
    FPopupMenu->popup(global);
    event->accept();
}

void TVistaQuadStringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // OnResize runs before the ranges are recomputed, so a handler that changes widths, such as
    // FitLastColumn, is already reflected in the scroll bars.
    if (OnResize)
        OnResize();
    UpdateScrollBars();
    PlaceEditor();
}

void TVistaQuadStringGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The selected cell's colours depend on focus, so the viewport repaints.
    viewport()->update();
}

void TVistaQuadStringGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool TVistaQuadStringGrid::focusNextPrevChild(bool next)
{
    // Tab moves between the cells.
    if (FTabKeys)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

bool TVistaQuadStringGrid::event(QEvent *event)
{
    // Accepting ShortcutOverride makes Tab arrive as a key press rather than a shortcut. Together
    // with focusNextPrevChild it reaches NavigateKey.
    if (event->type() == QEvent::ShortcutOverride && FTabKeys) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TVistaQuadStringGrid::setShowHint(bool show)
{
    if (FShowHint == show)
        return;
    FShowHint = show;
    // The hint text stays in FHint, so turning hints on again restores it.
    setToolTip(show ? FHint : QString());
    // The pointer is over the grid, so a hint shown now is the grid's own.
    if (!show) {
        if (TKorHintWindow *window = TKorHintWindow::ApplicationHint())
            window->hide();
        QToolTip::hideText();
    }
}

void TVistaQuadStringGrid::setHint(const QString &hint)
{
    FHint = hint;
    if (FShowHint)
        setToolTip(hint);
}

void TVistaQuadStringGrid::CancelHint()
{
    // A hint that is already visible, from either hint system, is replaced by the grid's own hint
    // at the cursor when hints are on and the pointer is over the grid. TKorHintWindow is used
    // when it is installed, otherwise QToolTip; if no hint was visible, nothing new is shown.
    bool shown = false;
    if (TKorHintWindow *window = TKorHintWindow::ApplicationHint(); window && window->isVisible()) {
        window->hide();
        shown = true;
    }
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        shown = true;
    }
    if (!shown || !FShowHint || FHint.isEmpty() || !underMouse())
        return;
    const QPoint at = QCursor::pos();
    if (TKorHintWindow::IsInstalled())
        TKorHintWindow::showHint(FHint, at + TKorHintWindow::CursorOffset);
    else
        QToolTip::showText(at, FHint, this);
}

void TVistaQuadStringGrid::setPopupMenu(QMenu *menu)
{
    FPopupMenu = menu;
}

void TVistaQuadStringGrid::DrawHeaderCell(QPainter &painter, const QRect &rect,
                                          const QString &text) const
{
    DrawHeaderCell(painter, rect, text, HeaderColors(FStyle));
}

void TVistaQuadStringGrid::DrawHeaderCell(QPainter &painter, const QRect &rect, const QString &text,
                                          const THeaderColors &colors) const
{
    // The upper gradient takes a third of the height and the lower one the rest: an 18-pixel cell
    // splits into 6 and 12.
    const int upper = rect.height() / 3;
    DrawMultiGradient(painter, QRect(rect.left(), rect.top(), rect.width(), upper),
                      { colors.upperFrom, colors.upperTo });
    DrawMultiGradient(painter,
                      QRect(rect.left(), rect.top() + upper, rect.width(), rect.height() - upper),
                      { colors.lowerFrom, colors.lowerTo });
    if (FHeaderFrame) {
        // The frame lines are drawn inside the cell, on its bottom row and right column.
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colors.line);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colors.line);
    }
    painter.setPen(Qt::black);
    painter.setFont(font());
    // Text is inset by 2 pixels and raised by 1, and stays on one line; the clip set by paintEvent
    // cuts it at the cell edge.
    const QRect textRect = rect.adjusted(2, 2, -2, -2).translated(0, -1);
    const Qt::Alignment align = FOrientation == oLEFT ? Qt::AlignLeft : Qt::AlignHCenter;
    painter.drawText(textRect, int(align | Qt::AlignTop | Qt::TextSingleLine), text);
}

void TVistaQuadStringGrid::DrawDataCell(QPainter &painter, const QRect &rect, const QString &text,
                                        const QColor &fill, TGridDrawState state,
                                        Qt::Alignment alignment) const
{
    const bool selected = state.testFlag(gdSelected);
    const bool focused = state.testFlag(gdFocused);
    if (selected) {
        // A selected cell gets a two-colour gradient and a frame whose colours depend on focus;
        // other cells get the flat fill.
        const auto [top, bottom] = SelectedCellColors(focused);
        DrawMultiGradient(painter, rect, { top, bottom });
    } else {
        painter.fillRect(rect, fill);
    }
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QRect textRect = rect.adjusted(2, 2, -2, -2).translated(0, -1);
    painter.drawText(textRect, int(alignment | Qt::AlignTop | Qt::TextSingleLine), text);
    if (selected) {
        painter.setPen(SelectedFrameColor(focused));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QSize TVistaQuadStringGrid::sizeHint() const
{
    // The hint includes every column with its line and at most 12 rows, counting one pixel per row
    // line.
    int width = 2 * frameWidth();
    for (int w : FColWidths)
        width += w + GridLineWidth;
    return QSize(width, 2 * frameWidth() + qMin(RowCount(), 12) * (FDefaultRowHeight + 1));
}

void TVistaQuadStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), GridBackground);
    const int width = viewport()->width();
    const int height = viewport()->height();
    const bool focused = hasFocus();

    QList<int> rows;
    // Fixed rows and columns come first, then the scrolled ones that start inside the viewport.
    for (int row = 0; row < qMin(FFixedRows, RowCount()); ++row)
        rows.append(row);
    for (int row = FTopRow; row < RowCount(); ++row) {
        if (RowTop(row) >= height)
            break;
        rows.append(row);
    }
    QList<int> cols;
    for (int col = 0; col < qMin(FFixedCols, ColCount()); ++col)
        cols.append(col);
    for (int col = FLeftCol; col < ColCount(); ++col) {
        if (ColLeft(col) >= width)
            break;
        cols.append(col);
    }

    for (int row : rows) {
        const int y = RowTop(row);
        for (int col : cols) {
            const QRect rect(ColLeft(col), y, FColWidths.at(col), FDefaultRowHeight);
            // Cells whose area, grid lines included, misses the exposed region are skipped.
            if (!event->rect().intersects(rect.adjusted(0, 0, GridLineWidth, GridLineWidth)))
                continue;
            const bool fixedRow = row < FFixedRows;
            const bool fixedCol = col < FFixedCols;
            TGridDrawState state;
            if (fixedRow || fixedCol)
                state |= gdFixed;
            if (col == FCol && row == FRow && !(fixedRow || fixedCol)) {
                state |= gdSelected;
                if (focused)
                    state |= gdFocused;
            }
            // The clip keeps the default drawing and OnDrawCell inside the cell.
            painter.save();
            painter.setClipRect(rect);
            if (fixedRow || fixedCol) {
                // Fixed rows are always drawn as headers; the fixed columns of data rows are drawn
                // only when DrawRows is on.
                if (fixedRow || FDrawRows)
                    DrawHeaderCell(painter, rect, Cells(col, row));
            } else if (!OnDrawCell) {
                DrawDataCell(painter, rect, Cells(col, row), Qt::white, state);
            }
            // With OnDrawCell set, data cells are left entirely to the handler, which also draws
            // over headers. Corner cells, fixed in both directions, never reach it.
            if (OnDrawCell && !(fixedRow && fixedCol))
                OnDrawCell(painter, col, row, rect, state);
            painter.restore();
            // Grid lines are drawn only around data cells, to the right and below. The vertical
            // line runs one line-width further down to fill the corner where the lines meet.
            if (!(fixedRow || fixedCol)) {
                painter.fillRect(QRect(rect.right() + 1, rect.top(), GridLineWidth,
                                       rect.height() + GridLineWidth),
                                 GridLineColor());
                painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width(), GridLineWidth),
                                 GridLineColor());
            }
        }
    }
}

// Gives the last column whatever the grid's width leaves after the other columns, minus 10 pixels.
// A 400-pixel grid with 250 pixels of other columns gives 140, and a negative result becomes 0 in
// setColWidths.
void FitLastColumn(TVistaQuadStringGrid &grid)
{
    const int last = grid.ColCount() - 1;
    int others = 0;
    for (int col = 0; col < last; ++col)
        others += grid.ColWidths(col);
    grid.setColWidths(last, grid.width() - others - 10);
}
