#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A named text label at a fixed place of a dialog with a fixed layout.
QLabel *CreateDialogLabel(QWidget *parent, const QString &name, const QString &text,
                          const QRect &geometry);
