// The floor of the start-up benchmark: the least a Qt Widgets program does to show a main
// window with a menu bar and a table of the plan's size.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Dienstplan"));
    menu->addAction(QStringLiteral("&Beenden"), &window, &QWidget::close);
    auto *table = new QTableWidget(32, 7, &window);
    window.setCentralWidget(table);
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
