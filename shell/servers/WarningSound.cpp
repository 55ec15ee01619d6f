/*
 * Plays and stops the alarm through a QObject from a module loaded at run time.
 */
#include "shell/servers/WarningSound.h"

#include "common/util/DebugOut.h"

#include <QCoreApplication>
#include <QLibrary>

namespace
{

/// The module stands beside the program, or for the test programs in the folder above theirs.
QObject* MakeEffect(QObject* parent)
{
    using Make = QObject* (*)(QObject*);
    const QString folder = QCoreApplication::applicationDirPath();
    // The QLibrary object is gone after this statement, but its destructor does not unload the
    // module, so the function stays callable.
    for (const QString& path : {folder + "/" VORN_ALARM_MODULE, folder + "/../" VORN_ALARM_MODULE})
        if (const auto make = reinterpret_cast<Make>(QLibrary(path).resolve("VornMakeAlarmSound")))
            return make(parent);
    DebugOutPrintf("[Error] CWarningSound cannot load its module %s\r\n", VORN_ALARM_MODULE);
    return nullptr;
}

} // namespace

void CWarningSound::Play()
{
    // The flag is set before the attempt, so a failed load is not repeated at every alarm.
    if (!std::exchange(m_loaded, true))
        m_effect = MakeEffect(this);
    // Called by name, as only QObject is known of the effect here.
    if (m_effect)
        QMetaObject::invokeMethod(m_effect, "play");
    m_playing = true;
}

void CWarningSound::Stop()
{
    if (m_effect)
        QMetaObject::invokeMethod(m_effect, "stop");
    m_playing = false;
}
