#include "GalleryPages.h"

#include <QWidget>

QWidget *createInputPage()
{
    return new QWidget;
}
