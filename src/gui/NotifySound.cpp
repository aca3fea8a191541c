#include "gui/NotifySound.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

static void initResources()
{
    // The sound lives in the resources of this static library.
    Q_INIT_RESOURCE(resources);
}

void PlayNotifySound()
{
    static QSoundEffect *effect = [] {
        initResources();
        auto *sound = new QSoundEffect(qApp);
        sound->setSource(QUrl(QStringLiteral("qrc:/sounds/notify.wav")));
        sound->setVolume(0.8f);
        return sound;
    }();
    effect->play();
}

void SystemBeep()
{
    QApplication::beep();
}
