/*
 * Qt Test cases for TVistaQuadStringGrid and its in-place editor, driven by keyboard and mouse
 * events and observed through the grid's callback members and accessors. Most tests build a
 * TGridWindow: a shown, active window holding a 7-column, 32-row grid beside a line edit that can
 * take the focus. The window's callbacks log edits, key releases and selections as "col,row"
 * strings for comparison. Throughout, the tests treat row 0 and column 0 as fixed. Typed keys go
 * to whichever widget has the focus, so once the first key opens the editor the rest reach the
 * editor. Pixel checks grab the viewport and compare colours, using Near for rows inside a
 * gradient.
 */
#include "controls/KorInplaceEdit.h"
#include "controls/VistaQuadStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gradients are drawn line by line, so a line near an end is close to that end's colour.
bool Near(const QColor &actual, const QColor &expected, int tolerance = 4)
{
    // Compares the red, green and blue channels separately and ignores alpha. For example, 0xBA
    // against 0xBE passes with the default tolerance of 4.
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// A plan grid of the main window's shape in a window with a second control to take the focus.
struct TGridWindow
{
    QWidget window;
    // The grid and the line edit are allocated here and reparented into window by the layout, so
    // window deletes them.
    TVistaQuadStringGrid *grid = new TVistaQuadStringGrid;
    QLineEdit *other = new QLineEdit;
    QStringList edits; // "col,row=value" for every OnSetEditText
    QStringList keyUps; // "col,row:key"
    // "col,row" for every OnSelectCell call.
    QStringList selects;

    TGridWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setColCount(7);
        grid->setRowCount(32);
        // Pixel widths. fitLastColumn relies on the first six adding up to 550.
        const int widths[7] = { 40, 50, 105, 50, 250, 55, 200 };
        for (int col = 0; col < 7; ++col)
            grid->setColWidths(col, widths[col]);
        // Only columns 2 and 3 get a mask. Every other column returns an empty string, and the
        // tests treat such columns as unmasked.
        grid->OnGetEditMask = [](int col, int) {
            return col == 2 ? QStringLiteral("##:## - ##:## Uhr")
                : col == 3  ? QStringLiteral("##:0#")
                            : QString();
        };
        grid->OnSetEditText = [this](int col, int row, const QString &value) {
            edits << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(value);
        };
        // Logs the grid's current cell when the key is released, so a key that moves the cell is
        // reported on its new cell.
        grid->OnKeyUp = [this](QKeyEvent *event) {
            keyUps
                << QStringLiteral("%1,%2:%3").arg(grid->Col()).arg(grid->Row()).arg(event->key());
        };
        // The bool is left unchanged, so this handler never refuses a cell; selectCellCanRefuse
        // installs its own.
        grid->OnSelectCell = [this](int col, int row, bool &) {
            selects << QStringLiteral("%1,%2").arg(col).arg(row);
        };
        window.resize(800, 400);
        window.show();
        // Waits until the window is exposed and active, so that focus and key events reach the
        // grid.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        grid->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Types as a person would: every key goes to the widget that has the focus.
    static void type(const QString &text)
    {
        // ASCII characters go through keyClick. Others, such as ü, are sent as Key_unknown
        // carrying the text, so the widget sees them only as text. The focus widget is looked up
        // again for each character.
        for (const QChar c : text) {
            QWidget *target = QApplication::focusWidget();
            if (c.unicode() < 128)
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // CellRect is in viewport coordinates, so its centre serves directly as a mouse position on
    // the viewport.
    QPoint cellCenter(int col, int row) const { return grid->CellRect(col, row).center(); }
    // Grabs only the viewport, so image pixels line up with CellRect.
    QImage shot() const { return grid->viewport()->grab().toImage(); }
};

} // namespace

class TestVistaQuadStringGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableRoundTrip();
    void cellsOutsideTheGrid();
    void navigation_data();
    void navigation();
    void selectCellCanRefuse();
    void typingOpensTheEditor();
    void maskedEditing_data();
    void maskedEditing();
    void emptyingEveryDigit();
    void openingShowsTheStoredText_data();
    void openingShowsTheStoredText();
    void keysLeaveTheEditor_data();
    void keysLeaveTheEditor();
    void caretKeysStayInTheEditor();
    void keyUpFromGridAndEditor();
    void writingTheEditedCellSelectsAll();
    void mouse();
    void focusElsewhereEndsEditing();
    void scrolling();
    void headerLook_data();
    void headerLook();
    void defaultDataCells();
    void fitLastColumn();
};

void TestVistaQuadStringGrid::tableRoundTrip()
{
    // The rows cover an empty string, a lone space and an ampersand, so the round trip shows that
    // setTable and Table keep every cell exactly.
    QList<QStringList> table
        = { { u"Tag"_s, u"Schicht"_s, u"Dienstzeit"_s, u"Pausen"_s, u"Tätigkeit"_s, u"Stunden"_s,
              u"Bemerkung"_s },
            { u"01 Do"_s, u"F"_s, u""_s, u""_s, u"A & B"_s, u""_s, u"Neujahr"_s },
            { u"02 Fr"_s, u" "_s, u"08:00 - 16:00 Uhr"_s, u"00:30"_s, u""_s, u"7,50"_s, u""_s } };
    TVistaQuadStringGrid grid;
    grid.setTable(table);
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(grid.ColCount(), 7);
    QCOMPARE(grid.Cells(4, 1), u"A & B"_qs);
    QCOMPARE(grid.Cells(1, 2), u" "_qs);
    QCOMPARE(grid.Table(), table);

    // A shorter month keeps the current cell inside the grid.
    grid.setCurrentCell(3, 2);
    // Dropping the last row leaves rows 0 and 1: the current row 2 is clamped to 1, and the column
    // stays at 3.
    table.removeLast();
    grid.setTable(table);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 3);

    // A table of only the header (a damaged file) leaves nothing to edit, and the header row
    // stays fixed for the next table.
    grid.setTable({ table.first() });
    QCOMPARE(grid.RowCount(), 1);
    QCOMPARE(grid.FixedRows(), 1);
    // With only the fixed header row, no cell can become current, ShowEditor does nothing, and
    // grab checks that painting copes with no data rows.
    QVERIFY(!grid.setCurrentCell(1, 0));
    grid.ShowEditor();
    QVERIFY(!grid.EditorMode());
    QVERIFY(!grid.grab().isNull());
    // The appended row has a single cell, and the cells it lacks read as empty strings.
    table.append({ u"02 Fr"_s });
    grid.setTable(table);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.Cells(6, 2), QString());
    QVERIFY(grid.setCurrentCell(2, 2));
}

void TestVistaQuadStringGrid::cellsOutsideTheGrid()
{
    TVistaQuadStringGrid grid;
    grid.setColCount(7);
    grid.setRowCount(2);
    // Writes outside the 7 by 2 grid (column 7, column -1, row 2) are ignored, and reads there
    // return empty strings.
    grid.setCells(7, 1, QStringLiteral("x"));
    grid.setCells(-1, 1, QStringLiteral("x"));
    grid.setCells(1, 2, QStringLiteral("x"));
    QVERIFY(grid.Cells(7, 1).isEmpty());
    QVERIFY(grid.Cells(1, 5).isEmpty());
    QCOMPARE(grid.Table().size(), 2);
    // setCurrentCell returns false for fixed column 0, fixed row 0 and row 2 past the end.
    QVERIFY(!grid.setCurrentCell(0, 1));
    QVERIFY(!grid.setCurrentCell(1, 0));
    QVERIFY(!grid.setCurrentCell(1, 2));
}

void TestVistaQuadStringGrid::navigation_data()
{
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("target");
    QTest::newRow("down") << 2 << 1 << int(Qt::Key_Down) << 0 << QPoint(2, 2);
    // Row 1 is the first data row, so Up stays where it is.
    QTest::newRow("up at the top") << 2 << 1 << int(Qt::Key_Up) << 0 << QPoint(2, 1);
    QTest::newRow("left stops at the day column")
        << 1 << 4 << int(Qt::Key_Left) << 0 << QPoint(1, 4);
    QTest::newRow("right") << 1 << 4 << int(Qt::Key_Right) << 0 << QPoint(2, 4);
    QTest::newRow("tab") << 3 << 4 << int(Qt::Key_Tab) << 0 << QPoint(4, 4);
    QTest::newRow("tab wraps to the next row") << 6 << 4 << int(Qt::Key_Tab) << 0 << QPoint(1, 5);
    // Tab from the last data cell (6, 31) wraps to the first data cell (1, 1).
    QTest::newRow("tab from the last cell") << 6 << 31 << int(Qt::Key_Tab) << 0 << QPoint(1, 1);
    QTest::newRow("backtab wraps back")
        << 1 << 5 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QPoint(6, 4);
    QTest::newRow("home") << 5 << 7 << int(Qt::Key_Home) << 0 << QPoint(1, 7);
    QTest::newRow("ctrl end") << 2 << 7 << int(Qt::Key_End) << int(Qt::ControlModifier)
                              << QPoint(6, 31);
    // PageDown stops at the last row, 31.
    QTest::newRow("page down at the end") << 2 << 30 << int(Qt::Key_PageDown) << 0 << QPoint(2, 31);
}

void TestVistaQuadStringGrid::navigation()
{
    QFETCH(int, startCol);
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, target);
    TGridWindow w;
    QVERIFY(w.grid->setCurrentCell(startCol, startRow));
    QTest::keyClick(w.grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QPoint(w.grid->Col(), w.grid->Row()), target);
    QVERIFY(w.grid->hasFocus());
    // The current cell is always in view.
    QVERIFY(!w.grid->CellRect(target.x(), target.y()).isEmpty());
}

void TestVistaQuadStringGrid::selectCellCanRefuse()
{
    TGridWindow w;
    // Starting from (1, 1), the first Right reaches column 2, and the second, into the refused
    // column 3, leaves the cell unchanged. setCurrentCell(3, 5) returns false and the row stays 1.
    w.grid->OnSelectCell = [](int col, int, bool &canSelect) {
        canSelect = col != 3;
    };
    QTest::keyClick(w.grid, Qt::Key_Right);
    QCOMPARE(w.grid->Col(), 2);
    QTest::keyClick(w.grid, Qt::Key_Right);
    QCOMPARE(w.grid->Col(), 2);
    QVERIFY(!w.grid->setCurrentCell(3, 5));
    QCOMPARE(w.grid->Row(), 1);
}

void TestVistaQuadStringGrid::typingOpensTheEditor()
{
    TGridWindow w;
    w.grid->setCells(4, 3, QStringLiteral("alt"));
    w.grid->setCurrentCell(4, 3);
    QVERIFY(!w.grid->EditorMode());
    // A printable key on a cell that is not being edited opens the editor with the old text
    // selected, so "b" replaces "alt".
    QTest::keyClick(w.grid, Qt::Key_B, Qt::NoModifier);
    QVERIFY(w.grid->EditorMode());
    QVERIFY(w.grid->InplaceEditor()->hasFocus());
    // The typed character replaces the selected old text.
    QCOMPARE(w.grid->Cells(4, 3), u"b"_qs);
    QCOMPARE(w.edits, QStringList({ u"4,3=b"_s }));
    TGridWindow::type(QStringLiteral("üro & Co"));
    QCOMPARE(w.grid->Cells(4, 3), u"büro & Co"_qs);
    // One OnSetEditText per change: one for "b" plus eight for the eight characters of "üro & Co"
    // gives 9.
    QCOMPARE(w.edits.size(), 9);
    // The editor takes the grid's font and background.
    QCOMPARE(w.grid->InplaceEditor()->font(), w.grid->font());
    QCOMPARE(w.grid->InplaceEditor()->palette().color(QPalette::Base), QColor(0xEB, 0xE9, 0xED));
    QCOMPARE(w.grid->InplaceEditor()->geometry(), w.grid->CellRect(4, 3));

    // A non-ASCII first character opens the editor too.
    w.grid->HideEditor();
    w.grid->setCurrentCell(1, 3);
    // A character sent only as text (Key_unknown) opens the editor as well.
    QTest::sendKeyEvent(QTest::Click, w.grid, Qt::Key_unknown, QStringLiteral("ä"), Qt::NoModifier);
    QCOMPARE(w.grid->Cells(1, 3), u"ä"_qs);

    // Ctrl with a letter is a shortcut, not text; the day column is never edited.
    w.grid->HideEditor();
    QTest::keyClick(w.grid, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!w.grid->EditorMode());
    // With AllowEditing off, a plain letter no longer opens the editor.
    w.grid->setAllowEditing(false);
    QTest::keyClick(w.grid, Qt::Key_A);
    QVERIFY(!w.grid->EditorMode());
}

void TestVistaQuadStringGrid::maskedEditing_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("working time") << 2 << ""
                                  << "08001630"
                                  << "08:00 - 16:30 Uhr"
                                  << "08:00 - 16:30 Uhr";
    // Typed digits fill the mask from the left. Positions not yet filled are stored as spaces and
    // shown as underscores, and the old text is replaced rather than merged.
    QTest::newRow("part of a working time") << 2 << ""
                                            << "08"
                                            << "08:   -   :   Uhr"
                                            << "08:__ - __:__ Uhr";
    QTest::newRow("over an old working time") << 2 << "10:00 - 12:00 Uhr"
                                              << "07"
                                              << "07:   -   :   Uhr"
                                              << "07:__ - __:__ Uhr";
    QTest::newRow("break") << 3 << ""
                           << "0030"
                           << "00:30"
                           << "00:30";
    // The letter is refused, and "1" takes the first digit position.
    QTest::newRow("letters are refused") << 3 << ""
                                         << "a1"
                                         << "1 :  "
                                         << "1_:__";
    // Column 4 has no mask, so the text is kept as typed.
    QTest::newRow("no mask") << 4 << ""
                             << "12:30"
                             << "12:30"
                             << "12:30";
}

void TestVistaQuadStringGrid::maskedEditing()
{
    QFETCH(int, col);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TGridWindow w;
    w.grid->setCells(col, 2, before);
    w.grid->setCurrentCell(col, 2);
    TGridWindow::type(typed);
    QVERIFY(w.grid->EditorMode());
    QCOMPARE(w.grid->Cells(col, 2), stored);
    // EditText returns the stored form with spaces, while displayText shows underscores.
    QCOMPARE(w.grid->InplaceEditor()->EditText(), stored);
    QCOMPARE(w.grid->InplaceEditor()->displayText(), shown);
}

void TestVistaQuadStringGrid::openingShowsTheStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("handedOn");
    QTest::newRow("full") << "08:00 - 16:30 Uhr"
                          << "08:00 - 16:30 Uhr"
                          << "08:00 - 16:30 Uhr";
    QTest::newRow("partly") << "08:   - 1 :   Uhr"
                            << "08:__ - 1_:__ Uhr"
                            << "08:   - 1 :   Uhr";
    // A stored text that does not fit the mask, such as a lone space or letters, opens as an empty
    // mask, and EditText hands on the blank form.
    QTest::newRow("blank from a file") << " "
                                       << "__:__ - __:__ Uhr"
                                       << "  :   -   :   Uhr";
    QTest::newRow("pasted text") << "abc"
                                 << "__:__ - __:__ Uhr"
                                 << "  :   -   :   Uhr";
}

void TestVistaQuadStringGrid::openingShowsTheStoredText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, handedOn);
    TGridWindow w;
    w.grid->setCells(2, 2, stored);
    w.grid->setCurrentCell(2, 2);
    // Return opens the editor on the existing text with all of it selected, and calls no
    // OnSetEditText.
    QTest::keyClick(w.grid, Qt::Key_Return);
    QVERIFY(w.grid->EditorMode());
    QCOMPARE(w.grid->InplaceEditor()->displayText(), shown);
    QCOMPARE(w.grid->InplaceEditor()->EditText(), handedOn);
    QCOMPARE(w.grid->InplaceEditor()->selectedText(), shown);
    // Opening alone changes nothing.
    QCOMPARE(w.grid->Cells(2, 2), stored);
    QVERIFY(w.edits.isEmpty());
}

void TestVistaQuadStringGrid::emptyingEveryDigit()
{
    TGridWindow w;
    w.grid->setCells(3, 2, QStringLiteral("00:30"));
    w.grid->setCurrentCell(3, 2);
    // F2 opens the editor with the whole text selected.
    QTest::keyClick(w.grid, Qt::Key_F2);
    QVERIFY(w.grid->EditorMode());
    QCOMPARE(w.grid->InplaceEditor()->selectedText(), u"00:30"_qs);
    // Delete on the fully selected mask clears every digit but keeps the separators.
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_Delete);
    // The grid hands on the blank form; the main window decides what the cell keeps.
    QCOMPARE(w.edits.last(), u"3,2=  :  "_qs);
    QCOMPARE(w.grid->InplaceEditor()->displayText(), u"__:__"_qs);
}

void TestVistaQuadStringGrid::keysLeaveTheEditor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("target");
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(4, 6);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(4, 4);
    QTest::newRow("tab") << int(Qt::Key_Tab) << QPoint(5, 5);
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << QPoint(3, 5);
    // How far a page reaches depends on the window height, so y -1 only requires a row below 6.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << QPoint(4, -1);
    QTest::newRow("enter") << int(Qt::Key_Return) << QPoint(4, 5);
    // Enter and Escape close the editor and leave the cell where it was.
    QTest::newRow("escape") << int(Qt::Key_Escape) << QPoint(4, 5);
}

void TestVistaQuadStringGrid::keysLeaveTheEditor()
{
    QFETCH(int, key);
    QFETCH(QPoint, target);
    TGridWindow w;
    w.grid->setCurrentCell(4, 5);
    TGridWindow::type(QStringLiteral("Büro"));
    QVERIFY(w.grid->EditorMode());
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key(key));
    QVERIFY(!w.grid->EditorMode());
    QVERIFY(w.grid->hasFocus());
    QCOMPARE(w.grid->Col(), target.x());
    if (target.y() > 0)
        QCOMPARE(w.grid->Row(), target.y());
    else
        QVERIFY(w.grid->Row() > 6);
    // The typed text stays in the cell for every leaving key, Escape included, because each change
    // was already reported while typing.
    QCOMPARE(w.grid->Cells(4, 5), u"Büro"_qs);
    // The release of the leaving key comes from the grid, on the new cell.
    QCOMPARE(w.keyUps.last(),
             QStringLiteral("%1,%2:%3").arg(w.grid->Col()).arg(w.grid->Row()).arg(key));
}

void TestVistaQuadStringGrid::caretKeysStayInTheEditor()
{
    TGridWindow w;
    w.grid->setCurrentCell(4, 5);
    TGridWindow::type(QStringLiteral("abc"));
    // Left and Home only move the caret while it has room to move.
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_Left);
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_Home);
    QVERIFY(w.grid->EditorMode());
    QCOMPARE(w.grid->InplaceEditor()->cursorPosition(), 0);
    // At the start of the text the left arrow leaves the cell.
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_Left);
    QVERIFY(!w.grid->EditorMode());
    QCOMPARE(w.grid->Col(), 3);
    // At the end the right arrow does.
    w.grid->setCurrentCell(4, 5);
    QTest::keyClick(w.grid, Qt::Key_X);
    // After typing "x" the caret is at the end, so Right leaves the cell and moves to column 5.
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_Right);
    QVERIFY(!w.grid->EditorMode());
    QCOMPARE(w.grid->Col(), 5);
    QCOMPARE(w.grid->Cells(4, 5), u"x"_qs);
}

void TestVistaQuadStringGrid::keyUpFromGridAndEditor()
{
    TGridWindow w;
    w.grid->setCurrentCell(1, 2);
    QTest::keyClick(w.grid, Qt::Key_Down);
    QTest::keyClick(w.grid, Qt::Key_F);
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_1);
    // All three releases are reported on (1, 3): Down moved there first, F opened the editor, and
    // 1 was typed into it.
    QCOMPARE(w.keyUps,
             QStringList({ QStringLiteral("1,3:%1").arg(int(Qt::Key_Down)),
                           QStringLiteral("1,3:%1").arg(int(Qt::Key_F)),
                           QStringLiteral("1,3:%1").arg(int(Qt::Key_1)) }));
    // Auto-repeat releases do not count.
    QTest::keyRelease(w.grid->InplaceEditor(), Qt::Key_2);
    // The last constructor argument marks the release as auto-repeat. Only the plain release of
    // Key_2 counts, for 4 in all.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), true);
    QCoreApplication::sendEvent(w.grid->InplaceEditor(), &repeat);
    QCOMPARE(w.keyUps.size(), 4);
}

void TestVistaQuadStringGrid::writingTheEditedCellSelectsAll()
{
    TGridWindow w;
    w.grid->setCurrentCell(4, 2);
    // The handler writes an upper-case copy back into the cell that is being edited.
    w.grid->OnSetEditText = [&](int col, int row, const QString &value) {
        // What a handler writes back while the editor reports a change does not disturb it.
        w.grid->setCells(col, row, value.toUpper());
    };
    TGridWindow::type(QStringLiteral("ab"));
    QCOMPARE(w.grid->Cells(4, 2), u"AB"_qs);
    // The cell holds "AB", but the editor keeps "ab" with no selection, so typing is not
    // disturbed.
    QCOMPARE(w.grid->InplaceEditor()->text(), u"ab"_qs);
    QVERIFY(!w.grid->InplaceEditor()->hasSelectedText());
    // Any other write shows the new text, all of it selected.
    w.grid->setCells(4, 2, QStringLiteral("Büro"));
    QCOMPARE(w.grid->InplaceEditor()->text(), u"Büro"_qs);
    QCOMPARE(w.grid->InplaceEditor()->selectedText(), u"Büro"_qs);
    QTest::keyClick(w.grid->InplaceEditor(), Qt::Key_X);
    // The typed X replaces the selected text, and the handler stores it as "X".
    QCOMPARE(w.grid->Cells(4, 2), u"X"_qs);
}

void TestVistaQuadStringGrid::mouse()
{
    TGridWindow w;
    QStringList downs;
    // MouseToCell converts the viewport position into a column and row and writes them through the
    // references.
    w.grid->OnMouseDown = [&](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
        int col = -1;
        int row = -1;
        w.grid->MouseToCell(pos, col, row);
        downs << QStringLiteral("%1:%2,%3").arg(int(button)).arg(col).arg(row);
    };
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(3, 4));
    QCOMPARE(QPoint(w.grid->Col(), w.grid->Row()), QPoint(3, 4));
    QVERIFY(!w.grid->EditorMode());
    // A second click on the current cell opens the editor.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(3, 4));
    QVERIFY(w.grid->EditorMode());
    // Clicking another cell ends the edit.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(5, 6));
    QVERIFY(!w.grid->EditorMode());
    QCOMPARE(QPoint(w.grid->Col(), w.grid->Row()), QPoint(5, 6));
    // Fixed cells and the right button leave the current cell where it is.
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(0, 8));
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(2, 0));
    QTest::mouseClick(w.grid->viewport(), Qt::RightButton, {}, w.cellCenter(2, 9));
    QCOMPARE(QPoint(w.grid->Col(), w.grid->Row()), QPoint(5, 6));
    // Every press is logged, including those on fixed cells and the right button; 1 and 2 are the
    // Qt::LeftButton and Qt::RightButton values.
    QCOMPARE(
        downs,
        QStringList({ u"1:3,4"_s, u"1:3,4"_s, u"1:5,6"_s, u"1:0,8"_s, u"1:2,0"_s, u"2:2,9"_s }));
    // A double click opens the editor.
    QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCenter(5, 6));
    QVERIFY(w.grid->EditorMode());

    int col = 0;
    int row = 0;
    // A point past the last column returns false and sets both outputs to -1.
    QVERIFY(!w.grid->MouseToCell(QPoint(5000, 5), col, row));
    QCOMPARE(QPoint(col, row), QPoint(-1, -1));
}

void TestVistaQuadStringGrid::focusElsewhereEndsEditing()
{
    TGridWindow w;
    w.grid->setCurrentCell(1, 1);
    QTest::keyClick(w.grid, Qt::Key_U);
    QVERIFY(w.grid->EditorMode());
    // Moving the focus away closes the editor, and the typed text stays in the cell.
    w.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!w.grid->EditorMode());
    QCOMPARE(w.grid->Cells(1, 1), u"u"_qs);
}

void TestVistaQuadStringGrid::scrolling()
{
    TGridWindow w;
    w.window.resize(800, 200);
    // QTRY waits for the layout to shrink the grid until fewer than 31 data rows fit.
    QTRY_VERIFY(w.grid->VisibleRowCount() < 31);
    const int visible = w.grid->VisibleRowCount();
    QCOMPARE(w.grid->TopRow(), 1);
    w.grid->setCurrentCell(2, 31);
    // Making row 31 current scrolls until it is the last visible row. The scroll bar counts from
    // the first data row, hence TopRow - 1.
    QCOMPARE(w.grid->TopRow(), 31 - visible + 1);
    QCOMPARE(w.grid->verticalScrollBar()->value(), w.grid->TopRow() - 1);
    // The header row stays where it is.
    QCOMPARE(w.grid->CellRect(2, 0).top(), 0);
    // Rows are 19 pixels high here: the header takes y 0 to 18, so row 31, as the last visible
    // row, starts at 19 * visible. Row 1, scrolled away, gets an empty rect.
    QCOMPARE(w.grid->CellRect(2, 31).top(), 19 * visible);
    QVERIFY(w.grid->CellRect(2, 1).isEmpty());
    // The scroll bar moves the rows while it is dragged.
    w.grid->verticalScrollBar()->setValue(0);
    QCOMPARE(w.grid->TopRow(), 1);
    QCOMPARE(w.grid->CellRect(2, 1).top(), 19);
    // An editor on a cell scrolled away goes with it.
    w.grid->setCurrentCell(2, 2);
    // Key 0 opens the editor on (2, 2). setTopRow(10) carries it out of the viewport, and
    // setTopRow(1) brings it back onto the cell.
    QTest::keyClick(w.grid, Qt::Key_0);
    w.grid->setTopRow(10);
    QVERIFY(!w.grid->viewport()->rect().intersects(w.grid->InplaceEditor()->geometry()));
    w.grid->setTopRow(1);
    QCOMPARE(w.grid->InplaceEditor()->geometry(), w.grid->CellRect(2, 2));
    w.grid->HideEditor();

    // Columns scroll into view; the last one only as far as its start.
    w.window.resize(500, 200);
    QTRY_VERIFY2(w.grid->viewport()->width() < 480,
                 qPrintable(QString::number(w.grid->viewport()->width())));
    w.grid->setCurrentCell(4, 3);
    // Column 4 is 250 wide. With LeftCol 1 its right edge sits at 40 + 50 + 105 + 50 + 250 = 495,
    // past a viewport under 480. With LeftCol 2 it sits at 40 + 105 + 50 + 250 = 445, so the grid
    // scrolls one column.
    QCOMPARE(w.grid->LeftCol(), 2);
    QVERIFY(w.grid->CellRect(4, 3).right() < w.grid->viewport()->width());
    w.grid->setCurrentCell(1, 3);
    QCOMPARE(w.grid->LeftCol(), 1);
    w.window.resize(700, 200);
    QTRY_VERIFY(w.grid->viewport()->width() > 640);
    w.grid->setCurrentCell(6, 3);
    // With LeftCol 1, column 6 starts at 550, inside a viewport wider than 640, so it needs no
    // scrolling even though it ends at 750.
    QCOMPARE(w.grid->LeftCol(), 1);
    QVERIFY(w.grid->horizontalScrollBar()->isVisible());
    QVERIFY(w.grid->verticalScrollBar()->isVisible());
}

void TestVistaQuadStringGrid::headerLook_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QColor>("line");
    // Per style: the gradient's top colour, its bottom colour, and the colour of the cell's bottom
    // and right lines.
    QTest::newRow("blue") << int(TVistaQuadStringGrid::sBLUE) << QColor(0xDF, 0xED, 0xFF)
                          << QColor(0xBA, 0xD7, 0xFF) << QColor(0x65, 0x93, 0xCF);
    QTest::newRow("gray") << int(TVistaQuadStringGrid::sGRAY) << QColor(0xF3, 0xF3, 0xF3)
                          << QColor(0xCD, 0xCD, 0xCD) << QColor(0x97, 0x97, 0x97);
    QTest::newRow("silver") << int(TVistaQuadStringGrid::sSILVER) << QColor(0xE8, 0xEB, 0xEC)
                            << QColor(0xC6, 0xCD, 0xD4) << QColor(0x9F, 0xA9, 0xAF);
}

void TestVistaQuadStringGrid::headerLook()
{
    QFETCH(int, style);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(QColor, line);
    TGridWindow w;
    w.grid->setStyle(TVistaQuadStringGrid::TGridStyle(style));
    w.grid->setCells(3, 0, QStringLiteral("Pausen"));
    w.grid->setCells(4, 0, QStringLiteral("Tätigkeit"));
    w.grid->setCells(0, 5, QStringLiteral("05 So"));
    QImage image = w.shot();
    for (const QPoint &cell : { QPoint(3, 0), QPoint(0, 5) }) {
        const QRect r = w.grid->CellRect(cell.x(), cell.y());
        // The same checks run on a header-row cell and on a fixed day-column cell. The bottom
        // gradient row uses Near because the gradient only comes close to its end colour.
        QCOMPARE(image.pixelColor(r.left(), r.top()), top);
        QVERIFY(Near(image.pixelColor(r.left(), r.bottom() - 1), bottom));
        QCOMPARE(image.pixelColor(r.left() + 3, r.bottom()), line);
        QCOMPARE(image.pixelColor(r.right(), r.top() + 3), line);
    }
    // Left or centred header text; no frame without HeaderFrame; plain column without DrawRows.
    const QRect header = w.grid->CellRect(4, 0);
    // Scans the header cell column by column from the left, each from the top, skipping a
    // one-pixel border. It returns the x offset of the first pixel with lightness below 100, or -1
    // when none is found.
    auto firstInk = [&](const QImage &shot) {
        for (int x = header.left() + 1; x < header.right() - 1; ++x)
            for (int y = header.top() + 1; y < header.bottom() - 1; ++y)
                if (shot.pixelColor(x, y).lightness() < 100)
                    return x - header.left();
        return -1;
    };
    const int centred = firstInk(image);
    w.grid->setOrientation(TVistaQuadStringGrid::oLEFT);
    w.grid->setHeaderFrame(false);
    w.grid->setDrawRows(false);
    image = w.shot();
    const int left = firstInk(image);
    QVERIFY2(left >= 2 && left < 5, qPrintable(QString::number(left)));
    // Centred, the text starts more than 80 pixels into the 250-pixel column; left-aligned, it
    // starts 2 to 4 pixels in.
    QVERIFY2(centred > 80, qPrintable(QString::number(centred)));
    QVERIFY(image.pixelColor(header.left() + 3, header.bottom()) != line);
    const QRect day = w.grid->CellRect(0, 5);
    // Without DrawRows, the day cell's top-left pixel shows the plain colour rather than the
    // header gradient.
    QCOMPARE(image.pixelColor(day.left(), day.top()), QColor(0xEB, 0xE9, 0xED));
}

void TestVistaQuadStringGrid::defaultDataCells()
{
    TGridWindow w;
    w.grid->setCells(5, 3, QStringLiteral("7,50"));
    w.grid->setCurrentCell(2, 3);
    const QRect current = w.grid->CellRect(2, 3);
    const QRect plain = w.grid->CellRect(4, 3);
    QImage image = w.shot();
    // A plain data cell is white, with a C0C0C0 grid line just past its right edge.
    QCOMPARE(image.pixelColor(plain.center()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(plain.right() + 1, plain.center().y()), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(
        Near(image.pixelColor(current.left() + 3, current.top() + 1), QColor(0xDD, 0xE7, 0xEE)));
    QCOMPARE(image.pixelColor(current.left(), current.center().y()), QColor(0x64, 0x72, 0x82));
    // Once the grid loses the focus, the current cell is painted with a different gradient and
    // border.
    w.other->setFocus();
    QTRY_VERIFY(!w.grid->hasFocus());
    image = w.shot();
    QVERIFY(
        Near(image.pixelColor(current.left() + 3, current.top() + 1), QColor(0xED, 0xED, 0xED)));
    QCOMPARE(image.pixelColor(current.left(), current.center().y()), QColor(0x89, 0x96, 0xA5));
}

void TestVistaQuadStringGrid::fitLastColumn()
{
    TGridWindow w;
    // OnResize runs FitLastColumn whenever the grid is resized.
    w.grid->OnResize = [&] {
        FitLastColumn(*w.grid);
    };
    for (int width : { 900, 1200, 820 }) {
        w.window.resize(width, 400);
        QTRY_COMPARE(w.grid->width(), width - 2 * w.window.layout()->contentsMargins().left());
        // The last column takes the rest of the grid width: for example, a grid 882 wide gives 882
        // - 550 - 10 = 322.
        QCOMPARE(w.grid->ColWidths(6), w.grid->width() - (40 + 50 + 105 + 50 + 250 + 55) - 10);
    }
}

// QTEST_MAIN creates the application and runs each private slot; the moc include provides the
// Q_OBJECT code for this class.
QTEST_MAIN(TestVistaQuadStringGrid)
#include "TestVistaQuadStringGrid.moc"
