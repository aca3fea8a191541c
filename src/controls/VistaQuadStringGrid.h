#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <functional>

class QPainter;
class TKorInplaceEdit;

// A string grid with its own look: gradient header cells, a fixed first column drawn like the
// header, one current cell and a masked in-place editor. Every cell holds plain text. Cells are
// addressed (column, row); fixed rows and columns come first and are never edited or selected.
class TVistaQuadStringGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum TGridStyle { sBLUE, sGRAY, sSILVER };
    enum TOrientation { oLEFT, oCENTER };

    enum TGridDrawStateFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
    Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

    // Header colours: upper third from, to; lower two thirds from, to; the frame line.
    struct THeaderColors
    {
        QColor upperFrom, upperTo, lowerFrom, lowerTo, line;
    };
    static THeaderColors HeaderColors(TGridStyle style);
    // The current cell's gradient and frame, with and without the grid's focus.
    static QPair<QColor, QColor> SelectedCellColors(bool focused);
    static QColor SelectedFrameColor(bool focused);
    static QColor GridLineColor() { return QColor(0xC0, 0xC0, 0xC0); }

    explicit TVistaQuadStringGrid(QWidget *parent = nullptr);
    ~TVistaQuadStringGrid() override;

    int ColCount() const { return int(FColWidths.size()); }
    void setColCount(int count);
    int RowCount() const { return int(FCells.size()); }
    void setRowCount(int count);
    int FixedCols() const { return FFixedCols; }
    void setFixedCols(int count);
    int FixedRows() const { return FFixedRows; }
    void setFixedRows(int count);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void setDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    static constexpr int GridLineWidth = 1;
    // How much of the last column must show for its cells to count as in view.
    static constexpr int LastColumnShown = 40;

    // Cells outside the grid read as empty; writes to them are ignored. Writing the cell that
    // is being edited shows the new text in the editor, all of it selected.
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);
    QStringList Rows(int row) const;
    void setRows(int row, const QStringList &texts);

    // Takes the plan's rows and seven columns; an open editor is closed first. The fixed rows and
    // columns stay as set, also while a plan has no day rows.
    // Replaces every cell in one step: one text list per row (the fixed rows included).
    void setTable(const QList<QStringList> &rows);
    QList<QStringList> Table() const { return FCells; }

    // The current cell. Moving it asks OnSelectCell first, closes the editor and scrolls the
    // cell into view; cells outside the editable area are refused.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void setCol(int col);
    void setRow(int row);
    bool setCurrentCell(int col, int row);

    // The first scrollable row and column shown.
    int TopRow() const { return FTopRow; }
    void setTopRow(int row);
    int LeftCol() const { return FLeftCol; }
    void setLeftCol(int col);
    // Rows and columns below or right of the fixed ones that are fully visible.
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // The cell's rectangle in viewport coordinates, without its grid lines; an empty rectangle
    // when the cell is not shown.
    QRect CellRect(int col, int row) const;
    // The cell at a viewport position; false (and -1, -1) outside the cells.
    bool MouseToCell(const QPoint &pos, int &col, int &row) const;

    TGridStyle Style() const { return FStyle; }
    void setStyle(TGridStyle style);
    TOrientation Orientation() const { return FOrientation; }
    void setOrientation(TOrientation orientation);
    bool HeaderFrame() const { return FHeaderFrame; }
    void setHeaderFrame(bool frame);
    // The fixed columns are drawn like the header row.
    bool DrawRows() const { return FDrawRows; }
    void setDrawRows(bool draw);
    // Data cells may be edited; Tab moves between cells.
    bool AllowEditing() const { return FAllowEditing; }
    void setAllowEditing(bool allow);
    bool TabKeys() const { return FTabKeys; }
    void setTabKeys(bool tabs);

    // The in-place editor is open on the current cell.
    bool EditorMode() const;
    void setEditorMode(bool on);
    // Opens the editor on the current cell with its mask and all its text selected.
    void ShowEditor();
    void HideEditor();
    TKorInplaceEdit *InplaceEditor() const { return FEditor; }

    // The grid's hint, shown by the application's hint window while ShowHint is on.
    bool ShowHint() const { return FShowHint; }
    void setShowHint(bool show);
    QString Hint() const { return FHint; }
    void setHint(const QString &hint);
    // Hides the hint shown now; while the pointer stays over the grid the current hint text
    // takes its place at once.
    void CancelHint();

    // Opened by the right mouse button (after OnMouseDown) and the context-menu key.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void setPopupMenu(QMenu *menu);

    // Cell painting for OnDrawCell handlers. A header cell: two gradients, the frame and the text
    // at the top, aligned by Orientation.
    void DrawHeaderCell(QPainter &painter, const QRect &rect, const QString &text) const;
    void DrawHeaderCell(QPainter &painter, const QRect &rect, const QString &text,
                        const THeaderColors &colors) const;
    // A data cell filled with one colour (or, when selected, the current cell's gradient and
    // frame) and its text on one line, "&" as it is.
    void DrawDataCell(QPainter &painter, const QRect &rect, const QString &text, const QColor &fill,
                      TGridDrawState state, Qt::Alignment alignment = Qt::AlignLeft) const;

    // Events, each with one handler. OnDrawCell draws every cell but the top-left corner after
    // the grid drew the fixed cells; without it the grid draws data cells plainly.
    std::function<void(QPainter &canvas, int col, int row, const QRect &rect, TGridDrawState state)>
        OnDrawCell;
    // Before the current cell moves; clearing canSelect keeps it where it is.
    std::function<void(int col, int row, bool &canSelect)> OnSelectCell;
    // The edit mask of a cell in the classic form ("##:0#"); empty for none.
    std::function<QString(int col, int row)> OnGetEditMask;
    // After every change in the editor; the cell already holds the editor's text.
    std::function<void(int col, int row, const QString &value)> OnSetEditText;
    // A key released in the grid or in its editor (auto-repeat left out).
    std::function<void(QKeyEvent *event)> OnKeyUp;
    // Position in viewport coordinates.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos)>
        OnMouseDown;
    std::function<void(Qt::KeyboardModifiers modifiers, const QPoint &pos)> OnMouseMove;
    std::function<void()> OnResize;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    friend class TKorInplaceEdit;

    // The grid's answer to a navigation key; true when it was one.
    bool NavigateKey(int key, Qt::KeyboardModifiers modifiers);
    void EditorTextEdited(const QString &text);
    void EditorKeyReleased(QKeyEvent *event);
    void EditorFocusLost(Qt::FocusReason reason);
    void PlaceEditor();
    void UpdateScrollBars();
    void ScrollInView(int col, int row);
    int ColLeft(int col) const; // viewport x of a column, -1 when scrolled away
    int RowTop(int row) const;
    int FixedWidth() const;
    int FixedHeight() const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    bool IsDataCell(int col, int row) const;
    void ClampCurrent();

    QList<QStringList> FCells;
    QList<int> FColWidths;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 18;
    int FCol = 1;
    int FRow = 1;
    int FTopRow = 1;
    int FLeftCol = 1;
    TGridStyle FStyle = sBLUE;
    TOrientation FOrientation = oCENTER;
    bool FHeaderFrame = true;
    bool FDrawRows = true;
    bool FAllowEditing = true;
    bool FTabKeys = true;
    bool FShowHint = false;
    QString FHint;
    QPointer<QMenu> FPopupMenu;
    TKorInplaceEdit *FEditor = nullptr;
    int FEditCol = -1;
    int FEditRow = -1;
    bool FInSetEditText = false;
    bool FUpdatingScrollBars = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TVistaQuadStringGrid::TGridDrawState)

// The last column takes the grid's width minus the other columns' widths minus 10 pixels.
void FitLastColumn(TVistaQuadStringGrid &grid);
