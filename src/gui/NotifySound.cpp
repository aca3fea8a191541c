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

// The player module lies beside the program; programs of the build tree find it where it was
// built.
PlayFunction LoadPlayer()
{
    const QStringList folders
        = { QCoreApplication::applicationDirPath(), QStringLiteral(TURVALO_SOUND_MODULE_DIR) };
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
