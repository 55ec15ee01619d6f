#include "shell/context/Profile.h"

#include "common/util/DebugOut.h"

#include <QSettings>

void CProfile::ReadProfileSettings()
{
    QSettings settings;
    settings.beginGroup("Configuration");
    m_strServerName = settings.value("Server").toString();
    m_nLanguageType = settings.value("LanguageType", 0).toInt();
    m_strLocalizationDirectory = settings.value("LocalizationDirectory", "./localization").toString();
    m_strAccountNameInput = settings.value("AccountNameInput").toString();
}

bool CProfile::WriteProfileSettings() const
{
    QSettings settings;
    settings.beginGroup("Configuration");
    settings.setValue("Server", m_strServerName);
    settings.setValue("LanguageType", m_nLanguageType);
    settings.setValue("LocalizationDirectory", m_strLocalizationDirectory);
    settings.setValue("AccountNameInput", m_strAccountNameInput);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    DebugOutPrintf("[Error] The profile cannot be written: %s\r\n", settings.fileName().toStdString());
    return false;
}
