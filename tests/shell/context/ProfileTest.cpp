#include "shell/context/Profile.h"
#include "tests/support/Basics.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <map>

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

/// Files that an operator may have edited by hand, whose four values must read as QSettings reads them.
TEST_F(ProfileTest, ReadsFilesWrittenByHandAsQSettingsDoes)
{
    const std::string files[] = {
        "[Configuration]\nServer=abc # not a comment\n",
        "[Configuration]\nServer=abc ;comment\n",
        "[Configuration]\n# Server=commented\n",
        "[ Configuration ]\nServer=spaced\n",
        "[configuration]\nServer=lower\n",
        "[Configuration]\n  Server  =  padded  \n",
        "[Configuration]\rServer=cr only\r",
        "[Configuration]\r\n\rServer=cr and crlf\r\n",
        "[Configuration]\nServer=first\n[Other]\nServer=x\n[Configuration]\nServer=second\n",
        "[General]\nConfiguration\\Server=nested\n",
        "[Configuration]\nServer=@ByteArray(bytes)\n",
        "[Configuration]\nServer=\"quoted\" tail\n",
        "[Configuration]\nServer=caf\xC3\xA9\n",
        "[Configuration]\nServer=bad \xFF utf8\n",
        "[Configuration]\nServer\n",
        "Server=no group\n",
        "[Configuration]\nServer=a\\x41g\n",
        "[Configuration]\nServer=\\101\n",
        "[Configuration]\nLanguageType= 7 \n",
        "[Configuration]\nLanguageType=0x10\n",
        "[Configuration]\nLanguageType=7abc\n",
        "[Configuration]\nLanguageType=-3\n",
        "[Configuration]\nLanguageType=true\n",
        "[Configuration]\nLanguageType=2.0\n",
        "[Configuration]\nLocalizationDirectory=\n",
        "[Configuration]\nLocalizationDirectory\n",
    };
    for (const std::string& bytes : files)
    {
        SCOPED_TRACE(bytes);
        WriteFile(m_file, bytes);
        CProfile profile;
        profile.ReadProfileSettings();
        EXPECT_EQ(profile.Problem(), "");
        EXPECT_EQ(profile.m_strServerName, AsQSettingsReads("Configuration/Server"));
        const QString copy = m_scratch.Path() + QString("/copy%1.conf").arg(++m_copies);
        EXPECT_TRUE(QFile::copy(m_file, copy));
        QSettings settings(copy, QSettings::IniFormat);
        EXPECT_EQ(profile.m_nLanguageType, settings.value("Configuration/LanguageType", 0).toInt());
        EXPECT_EQ(profile.m_strLocalizationDirectory,
                  settings.value("Configuration/LocalizationDirectory", "./localization").toString());

        // Written back, every other value reads as it did, and the new one once.
        const auto everything = [](QSettings& read) {
            std::map<QString, QString> values;
            for (const QString& key : read.allKeys())
                values[key] = read.value(key).toString();
            return values;
        };
        auto expected = everything(settings);
        profile.m_strAccountNameInput = "typed";
        ASSERT_TRUE(profile.WriteProfileSettings());
        expected["Configuration/AccountNameInput"] = "typed";
        expected["Configuration/Server"] = profile.m_strServerName;
        expected["Configuration/LanguageType"] = QString::number(profile.m_nLanguageType);
        expected["Configuration/LocalizationDirectory"] = profile.m_strLocalizationDirectory;
        const QString written = m_scratch.Path() + QString("/copy%1.conf").arg(++m_copies);
        EXPECT_TRUE(QFile::copy(m_file, written));
        QSettings after(written, QSettings::IniFormat);
        EXPECT_EQ(everything(after), expected);
    }
}
