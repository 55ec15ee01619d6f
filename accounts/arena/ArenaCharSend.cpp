#include "accounts/arena/ArenaCharSend.h"

#include "accounts/arena/ArenaScript.h"

#include <QGroupBox>

namespace
{

QGroupBox* PresetGroup(const ArenaPreset& preset)
{
    const auto shown = [](const char* text) {
        auto* field = new CTextField(QString(text) + "Edit", CTextField::ReadOnly);
        field->SetText(text);
        return field;
    };
    return Group(preset.group, Form{{"Account ID :", shown(preset.account)},
                                    {"Offensive Name :", shown(preset.characters[0].name)},
                                    {"Defensive Name :", shown(preset.characters[1].name)},
                                    {"Evasive Name :", shown(preset.characters[2].name)}});
}

} // namespace

CArenaCharSend::CArenaCharSend(IToolContext& context, QWidget* owner)
    : CToolWindow("Arena Source Character Send BTN", context, owner)
{
    Column{
        Row{PresetGroup(ARENA_PRESETS[0]), PresetGroup(ARENA_PRESETS[1])},
        Row{PresetGroup(ARENA_PRESETS[2]), PresetGroup(ARENA_PRESETS[3])},
        Stretch{},
        Buttons{Button("generateButton", "Generate Query", [this] { OnBnClickedGenerateQuery(); }), CancelButton()},
    }
        .ApplyTo(this);
    resize(700, 0);
}

bool CArenaCharSend::OnInitDialog()
{
    return ConnectGameDatabase(m_db) || TellCannotConnect();
}

std::vector<SARENA_SOURCE_ACCOUNT> CArenaCharSend::LoadSources()
{
    const CWaitCursor wait;
    std::vector<SARENA_SOURCE_ACCOUNT> accounts;
    for (const ArenaPreset& preset : ARENA_PRESETS)
    {
        accounts.push_back({preset, {}});
        for (const ArenaPreset::Character& name : preset.characters)
        {
            SARENA_SOURCE_CHARACTER character{name};
            if (const char* failure = DBLoadSourceCharacter(m_db, character))
                Tell(this, Format("%s\n\n%s is left out of the script !!", failure, name.name));
            else
                accounts.back().Characters.push_back(std::move(character));
        }
    }
    return accounts;
}

void CArenaCharSend::OnBnClickedGenerateQuery()
{
    const Deployment& deployment = Context().GetSettings().deployment;
    if (deployment.arenaPassword.empty())
        return Tell(this, deployment.path + " has no Password in [Arena] !!");

    const std::vector<SARENA_SOURCE_ACCOUNT> accounts = LoadSources();
    const GameDateTime now = Context().Now();
    const std::string time =
        Format("%d-%d-%d %dH %dM %dS", now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second);
    const std::string name = Format("%s%s.sql", "Arena Character Send Quarry ", time);
    if (!WriteArenaScript(QString::fromStdString(name), MakeArenaScript(accounts, deployment.arenaPassword)))
        return Tell(this, Format("Failed to write the file !!(%s)", name));

    Tell(this, "소스캐릭터 전달쿼리 생성완료.\r\n완성된 퀴리는 어드민 툴이 있는 곳에 있습니다.");
    EndDialog();
}
