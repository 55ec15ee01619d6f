#include "shell/servers/WarningSound.h"

#include <QSoundEffect>

void CWarningSound::Play()
{
    if (!m_effect)
    {
        m_effect = new QSoundEffect(this);
        m_effect->setSource(QUrl("qrc:/alarm.wav"));
        m_effect->setLoopCount(QSoundEffect::Infinite);
    }
    m_effect->play();
    m_playing = true;
}

void CWarningSound::Stop()
{
    if (m_effect)
        m_effect->stop();
    m_playing = false;
}
