#include "GalleryPages.h"

#include <QWidget>

QWidget *createStructurePage()
{
    return new QWidget;
}
