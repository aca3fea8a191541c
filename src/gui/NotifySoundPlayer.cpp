// The part of the notification sound that needs the multimedia libraries. It is a module of its
// own, loaded when the sound is first played, so that a start does not load and set up the
// audio libraries.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void TurvaloPlayNotifySound()
{
    static QSoundEffect *effect = [] {
        auto *sound = new QSoundEffect(QCoreApplication::instance());
        sound->setSource(QUrl(QStringLiteral("qrc:/sounds/notify.wav")));
        sound->setVolume(0.8f);
        return sound;
    }();
    effect->play();
}
