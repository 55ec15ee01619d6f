#pragma once

#include <QString>

/// What the program remembers for the operator between runs.
class CProfile
{
public:
    void ReadProfileSettings();
    /// False if they could not be stored.
    bool WriteProfileSettings() const;

    QString m_strServerName;
    int m_nLanguageType = 0;
    QString m_strLocalizationDirectory;
    QString m_strAccountNameInput; ///< The last search of the user-management window.
};
