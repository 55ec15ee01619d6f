// The alarm's sound, built as a module of its own and loaded at the first alarm: the audio libraries take about as long
// to load as the rest of the program's start.

#include <QSoundEffect>

extern "C" Q_DECL_EXPORT QObject* VornMakeAlarmSound(QObject* parent)
{
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl("qrc:/alarm.wav"));
    effect->setLoopCount(QSoundEffect::Infinite);
    return effect;
}
