#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "controls/ControlFonts.h"
#include "controls/KorHintWindow.h"
#include "data/GermanFormats.h"
#include "data/SaveLeftovers.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/MessageBoxes.h"
#include "gui/QtTranslations.h"
#include "mainwindow/QuorviUnit.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // "--help" and "--version" answer without a window, so also without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = ReadCommandLine(arguments, QStringLiteral(TURVALO_VERSION));
    if (request.action == CommandLineRequest::Action::Exit) {
        std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(request.errorOutput.toLocal8Bit().constData(), stderr);
        return request.exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Turvalo"));
    QApplication::setApplicationVersion(QStringLiteral(TURVALO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("turvalo"));

    SingleInstance instance(QStringLiteral("Turvalo"));
    if (!instance.tryAcquire()) {
        ShowPlainMessage(QStringLiteral("Turvalo wurde bereits gestartet!"));
        return 0;
    }

    GermanFormats::ApplyFormatSettings();
    InstallGermanQtTranslation(app);
    ControlFonts::EnsureFontsRegistered();
    TKorHintWindow::Install();

    const Status help = PrepareProgramFolder(QCoreApplication::applicationDirPath());
    if (!help)
        ShowMessageBox(help.message(), MessageKind::Error);
    // Without its folders the program cannot keep any data: no window, nothing written.
    const Status folders = PrepareDataFolders();
    if (!folders) {
        ShowMessageBox(folders.message(), MessageKind::Error);
        return 1;
    }
    // Only this copy runs, so no save of ours is under way in these folders.
    RemoveSaveLeftovers(VarUnit::ProgramDataFolder);
    RemoveSaveLeftovers(VarUnit::DataFolder);

    TFormQuorvi window;
    window.show();
    return QApplication::exec();
}
