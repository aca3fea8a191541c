/*
 * Creates a QLabel child of parent with the given text, object name and fixed geometry; the parent
 * owns it.
 */
#include "gui/DialogLabel.h"

#include <QLabel>

QLabel *CreateDialogLabel(QWidget *parent, const QString &name, const QString &text,
                          const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}
