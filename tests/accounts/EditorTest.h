#pragma once

#include "tests/accounts/user/UserWindowTest.h"

/// A test of the editors, on carl's blocked account and its character Cinder (104), who owns money (5000010401),
/// a weapon with two cards (…402) and an armor (…403).
class EditorTest : public UserWindowTest
{
protected:
    void OpenCinder()
    {
        OpenUserManagement();
        Search("carl");
        m_ui.Click("character1Button");
        ASSERT_TRUE(WaitFor([this] { return m_ui.IsEnabled("editCharacterButton"); }));
        ForgetCalls();
    }

    /// Presses a button of the window, and works the dialog that it opens.
    void Edit(const QString& button, std::function<void(Ui)> script)
    {
        OnNextDialog(std::move(script));
        m_ui.Click(button);
    }

    void ItemCommand(const std::string& uniqueNumber, const std::string& command)
    {
        ChooseFromNextMenu(command);
        m_ui.RightClickCell("itemGrid", ItemRow(uniqueNumber));
    }

    int ItemRow(const std::string& uniqueNumber) const { return m_ui.RowWith("itemGrid", 1, uniqueNumber); }

    /// As another operator would. Returns once the window knows.
    void LiftBlock()
    {
        Sql("DELETE FROM td_BlockedAccounts");
        m_sandbox.SendPayload("pre", sandbox::Writer().Append(Hex("0A B0")).Text("carl", 20).bytes, 1);
        ASSERT_TRUE(WaitFor([this] { return m_ui.Text("stateEdit") == "OFFLINE"; }));
    }

    /// Works the editor that opens next up to its button: `meanwhile` happens first, as under the operator's eyes.
    void ThenClick(std::function<void()> meanwhile, const char* button)
    {
        OnNextDialog([=, this](Ui ui) {
            if (ui.Window()->windowTitle() == "Select Item")
            {
                ui.Choose("itemList", "Brass Finch 7230010");
                ui.Type("countEdit", "1");
            }
            if (ui.Window()->windowTitle() == "Add Collection")
                ui.ClickCell("shapeGrid", 1);
            meanwhile();
            ui.Click(button);
        });
    }

    /// Answers the next question with Yes, once `meanwhile` has happened under it.
    void UnderQuestion(std::function<void()> meanwhile)
    {
        Answer({true});
        DuringNextBox(std::move(meanwhile));
    }

    /// Opens the list behind the window's button, and gives the command of the menu of its first row.
    void InList(const char* button, const char* grid, const char* command)
    {
        OnNextDialog(
            [=, this](Ui ui) {
                ChooseFromNextMenu(command);
                ui.RightClickCell(grid, 1);
            },
            true);
        m_ui.Click(button);
    }

    /// The calls since the last look, without those that only reload the window.
    Texts TakeCalls()
    {
        Texts calls = Calls();
        ForgetCalls();
        std::erase_if(calls, [](const std::string& call) {
            return std::ranges::any_of(std::array{"preserver_", "_0042(", "_0043(", "_0044(", "_0045(", "_0046(",
                                                  "GetCharacterByCharacterName"},
                                       [&](const char* reload) { return call.find(reload) != std::string::npos; });
        });
        return calls;
    }
};

/// Gives Cinder a partner of level 3 (…410) with a kit in its socket (…411), a loose buff (…412), and a kit that
/// another partner has (…413).
inline constexpr const char* ADD_PARTNER = R"(
    INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemWindowIndex, ItemNum) VALUES
        (5000010410, 13, 104, 110, 7230010), (5000010411, 13, 104, 98, 7032500), (5000010412, 13, 104, 111, 7032510),
        (5000010413, 13, 104, 98, 7032500);
    INSERT INTO td_PetInfo VALUES (5000010410, 1001, 'Pip', 3, 5234, 1, 2, 5000010411, 0, 0, 0, 0, 0,
        6000000001, 0.5, 6000000002, 0.25, 6000000003, 0.75, 6000000004, 5, 6, 7, 8, 9);)";

/// Gives carl the deleted characters Ember (105) and Soot (106).
inline constexpr const char* ADD_DELETED_CHARACTERS = R"(
    INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber)
    VALUES (105, 'Ember', 'carl', 13), (106, 'Soot', 'carl', 13);
    INSERT INTO td_DeletedCharacter SELECT * FROM td_Character WHERE UniqueNumber IN (105, 106);
    INSERT INTO td_CharacterDeletion VALUES (105, '2010-04-28 15:30:00'), (106, '2010-04-29 15:30:00');
    DELETE FROM td_Character WHERE UniqueNumber IN (105, 106);)";
