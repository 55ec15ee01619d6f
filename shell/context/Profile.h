#pragma once

#include <QString>

/// What the program remembers for the operator between runs.
class CProfile
{
public:
    /// Keeps the values as they are where the profile cannot be used; Problem() then says why.
    void ReadProfileSettings();
    /// Why the last read found the profile unusable, as a box says it; empty if it did not.
    const QString& Problem() const { return m_problem; }
    /// False if they could not be stored.
    bool WriteProfileSettings() const;

    QString m_strServerName;
    int m_nLanguageType = 0;
    QString m_strLocalizationDirectory = "./localization";
    QString m_strAccountNameInput; ///< The last search of the user-management window.

private:
    QString m_problem;
};
