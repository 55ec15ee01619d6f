#include "shell/context/Profile.h"
#include "tests/support/Basics.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{

class ProfileTest : public ::testing::Test
{
protected:
    ProfileTest() { QDir().mkpath(QFileInfo(m_file).path()); }

    /// What QSettings itself reads from a copy of the profile, which none of its caches knows.
    QString AsQSettingsReads(const QString& key) const
    {
        const QString copy = m_scratch.Path() + QString("/copy%1.conf").arg(++m_copies);
        EXPECT_TRUE(QFile::copy(m_file, copy));
        return QSettings(copy, QSettings::IniFormat).value(key).toString();
    }

    CScratchFolder m_scratch;
    const QString m_file = QSettings().fileName();
    mutable int m_copies = 0;
};

} // namespace

TEST_F(ProfileTest, ReadsWhatQSettingsWritesAndWritesWhatItReads)
{
    const QString values[] = {"Borealis",
                              "",
                              "./localization",
                              "한글 서버",
                              "a,b",
                              "semi;colon",
                              "equals=sign",
                              " blanks ",
                              "back\\slash",
                              "quote\"d",
                              "@at",
                              "tab\there",
                              "new\nline",
                              "\x01"
                              "1",
                              "\"",
                              "\\x41",
                              "@String(x)"};
    for (const QString& value : values)
    {
        SCOPED_TRACE(value.toStdString());
        QFile::remove(m_file);
        {
            QSettings settings;
            settings.setValue("Configuration/Server", value);
            settings.setValue("Configuration/LocalizationDirectory", value);
        }
        CProfile profile;
        profile.ReadProfileSettings();
        EXPECT_EQ(profile.Problem(), "");
        EXPECT_EQ(profile.m_strServerName, value);
        EXPECT_EQ(profile.m_strLocalizationDirectory, value);

        profile.m_strAccountNameInput = value;
        ASSERT_TRUE(profile.WriteProfileSettings());
        EXPECT_EQ(AsQSettingsReads("Configuration/AccountNameInput"), value);
        EXPECT_EQ(AsQSettingsReads("Configuration/Server"), value);
    }
}

TEST_F(ProfileTest, AWriteKeepsWhatElseTheFileHolds)
{
    WriteFile(m_file, "; kept\n[General]\nServer=elsewhere\n\n[Configuration]\nServer=Old\nOther=1\n\n[Later]\nx=2\n");
    CProfile profile;
    profile.ReadProfileSettings();
    EXPECT_EQ(profile.m_strServerName, "Old");
    EXPECT_EQ(profile.m_strLocalizationDirectory, "./localization");
    profile.m_strServerName = "New";
    ASSERT_TRUE(profile.WriteProfileSettings());
    EXPECT_EQ(ReadFile(m_file),
              "; kept\n[General]\nServer=elsewhere\n\n[Configuration]\nServer=New\nOther=1\n"
              "LanguageType=0\nLocalizationDirectory=./localization\nAccountNameInput=\n\n[Later]\nx=2\n");
}

TEST_F(ProfileTest, AMarkOfUtf8AtTheStartIsPassedOver)
{
    WriteFile(m_file, "\xEF\xBB\xBF[Configuration]\r\nServer=Borealis\r\n");
    CProfile profile;
    profile.ReadProfileSettings();
    EXPECT_EQ(profile.m_strServerName, "Borealis");
}
