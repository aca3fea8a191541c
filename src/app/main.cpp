#include "GermanFormats.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Turvalo"));
    GermanFormats::ApplyFormatSettings();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Turvalo"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
