#pragma once

#include <QObject>

class QSoundEffect;

/// The alarm's looping sound. Without an audio device it is silent, and otherwise behaves the same.
class CWarningSound : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

private:
    QSoundEffect* m_effect = nullptr; ///< Made at the first alarm, since that starts the audio system.
    bool m_playing = false;
};
