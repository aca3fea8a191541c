#include "gui/NotifySound.h"

#include <QApplication>
#include <QLibrary>

static void initResources()
{
    // The sound lives in the resources of this static library.
    Q_INIT_RESOURCE(resources);
}

namespace {

using PlayFunction = void (*)();

// The player module lies beside the program in the build tree, and in the program's own library
// folder when installed (bin/../lib/turvalo).
PlayFunction LoadPlayer()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList folders
        = { programFolder, programFolder + QStringLiteral("/../lib/turvalo") };
    for (const QString &folder : folders) {
        QLibrary module(folder + QStringLiteral("/turvalo_sound"));
        if (auto play = reinterpret_cast<PlayFunction>(module.resolve("TurvaloPlayNotifySound")))
            return play;
    }
    return nullptr;
}

} // namespace

void PlayNotifySound()
{
    static const PlayFunction play = [] {
        initResources();
        return LoadPlayer();
    }();
    // Without its module the program still gives a sign before a destructive question.
    if (play)
        play();
    else
        SystemBeep();
}

void SystemBeep()
{
    QApplication::beep();
}
