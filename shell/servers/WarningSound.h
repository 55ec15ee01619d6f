#pragma once

#include <QObject>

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
    /// A QSoundEffect, made at the first alarm: that loads the audio libraries and starts the audio system.
    QObject* m_effect = nullptr;
    bool m_loaded = false;
    bool m_playing = false;
};
