#include "ControlFonts.h"
#include "GermanFormats.h"
#include "MessageBoxes.h"
#include "QtTranslations.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Turvalo"));

    SingleInstance instance(QStringLiteral("Turvalo"));
    if (!instance.tryAcquire()) {
        ShowPlainMessage(QStringLiteral("Turvalo wurde bereits gestartet!"));
        return 0;
    }

    GermanFormats::ApplyFormatSettings();
    InstallGermanQtTranslation(app);
    ControlFonts::EnsureFontsRegistered();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Turvalo"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
