#pragma once

#include <QStringList>
#include <QTableWidget>

// A two-column key/value grid: a title row, the keys on the left (not editable) and the values
// on the right, edited in place with the editor always open in the current value cell. With a
// pick list the editor is a combo box that offers the suggestions and takes free typing.
class TValueListGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 19;

    TValueListGrid(int rows, QWidget *parent = nullptr);

    using QTableWidget::edit;

    void setTitles(const QString &keyTitle, const QString &valueTitle);
    void setKeyColumnWidth(int width);
    int KeyColumnWidth() const { return columnWidth(0); }
    int ValueColumnWidth() const { return columnWidth(1); }

    // row from 0. Setting a value does not count as an edit.
    QString key(int row) const;
    void setKey(int row, const QString &text);
    QString value(int row) const;
    void setValue(int row, const QString &text);

    QStringList PickList() const { return FPickList; }
    void setPickList(const QStringList &items);

    // The open editor, if any.
    QWidget *Editor() const;
    // Finishes an open edit as leaving the cell would, or drops it.
    void CommitEditor();
    void DiscardEditor();

    // The look of a cell: title row and key column with the grey gradient and frame, values white.
    enum TCellKind { ckTitle, ckKey, ckValue };
    static void DrawCell(QPainter &painter, const QRect &rect, const QString &text, TCellKind kind,
                         const QFont &font);

Q_SIGNALS:
    // An edited value was committed and differs from what the cell held.
    void Validate(int row, const QString &text);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class TValueListDelegate;
    bool HasFocusWithin() const;
    void ValueCommitted(int row, const QString &oldText, const QString &newText);

    QStringList FPickList;
};
