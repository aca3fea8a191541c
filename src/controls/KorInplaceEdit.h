#pragma once

#include <QLineEdit>

class TVistaQuadStringGrid;

// The grid's masked in-place editor. Its mask is written in the classic form ("##:0#", see
// EditMask.h); empty positions show as "_" and are handed to the grid as blanks.
class TKorInplaceEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TKorInplaceEdit(TVistaQuadStringGrid *grid);

    QString EditMask() const { return FEditMask; }
    void setEditMask(const QString &classicMask);

    // The text as the grid stores it: a blank for each empty position of the mask.
    QString EditText() const;
    // Shows a stored text, all of it selected.
    void setEditText(const QString &text);

    static constexpr QChar BlankChar = u'_';

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Keys that leave the cell go to the grid.
    bool ForwardToGrid(QKeyEvent *event);

    TVistaQuadStringGrid *FGrid;
    QString FEditMask;
};
