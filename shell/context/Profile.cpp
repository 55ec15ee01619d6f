#include "shell/context/Profile.h"

#include "common/util/DebugOut.h"
#include "common/util/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace
{

/// The profile holds four short values; no real one comes near this.
constexpr std::size_t MAX_PROFILE_BYTES = 64 * 1024;

/// Why the profile cannot be used, or nothing. QSettings opens and reads its files itself, so each file that it would
/// read is looked at first: it would wait for a writer on a FIFO, and read a device until memory ran out.
QString ProfileProblem()
{
    const QString organization = QCoreApplication::organizationName();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        for (const QString& file :
             {QString("%1/%2/%3.conf").arg(folder, organization, QCoreApplication::applicationName()),
              QString("%1/%2.conf").arg(folder, organization)})
        {
            const platform::FileContents looked =
                platform::LookAtFile(QFile::encodeName(file).toStdString(), MAX_PROFILE_BYTES);
            if (!looked && !looked.Missing())
                return QString("Cannot use the profile %1:\n%2.")
                    .arg(file, QString::fromStdString(looked.Problem(MAX_PROFILE_BYTES)));
        }
    return {};
}

} // namespace

void CProfile::ReadProfileSettings()
{
    // The values stay as they were, the defaults at the start.
    m_problem = ProfileProblem();
    if (!m_problem.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup("Configuration");
    m_strServerName = settings.value("Server").toString();
    m_nLanguageType = settings.value("LanguageType", 0).toInt();
    m_strLocalizationDirectory = settings.value("LocalizationDirectory", "./localization").toString();
    m_strAccountNameInput = settings.value("AccountNameInput").toString();
}

bool CProfile::WriteProfileSettings() const
{
    // Written, QSettings would read the file first.
    if (const QString problem = ProfileProblem(); !problem.isEmpty())
    {
        DebugOutPrintf("[Error] The profile cannot be written: %s\r\n", problem.toStdString());
        return false;
    }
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
